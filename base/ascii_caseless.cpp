/*
 * Matches a lower-case needle against text by folding only A-Z; find_caseless jumps between
 * candidate first bytes with the byte_scan searches and confirms each with holds_caseless_at.
 */
#include "base/ascii_caseless.hpp"

#include <algorithm>

#include "base/byte_scan.hpp"

namespace vellumark {

namespace {

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool holds_caseless_at(std::string_view text, std::size_t at, std::string_view lower_needle) {
    // Ordered so that the subtraction cannot wrap when at is past the end.
    if (at > text.size() || text.size() - at < lower_needle.size()) {
        return false;
    }
    for (std::size_t i = 0; i < lower_needle.size(); ++i) {
        if (ascii_lower(text[at + i]) != lower_needle[i]) {
            return false;
        }
    }
    return true;
}

std::size_t find_caseless(std::string_view text, std::size_t from, std::string_view lower_needle) {
    // Reads the first byte unchecked, so an empty needle is not allowed.
    const char first = lower_needle[0];
    // For the needle "div" the candidates are every 'd' and 'D'.
    const char first_upper = first >= 'a' && first <= 'z' ? static_cast<char>(first - 'a' + 'A') : first;
    // A first byte without case is searched for alone, by memchr.
    const auto next_candidate = [&](std::size_t pos) {
        return first == first_upper ? find_byte(text, pos, first)
                                    : find_either_byte(text, pos, first, first_upper);
    };
    for (std::size_t at = next_candidate(std::min(from, text.size())); at < text.size();
         at = next_candidate(at + 1)) {
        if (holds_caseless_at(text, at, lower_needle)) {
            return at;
        }
    }
    return std::string_view::npos;
}

}  // namespace vellumark
