#include "writers/http_get.hpp"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace vellumark {

namespace {

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

void initialise_curl() {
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

// The address without its fragment, which is never sent. The address goes out
// exactly as written, so anything that would need percent-encoding refuses it.
std::string sendable_address(const std::string& address) {
    std::string sendable = address.substr(0, address.find('#'));
    for (const char c : sendable) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F) {
            throw std::runtime_error("URL can't contain blanks, control characters or non-ASCII characters");
        }
    }
    return sendable;
}

struct Transfer {
    std::string body;
    std::size_t max_body_bytes = 0;
    bool body_too_large = false;
    std::string reason_phrase;  // of the latest status line
};

std::size_t collect_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.max_body_bytes) {
        transfer.body_too_large = true;
        return 0;
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// Keeps the reason phrase of each status line ("HTTP/1.1 404 Not Found"); a
// redirect chain has several, the last one belongs to the final response.
std::size_t collect_status_line(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        const auto code_start = line.find(' ');
        const auto reason_start =
            code_start == std::string_view::npos ? code_start : line.find(' ', code_start + 1);
        std::string_view reason = reason_start == std::string_view::npos ? "" : line.substr(reason_start + 1);
        while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n' || reason.back() == ' ')) {
            reason.remove_suffix(1);
        }
        transfer.reason_phrase = reason;
    }
    return size * count;
}

void configure(CURL* handle, const std::string& address, std::string_view user_agent,
               const HttpGetLimits& limits, Transfer& transfer, char* error_buffer) {
    set_option(handle, CURLOPT_URL, address.c_str());
    set_option(handle, CURLOPT_ERRORBUFFER, error_buffer);
    set_option(handle, CURLOPT_NOSIGNAL, 1L);
    set_option(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    set_option(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set_option(handle, CURLOPT_FOLLOWLOCATION, 1L);
    set_option(handle, CURLOPT_MAXREDIRS, limits.max_redirects);
    set_option(handle, CURLOPT_USERAGENT, std::string(user_agent).c_str());
    set_option(handle, CURLOPT_CONNECTTIMEOUT, limits.timeout_seconds);
    // Less than one byte a second over the whole time-out means a wait for
    // data has run out; a slow but steady download goes on.
    set_option(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    set_option(handle, CURLOPT_LOW_SPEED_TIME, limits.timeout_seconds);
    set_option(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    set_option(handle, CURLOPT_SSL_VERIFYHOST, 2L);
#ifdef _WIN32
    set_option(handle, CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_NATIVE_CA));
#endif
    set_option(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.max_body_bytes));
    set_option(handle, CURLOPT_WRITEFUNCTION, collect_body);
    set_option(handle, CURLOPT_WRITEDATA, &transfer);
    set_option(handle, CURLOPT_HEADERFUNCTION, collect_status_line);
    set_option(handle, CURLOPT_HEADERDATA, &transfer);
}

}  // namespace

std::string http_get(const std::string& address, std::string_view user_agent, const HttpGetLimits& limits) {
    const std::string sendable = sendable_address(address);
    initialise_curl();
    const std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
    if (!handle) {
        throw std::runtime_error("cannot start an HTTP request");
    }
    // curl copies the option texts but writes into these two while it runs.
    Transfer transfer;
    transfer.max_body_bytes = limits.max_body_bytes;
    char error_buffer[CURL_ERROR_SIZE] = "";
    configure(handle.get(), sendable, user_agent, limits, transfer, error_buffer);

    const CURLcode result = curl_easy_perform(handle.get());
    if (transfer.body_too_large || result == CURLE_FILESIZE_EXCEEDED) {
        throw std::runtime_error("response body larger than " + std::to_string(limits.max_body_bytes) +
                                 " bytes");
    }
    if (result != CURLE_OK) {
        throw std::runtime_error(error_buffer[0] != '\0' ? error_buffer : curl_easy_strerror(result));
    }
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299) {
        std::string reason = "HTTP Error " + std::to_string(status);
        if (!transfer.reason_phrase.empty()) {
            reason += ": " + transfer.reason_phrase;
        }
        throw std::runtime_error(reason);
    }
    return std::move(transfer.body);
}

}  // namespace vellumark
