// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DisplayCheck.h"

#include "text/Translation.h"

namespace korvid::app {

namespace {

// A variable that is set but empty counts as unset, so DISPLAY="" alone does not let the window
// start.
bool Names(const std::optional<std::string>& value) {
    return value && !value->empty();
}

} // namespace

bool WindowMayStart(const DisplayEnvironment& environment, const std::vector<std::string>& arguments) {
    if (Names(environment.display) || Names(environment.waylandDisplay) || Names(environment.qtPlatform))
        return true;
    // Qt takes "-platform NAME", also written "--platform NAME", when a name follows.
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        // The loop stops one short of the end, so a "-platform" in last place, with no name after
        // it, does not count. Writing the bound as i + 1 also keeps an empty list from wrapping
        // below zero.
        if (arguments[i] == "-platform" || arguments[i] == "--platform")
            return true;
    }
    return false;
}

std::string NoDisplayText() {
    return text::Translate("DisplayCheck", "korvid: нет дисплея (не заданы ни DISPLAY, ни WAYLAND_DISPLAY), и окно "
                                           "не откроется; без окна отчёт посчитает korvid-count") +
           "\n";
}

} // namespace korvid::app
