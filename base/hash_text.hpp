#pragma once

#include <string>
#include <string_view>

namespace vellumark {

// A signed 64-bit hash of the text in decimal ("-123", "4567"). Stable within
// one run of the program, keyed afresh at random at every start.
std::string hash_text(std::string_view text);

}  // namespace vellumark
