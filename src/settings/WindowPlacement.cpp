// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/WindowPlacement.h"

#include "crt/CrtScan.h"

#include <algorithm>
#include <charconv>

namespace korvid {

namespace {

// Beyond any desktop of today by far, and small enough that no sum of two overflows.
constexpr int kMaxCoordinate = 1 << 20;
// A window lies on a screen when at least this much of it does: enough to take it by its title.
constexpr int kHoldWidth = 100;
constexpr int kHoldHeight = 40;

std::optional<int> NumberOf(std::string_view text) {
    text = crt::TrimSpace(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (value < -kMaxCoordinate || value > kMaxCoordinate)
        return std::nullopt;
    return value;
}

int Overlap(int start, int length, int otherStart, int otherLength) {
    return std::max(0, std::min(start + length, otherStart + otherLength) - std::max(start, otherStart));
}

bool LiesOn(const ScreenRect& window, const ScreenRect& screen) {
    return Overlap(window.x, window.width, screen.x, screen.width) >= std::min(kHoldWidth, window.width) &&
           Overlap(window.y, window.height, screen.y, screen.height) >= std::min(kHoldHeight, window.height);
}

ScreenRect Framed(const ScreenRect& window, WindowSize frame) {
    return {window.x, window.y, window.width + frame.width, window.height + frame.height};
}

// Within the screen less the frame, but not below the minimum (a screen too small for that gets a
// window that passes its edge rather than one too small to read).
int Fitted(int wanted, int minimum, int room) {
    return std::max(minimum, std::min(wanted, room));
}

// The place within [start, start + room) nearest to `wanted`; the start when it does not fit.
int Within(int wanted, int length, int start, int room) {
    return std::max(start, std::min(wanted, start + room - length));
}

} // namespace

std::optional<WindowPlacement> WindowPlacementOfText(std::string_view text) {
    int values[5] = {};
    std::size_t count = 0;
    for (bool more = true; more; ++count) {
        const std::size_t comma = text.find(',');
        const std::optional<int> value = NumberOf(text.substr(0, comma));
        if (!value || count == 5)
            return std::nullopt;
        values[count] = *value;
        more = comma != std::string_view::npos;
        if (more)
            text.remove_prefix(comma + 1);
    }
    if (count != 5)
        return std::nullopt;
    if (values[2] <= 0 || values[3] <= 0 || (values[4] != 0 && values[4] != 1))
        return std::nullopt;
    return WindowPlacement{{values[0], values[1], values[2], values[3]}, values[4] == 1};
}

std::string WindowPlacementText(const WindowPlacement& placement) {
    const ScreenRect& rect = placement.normal;
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + "," + std::to_string(rect.width) + "," +
           std::to_string(rect.height) + "," + (placement.maximized ? "1" : "0");
}

WindowPlacement PlaceWindow(const std::optional<WindowPlacement>& stored, WindowSize preferred, WindowSize minimum,
                            WindowSize frame, const std::vector<ScreenRect>& screens) {
    const ScreenRect anywhere{0, 0, std::max(preferred.width, minimum.width) + frame.width,
                              std::max(preferred.height, minimum.height) + frame.height};
    const ScreenRect* screen = screens.empty() ? &anywhere : &screens.front();
    std::optional<WindowPlacement> kept;
    if (stored) {
        const auto holding = std::find_if(screens.begin(), screens.end(), [&](const ScreenRect& each) {
            return LiesOn(Framed(stored->normal, frame), each);
        });
        if (holding != screens.end()) {
            screen = &*holding;
            kept = stored;
        }
    }
    const int roomWidth = screen->width - frame.width;
    const int roomHeight = screen->height - frame.height;
    WindowPlacement placement;
    ScreenRect& rect = placement.normal;
    if (kept) {
        placement.maximized = kept->maximized;
        rect.width = Fitted(kept->normal.width, minimum.width, roomWidth);
        rect.height = Fitted(kept->normal.height, minimum.height, roomHeight);
        rect.x = Within(kept->normal.x, rect.width + frame.width, screen->x, screen->width);
        rect.y = Within(kept->normal.y, rect.height + frame.height, screen->y, screen->height);
    } else {
        rect.width = Fitted(preferred.width, minimum.width, roomWidth);
        rect.height = Fitted(preferred.height, minimum.height, roomHeight);
        rect.x = screen->x + std::max(0, (roomWidth - rect.width) / 2);
        rect.y = screen->y + std::max(0, (roomHeight - rect.height) / 2);
    }
    return placement;
}

} // namespace korvid
