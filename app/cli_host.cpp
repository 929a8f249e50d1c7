/*
 * Draws a single progress line on the progress stream, rewritten in place by returning the cursor
 * and erasing the line, while ConsoleHost writes the log. progress_line_ holds the text on screen
 * and is empty when none is shown; log, show_error and show_warning erase it before their own
 * output, and post_progress redraws at most once per REDRAW_INTERVAL.
 */
#include "app/cli_host.hpp"

#include "app/interrupts.hpp"

namespace vellumark {

namespace {

constexpr auto REDRAW_INTERVAL = std::chrono::milliseconds(100);

}  // namespace

// A comma goes before each digit that has a multiple of three digits after it: 1234567 has 7
// digits, so commas precede indexes 1 and 4, giving "1,234,567".
std::string grouped_number(std::size_t value) {
    const std::string digits = std::to_string(value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return grouped;
}

std::string progress_text(std::size_t done, std::size_t total, double seconds) {
    // An empty total counts as complete; integer division truncates, so 1 of 3 shows 33%, and the
    // rate is 0 until time has passed.
    const std::size_t percent = total == 0 ? 100 : done * 100 / total;
    const auto rate = static_cast<std::size_t>(seconds > 0 ? done / seconds : 0);
    return "Converting " + grouped_number(done) + " / " + grouped_number(total) + " posts, " +
           std::to_string(percent) + "%, " + grouped_number(rate) + " posts/s";
}

// The progress line is drawn only when not quiet and its stream is a terminal.
CliHost::CliHost(std::FILE* out, std::FILE* progress_out, bool quiet)
    : ConsoleHost(out, progress_out),
      progress_out_(progress_out),
      quiet_(quiet),
      show_progress_(!quiet && is_terminal(progress_out)),
      output_shares_terminal_(is_terminal(out)),
      started_(std::chrono::steady_clock::now()) {}

void CliHost::log_error(std::string_view message) {
    ConsoleHost::log_error(message);
    // When quiet, this class's log drops the line the base call writes, so the message is copied
    // to the error stream instead.
    if (quiet_) {
        copy_to_errors(message);
    }
}

// The error and warning boxes go to standard error, where the progress line is.
void CliHost::show_error(std::string_view title, std::string_view text) {
    clear_progress_line();
    ConsoleHost::show_error(title, text);
}

void CliHost::show_warning(std::string_view title, std::string_view text) {
    clear_progress_line();
    ConsoleHost::show_warning(title, text);
}

void CliHost::clear_progress_line() {
    if (!progress_line_.empty()) {
        std::fputs("\r\033[K", progress_out_);
        progress_line_.clear();
    }
}

bool CliHost::stop_requested() const { return interrupting_signal() != 0; }

void CliHost::log(std::string_view message) {
    if (quiet_) {
        return;
    }
    // A log line on the same terminal would land inside the progress line:
    // clear it first and draw it again below.
    const bool redraw = !progress_line_.empty() && output_shares_terminal_;
    if (redraw) {
        std::fputs("\r\033[K", progress_out_);
    }
    ConsoleHost::log(message);
    if (redraw) {
        // Flushing every stream puts the log line out before the progress line is drawn again
        // beneath it.
        std::fflush(nullptr);
        std::fputs(progress_line_.c_str(), progress_out_);
    }
}

void CliHost::post_progress(std::size_t done, std::size_t total) {
    if (!show_progress_) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    const bool finished = done == total;
    // A count of 0 restarts the clock, and the last count is never throttled, so it is drawn and
    // ends with a newline.
    if (done == 0) {
        started_ = now;
    } else if (!finished && now - last_drawn_ < REDRAW_INTERVAL) {
        return;
    }
    last_drawn_ = now;
    progress_line_ = progress_text(done, total, std::chrono::duration<double>(now - started_).count());
    draw(finished);
}

void CliHost::draw(bool finished) {
    // Buffered log output goes first so that it cannot land after the progress text.
    std::fflush(stdout);
    std::fprintf(progress_out_, "\r\033[K%s", progress_line_.c_str());
    if (finished) {
        std::fputc('\n', progress_out_);
        progress_line_.clear();
    }
    std::fflush(progress_out_);
}

}  // namespace vellumark
