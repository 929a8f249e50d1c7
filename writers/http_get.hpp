#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vellumark {

struct HttpGetLimits {
    // Applies to connecting and to every wait for data, not to the whole transfer.
    long timeout_seconds = 15;
    long max_redirects = 10;
    std::size_t max_body_bytes = std::size_t{100} * 1024 * 1024;
};

// GETs an http or https address and returns the whole response body as raw
// bytes. Redirects are followed to http and https addresses only; https
// certificates and host names are checked against the system's trusted
// certificates. Throws std::runtime_error with the reason when the address
// cannot be sent as it is (a blank, a control character or a non-ASCII
// character before any "#"), on any network, TLS or time-out error, when the
// final status is outside 200-299 and when the body outgrows the limit.
std::string http_get(const std::string& address, std::string_view user_agent, const HttpGetLimits& limits);

}  // namespace vellumark
