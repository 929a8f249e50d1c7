#pragma once

#include <string>

// Character classes for PCRE2 patterns, spelled out so that they mean the same
// on every PCRE2 version (the meaning of \w and \s with UCP has changed).

namespace vellumark {

// Letters of any script, decimal digits, other numeric characters and "_".
// Use inside [...]: "[" WORD_CHARS "]".
#define WORD_CHARS "\\p{L}\\p{Nd}\\p{Nl}\\p{No}_"

// The ranges of Unicode white space, first and last code point of each: tab,
// the line breaks (LF, VT, FF, CR, U+001C-U+001F, U+0085, U+2028, U+2029),
// space, no-break space and the other space separators. text::is_space and
// space_chars() both read this one list.
struct CodePointRange {
    char32_t first;
    char32_t last;
};
inline constexpr CodePointRange SPACE_RANGES[] = {
    {0x09, 0x0D},     {0x1C, 0x20},     {0x85, 0x85},     {0xA0, 0xA0},     {0x1680, 0x1680},
    {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

// The white space of SPACE_RANGES for use inside [...] of a pattern.
const std::string& space_chars();

}  // namespace vellumark
