/*
 * Builds the form of an image address that is sent in the request. The fragment is cut off first,
 * then the rest is split at the end of "://" and at the first "/" or "?" after it. The scheme is
 * kept, the authority gets a non-ASCII host converted by libidn2, and the path and query are
 * percent-encoded byte by byte.
 */
#include "writers/sendable_address.hpp"

#include <idn2.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vellumark {

namespace {

bool needs_encoding(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // This covers space, control bytes, DEL and every byte of a multi-byte UTF-8 character.
    return byte <= 0x20 || byte >= 0x7F;
}

bool is_ascii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

std::string percent_encoded(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (needs_encoding(c)) {
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            // High nibble first, then low: byte 0xC3 gives "%C3".
            out += HEX[byte >> 4];
            out += HEX[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

struct IdnFree {
    void operator()(char* text) const { idn2_free(text); }
};

// Browsers map a host name as UTS #46 non-transitional processing does; a
// name that only the older transitional mapping accepts is taken that way.
std::string idna_host(std::string_view host) {
    const std::string input(host);
    char* converted = nullptr;
    int result = idn2_to_ascii_8z(input.c_str(), &converted, IDN2_NFC_INPUT | IDN2_NONTRANSITIONAL);
    if (result != IDN2_OK) {
        result = idn2_to_ascii_8z(input.c_str(), &converted, IDN2_NFC_INPUT | IDN2_TRANSITIONAL);
    }
    // Taken into owned before the check, so the buffer is freed on the throwing path too.
    const std::unique_ptr<char, IdnFree> owned(converted);
    if (result != IDN2_OK) {
        throw std::runtime_error("host name has no IDNA form: " + std::string(idn2_strerror(result)));
    }
    return owned.get();
}

// "user:password@host:port" with a non-ASCII host name in its IDNA form.
std::string sendable_authority(std::string_view authority) {
    // The last "@" ends the user information, so the host is whatever follows it.
    const auto at = authority.rfind('@');
    const std::size_t host_start = at == std::string_view::npos ? 0 : at + 1;
    std::string_view host = authority.substr(host_start);
    if (is_ascii(host)) {
        return std::string(authority);
    }
    const auto colon = host.rfind(':');
    const std::string_view port = colon == std::string_view::npos ? "" : host.substr(colon);
    host = host.substr(0, colon);
    return std::string(authority.substr(0, host_start)) + idna_host(host) + std::string(port);
}

}  // namespace

std::string sendable_address(std::string_view address) {
    address = address.substr(0, address.find('#'));
    const auto scheme_end = address.find("://");
    const std::size_t authority_start = scheme_end == std::string_view::npos ? 0 : scheme_end + 3;
    // With no "/" or "?", min gives the full size, so the authority runs to the end; with no
    // "://", it starts at 0.
    const auto authority_end = std::min(address.find_first_of("/?", authority_start), address.size());
    return std::string(address.substr(0, authority_start)) +
           sendable_authority(address.substr(authority_start, authority_end - authority_start)) +
           percent_encoded(address.substr(authority_end));
}

}  // namespace vellumark
