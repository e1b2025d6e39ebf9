// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvid {

// A rectangle on the desktop, in pixels.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct WindowSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// Where a window stands and whether it is maximised. `normal` is its place when not maximised: the
// top left corner of its frame (where the window manager's title bar begins) and the size of the
// window inside the frame, as Qt's pos() and size() give them.
struct WindowPlacement {
    ScreenRect normal;
    bool maximized = false;

    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// The stored form "x,y,width,height,maximised", such as "100,40,1080,720,0". Empty for any other
// text, for a size that is not positive and for numbers far beyond any desktop.
std::optional<WindowPlacement> WindowPlacementOfText(std::string_view text);
std::string WindowPlacementText(const WindowPlacement& placement);

// Where a window opens on `screens` (their areas free of panels, the one to prefer first):
// - a stored place that lies on one of them keeps its place and its maximised state, its size
//   within that screen (less `frame`, what the window manager adds around the window) but never
//   below `minimum`;
// - with none stored, or one that lies off every screen (a screen since unplugged), the window
//   takes `preferred` fitted the same way into the first screen, centred on it.
// A place counts as on a screen when a piece of it large enough to take hold of lies there.
WindowPlacement PlaceWindow(const std::optional<WindowPlacement>& stored, WindowSize preferred, WindowSize minimum,
                            WindowSize frame, const std::vector<ScreenRect>& screens);

} // namespace korvid
