// vellumark-cli: the conversion run without a window, for scripts, servers
// without a display, end-to-end tests and benchmarks.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "app/cli_host.hpp"
#include "app/interrupts.hpp"
#include "base/version.hpp"
#include "conversion/conversion_run.hpp"
#include "model/conversion_options.hpp"

namespace {

using vellumark::ConversionOptions;
using vellumark::Setting;
using vellumark::SettingKind;

constexpr int EXIT_SUCCESS_BOX = 0;
constexpr int EXIT_ERROR_BOX = 1;
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_WARNING_BOX = 3;

constexpr std::string_view USAGE =
    "usage: vellumark-cli [--xml-path FILE] [--sql-path FILE] --output-path DIR [--set NAME=VALUE]... "
    "[--quiet]\n       vellumark-cli --help | --version";

std::string lower_ascii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c + 32);
        }
    }
    return out;
}

std::optional<bool> parse_flag(std::string_view value) {
    const std::string v = lower_ascii(value);
    if (v == "on" || v == "true" || v == "yes" || v == "1") return true;
    if (v == "off" || v == "false" || v == "no" || v == "0") return false;
    return std::nullopt;
}

std::string default_text(const Setting& setting) {
    static const ConversionOptions defaults;
    if (setting.kind == SettingKind::Flag) {
        return defaults.*setting.flag ? "on" : "off";
    }
    return "\"" + defaults.*setting.text + "\"";
}

void print_help() {
    std::cout << USAGE << "\n\n"
              << "Converts a WordPress export (WXR) and/or SQL dump into HTML, Markdown and JSON files.\n"
              << "Log lines go to standard output; on a terminal a progress line shows on standard error.\n"
              << "  --quiet    print only the closing message (error, warning or success)\n"
              << "  --version  print the version\n\n"
              << "Every setting of the window can be given with --set NAME=VALUE:\n\n";
    for (const Setting& setting : vellumark::conversion_settings()) {
        std::string values;
        if (setting.kind == SettingKind::Flag) {
            values = "on/off (also true/false, yes/no, 1/0)";
        } else if (setting.kind == SettingKind::Text) {
            values = "any text";
        } else {
            for (const auto choice : setting.choices) {
                values += (values.empty() ? "\"" : ", \"") + std::string(choice) + "\"";
            }
        }
        std::cout << "  " << setting.name << "  (default " << default_text(setting) << "; " << values
                  << ")\n";
    }
    std::cout << "\nExit status: 0 success, 1 error, 2 usage error, 3 nothing to convert.\n";
}

// The status of --help and --version: 0 once their text is out, 1 when
// standard output cannot take it.
int written_out() {
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "vellumark-cli: cannot write to standard output\n";
        return EXIT_ERROR_BOX;
    }
    return EXIT_SUCCESS_BOX;
}

int usage_error(const std::string& reason) {
    std::cerr << "vellumark-cli: " << reason << "\n" << USAGE << "\n";
    return EXIT_USAGE;
}

// Applies NAME=VALUE; returns the reason when it cannot.
std::optional<std::string> apply_setting(ConversionOptions& options, std::string_view assignment) {
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        return "expected NAME=VALUE after --set, got '" + std::string(assignment) + "'";
    }
    const std::string_view name = assignment.substr(0, equals);
    const std::string_view value = assignment.substr(equals + 1);
    const Setting* setting = vellumark::find_setting(name);
    if (setting == nullptr) {
        return "unknown setting '" + std::string(name) + "'";
    }
    if (setting->kind == SettingKind::Flag) {
        const auto flag = parse_flag(value);
        if (!flag) {
            return "setting '" + std::string(name) + "' takes on/off, not '" + std::string(value) + "'";
        }
        options.*setting->flag = *flag;
        return std::nullopt;
    }
    if (setting->kind == SettingKind::Choice) {
        bool listed = false;
        for (const auto choice : setting->choices) {
            listed = listed || choice == value;
        }
        if (!listed) {
            return "setting '" + std::string(name) + "' cannot take '" + std::string(value) + "'";
        }
    }
    options.*setting->text = std::string(value);
    return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
    ConversionOptions options;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            print_help();
            return written_out();
        }
        if (arg == "--version") {
            std::cout << "Vellumark " << vellumark::VERSION << "\n";
            return written_out();
        }
        if (arg == "--quiet") {
            quiet = true;
            continue;
        }
        const bool takes_value =
            arg == "--xml-path" || arg == "--sql-path" || arg == "--output-path" || arg == "--set";
        if (!takes_value) {
            return usage_error("unknown option '" + std::string(arg) + "'");
        }
        if (i + 1 >= argc) {
            return usage_error("option '" + std::string(arg) + "' needs a value");
        }
        const std::string_view value = argv[++i];
        if (arg == "--xml-path") {
            options.xml_path = value;
        } else if (arg == "--sql-path") {
            options.sql_path = value;
        } else if (arg == "--output-path") {
            options.output_path = value;
        } else if (const auto reason = apply_setting(options, value)) {
            return usage_error(*reason);
        }
    }
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    vellumark::install_interrupt_handlers();
    vellumark::CliHost host(stdout, stderr, quiet);
    vellumark::convert(options, host);
    const bool log_written = host.finish_output();
    if (const int signal_number = vellumark::interrupting_signal()) {
        return 128 + signal_number;
    }
    switch (host.ending()) {
        case vellumark::ConsoleHost::Ending::INFO:
            return log_written ? EXIT_SUCCESS_BOX : EXIT_ERROR_BOX;
        case vellumark::ConsoleHost::Ending::WARNING:
            return EXIT_WARNING_BOX;
        default:
            return EXIT_ERROR_BOX;
    }
}
