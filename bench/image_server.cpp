// Serves made-up images for the image benchmark on 127.0.0.1 to 127.0.0.4,
// each host on a port of its own, answering every request after DELAY_MS
// like a slow site would; writes "127.0.0.N:PORT" for each host to
// HOSTS_FILE and runs until it is killed. Connections are kept open between
// requests, each on a thread of its own. The bytes of an image depend only on
// its path: every run of the benchmark fetches the same files.
//   vellumark-image-server HOSTS_FILE DELAY_MS
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int HOSTS = 4;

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

// 2 to 40 KB of bytes that only the path decides.
std::string image_bytes(const std::string& path) {
    std::uint64_t state = 1469598103934665603ULL;
    for (const char c : path) {
        state = (state ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    const std::size_t size = 2048 + state % (38 * 1024);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        byte = static_cast<char>(state >> 56);
    }
    return bytes;
}

void serve(int socket, std::chrono::milliseconds delay) {
    std::string pending;
    char buffer[4096];
    for (;;) {
        std::size_t head_end;
        while ((head_end = pending.find("\r\n\r\n")) == std::string::npos) {
            const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
            if (got <= 0) {
                close(socket);
                return;
            }
            pending.append(buffer, static_cast<std::size_t>(got));
        }
        const std::string head = pending.substr(0, head_end);
        pending.erase(0, head_end + 4);
        const auto path_start = head.find(' ') + 1;
        const std::string path = head.substr(path_start, head.find(' ', path_start) - path_start);
        std::this_thread::sleep_for(delay);
        const std::string body = image_bytes(path);
        const std::string response =
            "HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\n\r\n" + body;
        if (!send_all(socket, response)) {
            close(socket);
            return;
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: vellumark-image-server HOSTS_FILE DELAY_MS\n";
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    const std::chrono::milliseconds delay(std::stol(argv[2]));
    std::vector<pollfd> listeners;
    std::string hosts;
    for (int host = 1; host <= HOSTS; ++host) {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK + static_cast<std::uint32_t>(host) - 1);
        socklen_t size = sizeof address;
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener, 128) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            std::perror("vellumark-image-server");
            return 1;
        }
        listeners.push_back({listener, POLLIN, 0});
        hosts += "127.0.0." + std::to_string(host) + ":" + std::to_string(ntohs(address.sin_port)) + "\n";
    }
    // Written whole at once, so that a reader never sees part of it.
    const std::string written = std::string(argv[1]) + ".part";
    std::ofstream(written) << hosts;
    std::rename(written.c_str(), argv[1]);
    for (;;) {
        if (poll(listeners.data(), listeners.size(), -1) <= 0) {
            continue;
        }
        for (const pollfd& listener : listeners) {
            if (listener.revents & POLLIN) {
                const int connection = accept(listener.fd, nullptr, nullptr);
                if (connection >= 0) {
                    std::thread(serve, connection, delay).detach();
                }
            }
        }
    }
}
