/*
 * Reads the column list of an INSERT into the posts table and turns its rows into post records.
 * read_column_list gives the names. SqlPostColumns maps the names it knows to their positions once
 * for each statement. read_row then picks those values out of each row, and checks type and status
 * before it decodes the rest.
 */
#include "readers/sql_posts_table.hpp"

#include "base/text.hpp"
#include "readers/sql_values.hpp"

namespace vellumark {

namespace {

std::string clean_column_name(std::string_view piece) {
    // For example, " `post_title` " becomes "post_title".
    return std::string(text::trim_char(text::trim_char(text::trim(piece), '`'), '\''));
}

// The value of a column, or `missing` when the statement has no such column.
std::string column_value(const SqlRowValues& row, std::size_t index, std::string_view missing) {
    // MISSING is the largest size_t, so it is never below row.size() and always gives the default.
    return index < row.size() ? row.value(index) : std::string(missing);
}

}  // namespace

std::optional<std::vector<std::string>> read_column_list(std::string_view block) {
    std::size_t open = block.find('(');
    // An empty "()" pair is passed over and the search goes on after it. For example, in "x()
    // (a,b)" the list read is "a,b".
    while (open != std::string_view::npos && open + 1 < block.size() && block[open + 1] == ')') {
        open = block.find('(', open + 2);
    }
    // A "(" that is the block's last character has no list after it.
    if (open == std::string_view::npos || open + 1 >= block.size()) {
        return std::nullopt;
    }
    const std::size_t close = block.find(')', open + 1);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view list = block.substr(open + 1, close - open - 1);
    std::vector<std::string> names;
    std::size_t piece_begin = 0;
    // Each comma ends a piece, and the piece after the last comma is added after the loop. So "a,
    // b" gives two names, and a list with no comma gives one.
    for (std::size_t comma = list.find(','); comma != std::string_view::npos;
         comma = list.find(',', piece_begin)) {
        names.push_back(clean_column_name(list.substr(piece_begin, comma - piece_begin)));
        piece_begin = comma + 1;
    }
    names.push_back(clean_column_name(list.substr(piece_begin)));
    return names;
}

// count_ keeps the total number of names so that read_row can reject rows of another width.
// Unknown names only add to that count.
SqlPostColumns::SqlPostColumns(const std::vector<std::string>& names) : count_(names.size()) {
    // A name that occurs twice takes the later value.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        if (name == "post_title") {
            title_ = i;
        } else if (name == "post_content") {
            content_ = i;
        } else if (name == "post_excerpt") {
            excerpt_ = i;
        } else if (name == "post_type") {
            type_ = i;
        } else if (name == "post_date") {
            date_ = i;
        } else if (name == "post_name") {
            name_ = i;
        } else if (name == "post_status") {
            status_ = i;
        }
    }
}

std::optional<PostRecord> SqlPostColumns::read_row(const SqlRowValues& row) const {
    // A blank row, or one of the wrong width, is dropped before any value is decoded.
    if (text::trim(row.text()).empty() || row.size() != count_) {
        return std::nullopt;
    }
    // Only the values the record keeps are decoded, and the rest of them only
    // once the row turns out to be kept.
    std::string type = column_value(row, type_, "");
    // A statement with no post_type column gives "", which fails this test, so none of its rows is
    // kept.
    if (type != "post" && type != "page" && type != "attachment") {
        return std::nullopt;
    }
    std::string status = column_value(row, status_, "");
    if (status == "inherit" || status == "auto-draft") {
        return std::nullopt;
    }
    PostRecord post;
    // A missing title column becomes "Untitled". Each other missing column becomes an empty
    // string.
    post.title = column_value(row, title_, "Untitled");
    post.content = column_value(row, content_, "");
    post.excerpt = column_value(row, excerpt_, "");
    post.post_type = std::move(type);
    post.post_date = column_value(row, date_, "");
    post.post_name = column_value(row, name_, "");
    post.post_status = std::move(status);
    return post;
}

}  // namespace vellumark
