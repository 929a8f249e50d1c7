#include "app/console_host.hpp"

#include <string>

#include "base/clock_time.hpp"

namespace vellumark {

void ConsoleHost::log(std::string_view message) {
    std::string line = clock_time_now();
    line += " - ";
    line += message;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out_);
}

void ConsoleHost::box(Ending kind, std::string_view label, std::string_view title, std::string_view text) {
    ending_ = kind;
    std::string line(1, '[');
    for (const std::string_view piece :
         {label, std::string_view("] "), title, std::string_view(": "), text}) {
        line += piece;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fflush(out_);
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

}  // namespace vellumark
