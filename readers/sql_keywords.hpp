#pragma once

#include <cstddef>
#include <string_view>

namespace vellumark {

// SQL keywords in any letter case, matched the way a case-insensitive regular
// expression matches them: both ASCII cases, and for "i" also U+0130 and
// U+0131, for "k" U+212A (the Kelvin sign), for "s" U+017F. Defined here so
// that the block cutter's loop inlines them.

constexpr std::size_t NO_KEYWORD = std::string_view::npos;

// Bytes that the keyword letter `lower` takes at `pos`, 0 when it does not
// stand there.
inline std::size_t keyword_letter_length(std::string_view text, std::size_t pos, char lower) {
    const char c = text[pos];
    if (c == lower || c == lower - ('a' - 'A')) {
        return 1;
    }
    const auto lead = static_cast<unsigned char>(c);
    if (lead < 0xC4 || pos + 1 >= text.size()) {
        return 0;
    }
    const auto next = static_cast<unsigned char>(text[pos + 1]);
    if (lower == 'i' && lead == 0xC4 && (next == 0xB0 || next == 0xB1)) {
        return 2;
    }
    if (lower == 's' && lead == 0xC5 && next == 0xBF) {
        return 2;
    }
    if (lower == 'k' && lead == 0xE2 && next == 0x84 && pos + 2 < text.size() &&
        static_cast<unsigned char>(text[pos + 2]) == 0xAA) {
        return 3;
    }
    return 0;
}

// The position after `keyword` (lower-case ASCII letters) at `pos`, or
// NO_KEYWORD.
inline std::size_t after_keyword(std::string_view text, std::size_t pos, std::string_view keyword) {
    for (const char letter : keyword) {
        if (pos >= text.size()) {
            return NO_KEYWORD;
        }
        const std::size_t length = keyword_letter_length(text, pos, letter);
        if (length == 0) {
            return NO_KEYWORD;
        }
        pos += length;
    }
    return pos;
}

// True when `word` is exactly `keyword` in some letter case.
inline bool is_keyword(std::string_view word, std::string_view keyword) {
    return after_keyword(word, 0, keyword) == word.size();
}

}  // namespace vellumark
