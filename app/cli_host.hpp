#pragma once

#include <chrono>
#include <cstdio>
#include <string>

#include "app/console_host.hpp"

namespace vellumark {

// The console host of vellumark-cli: log lines on standard output (none when
// quiet) and, when standard error is a terminal, one progress line there that
// updates in place.
class CliHost : public ConsoleHost {
public:
    CliHost(std::FILE* out, std::FILE* progress_out, bool quiet);

    void log(std::string_view message) override;
    void log_error(std::string_view message) override;
    void show_error(std::string_view title, std::string_view text) override;
    void show_warning(std::string_view title, std::string_view text) override;
    void post_progress(std::size_t done, std::size_t total) override;
    // True after SIGINT or SIGTERM (see install_interrupt_handlers).
    bool stop_requested() const override;

private:
    std::FILE* progress_out_;
    bool quiet_;
    bool show_progress_;
    bool output_shares_terminal_;
    std::string progress_line_;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point last_drawn_;
    void draw(bool finished);
    void clear_progress_line();
};

// "1,234,567"
std::string grouped_number(std::size_t value);

// "Converting 1,234 / 10,000 posts, 12%, 3,400 posts/s"
std::string progress_text(std::size_t done, std::size_t total, double seconds);

}  // namespace vellumark
