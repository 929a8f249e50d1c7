#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace vellumark::testing {

// A TCP server on 127.0.0.1 at a free port, serving one connection at a time
// on a thread of its own. `handle` gets each accepted socket and returns
// whether it may be closed now; a connection kept open is closed when the
// server goes.
class LoopbackServer {
public:
    explicit LoopbackServer(std::function<bool(int socket)> handle);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    int port() const { return port_; }

private:
    void run();

    std::function<bool(int)> handle_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::vector<int> held_;
    std::thread thread_;
};

// A whole HTTP/1.1 response that closes the connection; a 204 gets no
// Content-Length.
std::string http_response(int status, std::string_view reason, std::string_view body = "",
                          std::string_view extra_headers = "");
std::string redirect_response(std::string_view location);

// An HTTP server that answers each path with a canned response, or never
// answers it, and records the head of every request it gets.
class CannedHttpServer {
public:
    CannedHttpServer();
    void answer(const std::string& path, std::string response);
    void never_answer(const std::string& path);
    std::string url(std::string_view path) const;
    int requests_for(std::string_view path) const;
    std::vector<std::string> request_heads() const;

private:
    bool serve(int socket);

    mutable std::mutex mutex_;
    std::map<std::string, std::optional<std::string>, std::less<>> responses_;  // none: never answer
    std::vector<std::string> heads_;
    LoopbackServer server_;  // last, so that it stops before the rest goes
};

// The path of a request head ("GET /a.png HTTP/1.1\r\n...").
std::string request_path(std::string_view head);

}  // namespace vellumark::testing
