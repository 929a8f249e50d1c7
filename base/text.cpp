/*
 * Handles UTF-8 by code point with decode_next as the one decoder that length, prefix, trim and
 * to_lower step with, so an invalid byte yields U+FFFD, advances one byte and counts as one code
 * point everywhere. Lowering and digit values binary-search generated tables, which must stay
 * sorted ascending.
 */
#include "base/text.hpp"

#include <algorithm>
#include <iterator>

#include "base/unicode_classes.hpp"

namespace vellumark::text {

namespace {

struct LowerPair {
    char32_t from;
    char32_t to;
};

// Each pair maps one code point to one code point; a mapping to more needs its own case, as U+0130
// has in to_lower.
constexpr LowerPair LOWER_CASE_TABLE[] = {
#include "base/lower_case_table.inc"
};

constexpr char32_t DECIMAL_DIGIT_ZEROS[] = {
#include "base/decimal_digit_zeros.inc"
};

constexpr char32_t INVALID = 0xFFFD;

}  // namespace

// Needs pos < text.size(). Each failure advances one byte only, so the next byte is tried as a
// lead: "\xC3(" gives INVALID, then '('.
char32_t decode_next(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        ++pos;
        return INVALID;
    }
    // The last continuation byte sits at pos + extra, so a two-byte lead as the final byte fails
    // here.
    if (pos + extra >= text.size()) {
        ++pos;
        return INVALID;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return INVALID;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // Leads F5-F7 pass the four-byte test above but fail here, as their values exceed U+10FFFF.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return INVALID;
    }
    pos += extra + 1;
    return cp;
}

void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        decode_next(text, pos);
    }
    return count;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < count && pos < text.size(); ++i) {
        decode_next(text, pos);
    }
    return text.substr(0, pos);
}

// SPACE_RANGES is ascending, so the first range ending at or above cp decides: 0x1B meets {0x1C,
// 0x20} and gives false.
bool is_space(char32_t cp) {
    for (const CodePointRange& range : SPACE_RANGES) {
        if (cp <= range.last) {
            return cp >= range.first;
        }
    }
    return false;
}

namespace {

// Byte offset of the first code point that is_trimmed rejects, or the size when every one is
// trimmed.
std::size_t first_kept(std::string_view text, bool (*is_trimmed)(char32_t)) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t next = begin;
        if (!is_trimmed(decode_next(text, next))) {
            break;
        }
        begin = next;
    }
    return begin;
}

}  // namespace

std::string_view trim_start(std::string_view text) { return text.substr(first_kept(text, is_space)); }

std::string_view trim(std::string_view text, bool (*is_trimmed)(char32_t)) {
    const std::size_t begin = first_kept(text, is_trimmed);
    std::size_t end = text.size();
    // For "a\xC2\xA0", start steps back to 1, the decode ends at 3, and U+00A0 moves end to 1.
    while (end > begin) {
        // Step back to the start of the last code point.
        std::size_t start = end - 1;
        // At most three continuation bytes are passed, never past begin.
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && end - start < 4) {
            --start;
        }
        std::size_t probe = start;
        const char32_t cp = decode_next(text, probe);
        // A decode that does not end exactly at end means the final byte is in no whole sequence;
        // trimming stops there.
        if (probe != end) {
            start = end - 1;  // not a whole sequence: a lone byte
        } else if (is_trimmed(cp)) {
            end = start;
            continue;
        }
        break;
    }
    return text.substr(begin, end - begin);
}

std::string_view trim_char(std::string_view text, char c) {
    const std::size_t begin = text.find_first_not_of(c);
    if (begin == std::string_view::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(c) - begin + 1);
}

std::string to_lower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t cp = decode_next(text, pos);
        if (cp < 0x80) {
            out += (cp >= 'A' && cp <= 'Z') ? static_cast<char>(cp + 32) : static_cast<char>(cp);
            continue;
        }
        // U+0130 lowers to two code points, more than a table pair holds; its 2 bytes become 3.
        if (cp == 0x130) {
            out += 'i';
            append_utf8(out, 0x307);
            continue;
        }
        const auto* found =
            std::lower_bound(std::begin(LOWER_CASE_TABLE), std::end(LOWER_CASE_TABLE), cp,
                             [](const LowerPair& pair, char32_t value) { return pair.from < value; });
        if (found != std::end(LOWER_CASE_TABLE) && found->from == cp) {
            append_utf8(out, found->to);
        } else {
            // Code points with no entry are copied as their original bytes rather than re-encoded.
            out.append(text.substr(start, pos - start));
        }
    }
    return out;
}

int digit_value(char32_t digit) {
    const auto* after =
        std::upper_bound(std::begin(DECIMAL_DIGIT_ZEROS), std::end(DECIMAL_DIGIT_ZEROS), digit);
    // A code point below the first zero gives 0; otherwise it gives the distance from the nearest
    // zero at or below, so '7' (0x37) over '0' (0x30) gives 7.
    return after == std::begin(DECIMAL_DIGIT_ZEROS) ? 0 : static_cast<int>(digit - *(after - 1));
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    // An empty from skips the loop and returns the text unchanged. Searching resumes at copied, so
    // "aaa" with "aa" to "b" gives "ba".
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos;
         at = text.find(from, copied)) {
        out.append(text, copied, at - copied);
        out += to;
        copied = at + from.size();
    }
    out.append(text, copied);
    return out;
}

}  // namespace vellumark::text
