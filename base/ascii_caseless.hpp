#pragma once

#include <cstddef>
#include <string_view>

namespace vellumark {

// Plain-text matching of markup names that ignores the letter case of ASCII
// letters only. `lower_needle` is given in lower case.

// Whether `lower_needle` stands in `text` at byte `at`.
bool holds_caseless_at(std::string_view text, std::size_t at, std::string_view lower_needle);

// The first byte position at or after `from` where `lower_needle` (not empty)
// stands; std::string_view::npos when there is none.
std::size_t find_caseless(std::string_view text, std::size_t from, std::string_view lower_needle);

}  // namespace vellumark
