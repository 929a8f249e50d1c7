#pragma once

#include <string>
#include <string_view>

namespace vellumark {

// The text as a terminal may show it: every control character other than
// line feed and tab (C0, DEL and the C1 range U+0080-U+009F) written as a
// "\x1b"-style escape, so that text from an export cannot move the cursor,
// change colours or talk to the terminal.
std::string escape_controls(std::string_view text);

}  // namespace vellumark
