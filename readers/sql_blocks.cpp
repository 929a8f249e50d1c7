/*
 * Cuts a dump into blocks at each INSERT INTO, going on from the position saved by the last call.
 * next() looks for either the cut words or the first VALUES keyword. After VALUES it hands off to
 * read_values_list, which tracks quotes and may feed the block's row finder. After the list's
 * semicolon, read_tail scans on without tracking quotes. Every path ends in close_block, which
 * stores the block text and then either moves pos_ past the cut words or marks the cutter
 * finished.
 */
#include "readers/sql_blocks.hpp"

#include "base/text.hpp"
#include "readers/sql_keywords.hpp"
#include "readers/sql_quotes.hpp"

namespace vellumark {

namespace {

constexpr std::size_t NO_MATCH = NO_KEYWORD;  // also what the keyword matchers give

// The position after a run of one or more white-space characters at `pos`,
// or NO_MATCH.
std::size_t after_spaces(std::string_view text, std::size_t pos) {
    // Characters are decoded one at a time, so white space of several bytes counts too. A run of
    // zero characters is no match, so "INSERTINTO" is never a cut.
    const std::size_t begin = pos;
    while (pos < text.size()) {
        std::size_t next = pos;
        if (!text::is_space(text::decode_next(text, next))) {
            break;
        }
        pos = next;
    }
    return pos == begin ? NO_MATCH : pos;
}

// The end of the words INSERT INTO starting at `pos`, or NO_MATCH.
std::size_t after_insert_into(std::string_view text, std::size_t pos) {
    std::size_t end = after_keyword(text, pos, "insert");
    if (end != NO_MATCH) {
        end = after_spaces(text, end);
    }
    return end == NO_MATCH ? NO_MATCH : after_keyword(text, end, "into");
}

// Where the VALUES list starts when VALUES and white space stand at `pos`,
// or NO_MATCH.
std::size_t after_values_keyword(std::string_view text, std::size_t pos) {
    const std::size_t end = after_keyword(text, pos, "values");
    return end == NO_MATCH ? NO_MATCH : after_spaces(text, end);
}

}  // namespace

bool SqlBlockCutter::next(SqlBlock& block) {
    if (finished_) {
        return false;
    }
    // Every field is reset because the caller passes the same SqlBlock on each call. clear() on
    // the finder's vectors keeps their capacity.
    block.has_values = false;
    block.values = {};
    block.tail = {};
    block.head = {};
    block.rows_read = false;
    block.rows.clear();
    const std::size_t begin = pos_;
    for (std::size_t cursor = begin; cursor < dump_.size(); ++cursor) {
        // The cut test comes before the VALUES test at each position. So a statement with no
        // VALUES before the next INSERT INTO ends there, with has_values false.
        const std::size_t cut_end = after_insert_into(dump_, cursor);
        if (cut_end != NO_MATCH) {
            return close_block(block, begin, cursor, cut_end);
        }
        const std::size_t list_begin = after_values_keyword(dump_, cursor);
        if (list_begin != NO_MATCH) {
            block.head = dump_.substr(begin, cursor - begin);
            // Only the text before VALUES is searched for the table name. The rows of a matching
            // statement are collected during this same pass.
            block.rows_read = rows_table_.found_in(block.head);
            return read_values_list(block, begin, list_begin);
        }
    }
    return close_block(block, begin, dump_.size(), NO_MATCH);
}

bool SqlBlockCutter::read_values_list(SqlBlock& block, std::size_t begin, std::size_t list_begin) {
    block.has_values = true;
    SqlQuoteReader quotes;
    for (std::size_t cursor = list_begin; cursor < dump_.size();) {
        // Cut words inside a quoted value are not a cut, so a post body containing INSERT INTO
        // stays in its statement.
        if (!quotes.in_quotes()) {
            const std::size_t cut_end = after_insert_into(dump_, cursor);
            if (cut_end != NO_MATCH) {
                block.values = dump_.substr(list_begin, cursor - list_begin);
                return close_block(block, begin, cursor, cut_end);
            }
        }
        // read returns 2 for a doubled quote, so both bytes are passed. skip_quoted_run then jumps
        // to the next quote or backslash inside a quoted value.
        const std::size_t width = quotes.read(dump_, cursor);
        if (quotes.read_plain()) {
            if (dump_[cursor] == ';') {
                block.values = dump_.substr(list_begin, cursor - list_begin);
                return read_tail(block, begin, cursor + 1);
            }
            if (block.rows_read) {
                // Positions are given from list_begin because the finder's offsets are later
                // applied to block.values, which starts there.
                block.rows.read_plain(dump_[cursor], cursor - list_begin);
            }
        }
        cursor = quotes.skip_quoted_run(dump_, cursor + width);
    }
    // With no semicolon and no cut, the list runs to the dump's end and the cutter finishes.
    block.values = dump_.substr(list_begin);
    return close_block(block, begin, dump_.size(), NO_MATCH);
}

bool SqlBlockCutter::read_tail(SqlBlock& block, std::size_t begin, std::size_t tail_begin) {
    // Quotes are not tracked here, so INSERT INTO inside quoted text after the semicolon still
    // cuts.
    for (std::size_t cursor = tail_begin; cursor < dump_.size(); ++cursor) {
        const std::size_t cut_end = after_insert_into(dump_, cursor);
        if (cut_end != NO_MATCH) {
            block.tail = dump_.substr(tail_begin, cursor - tail_begin);
            return close_block(block, begin, cursor, cut_end);
        }
    }
    block.tail = dump_.substr(tail_begin);
    return close_block(block, begin, dump_.size(), NO_MATCH);
}

bool SqlBlockCutter::close_block(SqlBlock& block, std::size_t begin, std::size_t cut_begin,
                                 std::size_t cut_end) {
    // The cut words belong to no block, because the next block starts at cut_end. For example, "A
    // INSERT INTO B" gives the blocks "A " and " B".
    block.text = dump_.substr(begin, cut_begin - begin);
    if (cut_end == NO_MATCH) {
        finished_ = true;
    } else {
        pos_ = cut_end;
    }
    return true;
}

}  // namespace vellumark
