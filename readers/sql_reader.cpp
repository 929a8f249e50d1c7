#include "readers/sql_reader.hpp"

#include "base/lowered_search.hpp"
#include "base/regex.hpp"
#include "base/text_reading.hpp"
#include "base/unicode_classes.hpp"
#include "readers/failure_report.hpp"
#include "readers/sql_blocks.hpp"
#include "readers/sql_posts_table.hpp"
#include "readers/sql_rows.hpp"

namespace vellumark {

namespace {

// The text before "posts" in the name of the first table created whose name
// holds posts; "wp_" when there is none. Only the lower-case word is removed,
// so an upper-case name keeps its POSTS and matches no INSERT block.
std::string find_table_prefix(std::string_view dump) {
    static const Regex create_table("(?i)CREATE TABLE[" + space_chars() + "]+[`']?([" WORD_CHARS "]+posts)");
    Regex::Match match;
    // The decoded dump is valid UTF-8: checking it again would read it all.
    if (!create_table.search(dump, 0, match, Regex::Subject::VALID_UTF8)) {
        return "wp_";
    }
    const std::string_view name = match.group(dump, 1);
    std::string prefix;
    std::size_t copied = 0;
    for (std::size_t found = name.find("posts"); found != std::string_view::npos;
         found = name.find("posts", copied)) {
        prefix.append(name.substr(copied, found - copied));
        copied = found + 5;
    }
    prefix.append(name.substr(copied));
    return prefix;
}

void read_block_posts(const SqlBlock& block, std::vector<PostRecord>& posts) {
    const auto columns = read_column_list(block.text);
    if (!columns || !block.has_values) {
        return;
    }
    const SqlPostColumns post_columns(*columns);
    const auto add_post = [&](const SqlRowValues& row) {
        if (auto post = post_columns.read_row(row)) {
            posts.push_back(std::move(*post));
        }
    };
    // A statement whose values alone name the table was not read while cutting.
    SqlRowFinder unread_rows;
    if (!block.rows_read) {
        find_values_rows(block.values, unread_rows);
    }
    const SqlRowFinder& rows = block.rows_read ? block.rows : unread_rows;
    for (std::size_t i = 0; i < rows.row_count(); ++i) {
        add_post(rows.row(block.values, i));
    }
    for_each_counted_row(block.tail, [&](std::string_view row_text) {
        const std::vector<std::size_t> commas = find_value_commas(row_text);
        add_post(SqlRowValues(row_text, commas));
    });
}

}  // namespace

std::vector<PostRecord> parse_wordpress_sql(const std::string& path, ConversionHost& host) {
    const char* step = "reading the dump file";
    try {
        host.log("Parsing WordPress SQL export...");
        const TextFile dump_file(path);
        const std::string_view dump = dump_file.text();
        step = "scanning the dump";
        const LoweredSearch posts_table(find_table_prefix(dump) + "posts");
        std::vector<PostRecord> posts;
        SqlBlockCutter blocks(dump, posts_table);
        SqlBlock block;
        while (blocks.next(block)) {
            if (posts_table.found_in(block.text)) {
                read_block_posts(block, posts);
            }
        }
        host.log("Found " + std::to_string(posts.size()) + " posts in SQL export");
        return posts;
    } catch (const std::exception& error) {
        host.log_error(std::string("Error parsing SQL: ") + error.what());
        host.log(failure_report(error, "parse_wordpress_sql(\"" + path + "\")", step));
        return {};
    }
}

}  // namespace vellumark
