/*
 * Wraps a ConversionHost so that log lines appear in the order they would have if each file handed
 * to the FileWriteQueue were written at once. Each line remembers how many files had been
 * submitted when it was logged and waits until that many are written. Progress updates and
 * keep_responsive first pass the lines that are due. Clearing, starting and stopping the progress,
 * and the boxes settle first, waiting for every file. stop_requested is answered straight away.
 */
#include "conversion/write_ordered_host.hpp"

#include "writers/file_write_queue.hpp"

namespace vellumark {

WriteOrderedHost::WriteOrderedHost(ConversionHost& host, const FileWriteQueue& files)
    : host_(host), files_(files) {}

void WriteOrderedHost::settle() {
    files_.wait();
    pass_written_lines();
    // The failure is thrown only after the lines due before it have been passed.
    files_.rethrow_failure();
}

void WriteOrderedHost::pass_written_lines() {
    // A line held for a file that failed is never passed on: the run ends
    // with that failure, as if the file had failed when it was handed over.
    const bool failed = files_.failed();
    const std::size_t written = files_.written();
    // For example, a line logged when 3 files were submitted and 1 written waits until written
    // reaches 3.
    while (!waiting_.empty() && waiting_.front().files_before <= written) {
        pass(waiting_.front());
        waiting_.pop_front();
    }
    if (failed) {
        waiting_.clear();
    }
}

void WriteOrderedHost::hold_or_pass(std::string_view message, bool is_error) {
    pass_written_lines();
    const std::size_t submitted = files_.submitted();
    Line line{submitted, is_error, std::string(message)};
    // A line goes out at once only when no line waits ahead of it, so held lines keep their order.
    if (waiting_.empty() && files_.written() == submitted) {
        pass(line);
    } else {
        waiting_.push_back(std::move(line));
    }
}

void WriteOrderedHost::pass(const Line& line) {
    if (line.is_error) {
        host_.log_error(line.text);
    } else {
        host_.log(line.text);
    }
}

void WriteOrderedHost::log(std::string_view message) { hold_or_pass(message, false); }

void WriteOrderedHost::log_error(std::string_view message) { hold_or_pass(message, true); }

void WriteOrderedHost::post_progress(std::size_t done, std::size_t total) {
    pass_written_lines();
    host_.post_progress(done, total);
}

bool WriteOrderedHost::stop_requested() const { return host_.stop_requested(); }

void WriteOrderedHost::keep_responsive() {
    pass_written_lines();
    host_.keep_responsive();
}

void WriteOrderedHost::clear_log() {
    settle();
    host_.clear_log();
}

void WriteOrderedHost::start_progress() {
    settle();
    host_.start_progress();
}

void WriteOrderedHost::stop_progress() {
    settle();
    host_.stop_progress();
}

void WriteOrderedHost::show_error(std::string_view title, std::string_view text) {
    settle();
    host_.show_error(title, text);
}

void WriteOrderedHost::show_warning(std::string_view title, std::string_view text) {
    settle();
    host_.show_warning(title, text);
}

void WriteOrderedHost::show_info(std::string_view title, std::string_view text) {
    settle();
    host_.show_info(title, text);
}

}  // namespace vellumark
