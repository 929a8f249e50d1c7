#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vellumark {

// The positions in a row text (the text between a row's parentheses in an
// INSERT statement) of the commas that separate its values: those outside
// quoted values.
std::vector<std::size_t> find_value_commas(std::string_view row_text);

// The values of one row text, read one at a time. Each value is trimmed of
// white space, loses one pair of enclosing quotes, and has the backslash
// escapes \' \" \n \r \t decoded, nothing else. An empty last value after a
// final comma does not count.
class SqlRowValues {
public:
    // `commas`: the row's separating commas, as find_value_commas gives them.
    SqlRowValues(std::string_view row_text, std::span<const std::size_t> commas);

    std::string_view text() const { return text_; }
    std::size_t size() const { return size_; }
    // Value `index`, below size().
    std::string value(std::size_t index) const;

private:
    std::string_view text_;
    std::span<const std::size_t> commas_;
    std::size_t size_ = 0;
};

// All the values of a row text. Never fails.
std::vector<std::string> parse_sql_values(std::string_view row_text);

}  // namespace vellumark
