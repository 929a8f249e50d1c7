#pragma once

#include <QObject>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/conversion_options.hpp"

namespace vellumark {

// The one live ConversionOptions of the window. Every write goes through here
// and is announced by settingChanged, which is how controls, the Next state
// and the design preview follow the settings.
class LiveOptions : public QObject {
    Q_OBJECT

public:
    // The live object; the conversion run reads it while it runs.
    const ConversionOptions& values() const { return values_; }

    // The settings row of that name; throws std::out_of_range for an unknown name.
    static const Setting& setting(std::string_view name);

    const std::string& text(const Setting& setting) const;
    bool flag(const Setting& setting) const;

    // Writes a Text or Choice setting, or a Flag setting, then announces it,
    // also when the value stays the same. `setting` is a row of
    // conversion_settings(), as setting() returns it: followers know a
    // setting by its row's address.
    void write_text(const Setting& setting, std::string value);
    void write_flag(const Setting& setting, bool value);

    // Writes every setting back to its start value, each write announced.
    void reset();

signals:
    // After every write of `setting`; `setting` is its row in conversion_settings().
    void settingChanged(const vellumark::Setting& setting);

private:
    ConversionOptions values_;
};

// Settings named in code, for a receiver of settingChanged that follows
// several of them. An unknown name throws std::out_of_range when the set is made.
class SettingSet {
public:
    SettingSet(std::initializer_list<std::string_view> names);

    bool contains(const Setting& setting) const;

private:
    std::vector<const Setting*> settings_;
};

}  // namespace vellumark
