// vellumark-cli: the conversion run without a window, for scripts, servers
// without a display, end-to-end tests and benchmarks.
#include <cstdio>
#include <iostream>
#include <string_view>
#include <variant>
#include <vector>

#include "app/cli_host.hpp"
#include "app/command_line.hpp"
#include "app/interrupts.hpp"
#include "app/settings_file.hpp"
#include "base/version.hpp"
#include "conversion/conversion_run.hpp"

namespace {

using vellumark::CommandLine;

// These match the exit statuses that the --help text lists.
constexpr int EXIT_SUCCESS_BOX = 0;
constexpr int EXIT_ERROR_BOX = 1;
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_WARNING_BOX = 3;

int usage_error(const vellumark::UsageError& error) {
    // An empty reason means there were no arguments at all, and the answer is the usage lines.
    if (error.reason.empty()) {
        std::cerr << vellumark::usage_text() << "\n";
    } else {
        std::cerr << "vellumark-cli: " << error.reason << "\n";
    }
    std::cerr << "Try 'vellumark-cli --help' for more information.\n";
    return EXIT_USAGE;
}

// Prints a text that is the whole answer (help, version, settings): 0 once it
// is out, 1 when standard output cannot take it.
int print_answer(std::string_view text) {
    std::cout << text;
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "vellumark-cli: cannot write to standard output\n";
        return EXIT_ERROR_BOX;
    }
    return EXIT_SUCCESS_BOX;
}

int run_conversion(const CommandLine& line) {
    // The buffer is static so it outlives every use of stdout after run_conversion returns;
    // setvbuf has to come before anything is written to stdout.
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    vellumark::install_interrupt_handlers();
    vellumark::CliHost host(stdout, stderr, line.quiet);
    vellumark::convert(line.options, host);
    // The log is flushed before the signal check so it is complete whatever the status.
    const bool log_written = host.finish_output();
    if (const int signal_number = vellumark::interrupting_signal()) {
        // Shell convention: SIGINT gives 130 and SIGTERM 143.
        return 128 + signal_number;
    }
    switch (host.ending()) {
        case vellumark::ConsoleHost::Ending::INFO:
            // A completed run still fails when the log could not be written.
            return log_written ? EXIT_SUCCESS_BOX : EXIT_ERROR_BOX;
        case vellumark::ConsoleHost::Ending::WARNING:
            // Nothing to convert because an export could not be read is an error.
            return host.reader_failed() ? EXIT_ERROR_BOX : EXIT_WARNING_BOX;
        // ERROR, and NONE when no box was shown, both end with 1.
        default:
            return EXIT_ERROR_BOX;
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    // The program's name is skipped; views into argv stay valid for the whole of main.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto parsed = vellumark::parse_command_line(arguments);
    if (const auto* error = std::get_if<vellumark::UsageError>(&parsed)) {
        return usage_error(*error);
    }
    const CommandLine& line = std::get<CommandLine>(parsed);
    // Only RUN goes past the switch, so help, version and printed settings never touch the
    // interrupt handlers or the stdout buffer.
    switch (line.action) {
        case CommandLine::Action::HELP:
            return print_answer(vellumark::help_text());
        case CommandLine::Action::VERSION:
            return print_answer(std::string("Vellumark ") + vellumark::VERSION + "\n");
        case CommandLine::Action::PRINT_CONFIG:
            return print_answer(vellumark::settings_file_text(line.options));
        case CommandLine::Action::RUN:
            break;
    }
    return run_conversion(line);
}
