#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/file_system.hpp"

namespace vellumark {

struct HttpGetLimits {
    // Connecting and every wait for data, counted from the last byte received
    // (or from the start, before any), not an average speed.
    std::chrono::milliseconds idle{15'000};
    // One whole request from its start: connecting, redirects, headers, body.
    std::chrono::milliseconds whole{300'000};
    long max_redirects = 10;
    std::size_t max_body_bytes = std::size_t{100} * 1024 * 1024;
};

// One GET of an http or https address whose body streams into a file, run by
// a curl multi handle (see ImageFetcher). Redirects are followed to http and
// https addresses only; https certificates and host names are checked against
// the system's trusted certificates.
class HttpGet {
public:
    using Clock = std::chrono::steady_clock;

    struct Outcome {
        std::optional<std::string> failure;  // none: the whole body is in the file
        long status = 0;                     // of the final response
        std::string retry_after;             // its Retry-After value, trimmed
    };

    // Prepares the request for the address as found (see sendable_address);
    // the clock of its time bounds starts here. Throws std::runtime_error when
    // the address cannot be sent or libcurl refuses an option, FileError when
    // the body file cannot be opened.
    HttpGet(std::string_view address, const std::string& body_path, std::string_view user_agent,
            const HttpGetLimits& limits);
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    // The CURL easy handle to add to a multi handle.
    void* handle() const { return handle_; }
    // Why the request must end now, when one of its time bounds has run out.
    std::optional<std::string> overdue(Clock::time_point now) const;
    std::size_t body_bytes() const { return body_bytes_; }
    // Closes the body file and tells how the request ended, given the
    // CURLcode libcurl finished it with. A final status outside 200-299 is a
    // failure, and so is a body over the limit.
    Outcome finish(int curl_result);

private:
    static std::size_t on_body(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t on_header(char* data, std::size_t size, std::size_t count, void* self);
    static int on_connected(void* self, char*, char*, int, int);
    void configure(const std::string& url, std::string_view user_agent);

    void* handle_ = nullptr;
    HttpGetLimits limits_;
    std::string body_path_;
    OpenFile body_;
    std::size_t body_bytes_ = 0;
    bool body_too_large_ = false;
    std::optional<std::string> write_failure_;
    std::string reason_phrase_;  // of the latest status line
    std::string retry_after_;    // of the latest response
    Clock::time_point started_;
    Clock::time_point last_byte_;  // or the connection, or the start
    char error_buffer_[256] = "";  // CURL_ERROR_SIZE
};

}  // namespace vellumark
