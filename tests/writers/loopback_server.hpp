#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace vellumark::testing {

// A TCP server on 127.0.0.1 at a free port, serving each connection on a
// thread of its own. `handle` gets each accepted socket and returns whether
// it may be closed now; a connection kept open is closed when the server
// goes, which first waits for every handler to return.
class LoopbackServer {
public:
    explicit LoopbackServer(std::function<bool(int socket)> handle);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    int port() const { return port_; }

private:
    void run();
    void serve(int connection);

    std::function<bool(int)> handle_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex held_mutex_;
    std::vector<int> held_;
    std::vector<std::thread> handlers_;  // touched by the accepting thread only
    std::thread thread_;
};

// A whole HTTP/1.1 response that closes the connection; a 204 gets no
// Content-Length.
std::string http_response(int status, std::string_view reason, std::string_view body = "",
                          std::string_view extra_headers = "");
std::string redirect_response(std::string_view location);

// Sends all the bytes; false when the other side has gone.
bool send_all(int socket, std::string_view bytes);
// Reads up to the end of a request head.
std::string read_request_head(int socket);

// An HTTP server that answers each path with a canned response, or never
// answers it, and records the head of every request it gets. Requests are
// served at the same time, each after the delay set for its path.
class CannedHttpServer {
public:
    using Delay = std::function<std::chrono::milliseconds(const std::string& path)>;

    CannedHttpServer();
    void answer(const std::string& path, std::string response);
    // The first request gets the first response, and so on; the last one
    // answers every request after it.
    void answer_in_turn(const std::string& path, std::vector<std::string> responses);
    void never_answer(const std::string& path);
    void delay_answers(Delay delay);
    std::string url(std::string_view path) const;
    int port() const { return server_.port(); }
    int requests_for(std::string_view path) const;
    std::vector<std::string> request_heads() const;
    // The most requests that were being answered at one time.
    int most_at_once() const { return most_at_once_; }

private:
    struct Canned {
        std::vector<std::optional<std::string>> responses;  // none: never answer
        std::size_t served = 0;
    };
    bool serve(int socket);

    mutable std::mutex mutex_;
    std::map<std::string, Canned, std::less<>> responses_;
    std::vector<std::string> heads_;
    Delay delay_;
    int at_once_ = 0;
    std::atomic<int> most_at_once_{0};
    LoopbackServer server_;  // last, so that it stops before the rest goes
};

// The path of a request head ("GET /a.png HTTP/1.1\r\n...").
std::string request_path(std::string_view head);

}  // namespace vellumark::testing
