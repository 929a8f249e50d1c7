#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellumark {

// The posts table as the dump's first CREATE TABLE statement whose table name
// holds "posts" names it.
struct PostsTable {
    // The text before "posts" in that name, with every lower-case "posts"
    // removed; "wp_" when there is no such statement.
    std::string prefix;
    // Where the name ends in the dump, when there is such a statement.
    std::optional<std::size_t> name_end;
};

PostsTable find_posts_table(std::string_view dump);

// The column names of the CREATE TABLE statement whose table name ends at
// `name_end`: the first word of each definition between the parentheses that
// open at the first "(" after the name, trimmed of backticks and quotes at both
// ends; definitions of keys and constraints are left out. None when a ";"
// outside quotes comes before that "(".
std::vector<std::string> read_created_columns(std::string_view dump, std::size_t name_end);

// The columns of WordPress's posts table, in its own order: those of an INSERT
// statement without a column list when the dump does not create the table.
const std::vector<std::string>& standard_post_columns();

}  // namespace vellumark
