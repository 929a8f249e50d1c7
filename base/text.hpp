#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 text by code point. Every length, slice and trim in the product goes
// through here, so that "characters" always means code points, never bytes.
// A byte that is not part of a valid sequence counts as one code point.
namespace vellumark::text {

// Decodes the code point at byte offset `pos` and advances `pos` past it.
char32_t decode_next(std::string_view text, std::size_t& pos);

void append_utf8(std::string& out, char32_t code_point);

// Number of code points.
std::size_t length(std::string_view text);

// The first `count` code points (all of the text when it is shorter).
std::string_view prefix(std::string_view text, std::size_t count);

// Unicode white space, the code points of SPACE_RANGES.
bool is_space(char32_t code_point);

// Removes Unicode white space (or the characters `is_trimmed` picks) at both ends.
std::string_view trim(std::string_view text, bool (*is_trimmed)(char32_t) = is_space);

// Removes Unicode white space at the start.
std::string_view trim_start(std::string_view text);

// Removes every `c` at both ends.
std::string_view trim_char(std::string_view text, char c);

// Replaces every non-overlapping `from` (not empty), left to right; what a
// replacement brings in is not searched again.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

// Lower case by the Unicode mapping (U+0130 becomes "i" + U+0307).
std::string to_lower(std::string_view text);

// The value 0-9 of a decimal digit of any script (category Nd).
int digit_value(char32_t digit);

// The two UTF-8 checks below live in utf8_check.cpp.

// The length of the well-formed UTF-8 sequence at byte `pos`, whose first
// byte is above 0x7F, or 0 when the bytes there form none (an overlong form, a
// surrogate, a code point above U+10FFFF, a cut sequence).
std::size_t valid_sequence_length(std::string_view bytes, std::size_t pos);

// True when the text is well-formed UTF-8.
bool is_valid_utf8(std::string_view text);

}  // namespace vellumark::text
