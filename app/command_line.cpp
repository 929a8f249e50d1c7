/*
 * Turns vellumark-cli's arguments into a CommandLine or a UsageError and builds the help text.
 * parse_command_line sorts each argument by FLAG_OPTIONS and VALUE_OPTIONS, then hands it to
 * apply_flag_option or apply_value_option. The latter fills the ConversionOptions directly or
 * through read_settings_file and apply_setting, so settings take effect in argument order.
 * help_text joins the fixed texts with one wrapped line per setting from setting_help_line.
 */
#include "app/command_line.hpp"

#include <optional>

#include "app/setting_values.hpp"
#include "app/settings_file.hpp"

namespace vellumark {

namespace {

constexpr std::string_view USAGE =
    "usage: vellumark-cli [--xml-path FILE] [--sql-path FILE] --output-path DIR\n"
    "                     [--config FILE] [--set NAME=VALUE]... [-q] [--print-config]\n"
    "       vellumark-cli -h | --help | -V | --version";

constexpr std::string_view OPTIONS_HELP =
    "Options:\n"
    "  -h, --help              show this help and exit\n"
    "  -V, --version           show the version and exit\n"
    "  -q, --quiet             print only the closing message and errors\n"
    "      --xml-path FILE     the WordPress export (WXR) to read\n"
    "      --sql-path FILE     the SQL dump of the site's database to read\n"
    "      --output-path DIR   the folder to write the files into\n"
    "      --set NAME=VALUE    set one setting (see below)\n"
    "      --config FILE       read settings from FILE, one NAME = VALUE a line\n"
    "                          (# starts a comment); later --set options win\n"
    "      --print-config      print the settings in that format and exit\n"
    "      --                  end the options\n"
    "An option's value may also follow an \"=\": --output-path=DIR.\n";

constexpr std::string_view STATUS_HELP =
    "Exit status:\n"
    "  0    the conversion completed (also when one of two exports could not\n"
    "       be read; its error is in the log)\n"
    "  1    an error: the conversion failed, nothing was converted because an\n"
    "       export could not be read, or the log could not be written\n"
    "  2    a usage error: an unknown option or setting, a bad value, a bad\n"
    "       line in a settings file\n"
    "  3    nothing to convert: the exports hold no posts, or none passes the\n"
    "       filters\n"
    "  130  stopped by SIGINT (143: SIGTERM) after the file being written; no\n"
    "       index page is written\n";

// These two lists decide how parse_command_line reads an option; a name in neither is unknown.
constexpr std::string_view VALUE_OPTIONS[] = {"--xml-path", "--sql-path", "--output-path", "--set",
                                              "--config"};
constexpr std::string_view FLAG_OPTIONS[] = {"--help",  "-h", "--version",     "-V",
                                             "--quiet", "-q", "--print-config"};

// Gives every option name, as the candidates for the typo hint on an unknown option.
std::vector<std::string_view> option_names() {
    std::vector<std::string_view> names(std::begin(VALUE_OPTIONS), std::end(VALUE_OPTIONS));
    names.insert(names.end(), std::begin(FLAG_OPTIONS), std::end(FLAG_OPTIONS));
    return names;
}

// Takes any range of string views, such as the two arrays above.
bool is_one_of(std::string_view name, const auto& names) {
    for (const std::string_view known : names) {
        if (name == known) {
            return true;
        }
    }
    return false;
}

// Applies an option that takes a value; the reason when it cannot.
std::optional<std::string> apply_value_option(CommandLine& line, std::string_view name,
                                              std::string_view value) {
    if (name == "--xml-path") {
        line.options.xml_path = value;
    } else if (name == "--sql-path") {
        line.options.sql_path = value;
    } else if (name == "--output-path") {
        line.options.output_path = value;
    } else if (name == "--config") {
        // The file applies at this point in the arguments, so --set options after it override its
        // lines and those before it are overridden.
        return read_settings_file(std::string(value), line.options);
    } else {
        // Only --set is left here. The split is at the first '=', so "--set a=b=c" sets a to
        // "b=c".
        const auto equals = value.find('=');
        if (equals == std::string_view::npos) {
            return "expected NAME=VALUE after --set, got '" + std::string(value) + "'";
        }
        return apply_setting(line.options, value.substr(0, equals), value.substr(equals + 1));
    }
    return std::nullopt;
}

// Applies an option without a value; true when it ends the reading.
bool apply_flag_option(CommandLine& line, std::string_view name) {
    if (name == "--help" || name == "-h") {
        line.action = CommandLine::Action::HELP;
        // Returning true stops parse_command_line at once, so arguments after --help or --version
        // are never checked.
        return true;
    }
    if (name == "--version" || name == "-V") {
        line.action = CommandLine::Action::VERSION;
        return true;
    }
    if (name == "--print-config") {
        // --print-config does not stop the reading, so options after it still shape the settings
        // it prints.
        line.action = CommandLine::Action::PRINT_CONFIG;
    } else {
        // Any other flag that reaches here is --quiet or -q.
        line.quiet = true;
    }
    return false;
}

// Greedy word wrap that assumes the caller has already written `indent` columns. Words join with
// one space until the next would pass `width`, and then a newline and `indent` spaces start a new
// line. The first word of a line is never moved, so a word longer than the room stays whole.
std::string wrapped(std::string_view words, std::size_t indent, std::size_t width) {
    std::string out;
    std::size_t column = indent;
    std::size_t start = 0;
    while (start < words.size()) {
        const std::size_t end = std::min(words.find(' ', start), words.size());
        const std::string_view word = words.substr(start, end - start);
        // With indent 24 and width 80, at column 70 a 10-letter word would need 81 columns, so it
        // moves to a new line.
        if (column > indent && column + 1 + word.size() > width) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (column > indent) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        start = end + 1;
    }
    return out;
}

std::string setting_help_line(const Setting& setting) {
    // Default-constructed options supply the default shown in brackets.
    static const ConversionOptions defaults;
    constexpr std::size_t NAME_WIDTH = 24;
    std::string line = "  " + std::string(setting.name);
    // Pads the name to column 24, or adds one space when the line is 23 characters or longer: "
    // abc" is 5 long and gets 19 spaces.
    line += std::string(NAME_WIDTH - std::min(NAME_WIDTH - 1, line.size()), ' ');
    std::string about = std::string(setting.label) + " [";
    const std::string value = setting_value_text(defaults, setting);
    // Text defaults are quoted; other kinds appear bare, such as [on].
    about += setting.kind == SettingKind::Text ? "\"" + value + "\"]" : value + "]";
    if (setting.kind == SettingKind::Choice) {
        about += ": " + allowed_values(setting);
    }
    return line + wrapped(about, NAME_WIDTH, 80) + "\n";
}

}  // namespace

std::string_view usage_text() { return USAGE; }

std::string help_text() {
    std::string help(USAGE);
    help +=
        "\n\nConverts a WordPress export (WXR) and/or an SQL dump of the site's database\n"
        "into HTML pages, Markdown and JSON files. Log lines go to standard output,\n"
        "errors and warnings to standard error; on a terminal a progress line shows\n"
        "on standard error.\n\n";
    help += OPTIONS_HELP;
    help +=
        "\nSettings, as the window's steps show them (NAME  label [default]: values).\n"
        "Flags take on or off (also true/false, yes/no, 1/0).\n";
    int step = 0;
    for (const Setting& setting : conversion_settings()) {
        // A heading is written each time the step differs from the previous setting's, so settings
        // of one step are expected next to each other; step-0 settings at the start get no
        // heading.
        if (setting.step != step) {
            step = setting.step;
            help += "\n" + std::string(step_title(step)) + "\n";
        }
        help += setting_help_line(setting);
    }
    help += "\n";
    help += STATUS_HELP;
    return help;
}

std::variant<CommandLine, UsageError> parse_command_line(const std::vector<std::string_view>& arguments) {
    // No arguments at all gives an empty reason, which main answers with the usage lines.
    if (arguments.empty()) {
        return UsageError{};
    }
    CommandLine line;
    bool options_ended = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Anything not shaped like an option is rejected, including a lone "-" and every argument
        // after "--", so the program takes no operands.
        if (options_ended || !argument.starts_with('-') || argument == "-") {
            return UsageError{"unexpected argument '" + std::string(argument) + "'"};
        }
        if (argument == "--") {
            options_ended = true;
            continue;
        }
        // Only long options may carry "=value". For "-q=x" the whole text is the name, and it is
        // reported as unknown.
        const auto equals = argument.starts_with("--") ? argument.find('=') : std::string_view::npos;
        const std::string_view name = argument.substr(0, equals);
        if (is_one_of(name, FLAG_OPTIONS)) {
            if (equals != std::string_view::npos) {
                return UsageError{"option '" + std::string(name) + "' takes no value"};
            }
            if (apply_flag_option(line, name)) {
                return line;
            }
            continue;
        }
        if (!is_one_of(name, VALUE_OPTIONS)) {
            return UsageError{"unknown option '" + std::string(name) + "'" +
                              did_you_mean(name, option_names())};
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken as the value even when it starts with '-', so
            // "--output-path --quiet" writes into a folder named --quiet.
            value = arguments[++i];
        } else {
            return UsageError{"option '" + std::string(name) + "' needs a value"};
        }
        if (auto reason = apply_value_option(line, name, value)) {
            return UsageError{std::move(*reason)};
        }
    }
    return line;
}

}  // namespace vellumark
