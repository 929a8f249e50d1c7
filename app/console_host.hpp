#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "model/conversion_host.hpp"

namespace vellumark {

// The host of the command line: log lines "{HH:MM:SS} - {message}" and the
// boxes as "[ERROR] {title}: {text}" (WARNING, INFO) on one output stream.
// It remembers the kind of the last box, which decides the exit status. On a
// terminal, control characters in the text are shown escaped. When the
// output fails (a closed pipe, a full device) it stops writing there and says
// so once on `errors`; the conversion goes on.
class ConsoleHost : public ConversionHost {
public:
    enum class Ending { NONE, ERROR, WARNING, INFO };

    ConsoleHost(std::FILE* out, std::FILE* errors);

    void clear_log() override {}
    void log(std::string_view message) override;
    void start_progress() override {}
    void stop_progress() override {}
    void show_error(std::string_view title, std::string_view text) override;
    void show_warning(std::string_view title, std::string_view text) override;
    void show_info(std::string_view title, std::string_view text) override;

    Ending ending() const { return ending_; }

    // Flushes the output; false when it has failed, now or earlier.
    bool finish_output();

protected:
    std::FILE* errors_;

private:
    std::FILE* out_;
    bool out_is_terminal_;
    bool out_failed_ = false;
    Ending ending_ = Ending::NONE;
    void box(Ending kind, std::string_view label, std::string_view title, std::string_view text);
    void write_line(std::string_view line);
    void check_output(bool written);
};

// True when the stream is a terminal.
bool is_terminal(std::FILE* stream);

}  // namespace vellumark
