// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvid::app {

// What the environment says about a display, each value as set, none when unset.
struct DisplayEnvironment {
    std::optional<std::string> display;        // DISPLAY
    std::optional<std::string> waylandDisplay; // WAYLAND_DISPLAY
    std::optional<std::string> qtPlatform;     // QT_QPA_PLATFORM
};

// Whether the window may try to start: DISPLAY or WAYLAND_DISPLAY names a display, or a Qt platform
// is chosen (QT_QPA_PLATFORM, or Qt's own option "-platform NAME" among `arguments`), which may draw
// without one (offscreen, vnc). Without any of them Qt's default platform aborts the program.
bool WindowMayStart(const DisplayEnvironment& environment, const std::vector<std::string>& arguments);

// The one line korvid says when the window cannot start for want of a display, "\n" at its end.
std::string NoDisplayText();

} // namespace korvid::app
