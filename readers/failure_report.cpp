/*
 * Builds a report of several lines for a caught exception: a header naming the operation and the
 * step, then a kind and the exception's what(). The kind comes from the exception's dynamic type,
 * and for a FileError from its error code.
 */
#include "readers/failure_report.hpp"

#include <new>

#include "base/file_system.hpp"

namespace vellumark {

namespace {

// Each test compares the code with a portable std::errc condition, so it holds whatever platform
// value the code carries. The two permission conditions share one kind.
std::string file_error_kind(const std::error_code& code) {
    if (code == std::errc::no_such_file_or_directory) {
        return "FileNotFoundError";
    }
    if (code == std::errc::is_a_directory) {
        return "IsADirectoryError";
    }
    if (code == std::errc::not_a_directory) {
        return "NotADirectoryError";
    }
    if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted) {
        return "PermissionError";
    }
    return "OSError";
}

std::string failure_kind(const std::exception& error) {
    // bad_alloc is tested before FileError. An exception that is neither gets the generic kind.
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
        return "MemoryError";
    }
    if (const auto* file_error = dynamic_cast<const FileError*>(&error)) {
        return file_error_kind(file_error->code());
    }
    return "Error";
}

}  // namespace

// For operation "parse(\"a.sql\")" and step "scanning", the result is "Failure report:\n  in
// parse(\"a.sql\"), while scanning\nOSError: " followed by what(), with no newline at the end.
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
