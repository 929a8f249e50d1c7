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

}  // namespace vellumark
