/*
 * Decides, before the Qt application object exists, whether a window can open: a non-empty DISPLAY
 * or WAYLAND_DISPLAY, or a QT_QPA_PLATFORM entry naming a plugin from DISPLAYLESS_PLATFORMS, means
 * it can. The three-argument form takes the three values as plain strings. The no-argument form
 * reads them from the process environment on Unix systems other than macOS and Android, and on
 * every other system it answers that nothing is missing.
 */
#include "ui/display_check.hpp"

#include <QtGlobal>
#include <array>
#include <cstdlib>
#include <string_view>

namespace vellumark {

namespace {

// Qt platform plugins that start without any display server.
constexpr std::array<std::string_view, 7> DISPLAYLESS_PLATFORMS = {
    "offscreen", "minimal", "minimalegl", "vnc", "linuxfb", "eglfs", "vkkhrdisplay"};

// The plugin name of one entry of QT_QPA_PLATFORM: what stands before its ':' options.
std::string_view plugin_name(std::string_view entry) { return entry.substr(0, entry.find(':')); }

// Walks the ';'-separated entries in order and stops at the first match, so "xcb;offscreen:size=1"
// matches on its second entry. An empty string has no entries and matches nothing.
bool names_displayless_platform(const std::string& platform) {
    std::string_view rest = platform;
    while (!rest.empty()) {
        const std::size_t end = rest.find(';');
        const std::string_view name = plugin_name(rest.substr(0, end));
        for (std::string_view displayless : DISPLAYLESS_PLATFORMS) {
            if (name == displayless) {
                return true;
            }
        }
        // On the last entry find returns npos and rest becomes empty, which ends the loop; a
        // trailing ';' also leaves rest empty.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return false;
}

std::string environment_value(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads as empty, the same as one set to an empty value.
    return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

std::optional<std::string> missing_display(const std::string& platform, const std::string& x11_display,
                                           const std::string& wayland_display) {
    if (!x11_display.empty() || !wayland_display.empty() || names_displayless_platform(platform)) {
        return std::nullopt;
    }
    // With no QT_QPA_PLATFORM value, the message names only the two display variables.
    if (platform.empty()) {
        return "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    }
    return "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set, and the platform "
           "\"" +
           platform + "\" needs one)";
}

std::optional<std::string> missing_display() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    return missing_display(environment_value("QT_QPA_PLATFORM"), environment_value("DISPLAY"),
                           environment_value("WAYLAND_DISPLAY"));
#else
    return std::nullopt;
#endif
}

}  // namespace vellumark
