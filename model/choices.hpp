#pragma once

#include <string_view>

// The values that the choice settings offer, in the order offered. The
// settings table and the writers that act on a value both name it from here.
namespace vellumark {

namespace themes {
inline constexpr std::string_view MODERN = "Modern";
inline constexpr std::string_view MINIMAL = "Minimal";
inline constexpr std::string_view CLASSIC = "Classic";
inline constexpr std::string_view DARK = "Dark";
inline constexpr std::string_view BLOG = "Blog";
inline constexpr std::string_view MAGAZINE = "Magazine";
inline constexpr std::string_view CORPORATE = "Corporate";
inline constexpr std::string_view ALL[] = {MODERN, MINIMAL, CLASSIC, DARK, BLOG, MAGAZINE, CORPORATE};
}  // namespace themes

namespace color_schemes {
inline constexpr std::string_view BLUE = "Blue";
inline constexpr std::string_view GREEN = "Green";
inline constexpr std::string_view PURPLE = "Purple";
inline constexpr std::string_view RED = "Red";
inline constexpr std::string_view ORANGE = "Orange";
inline constexpr std::string_view TEAL = "Teal";
inline constexpr std::string_view GRAY = "Gray";
inline constexpr std::string_view CUSTOM = "Custom";
inline constexpr std::string_view ALL[] = {BLUE, GREEN, PURPLE, RED, ORANGE, TEAL, GRAY, CUSTOM};
}  // namespace color_schemes

namespace layouts {
inline constexpr std::string_view SINGLE_COLUMN = "Single Column";
inline constexpr std::string_view TWO_COLUMN = "Two Column";
inline constexpr std::string_view WIDE = "Wide";
inline constexpr std::string_view NARROW = "Narrow";
inline constexpr std::string_view FULL_WIDTH = "Full Width";
inline constexpr std::string_view ALL[] = {SINGLE_COLUMN, TWO_COLUMN, WIDE, NARROW, FULL_WIDTH};
}  // namespace layouts

namespace markdown_styles {
inline constexpr std::string_view SIMPLE = "Simple";
inline constexpr std::string_view FULL = "Full";
inline constexpr std::string_view ALL[] = {SIMPLE, FULL};
}  // namespace markdown_styles

namespace fonts {
inline constexpr std::string_view ALL[] = {"Arial",     "Georgia", "Times New Roman", "Verdana",
                                           "Helvetica", "Roboto",  "Open Sans",       "Lato"};
}  // namespace fonts

}  // namespace vellumark
