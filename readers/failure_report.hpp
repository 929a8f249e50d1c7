#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace vellumark {

// A diagnostic report of several lines for the log: the operation and the
// step it was in when the failure happened, then the failure's kind and its
// message. The kind is "FileNotFoundError", "IsADirectoryError",
// "PermissionError", "NotADirectoryError" or "OSError" for a FileError (by
// its error code), "MemoryError" when
// memory ran out, otherwise "Error".
std::string failure_report(const std::exception& error, std::string_view operation, std::string_view step);

}  // namespace vellumark
