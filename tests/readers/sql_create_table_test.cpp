/*
 * Checks how the posts table's CREATE TABLE statement is found in a dump and split into column
 * names, and the built-in list of standard post columns. find_posts_table locates the statement
 * and, when there is one, reports where its name ends; read_created_columns then reads the column
 * definitions from that point on. Each case pairs a dump with the names expected from it, so one
 * loop covers finding the statement, splitting on commas, dropping key and constraint lines and
 * trimming names.
 */
#include "readers/sql_create_table.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellumark {
namespace {

using Columns = std::vector<std::string>;

// The columns of the dump's posts table statement; {"<no statement>"} when the
// dump has none.
Columns created_columns(const std::string& dump) {
    const PostsTable table = find_posts_table(dump);
    // An empty name_end means no statement was found; the marker list keeps that apart from a
    // statement that yields no columns, such as one cut off by a semicolon before its parenthesis.
    return table.name_end ? read_created_columns(dump, *table.name_end) : Columns{"<no statement>"};
}

// Names are whole first words: check(a) has no space after the keyword, so it stays a column named
// check(a), and `d`int is trimmed only at its two ends.
TEST(SqlCreateTable, ReadsTheColumnNamesOfThePostsTable) {
    const struct {
        const char* what;
        std::string dump;
        Columns columns;
    } cases[] = {
        // Where the definitions are.
        {"backticks, types with parentheses",
         "CREATE TABLE `wp_posts` (\n  `ID` bigint(20) unsigned NOT NULL,\n  `post_title` text,\n  "
         "`price` decimal(10,2)\n) ENGINE=InnoDB;",
         {"ID", "post_title", "price"}},
        {"the statement whose name gave the prefix, not a later one",
         "CREATE TABLE wpx_posts_backup (a int, b int);\nCREATE TABLE wpx_posts (c int);",
         {"a", "b"}},
        {"no statement", "INSERT INTO wp_posts VALUES (1);", {"<no statement>"}},
        {"a semicolon before the parenthesis",
         "CREATE TABLE wp_posts;\nINSERT INTO wp_posts VALUES (1, 2);",
         {}},
        {"a quoted semicolon before the parenthesis", "CREATE TABLE wp_posts COMMENT ';' (a int);", {"a"}},
        {"a table never closed reads to the end", "CREATE TABLE wp_posts (a int, b varchar(3", {"a", "b"}},
        {"nothing after the name", "CREATE TABLE wp_posts", {}},
        // Which commas separate.
        {"commas in quotes, parentheses and escapes",
         "CREATE TABLE wp_posts (a enum('x,y','z''s,'), b text DEFAULT 'it\\'s (,', c text DEFAULT "
         "\"q,\"\"\", "
         "d int)",
         {"a", "b", "c", "d"}},
        {"backticks are not quotes", "CREATE TABLE wp_posts (`a,b` int, c int)", {"a", "b", "c"}},
        {"empty definitions", "CREATE TABLE wp_posts (, a int,, b int,)", {"a", "b"}},
        // Which definitions are columns, and their names.
        {"keys and constraints in any letter case",
         "CREATE TABLE wp_posts (a int, PRIMARY KEY (a), key k (a), Unique KEY u (a), INDEX i (a), "
         "fulltext f (a), Spatial s (a), CONSTRAINT c FOREIGN KEY (a) REFERENCES t (b), foreign key (a) "
         "REFERENCES t (b), CHECK (a > 0), check(a))",
         {"a", "check(a)"}},
        {"keywords as a case-insensitive pattern matches them",
         "CREATE TABLE wp_posts (\u212aEY k (a), \u017fpatial s (a), \u0130NDEX i (a), a int)",
         {"a"}},
        {"a quoted keyword or a longer word is a column",
         "CREATE TABLE wp_posts (`key` int, \"primary\" int, 'index' int, key_id int, KEYS int)",
         {"key", "primary", "index", "key_id", "KEYS"}},
        {"the first word trimmed of every backtick and quote at both ends",
         "CREATE TABLE wp_posts (`\"'a`b'\"` int, `` int, \tc\tint, \n`d`int)",
         {"a`b", "", "c", "d`int"}},
    };
    // The case description goes into the failure message, so a failing case names itself.
    for (const auto& c : cases) {
        EXPECT_EQ(created_columns(c.dump), c.columns) << c.what;
    }
}

TEST(SqlCreateTable, KnowsWordPresssStandardColumns) {
    const Columns& columns = standard_post_columns();
    // 23 entries; the indices checked here are where a row without a column list finds content,
    // title, status, name and type when the dump holds no CREATE TABLE.
    ASSERT_EQ(columns.size(), 23u);
    EXPECT_EQ(columns.front(), "ID");
    EXPECT_EQ(columns[4], "post_content");
    EXPECT_EQ(columns[5], "post_title");
    EXPECT_EQ(columns[7], "post_status");
    EXPECT_EQ(columns[11], "post_name");
    EXPECT_EQ(columns[20], "post_type");
    EXPECT_EQ(columns.back(), "comment_count");
}

}  // namespace
}  // namespace vellumark
