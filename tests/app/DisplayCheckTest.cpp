// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DisplayCheck.h"

#include <gtest/gtest.h>

namespace korvid::app {
namespace {

// Runs WindowMayStart over a table of environments and argument lists. A non-empty display or
// platform name is enough, and so is a platform option with a value after it.
TEST(DisplayCheck, theWindowStartsWithADisplayOrAPlatformChosen) {
    using Arguments = std::vector<std::string>;
    const struct {
        const char* what;
        // Filled by position: X display, Wayland display, chosen platform. Empty braces leave all
        // three unset, while the row of "" values shows that a set but empty name counts for
        // nothing.
        DisplayEnvironment environment;
        Arguments arguments;
        bool mayStart;
    } cases[] = {
        {"nothing set", {}, {}, false},
        {"X display", {":0", std::nullopt, std::nullopt}, {}, true},
        {"Wayland display", {std::nullopt, "wayland-0", std::nullopt}, {}, true},
        {"empty names", {"", "", ""}, {"march.htm"}, false},
        {"platform chosen", {std::nullopt, std::nullopt, "offscreen"}, {}, true},
        {"Qt's option", {}, {"-platform", "offscreen", "march.htm"}, true},
        {"Qt's option, two dashes", {}, {"--platform", "vnc"}, true},
        {"Qt's option without its name", {}, {"march.htm", "-platform"}, false},
        {"another option", {}, {"--bogus", "-p", "march.htm"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowMayStart(c.environment, c.arguments), c.mayStart) << c.what;
}

} // namespace
} // namespace korvid::app
