#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/conversion_options.hpp"

namespace vellumark {

// Sets NAME to VALUE the way --set and a settings file do: a flag takes
// on/off (also true/false, yes/no, 1/0, any letter case), a choice one of its
// values exactly, a text anything. Returns the reason when it cannot: an
// unknown name with the nearest known one, or a bad value with the allowed
// ones.
std::optional<std::string> apply_setting(ConversionOptions& options, std::string_view name,
                                         std::string_view value);

// The value of a setting as --set and a settings file write it ("on", "off"
// or the text).
std::string setting_value_text(const ConversionOptions& options, const Setting& setting);

// The allowed values of a setting for messages and help: "on or off" or the
// choices joined by ", ".
std::string allowed_values(const Setting& setting);

// ", did you mean 'NAME'?" for the candidate nearest to `typed` by edit
// distance when it is near enough to be a typo, else "".
template <typename Names>
std::string did_you_mean(std::string_view typed, const Names& candidates);

// The number of single-character insertions, deletions and substitutions
// that turn one text into the other.
std::size_t edit_distance(std::string_view a, std::string_view b);

template <typename Names>
std::string did_you_mean(std::string_view typed, const Names& candidates) {
    std::string_view nearest;
    std::size_t best = typed.size() / 3 + 2;  // beyond this it is no typo
    for (const auto& candidate : candidates) {
        const std::size_t distance = edit_distance(typed, candidate);
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest.empty() ? "" : "; did you mean '" + std::string(nearest) + "'?";
}

}  // namespace vellumark
