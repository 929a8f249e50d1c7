/*
 * Reads post records from a WordPress SQL dump in one pass over its blocks. It first finds the
 * posts table's prefix, then keeps only the blocks that have a VALUES list and mention the table
 * name. Each kept block takes its column names from its own list. When it lists none, they come
 * from the table's CREATE TABLE or the standard order, read at most once. Rows become records in
 * block order, and any exception is caught, logged and answered with an empty list.
 */
#include "readers/sql_reader.hpp"

#include <optional>

#include "base/lowered_search.hpp"
#include "base/text_reading.hpp"
#include "readers/failure_report.hpp"
#include "readers/sql_blocks.hpp"
#include "readers/sql_create_table.hpp"
#include "readers/sql_posts_table.hpp"
#include "readers/sql_rows.hpp"

namespace vellumark {

namespace {

// A posts-table block whose VALUES comes before any "(" names no columns: its
// rows hold every column of the table in the table's order.
bool lists_no_columns(const SqlBlock& block) { return block.head.find('(') == std::string_view::npos; }

void read_block_posts(const SqlBlock& block, const std::vector<std::string>& columns,
                      std::vector<PostRecord>& posts) {
    // One column map is built per block, since each INSERT may list its columns in another order.
    const SqlPostColumns post_columns(columns);
    const auto add_post = [&](const SqlRowValues& row) {
        if (auto post = post_columns.read_row(row)) {
            posts.push_back(std::move(*post));
        }
    };
    // A statement whose values alone name the table was not read while cutting.
    SqlRowFinder unread_rows;
    // The cutter collected no rows for this block, so they are found here with a second scan of
    // block.values.
    if (!block.rows_read) {
        find_values_rows(block.values, unread_rows);
    }
    const SqlRowFinder& rows = block.rows_read ? block.rows : unread_rows;
    for (std::size_t i = 0; i < rows.row_count(); ++i) {
        add_post(rows.row(block.values, i));
    }
    // Rows in the tail are found by the counter that ignores quotes and get their commas from
    // find_value_commas. They are then filtered with the same column map as the other rows.
    for_each_counted_row(block.tail, [&](std::string_view row_text) {
        const std::vector<std::size_t> commas = find_value_commas(row_text);
        add_post(SqlRowValues(row_text, commas));
    });
}

}  // namespace

std::vector<PostRecord> parse_wordpress_sql(const std::string& path, ConversionHost& host) {
    // step names the phase for the failure report. It changes only after the file is read, so a
    // failure while opening or decoding it is reported as reading.
    const char* step = "reading the dump file";
    try {
        host.log("Parsing WordPress SQL export...");
        const TextFile dump_file(path);
        const std::string_view dump = dump_file.text();
        step = "scanning the dump";
        const PostsTable table = find_posts_table(dump);
        // The search string is the prefix plus "posts", which is "wp_posts" when no CREATE TABLE
        // matched.
        const LoweredSearch posts_table(table.prefix + "posts");
        std::optional<std::vector<std::string>> table_columns;  // read when first needed
        // Columns are read on first use and then cached, so a dump whose INSERTs all list their
        // columns never has its CREATE TABLE parsed.
        const auto columns_of_table = [&]() -> const std::vector<std::string>& {
            if (!table_columns) {
                table_columns =
                    table.name_end ? read_created_columns(dump, *table.name_end) : standard_post_columns();
            }
            return *table_columns;
        };
        std::vector<PostRecord> posts;
        SqlBlockCutter blocks(dump, posts_table);
        SqlBlock block;
        while (blocks.next(block)) {
            // The table name may be found anywhere in the block's text, its values included, not
            // just before VALUES.
            if (!block.has_values || !posts_table.found_in(block.text)) {
                continue;
            }
            if (lists_no_columns(block)) {
                read_block_posts(block, columns_of_table(), posts);
            } else if (const auto columns = read_column_list(block.text)) {
                read_block_posts(block, *columns, posts);
            }
        }
        host.log("Found " + std::to_string(posts.size()) + " posts in SQL export");
        return posts;
    } catch (const std::exception& error) {
        // Both messages are logged before the empty list is returned, and the step in the report
        // shows how far the parse got.
        host.log_error(std::string("Error parsing SQL: ") + error.what());
        host.log(failure_report(error, "parse_wordpress_sql(\"" + path + "\")", step));
        return {};
    }
}

}  // namespace vellumark
