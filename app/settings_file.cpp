/*
 * Converts between settings text and ConversionOptions. read_settings_file splits the bytes into
 * lines for apply_line, which skips blanks and comments, unquotes a quoted value and hands the
 * pair to apply_setting, stopping at the first reason returned. settings_file_text writes each
 * setting back through quoted_if_needed, and both directions share ESCAPES.
 */
#include "app/settings_file.hpp"

#include <exception>

#include "app/setting_values.hpp"
#include "base/file_system.hpp"
#include "base/text.hpp"

namespace vellumark {

namespace {

// Pairs of plain text and its escaped form; quoting and unquoting both walk this table, so an
// escape added here is read and written alike.
constexpr std::string_view ESCAPES[][2] = {
    {"\\", "\\\\"}, {"\"", "\\\""}, {"\n", "\\n"}, {"\r", "\\r"}, {"\t", "\\t"}};

// The text between the quotes of a quoted value, escapes resolved; nothing
// when the quotes do not close at the end or an escape is unknown.
std::optional<std::string> unquoted(std::string_view quoted) {
    if (quoted.size() < 2 || quoted.back() != '"') {
        return std::nullopt;
    }
    std::string value;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        if (quoted[i] == '"') {
            return std::nullopt;
        }
        if (quoted[i] != '\\') {
            value += quoted[i];
            continue;
        }
        // A backslash just before the closing quote would escape it: in "a\" (four bytes) the
        // backslash sits at 2, and 2 + 2 >= 4 rejects it.
        if (i + 2 >= quoted.size()) {
            return std::nullopt;
        }
        const std::string_view escape = quoted.substr(i, 2);
        bool known = false;
        for (const auto& [plain, written] : ESCAPES) {
            if (escape == written) {
                value += plain;
                known = true;
            }
        }
        if (!known) {
            return std::nullopt;
        }
        ++i;
    }
    return value;
}

std::string quoted_if_needed(const std::string& value) {
    // A value is left bare when reading it back unquoted gives it again: no white space at either
    // end, no leading quote, no line break or tab; an empty value stays empty and is written as
    // NAME =.
    const bool plain = text::trim(value) == value && !value.starts_with('"') &&
                       value.find_first_of("\n\r\t") == std::string::npos;
    if (plain) {
        return value;
    }
    std::string quoted = "\"";
    for (const char c : value) {
        bool escaped = false;
        for (const auto& [plain_text, written] : ESCAPES) {
            if (plain_text[0] == c) {
                quoted += written;
                escaped = true;
            }
        }
        if (!escaped) {
            quoted += c;
        }
    }
    return quoted + "\"";
}

// Applies one line; the reason when it cannot.
std::optional<std::string> apply_line(std::string_view line, ConversionOptions& options) {
    const std::string_view content = text::trim(line);
    if (content.empty() || content.front() == '#') {
        return std::nullopt;
    }
    // The first equals sign splits, so a value may hold more: a = b = c sets a to b = c.
    const auto equals = content.find('=');
    if (equals == std::string_view::npos) {
        return "expected NAME = VALUE, got '" + std::string(content) + "'";
    }
    const std::string_view name = text::trim(content.substr(0, equals));
    const std::string_view written = text::trim(content.substr(equals + 1));
    std::string value(written);
    // Only a value that starts with a quote is unquoted; backslashes elsewhere are kept as
    // written.
    if (written.starts_with('"')) {
        const auto resolved = unquoted(written);
        if (!resolved) {
            return "a quoted value must end with its closing quote and use only the escapes "
                   "\\\" \\\\ \\n \\r \\t";
        }
        value = *resolved;
    }
    return apply_setting(options, name, value);
}

}  // namespace

std::optional<std::string> read_settings_file(const std::string& path, ConversionOptions& options) {
    std::string bytes;
    try {
        bytes = read_file(path);
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
    std::size_t line_number = 0;
    for (std::size_t start = 0; start < bytes.size();) {
        // A last line without a line feed ends at the end of the bytes; a final line feed adds no
        // empty line.
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        ++line_number;
        if (const auto reason = apply_line(std::string_view(bytes).substr(start, end - start), options)) {
            return path + ":" + std::to_string(line_number) + ": " + *reason;
        }
        start = end + 1;
    }
    return std::nullopt;
}

std::string settings_file_text(const ConversionOptions& options) {
    std::string text = "# vellumark-cli settings: NAME = VALUE, read with --config FILE\n";
    int step = 0;
    for (const Setting& setting : conversion_settings()) {
        // A title goes out whenever the step changes, so the list is expected to keep each step's
        // settings together; settings of step 0 before any other get no title.
        if (setting.step != step) {
            step = setting.step;
            text += "\n# " + std::string(step_title(step)) + "\n";
        }
        const std::string value = quoted_if_needed(setting_value_text(options, setting));
        text += std::string(setting.name) + (value.empty() ? " =\n" : " = " + value + "\n");
    }
    return text;
}

}  // namespace vellumark
