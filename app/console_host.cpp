/*
 * Writes the console host's output. Timestamped log lines and the info box go through write_line
 * to `out`, and the error and warning boxes go through write_error_line to `errors`. Every write
 * to `out` passes through check_output, which marks `out` failed on the first error, reports it
 * once, and turns later writes there into no-ops; writes to `errors` are not checked.
 */
#include "app/console_host.hpp"

#include <cerrno>
#include <cstring>
#include <string>

#include "app/terminal_text.hpp"
#include "base/clock_time.hpp"

#ifdef _WIN32
#include <io.h>
// Maps the POSIX names onto the Windows C runtime's.
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

namespace vellumark {

bool is_terminal(std::FILE* stream) { return isatty(fileno(stream)) != 0; }

namespace {

std::string log_line(std::string_view message) {
    std::string line = clock_time_now();
    line += " - ";
    line += message;
    line += '\n';
    return line;
}

}  // namespace

ConsoleHost::ConsoleHost(std::FILE* out, std::FILE* errors)
    : out_(out),
      errors_(errors),
      out_is_terminal_(is_terminal(out)),
      errors_is_terminal_(is_terminal(errors)) {}

void ConsoleHost::log(std::string_view message) { write_line(log_line(message)); }

void ConsoleHost::log_error(std::string_view message) {
    // Goes through the virtual log, so a subclass's handling of log lines applies to error lines
    // too.
    reader_failed_ = true;
    log(message);
}

void ConsoleHost::copy_to_errors(std::string_view message) { write_error_line(log_line(message)); }

void ConsoleHost::box(Ending kind, std::string_view label, std::string_view title, std::string_view text) {
    ending_ = kind;
    std::string line(1, '[');
    for (const std::string_view piece :
         {label, std::string_view("] "), title, std::string_view(": "), text}) {
        line += piece;
    }
    line += '\n';
    if (kind == Ending::INFO) {
        write_line(line);
        // errno is cleared so check_output reports only what this flush set.
        errno = 0;
        check_output(std::fflush(out_) == 0);
    } else {
        write_error_line(line);
    }
}

void ConsoleHost::show_error(std::string_view title, std::string_view text) {
    box(Ending::ERROR, "ERROR", title, text);
}
void ConsoleHost::show_warning(std::string_view title, std::string_view text) {
    box(Ending::WARNING, "WARNING", title, text);
}
void ConsoleHost::show_info(std::string_view title, std::string_view text) {
    box(Ending::INFO, "INFO", title, text);
}

bool ConsoleHost::finish_output() {
    errno = 0;
    check_output(std::fflush(out_) == 0);
    return !out_failed_;
}

void ConsoleHost::write_line(std::string_view line) {
    // Once `out` has failed nothing more is written there, which keeps the report to one message.
    if (out_failed_) {
        return;
    }
    const std::string shown = out_is_terminal_ ? escape_controls(line) : std::string(line);
    errno = 0;
    check_output(std::fwrite(shown.data(), 1, shown.size(), out_) == shown.size());
}

void ConsoleHost::write_error_line(std::string_view line) {
    // The log's lines so far come first, as they would on one terminal.
    std::fflush(out_);
    const std::string shown = errors_is_terminal_ ? escape_controls(line) : std::string(line);
    std::fwrite(shown.data(), 1, shown.size(), errors_);
    std::fflush(errors_);
}

void ConsoleHost::check_output(bool written) {
    // A failure is a short write, a failed flush, or the stream's error flag set by an earlier
    // buffered write.
    if (out_failed_ || (written && !std::ferror(out_))) {
        return;
    }
    out_failed_ = true;
    // Without an errno from the failing call, the message says only "write error".
    const std::string reason = errno != 0 ? std::strerror(errno) : "write error";
    std::fprintf(errors_, "vellumark-cli: cannot write the log: %s\n", reason.c_str());
    std::fflush(errors_);
}

}  // namespace vellumark
