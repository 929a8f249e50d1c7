#pragma once

#include <string>
#include <string_view>

namespace vellumark {

// Writes `text` whole as UTF-8 without a byte-order mark, each line feed as
// the platform's line ending (CR LF on Windows), replacing any file of that
// name. Throws std::runtime_error naming the path and the system's reason.
void write_text_file(const std::string& path, std::string_view text);

}  // namespace vellumark
