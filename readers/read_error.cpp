/*
 * Builds ReadError's what() text from a description and a place, and keeps the bare description
 * and the place for callers that want them apart.
 */
#include "readers/read_error.hpp"

namespace vellumark {

namespace {

std::string message(const std::string& description, std::uint64_t line, std::uint64_t column) {
    if (line == 0) {
        return description;
    }
    return description + ": line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

ReadError::ReadError(std::string description, std::uint64_t line, std::uint64_t column)
    : std::runtime_error(message(description, line, column)),
      description_(std::move(description)),
      line_(line),
      column_(column) {}

}  // namespace vellumark
