#pragma once

#include <string>
#include <string_view>

namespace vellumark {

// Six CSS colours of a page.
struct ColorScheme {
    std::string_view primary;
    std::string_view secondary;
    std::string_view accent;
    std::string_view text;
    std::string_view bg;
    std::string_view border;
};

// The scheme of that exact name; any other name gives "Blue".
ColorScheme get_color_scheme(std::string_view scheme_name);

// The theme's CSS rules: a leading line break, selectors at indent 8,
// declarations at indent 12, no line break after the last "}". Any name
// outside the table gives "Modern".
std::string get_theme_styles(std::string_view theme, const ColorScheme& colors, std::string_view max_width);

}  // namespace vellumark
