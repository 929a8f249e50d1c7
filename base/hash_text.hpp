#pragma once

#include <string>
#include <string_view>

namespace vellumark {

// A signed 64-bit hash of the text in decimal ("-123", "4567"). The key is
// fixed, so equal texts give equal values in every run and on every machine:
// names built from it survive a second conversion into the same folder.
std::string hash_text(std::string_view text);

}  // namespace vellumark
