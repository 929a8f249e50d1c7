#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/conversion_options.hpp"

namespace vellumark {

// The one live ConversionOptions of the window. Every write goes through
// here and runs the watchers of the setting written, which is how controls,
// the Next state and the design preview follow the settings.
class LiveOptions {
public:
    using Watcher = std::function<void()>;

    // The live object; the conversion run reads it while it runs.
    const ConversionOptions& values() const { return values_; }

    // The settings row of that name; throws std::out_of_range for an unknown name.
    static const Setting& setting(std::string_view name);

    const std::string& text(const Setting& setting) const;
    bool flag(const Setting& setting) const;

    // Writes a Text or Choice setting, or a Flag setting, then runs its watchers.
    void write_text(const Setting& setting, std::string value);
    void write_flag(const Setting& setting, bool value);

    // Writes every setting back to its start value, each write announced.
    void reset();

    // Runs `watcher` after every write of any of the named settings.
    void watch(std::initializer_list<std::string_view> names, Watcher watcher);

private:
    void announce(const Setting& setting) const;

    ConversionOptions values_;
    std::vector<std::pair<const Setting*, Watcher>> watchers_;
};

}  // namespace vellumark
