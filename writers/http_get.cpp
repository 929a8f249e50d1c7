/*
 * Runs one HTTP GET through libcurl into a newly created file. The constructor configures the easy
 * handle and creates the body file. libcurl then calls on_body, on_header and on_connected with
 * this object as their data, so the object must stay at its address while the request runs. The
 * callbacks update last_byte_, which overdue measures against the idle limit while started_ is
 * measured against the whole limit. finish reads the status, closes the file and picks one failure
 * message.
 */
#include "writers/http_get.hpp"

#include <curl/curl.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "base/file_system.hpp"
#include "base/text.hpp"
#include "writers/sendable_address.hpp"

namespace vellumark {

namespace {

static_assert(CURL_ERROR_SIZE == 256, "HttpGet::error_buffer_ is CURL_ERROR_SIZE long");

void initialise_curl() {
    // The static keeps the first result, so libcurl's global setup runs once, and every later call
    // throws the same error if it failed.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) {
        throw std::runtime_error(curl_easy_strerror(result));
    }
}

// An option this libcurl refuses would change what the request does (its
// protocols, its certificate checks, its limits), so the request is not sent.
template <typename Value>
void set_option(CURL* handle, CURLoption option, Value value) {
    const CURLcode result = curl_easy_setopt(handle, option, value);
    if (result != CURLE_OK) {
        throw std::runtime_error(curl_easy_strerror(result));
    }
}

std::string duration_text(std::chrono::milliseconds duration) {
    // 1000 ms gives "1 second", 30000 gives "30 seconds" and 1500 gives "1500 milliseconds".
    if (duration.count() % 1000 == 0) {
        const auto seconds = duration.count() / 1000;
        return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
    }
    return std::to_string(duration.count()) + " milliseconds";
}

bool starts_with_lower_case(std::string_view line, std::string_view lower_prefix) {
    return line.size() >= lower_prefix.size() &&
           text::to_lower(line.substr(0, lower_prefix.size())) == lower_prefix;
}

std::string_view without_line_end(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) {
        line.remove_suffix(1);
    }
    return line;
}

}  // namespace

HttpGet::HttpGet(std::string_view address, const std::string& body_path, std::string_view user_agent,
                 const HttpGetLimits& limits)
    : limits_(limits), body_path_(body_path), started_(Clock::now()), last_byte_(started_) {
    const std::string url = sendable_address(address);
    initialise_curl();
    handle_ = curl_easy_init();
    if (handle_ == nullptr) {
        throw std::runtime_error("cannot start an HTTP request");
    }
    try {
        configure(url, user_agent);
        // A file left at the name by an earlier run goes; a link there is
        // removed, never written through.
        remove_file(body_path_);
        body_ = create_new_file(body_path_);
        if (!body_) {
            throw FileError(std::error_code(errno, std::generic_category()), body_path_);
        }
    } catch (...) {
        // A constructor that throws runs no destructor, so the handle is freed here before the
        // exception goes on.
        curl_easy_cleanup(handle_);
        throw;
    }
}

HttpGet::~HttpGet() { curl_easy_cleanup(handle_); }

void HttpGet::configure(const std::string& url, std::string_view user_agent) {
    CURL* handle = handle_;
    set_option(handle, CURLOPT_URL, url.c_str());
    // libcurl writes its message into this member during the request; the static_assert above pins
    // its size to what libcurl expects.
    set_option(handle, CURLOPT_ERRORBUFFER, error_buffer_);
    set_option(handle, CURLOPT_NOSIGNAL, 1L);
    set_option(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same two protocols, so a Location header cannot lead to any other
    // scheme.
    set_option(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set_option(handle, CURLOPT_FOLLOWLOCATION, 1L);
    set_option(handle, CURLOPT_MAXREDIRS, limits_.max_redirects);
    set_option(handle, CURLOPT_USERAGENT, std::string(user_agent).c_str());
    // The idle bound (see overdue) also covers connecting; libcurl's own
    // bound, a little later, only stands behind it.
    set_option(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.idle.count()) + 1000L);
    set_option(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    set_option(handle, CURLOPT_SSL_VERIFYHOST, 2L);
#ifdef _WIN32
    set_option(handle, CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_NATIVE_CA));
#endif
    set_option(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.max_body_bytes));
    set_option(handle, CURLOPT_WRITEFUNCTION, on_body);
    set_option(handle, CURLOPT_WRITEDATA, this);
    set_option(handle, CURLOPT_HEADERFUNCTION, on_header);
    set_option(handle, CURLOPT_HEADERDATA, this);
    set_option(handle, CURLOPT_PREREQFUNCTION, on_connected);
    set_option(handle, CURLOPT_PREREQDATA, this);
}

std::size_t HttpGet::on_body(char* data, std::size_t size, std::size_t count, void* self) {
    auto& get = *static_cast<HttpGet*>(self);
    const std::size_t bytes = size * count;
    get.last_byte_ = Clock::now();
    // Returning fewer bytes than given makes libcurl abort the transfer. The check comes before
    // the write, so the file never holds more than the limit: with a limit of 10, 8 bytes kept and
    // a chunk of 3, nothing of the chunk is written.
    if (get.body_bytes_ + bytes > get.limits_.max_body_bytes) {
        get.body_too_large_ = true;
        return 0;
    }
    if (std::fwrite(data, 1, bytes, get.body_.get()) != bytes) {
        get.write_failure_ = FileError({errno, std::generic_category()}, get.body_path_).what();
        return 0;
    }
    get.body_bytes_ += bytes;
    return bytes;
}

// Keeps the reason phrase of each status line ("HTTP/1.1 404 Not Found") and
// the Retry-After of each response; a redirect chain has several responses,
// the last one is the final response's.
std::size_t HttpGet::on_header(char* data, std::size_t size, std::size_t count, void* self) {
    auto& get = *static_cast<HttpGet*>(self);
    get.last_byte_ = Clock::now();
    const std::string_view line(data, size * count);
    // For "HTTP/1.1 404 Not Found" the first space is at 8 and the second at 12, giving "Not
    // Found"; a line with no second space, such as "HTTP/2 200", gives an empty phrase.
    if (line.starts_with("HTTP/")) {
        const auto code_start = line.find(' ');
        const auto reason_start =
            code_start == std::string_view::npos ? code_start : line.find(' ', code_start + 1);
        get.reason_phrase_ =
            without_line_end(reason_start == std::string_view::npos ? "" : line.substr(reason_start + 1));
        // A status line starts a new response, so a Retry-After from an earlier response in a
        // redirect chain is dropped.
        get.retry_after_.clear();
    } else if (starts_with_lower_case(line, "retry-after:")) {
        get.retry_after_ = text::trim(without_line_end(line.substr(12)));
    }
    return size * count;
}

int HttpGet::on_connected(void* self, char*, char*, int, int) {
    // libcurl calls this once the connection is made, just before the request is sent, so the idle
    // time restarts there.
    static_cast<HttpGet*>(self)->last_byte_ = Clock::now();
    return CURL_PREREQFUNC_OK;
}

std::optional<std::string> HttpGet::overdue(Clock::time_point now) const {
    // The whole limit is checked first, so when both have passed the message names the whole
    // download.
    if (now - started_ >= limits_.whole) {
        return "Operation timed out: the download took longer than " + duration_text(limits_.whole);
    }
    if (now - last_byte_ >= limits_.idle) {
        return "Operation timed out: no data for " + duration_text(limits_.idle);
    }
    return std::nullopt;
}

HttpGet::Outcome HttpGet::finish(int curl_result) {
    Outcome outcome;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &outcome.status);
    outcome.retry_after = retry_after_;
    // release hands the file to fclose so it is not closed twice; a close failure is reported only
    // when no write had failed.
    if (body_ && std::fclose(body_.release()) != 0 && !write_failure_) {
        write_failure_ = FileError({errno, std::generic_category()}, body_path_).what();
    }
    const auto result = static_cast<CURLcode>(curl_result);
    // The failure is chosen in this order: body too large, file error, libcurl error, then a
    // status outside 200 to 299.
    if (body_too_large_ || result == CURLE_FILESIZE_EXCEEDED) {
        outcome.failure = "response body larger than " + std::to_string(limits_.max_body_bytes) + " bytes";
    } else if (write_failure_) {
        outcome.failure = write_failure_;
    } else if (result != CURLE_OK) {
        // The error buffer holds libcurl's detailed message when libcurl filled it; otherwise the
        // generic text for the code is used.
        outcome.failure = error_buffer_[0] != '\0' ? error_buffer_ : curl_easy_strerror(result);
    } else if (outcome.status < 200 || outcome.status > 299) {
        std::string reason = "HTTP Error " + std::to_string(outcome.status);
        if (!reason_phrase_.empty()) {
            reason += ": " + reason_phrase_;
        }
        // Status 404 with the phrase Not Found gives "HTTP Error 404: Not Found".
        outcome.failure = reason;
    }
    return outcome;
}

}  // namespace vellumark
