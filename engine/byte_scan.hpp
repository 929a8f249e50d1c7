#pragma once

#include <cstddef>
#include <string_view>

namespace vellumark {

// The first position at or after `pos` that holds byte `c`; text.size() when
// there is none.
std::size_t find_byte(std::string_view text, std::size_t pos, char c);

// The first position at or after `pos` that holds byte `a` or byte `b`;
// text.size() when there is none (`pos` is at most text.size()). Reads the
// bytes once, a word at a time.
std::size_t find_either_byte(std::string_view text, std::size_t pos, char a, char b);

// The first position at or after `pos` where a whole 8-byte word of ASCII
// bytes other than `stop` no longer fits: a word holding a byte above 0x7F or
// `stop`, or the last bytes that fill no word. Those are for the caller to
// look at one by one.
std::size_t skip_ascii_words_without(std::string_view text, std::size_t pos, char stop);

}  // namespace vellumark
