/*
 * Walks SQL row lists and hands each row's text to a visitor. The VALUES walker counts parenthesis
 * depth only where SqlQuoteReader reads plain text. The counted walker counts every parenthesis
 * and trims each row it cuts.
 */
#include "engine/sql_rows.hpp"

#include "engine/sql_quotes.hpp"
#include "engine/text.hpp"

namespace vellumark {

namespace {

std::string_view trim_counted_row(std::string_view row) {
    return text::trim_char(text::trim_char(text::trim_char(text::trim(row), '('), ')'), ',');
}

}  // namespace

void for_each_values_row(std::string_view values_list, const SqlRowVisitor& visit) {
    // The depth may go below 0 after a stray ")"; a row opens only where a "("
    // takes it from 0 to 1.
    SqlQuoteReader quotes;
    long depth = 0;
    std::size_t row_begin = 0;
    for (std::size_t pos = 0; pos < values_list.size();) {
        const std::size_t width = quotes.read(values_list, pos);
        if (quotes.read_plain()) {
            const char c = values_list[pos];
            // For "(a,(b))" only the first "(" opens a row and only the last ")" closes it, so the
            // visitor gets "a,(b)".
            if (c == '(' && depth++ == 0) {
                row_begin = pos + 1;
            } else if (c == ')' && --depth == 0) {
                visit(values_list.substr(row_begin, pos - row_begin));
            }
        }
        pos = quotes.skip_quoted_run(values_list, pos + width);
    }
}

void for_each_counted_row(std::string_view text, const SqlRowVisitor& visit) {
    long depth = 0;
    std::size_t row_begin = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (text[pos] == '(') {
            ++depth;
        } else if (text[pos] == ')' && --depth == 0) {
            visit(trim_counted_row(text.substr(row_begin, pos + 1 - row_begin)));
            row_begin = pos + 1;
        }
    }
}

}  // namespace vellumark
