/*
 * Finds the dump's posts table and its column names. find_posts_table finds the first CREATE TABLE
 * whose name holds posts and returns a prefix and the offset where the name ends.
 * read_created_columns starts at that offset, finds the opening parenthesis and splits the
 * definitions at top-level commas outside quotes. From each definition it keeps the first word,
 * unless that word begins a key or constraint. standard_post_columns gives the fallback order for
 * when no such statement is found.
 */
#include "readers/sql_create_table.hpp"

#include <algorithm>

#include "base/regex.hpp"
#include "base/text.hpp"
#include "base/unicode_classes.hpp"
#include "readers/sql_keywords.hpp"
#include "readers/sql_quotes.hpp"

namespace vellumark {

namespace {

// The words that begin a definition of a key or constraint, not of a column.
constexpr std::string_view NOT_COLUMNS[] = {"primary", "key",        "unique",  "index", "fulltext",
                                            "spatial", "constraint", "foreign", "check"};

// Words are compared through is_keyword, so KEY, Key and key all mark a definition that is not a
// column.
bool is_not_column(std::string_view word) {
    for (const std::string_view keyword : NOT_COLUMNS) {
        if (is_keyword(word, keyword)) {
            return true;
        }
    }
    return false;
}

bool is_name_quote(char32_t c) { return c == '`' || c == '"' || c == '\''; }

// The first word of a definition, as written.
std::string_view first_word(std::string_view definition) {
    // Trimming first keeps white space after a comma from making the word empty. Characters are
    // decoded, so white space of several bytes also ends the word.
    const std::string_view trimmed = text::trim(definition);
    std::size_t end = 0;
    while (end < trimmed.size()) {
        std::size_t next = end;
        if (text::is_space(text::decode_next(trimmed, next))) {
            break;
        }
        end = next;
    }
    return trimmed.substr(0, end);
}

void add_column(std::string_view definition, std::vector<std::string>& columns) {
    const std::string_view word = first_word(definition);
    // An empty definition adds nothing. Quotes are trimmed only after the keyword test, so a
    // column written as `key` is kept, as key.
    if (!word.empty() && !is_not_column(word)) {
        columns.emplace_back(text::trim(word, is_name_quote));
    }
}

// Where the definitions begin: after the first "(" following `name_end`;
// nothing when a ";" outside quotes comes first.
std::optional<std::size_t> definitions_begin(std::string_view dump, std::size_t name_end) {
    SqlQuoteReader quotes;
    for (std::size_t pos = name_end; pos < dump.size();) {
        // A "(" ends the search whether or not it stands in quoted text. Only the ";" test uses
        // the quote state.
        if (dump[pos] == '(') {
            return pos + 1;
        }
        const std::size_t width = quotes.read(dump, pos);
        if (quotes.read_plain() && dump[pos] == ';') {
            return std::nullopt;
        }
        pos += width;
    }
    return std::nullopt;
}

}  // namespace

PostsTable find_posts_table(std::string_view dump) {
    // The pattern is built once. With (?i), the words and "posts" match in any case. Group 1 runs
    // through the last "posts" in its run of word characters, so "wp_posts_x" gives "wp_posts".
    static const Regex create_table("(?i)CREATE TABLE[" + space_chars() + "]+[`']?([" WORD_CHARS "]+posts)");
    Regex::Match match;
    // The decoded dump is valid UTF-8: checking it again would read it all.
    if (!create_table.search(dump, 0, match, Regex::Subject::VALID_UTF8)) {
        // Without such a statement, the prefix is "wp_" and no end is given, so the caller falls
        // back to the standard columns.
        return {"wp_", std::nullopt};
    }
    const std::string_view name = match.group(dump, 1);
    // Only the lower-case word is removed, so an upper-case name keeps its
    // POSTS and matches no INSERT block.
    std::string prefix;
    std::size_t copied = 0;
    // Each lower-case "posts" is cut out. For example, "myposts_posts" gives the prefix "my_".
    for (std::size_t found = name.find("posts"); found != std::string_view::npos;
         found = name.find("posts", copied)) {
        prefix.append(name.substr(copied, found - copied));
        copied = found + 5;
    }
    prefix.append(name.substr(copied));
    // The group's view points into dump, so subtracting dump's start from its end pointer gives
    // the name's end offset.
    return {std::move(prefix), static_cast<std::size_t>(name.data() + name.size() - dump.data())};
}

std::vector<std::string> read_created_columns(std::string_view dump, std::size_t name_end) {
    std::vector<std::string> columns;
    const auto begin = definitions_begin(dump, name_end);
    if (!begin) {
        return columns;
    }
    // Commas inside a type's parentheses or inside quotes separate nothing.
    SqlQuoteReader quotes;
    // Depth starts at 1 for the "(" already passed. The ")" that brings it to 0 closes the
    // definitions, and only commas at depth 1 end a definition.
    long depth = 1;
    std::size_t definition = *begin;
    std::size_t pos = *begin;
    while (pos < dump.size()) {
        const std::size_t width = quotes.read(dump, pos);
        if (quotes.read_plain()) {
            const char c = dump[pos];
            if (c == '(') {
                ++depth;
            } else if (c == ')' && --depth == 0) {
                break;
            } else if (c == ',' && depth == 1) {
                add_column(dump.substr(definition, pos - definition), columns);
                definition = pos + 1;
            }
        }
        pos = quotes.skip_quoted_run(dump, pos + width);
    }
    // The definition after the last top-level comma is added here. It ends at the closing ")", or
    // at the dump's end when the statement is never closed.
    add_column(dump.substr(definition, std::min(pos, dump.size()) - definition), columns);
    return columns;
}

const std::vector<std::string>& standard_post_columns() {
    // This static is built on the first call, and later calls return the same vector.
    static const std::vector<std::string> columns = {"ID",
                                                     "post_author",
                                                     "post_date",
                                                     "post_date_gmt",
                                                     "post_content",
                                                     "post_title",
                                                     "post_excerpt",
                                                     "post_status",
                                                     "comment_status",
                                                     "ping_status",
                                                     "post_password",
                                                     "post_name",
                                                     "to_ping",
                                                     "pinged",
                                                     "post_modified",
                                                     "post_modified_gmt",
                                                     "post_content_filtered",
                                                     "post_parent",
                                                     "guid",
                                                     "menu_order",
                                                     "post_type",
                                                     "post_mime_type",
                                                     "comment_count"};
    return columns;
}

}  // namespace vellumark
