/*
 * Runs small TCP servers on the loopback address for tests, with helpers that read a request head,
 * send a whole buffer and build HTTP responses. LoopbackServer binds and listens, then an
 * accepting thread hands each connection to a new handler thread that runs the supplied callback.
 * The destructor stops accepting, joins every thread and closes the connections the callback kept.
 * CannedHttpServer sits on a LoopbackServer: each handler reads and records the head, picks an
 * answer for its path under a shared mutex, waits any delay and then sends or withholds the
 * answer.
 */
#include "tests/writers/loopback_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>

namespace vellumark::testing {

// Reads 4096-byte chunks until the blank line that ends a head appears. On end of stream, error or
// receive timeout it returns whatever arrived, so the result may be partial or empty, and it may
// hold bytes past the blank line.
std::string read_request_head(int socket) {
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) {
            break;
        }
        head.append(buffer, static_cast<std::size_t>(got));
    }
    return head;
}

// send may take only part of the buffer, so the loop drops what was sent and retries the rest.
// MSG_NOSIGNAL makes a closed peer a failed send rather than a signal.
bool send_all(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

LoopbackServer::LoopbackServer(std::function<bool(int socket)> handle) : handle_(std::move(handle)) {
    // A client that hangs up mid-response must not end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname below reads the chosen port back into
    // address.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("cannot open a loopback server");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { run(); });
}

LoopbackServer::~LoopbackServer() {
    // run polls with a 20 ms timeout, so it notices this flag within about that long. The handlers
    // are joined only after the accepting thread, and held sockets are closed only once no handler
    // can still add to them.
    stopping_ = true;
    thread_.join();
    for (std::thread& handler : handlers_) {
        handler.join();
    }
    for (const int socket : held_) {
        close(socket);
    }
    close(listener_);
}

void LoopbackServer::run() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0) {
            continue;
        }
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) {
            continue;
        }
        handlers_.emplace_back([this, connection] { serve(connection); });
    }
}

void LoopbackServer::serve(int connection) {
    timeval limit{2, 0};
    // Each recv on this connection waits at most 2 seconds, which bounds how long
    // read_request_head blocks on a silent client.
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    // A false return keeps the socket open until the destructor. It is recorded under held_mutex_
    // because handler threads finish concurrently.
    if (handle_(connection)) {
        close(connection);
    } else {
        const std::lock_guard lock(held_mutex_);
        held_.push_back(connection);
    }
}

std::string http_response(int status, std::string_view reason, std::string_view body,
                          std::string_view extra_headers) {
    // Example: http_response(200, "OK", "hi") gives "HTTP/1.1 200 OK\r\nContent-Length:
    // 2\r\nConnection: close\r\n\r\nhi". Each extra header must carry its own "\r\n".
    std::string response = "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) + "\r\n";
    if (status != 204) {
        response += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    }
    response += "Connection: close\r\n";
    response += extra_headers;
    response += "\r\n";
    response += body;
    return response;
}

std::string redirect_response(std::string_view location) {
    return http_response(302, "Found", "", "Location: " + std::string(location) + "\r\n");
}

std::string request_path(std::string_view head) {
    const auto start = head.find(' ');
    if (start == std::string_view::npos) {
        return {};
    }
    const auto end = head.find(' ', start + 1);
    // For "GET /a.png HTTP/1.1", start is 3 and end is 10, so 6 characters from 4 give "/a.png".
    // With no second space, the rest of the head is taken.
    return std::string(head.substr(start + 1, end == std::string_view::npos ? end : end - start - 1));
}

CannedHttpServer::CannedHttpServer() : server_([this](int socket) { return serve(socket); }) {}

void CannedHttpServer::answer(const std::string& path, std::string response) {
    answer_in_turn(path, {std::move(response)});
}

void CannedHttpServer::answer_in_turn(const std::string& path, std::vector<std::string> responses) {
    const std::lock_guard lock(mutex_);
    responses_[path] = Canned{{responses.begin(), responses.end()}, 0};
}

void CannedHttpServer::never_answer(const std::string& path) {
    const std::lock_guard lock(mutex_);
    // A single empty answer: serve then returns false and the connection stays open unanswered.
    responses_[path] = Canned{{std::nullopt}, 0};
}

void CannedHttpServer::delay_answers(Delay delay) {
    const std::lock_guard lock(mutex_);
    delay_ = std::move(delay);
}

std::string CannedHttpServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(server_.port()) + std::string(path);
}

int CannedHttpServer::requests_for(std::string_view path) const {
    const std::lock_guard lock(mutex_);
    int count = 0;
    for (const auto& head : heads_) {
        count += request_path(head) == path ? 1 : 0;
    }
    return count;
}

std::vector<std::string> CannedHttpServer::request_heads() const {
    const std::lock_guard lock(mutex_);
    return heads_;
}

bool CannedHttpServer::serve(int socket) {
    const std::string head = read_request_head(socket);
    const std::string path = request_path(head);
    std::optional<std::string> response = http_response(404, "Not Found", "no such path");
    std::chrono::milliseconds delay{0};
    {
        const std::lock_guard lock(mutex_);
        heads_.push_back(head);
        if (auto found = responses_.find(path); found != responses_.end()) {
            Canned& canned = found->second;
            // The index stops at the last response. With three responses, the fifth request
            // (served 4) gets index 2.
            response = canned.responses[std::min(canned.served, canned.responses.size() - 1)];
            ++canned.served;
        }
        if (delay_) {
            // delay_ runs while mutex_ is held, so it must not call requests_for, request_heads or
            // another locking member.
            delay = delay_(path);
        }
        most_at_once_ = std::max(most_at_once_.load(), ++at_once_);
    }
    // The sleep happens outside the lock so that delayed requests overlap and at_once_ can rise
    // above one.
    std::this_thread::sleep_for(delay);
    {
        const std::lock_guard lock(mutex_);
        --at_once_;
    }
    if (!response) {
        // Withholding the answer keeps the connection open, since LoopbackServer holds a socket
        // whose handler returns false.
        return false;
    }
    send_all(socket, *response);
    return true;
}

}  // namespace vellumark::testing
