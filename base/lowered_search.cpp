#include "base/lowered_search.hpp"

#include <algorithm>

#include "base/text.hpp"

namespace vellumark {

namespace {

// Windows start small, as the needle is mostly found near the start of the
// text, and double up to the largest size.
constexpr std::size_t FIRST_WINDOW = 1 << 10;
constexpr std::size_t LARGEST_WINDOW = 1 << 16;

bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

LoweredSearch::LoweredSearch(std::string_view needle) : needle_(needle), fallback_(needle.size() + 1, 0) {
    std::size_t border = 0;
    for (std::size_t i = 1; i < needle_.size(); ++i) {
        while (border > 0 && needle_[i] != needle_[border]) {
            border = fallback_[border];
        }
        if (needle_[i] == needle_[border]) {
            ++border;
        }
        fallback_[i + 1] = border;
    }
}

bool LoweredSearch::found_in(std::string_view text) const {
    if (needle_.empty()) {
        return true;
    }
    std::size_t matched = 0;
    std::size_t window = FIRST_WINDOW;
    for (std::size_t pos = 0; pos < text.size(); window = std::min(window * 2, LARGEST_WINDOW)) {
        // Windows end on a character boundary: lowering works per character.
        std::size_t end = std::min(pos + window, text.size());
        while (end < text.size() && is_continuation_byte(text[end])) {
            ++end;
        }
        for (const char c : text::to_lower(text.substr(pos, end - pos))) {
            while (matched > 0 && c != needle_[matched]) {
                matched = fallback_[matched];
            }
            if (c == needle_[matched] && ++matched == needle_.size()) {
                return true;
            }
        }
        pos = end;
    }
    return false;
}

}  // namespace vellumark
