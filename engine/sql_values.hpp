#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellumark {

// Splits the text of one row of an INSERT statement (the text between the
// row's parentheses) into its values. Commas outside quoted values separate
// them; each value is trimmed of white space, loses one pair of enclosing
// quotes, and has the backslash escapes \' \" \n \r \t decoded, nothing else.
// An empty last value after a final comma is not added. Never fails.
std::vector<std::string> parse_sql_values(std::string_view row_text);

}  // namespace vellumark
