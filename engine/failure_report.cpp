/*
 * Builds a multi-line failure report that names the operation, the step, an error kind and the
 * exception's message. The kind comes from the exception's type, or from the number in a leading
 * "[Errno N]", the form os_error_message() writes, mapped to a Python-style error name. Anything
 * else is reported as "Error".
 */
#include "engine/failure_report.hpp"

#include <cerrno>
#include <charconv>
#include <new>

namespace vellumark {

namespace {

// The number N of a message that starts "[Errno N]", or 0.
int error_number(std::string_view message) {
    constexpr std::string_view MARK = "[Errno ";
    if (message.substr(0, MARK.size()) != MARK) {
        return 0;
    }
    int number = 0;
    const char* begin = message.data() + MARK.size();
    const auto [end, result] = std::from_chars(begin, message.data() + message.size(), number);
    // The conversion must succeed, read at least one digit and stop at "]". So "[Errno 2]" gives
    // 2, and "[Errno x]" gives 0.
    return result == std::errc() && end != begin && *end == ']' ? number : 0;
}

std::string os_error_kind(int number) {
    switch (number) {
        case ENOENT:
            return "FileNotFoundError";
        case EISDIR:
            return "IsADirectoryError";
        case ENOTDIR:
            return "NotADirectoryError";
        case EACCES:
        case EPERM:
            return "PermissionError";
        default:
            return "OSError";
    }
}

std::string failure_kind(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
        return "MemoryError";
    }
    const int number = error_number(error.what());
    // A number of 0, whether parsed or missing, gives the plain kind "Error".
    return number != 0 ? os_error_kind(number) : "Error";
}

}  // namespace

std::string failure_report(const std::exception& error, std::string_view operation, std::string_view step) {
    std::string report = "Failure report:\n  in ";
    report += operation;
    report += ", while ";
    report += step;
    report += "\n";
    report += failure_kind(error);
    report += ": ";
    report += error.what();
    return report;
}

}  // namespace vellumark
