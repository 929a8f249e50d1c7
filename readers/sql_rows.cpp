/*
 * Finds rows in SQL values text in two ways. find_values_rows replays a list through the quote
 * reader and passes plain characters to SqlRowFinder. row() turns the finder's row bounds and
 * comma offsets into SqlRowValues. for_each_counted_row counts parentheses alone and hands each
 * row's trimmed text to a callback.
 */
#include "readers/sql_rows.hpp"

#include "base/text.hpp"
#include "readers/sql_quotes.hpp"

namespace vellumark {

namespace {

std::string_view trim_counted_row(std::string_view row) {
    // For example, "(1,'a')" becomes "1,'a'".
    return text::trim_char(text::trim_char(text::trim_char(text::trim(row), '('), ')'), ',');
}

}  // namespace

void SqlRowFinder::clear() {
    // Depth is reset too, so a stray ")" from an earlier list does not carry into the next.
    depth_ = 0;
    rows_.clear();
    commas_.clear();
}

void find_values_rows(std::string_view values_list, SqlRowFinder& rows) {
    SqlQuoteReader quotes;
    for (std::size_t pos = 0; pos < values_list.size();) {
        const std::size_t width = quotes.read(values_list, pos);
        if (quotes.read_plain()) {
            rows.read_plain(values_list[pos], pos);
        }
        pos = quotes.skip_quoted_run(values_list, pos + width);
    }
}

SqlRowValues SqlRowFinder::row(std::string_view list, std::size_t index) const {
    const Row& row = rows_[index];
    // Row bounds are positions in the list, while comma offsets are from the row's start. So this
    // row's slice of commas lines up with the returned row text.
    return SqlRowValues(list.substr(row.begin, row.end - row.begin),
                        std::span(commas_).subspan(row.first_comma, row.comma_end - row.first_comma));
}

void for_each_counted_row(std::string_view text,
                          const std::function<void(std::string_view row_text)>& visit) {
    long depth = 0;
    std::size_t row_begin = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        // Only a ")" that brings the count back to 0 ends a row. Text after the last such ")" is
        // never visited.
        if (text[pos] == '(') {
            ++depth;
        } else if (text[pos] == ')' && --depth == 0) {
            visit(trim_counted_row(text.substr(row_begin, pos + 1 - row_begin)));
            row_begin = pos + 1;
        }
    }
}

}  // namespace vellumark
