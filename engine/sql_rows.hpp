#pragma once

#include <functional>
#include <string_view>

namespace vellumark {

using SqlRowVisitor = std::function<void(std::string_view row_text)>;

// Visits the rows of a VALUES list in order. A row text is exactly the text
// between a row's opening parenthesis and its closing one; parentheses inside
// quoted values are not counted.
void for_each_values_row(std::string_view values_list, const SqlRowVisitor& visit);

// Visits the rows of text that follows a statement inside its block (an
// INSERT IGNORE or REPLACE statement that joined it) by a plain parenthesis
// counter that ignores quotes. A row is everything since the previous row up
// to a ")" that brings the count back to 0, trimmed of white space, then of
// "(", then of ")", then of commas at both ends.
void for_each_counted_row(std::string_view text, const SqlRowVisitor& visit);

}  // namespace vellumark
