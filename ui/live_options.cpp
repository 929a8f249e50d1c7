/*
 * Holds the window's one ConversionOptions and reaches each field through the pointer-to-member
 * stored in its Setting row, so every write can emit settingChanged with that row. SettingSet
 * resolves names to row addresses once, and contains compares addresses, matching the row that
 * settingChanged carries.
 */
#include "ui/live_options.hpp"

#include <algorithm>
#include <stdexcept>

namespace vellumark {

const Setting& LiveOptions::setting(std::string_view name) {
    const Setting* found = find_setting(name);
    if (found == nullptr) {
        throw std::out_of_range("unknown setting: " + std::string(name));
    }
    return *found;
}

const std::string& LiveOptions::text(const Setting& setting) const { return values_.*setting.text; }

bool LiveOptions::flag(const Setting& setting) const { return values_.*setting.flag; }

void LiveOptions::write_text(const Setting& setting, std::string value) {
    values_.*setting.text = std::move(value);
    emit settingChanged(setting);
}

void LiveOptions::write_flag(const Setting& setting, bool value) {
    values_.*setting.flag = value;
    emit settingChanged(setting);
}

void LiveOptions::reset() {
    // A default-constructed ConversionOptions supplies the start values; each setting goes through
    // write_flag or write_text, so every one is announced even when unchanged.
    const ConversionOptions start_values;
    for (const Setting& setting : conversion_settings()) {
        if (setting.kind == SettingKind::Flag) {
            write_flag(setting, start_values.*setting.flag);
        } else {
            write_text(setting, start_values.*setting.text);
        }
    }
}

SettingSet::SettingSet(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        settings_.push_back(&LiveOptions::setting(name));
    }
}

bool SettingSet::contains(const Setting& setting) const {
    return std::find(settings_.begin(), settings_.end(), &setting) != settings_.end();
}

}  // namespace vellumark
