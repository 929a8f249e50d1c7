/*
 * Turns SPACE_RANGES, once and on first use, into PCRE2 class text: {0x09, 0x0D} becomes
 * \x{9}-\x{D}, and a one-point range such as {0x85, 0x85} becomes just \x{85}.
 */
#include "base/unicode_classes.hpp"

#include <cstdio>

namespace vellumark {

namespace {

std::string pattern_code_point(char32_t cp) {
    // Room for \x{10FFFF} and its terminator.
    char text[16];
    std::snprintf(text, sizeof text, "\\x{%X}", static_cast<unsigned>(cp));
    return text;
}

}  // namespace

const std::string& space_chars() {
    static const std::string chars = [] {
        std::string out;
        for (const CodePointRange& range : SPACE_RANGES) {
            out += pattern_code_point(range.first);
            if (range.last != range.first) {
                out += '-';
                out += pattern_code_point(range.last);
            }
        }
        return out;
    }();
    return chars;
}

}  // namespace vellumark
