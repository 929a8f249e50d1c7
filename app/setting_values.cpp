/*
 * Parses and prints setting values and builds the typo hints for unknown names. apply_setting
 * looks up the Setting, checks the value by its kind, and stores it through the Setting's flag or
 * text member pointer. setting_value_text reads it back the same way, and edit_distance ranks
 * names for did_you_mean.
 */
#include "app/setting_values.hpp"

#include <algorithm>
#include <vector>

namespace vellumark {

namespace {

// Only A to Z change; other bytes, UTF-8 included, pass through.
std::string lower_ascii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c + ('a' - 'A'));
        }
    }
    return out;
}

std::optional<bool> parse_flag(std::string_view value) {
    const std::string v = lower_ascii(value);
    // Compared after lowering, so "ON", "Yes" and "TRUE" all count.
    if (v == "on" || v == "true" || v == "yes" || v == "1") {
        return true;
    }
    if (v == "off" || v == "false" || v == "no" || v == "0") {
        return false;
    }
    return std::nullopt;
}

std::vector<std::string_view> setting_names() {
    std::vector<std::string_view> names;
    for (const Setting& setting : conversion_settings()) {
        names.push_back(setting.name);
    }
    return names;
}

}  // namespace

// Levenshtein distance kept in one row. Before row[j] is overwritten it holds the previous row's
// value, which is saved in `diagonal` for the next column; "kitten" to "sitting" gives 3.
std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string allowed_values(const Setting& setting) {
    if (setting.kind == SettingKind::Flag) {
        return "on or off";
    }
    std::string values;
    for (const std::string_view choice : setting.choices) {
        values += (values.empty() ? "" : ", ") + std::string(choice);
    }
    return values;
}

std::optional<std::string> apply_setting(ConversionOptions& options, std::string_view name,
                                         std::string_view value) {
    const Setting* setting = find_setting(name);
    if (setting == nullptr) {
        return "unknown setting '" + std::string(name) + "'" + did_you_mean(name, setting_names());
    }
    const std::string quoted_value = "'" + std::string(value) + "'";
    if (setting->kind == SettingKind::Flag) {
        const auto flag = parse_flag(value);
        if (!flag) {
            return "setting '" + std::string(name) +
                   "' takes on or off (also true/false, yes/no, 1/0), not " + quoted_value;
        }
        options.*setting->flag = *flag;
        return std::nullopt;
    }
    // Choices are matched exactly, letter case included, unlike flags.
    if (setting->kind == SettingKind::Choice &&
        std::find(setting->choices.begin(), setting->choices.end(), value) == setting->choices.end()) {
        return "setting '" + std::string(name) + "' cannot take " + quoted_value +
               "; allowed values: " + allowed_values(*setting);
    }
    // Choices and texts both land in the text member; a text setting accepts any value.
    options.*setting->text = std::string(value);
    return std::nullopt;
}

// Reverses apply_setting's storage, so a flag prints as "on" or "off", words that parse_flag
// accepts.
std::string setting_value_text(const ConversionOptions& options, const Setting& setting) {
    if (setting.kind == SettingKind::Flag) {
        return options.*setting.flag ? "on" : "off";
    }
    return options.*setting.text;
}

}  // namespace vellumark
