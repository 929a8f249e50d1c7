#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "readers/sql_values.hpp"

namespace vellumark {

// Finds the rows of a VALUES list, and the commas that separate their values,
// from the plain characters the quote reader meets in the list, in text order
// (defined here so that the block cutter's loop inlines it).
// A row opens at a "(" that takes the depth from 0 to 1 and closes at the ")"
// that takes it back to 0 (the depth may go below 0 after a stray ")"); its
// text is exactly what stands between the two.
class SqlRowFinder {
public:
    void clear();

    // `pos`: the character's position in the list.
    void read_plain(char c, std::size_t pos) {
        if (c == ',') {
            if (depth_ > 0) {
                commas_.push_back(pos - row_begin_);
            }
        } else if (c == '(') {
            if (depth_++ == 0) {
                row_begin_ = pos + 1;
                row_first_comma_ = commas_.size();
            }
        } else if (c == ')' && --depth_ == 0) {
            rows_.push_back({row_begin_, pos, row_first_comma_, commas_.size()});
        }
    }

    std::size_t row_count() const { return rows_.size(); }
    // Row `index` (below row_count()) of `list`, the text the characters came from.
    SqlRowValues row(std::string_view list, std::size_t index) const;

private:
    struct Row {
        std::size_t begin;
        std::size_t end;
        std::size_t first_comma;
        std::size_t comma_end;
    };

    long depth_ = 0;
    std::size_t row_begin_ = 0;
    std::size_t row_first_comma_ = 0;
    std::vector<Row> rows_;
    std::vector<std::size_t> commas_;  // each from the start of its row
};

// Reads the rows of a whole VALUES list into `rows`.
void find_values_rows(std::string_view values_list, SqlRowFinder& rows);

// Visits the rows of text that follows a statement inside its block (an
// INSERT IGNORE or REPLACE statement that joined it) by a plain parenthesis
// counter that ignores quotes. A row is everything since the previous row up
// to a ")" that brings the count back to 0, trimmed of white space, then of
// "(", then of ")", then of commas at both ends.
void for_each_counted_row(std::string_view text, const std::function<void(std::string_view row_text)>& visit);

}  // namespace vellumark
