#pragma once

#include <cstdio>
#include <string_view>

#include "model/conversion_host.hpp"

namespace vellumark {

// The host of the command line: log lines "{HH:MM:SS} - {message}" and the
// boxes as "[ERROR] {title}: {text}" (WARNING, INFO) on one output stream.
// It remembers the kind of the last box, which decides the exit status.
class ConsoleHost : public ConversionHost {
public:
    enum class Ending { NONE, ERROR, WARNING, INFO };

    explicit ConsoleHost(std::FILE* out) : out_(out) {}

    void clear_log() override {}
    void log(std::string_view message) override;
    void start_progress() override {}
    void stop_progress() override {}
    void show_error(std::string_view title, std::string_view text) override;
    void show_warning(std::string_view title, std::string_view text) override;
    void show_info(std::string_view title, std::string_view text) override;

    Ending ending() const { return ending_; }

private:
    std::FILE* out_;
    Ending ending_ = Ending::NONE;
    void box(Ending kind, std::string_view label, std::string_view title, std::string_view text);
};

}  // namespace vellumark
