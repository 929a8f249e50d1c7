#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "model/conversion_host.hpp"

namespace vellumark {

class FileWriteQueue;

// Passes a run's calls on to its host as if every file handed to the queue
// had been written the moment it was handed over: a log line waits until the
// files handed over before it are written, and is dropped once one of them
// has failed. Every call but a log line, a progress count, a stop question
// and a request to stay responsive first waits for the queue (settle()).
class WriteOrderedHost : public ConversionHost {
public:
    WriteOrderedHost(ConversionHost& host, const FileWriteQueue& files);

    // Waits for the queue and shows the lines that may be shown; then throws
    // the failure of a file, if one failed.
    void settle();

    void clear_log() override;
    void log(std::string_view message) override;
    void log_error(std::string_view message) override;
    void start_progress() override;
    void stop_progress() override;
    void post_progress(std::size_t done, std::size_t total) override;
    bool stop_requested() const override;
    void keep_responsive() override;
    void show_error(std::string_view title, std::string_view text) override;
    void show_warning(std::string_view title, std::string_view text) override;
    void show_info(std::string_view title, std::string_view text) override;

private:
    struct Line {
        std::size_t files_before;  // files handed over before the line was logged
        bool is_error;
        std::string text;
    };
    ConversionHost& host_;
    const FileWriteQueue& files_;
    std::deque<Line> waiting_;  // oldest first

    void hold_or_pass(std::string_view message, bool is_error);
    // Passes on the waiting lines whose files are written; once the queue
    // has failed, drops the others.
    void pass_written_lines();
    void pass(const Line& line);
};

}  // namespace vellumark
