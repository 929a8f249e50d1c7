#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "model/conversion_host.hpp"

namespace vellumark {

// The host of the command line: log lines "{HH:MM:SS} - {message}" and the
// information box "[INFO] {title}: {text}" on `out`, the error and warning
// boxes ("[ERROR] ...", "[WARNING] ...") on `errors`. It remembers the kind
// of the last box and whether a reader failed, which decide the exit status.
// On a terminal, control characters in the text are shown escaped. When
// `out` fails (a closed pipe, a full device) it stops writing there and says
// so once on `errors`; the conversion goes on.
class ConsoleHost : public ConversionHost {
public:
    enum class Ending { NONE, ERROR, WARNING, INFO };

    ConsoleHost(std::FILE* out, std::FILE* errors);

    void clear_log() override {}
    void log(std::string_view message) override;
    void log_error(std::string_view message) override;
    void start_progress() override {}
    void stop_progress() override {}
    void show_error(std::string_view title, std::string_view text) override;
    void show_warning(std::string_view title, std::string_view text) override;
    void show_info(std::string_view title, std::string_view text) override;

    Ending ending() const { return ending_; }
    // True when a reader logged its error line in this run.
    bool reader_failed() const { return reader_failed_; }

    // Flushes the output; false when it has failed, now or earlier.
    bool finish_output();

protected:
    // Writes a log line to `errors` too (a quiet log still shows reader errors).
    void copy_to_errors(std::string_view message);

private:
    std::FILE* out_;
    std::FILE* errors_;
    bool out_is_terminal_;
    bool errors_is_terminal_;
    bool out_failed_ = false;
    bool reader_failed_ = false;
    Ending ending_ = Ending::NONE;
    void box(Ending kind, std::string_view label, std::string_view title, std::string_view text);
    void write_line(std::string_view line);
    void write_error_line(std::string_view line);
    void check_output(bool written);
};

// True when the stream is a terminal.
bool is_terminal(std::FILE* stream);

}  // namespace vellumark
