#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace vellumark {

// An export that a reader cannot make sense of: what is wrong and where.
// `line` and `column` are 0 when the fault has no place in the text (an
// encoding the reader cannot read). what() is the description followed by
// ": line L, column C" when there is a place.
class ReadError : public std::runtime_error {
public:
    ReadError(std::string description, std::uint64_t line, std::uint64_t column);

    const std::string& description() const { return description_; }
    std::uint64_t line() const { return line_; }
    std::uint64_t column() const { return column_; }

private:
    std::string description_;
    std::uint64_t line_;
    std::uint64_t column_;
};

}  // namespace vellumark
