#pragma once

#include <cstddef>
#include <string_view>

#include "base/lowered_search.hpp"
#include "readers/sql_rows.hpp"

namespace vellumark {

// One piece of a dump between two cuts at the words INSERT INTO.
struct SqlBlock {
    std::string_view text;  // the whole block, the cut words left out
    // The first VALUES keyword followed by white space. `head` is the block's
    // text before that keyword; `values` runs from after that white space to
    // the first semicolon outside quoted values, or to the block's end; `tail`
    // is what follows that semicolon in the block.
    bool has_values = false;
    std::string_view head;
    std::string_view values;
    std::string_view tail;
    // The rows of `values` when `rows_read`: found while cutting, for the
    // statements the cutter was asked to read rows of.
    bool rows_read = false;
    SqlRowFinder rows;
};

// Cuts a dump into blocks at every INSERT INTO (any letter case, white space
// between the words) except one standing inside a quoted value of a VALUES
// list: a statement's rows stay in one block whatever their values hold.
// Quotes are tracked only inside VALUES lists. One pass over the dump.
class SqlBlockCutter {
public:
    // The rows of a VALUES list are read while cutting when the block's text
    // before VALUES holds `rows_table` (in any letter case): only those rows
    // are kept, so the finder's memory stays with the statements that need it.
    SqlBlockCutter(std::string_view dump, const LoweredSearch& rows_table)
        : dump_(dump), rows_table_(rows_table) {}

    // Fills `block` with the next block in text order; false after the last.
    bool next(SqlBlock& block);

private:
    bool read_values_list(SqlBlock& block, std::size_t begin, std::size_t list_begin);
    bool read_tail(SqlBlock& block, std::size_t begin, std::size_t tail_begin);
    bool close_block(SqlBlock& block, std::size_t begin, std::size_t cut_begin, std::size_t cut_end);

    std::string_view dump_;
    const LoweredSearch& rows_table_;
    std::size_t pos_ = 0;
    bool finished_ = false;
};

}  // namespace vellumark
