#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/conversion_options.hpp"

namespace vellumark {

// What vellumark-cli was asked to do.
struct CommandLine {
    enum class Action { RUN, HELP, VERSION, PRINT_CONFIG };
    Action action = Action::RUN;
    ConversionOptions options;
    bool quiet = false;
};

// A command line that cannot be carried out, and why ("" when it was empty).
struct UsageError {
    std::string reason;
};

// Reads the arguments (without the program's name) in order: options take
// their value as "--name value" or "--name=value", settings files and --set
// apply in the order given, and "--" ends the options. --help and --version
// end the reading where they stand.
std::variant<CommandLine, UsageError> parse_command_line(const std::vector<std::string_view>& arguments);

// The one-line usage, and the whole --help text (within 80 columns).
std::string_view usage_text();
std::string help_text();

}  // namespace vellumark
