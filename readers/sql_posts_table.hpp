#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/post_record.hpp"
#include "readers/sql_values.hpp"

namespace vellumark {

// The column names of an INSERT block: the text between the block's first "("
// that is not directly followed by ")" and the next ")", split at commas, each
// piece trimmed of white space, then backticks, then single quotes. Nothing
// when the block holds no such pair.
std::optional<std::vector<std::string>> read_column_list(std::string_view block);

// Turns rows of the posts table into records, given the column names of their
// statement.
class SqlPostColumns {
public:
    explicit SqlPostColumns(const std::vector<std::string>& names);

    // The record of one row; nothing when the row is blank, has another
    // number of values than there are columns, is not a post, page or
    // attachment, or is an inherited or auto-draft item.
    std::optional<PostRecord> read_row(const SqlRowValues& row) const;

private:
    static constexpr std::size_t MISSING = static_cast<std::size_t>(-1);

    std::size_t count_ = 0;
    std::size_t title_ = MISSING;
    std::size_t content_ = MISSING;
    std::size_t excerpt_ = MISSING;
    std::size_t type_ = MISSING;
    std::size_t date_ = MISSING;
    std::size_t name_ = MISSING;
    std::size_t status_ = MISSING;
};

}  // namespace vellumark
