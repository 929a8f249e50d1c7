#pragma once

#include <optional>
#include <string>

namespace vellumark {

// Why the window cannot open on this machine, or nothing when it can. On X11
// and Wayland desktops Qt aborts the whole program inside QApplication's
// constructor when its platform plugin finds no display, so the program asks
// before constructing it: without DISPLAY or WAYLAND_DISPLAY only a platform
// that draws without a display (offscreen, minimal, vnc, a framebuffer) can start.
// `platform` is QT_QPA_PLATFORM's value, which may list fallbacks split by ';'.
std::optional<std::string> missing_display(const std::string& platform, const std::string& x11_display,
                                           const std::string& wayland_display);

// The same question about this process's own environment.
std::optional<std::string> missing_display();

}  // namespace vellumark
