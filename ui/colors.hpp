/*
 * Fixed palette of CSS hex colours that the window's style sheets insert through QString::arg.
 */
#pragma once

// The window's colours, as CSS hexadecimal text for style sheets.
namespace vellumark {

inline constexpr const char* COLOR_HEADER_BG = "#1a365d";
inline constexpr const char* COLOR_HEADER_FG = "#ffffff";
// The accent and the primary button background hold the same blue, but as separate constants;
// changing one leaves the other.
inline constexpr const char* COLOR_ACCENT = "#3182ce";
inline constexpr const char* COLOR_ACCENT_HOVER = "#2b6cb0";
inline constexpr const char* COLOR_PANEL_BG = "#f7fafc";
inline constexpr const char* COLOR_CARD_BG = "#ffffff";
inline constexpr const char* COLOR_NAV_BG = "#edf2f7";
inline constexpr const char* COLOR_BORDER = "#e2e8f0";
inline constexpr const char* COLOR_TEXT = "#2d3748";
inline constexpr const char* COLOR_TEXT_MUTED = "#718096";
inline constexpr const char* COLOR_BTN_PRIMARY_BG = "#3182ce";
inline constexpr const char* COLOR_BTN_PRIMARY_FG = "#ffffff";

}  // namespace vellumark
