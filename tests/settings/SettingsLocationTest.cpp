// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsLocation.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

// Checks where the program looks for its settings and its history database, as decided by
// SettingsFileFor and HistoryFileFor. Both work from a SettingsPlace that the test fills with the
// program's path, whether a settings file lies beside it, and the environment values, so no real
// environment or disk is involved. Each table runs through the same order: beside the program if
// the settings file is there, then the XDG folder, then a folder under home, and beside the
// program again if neither is usable.
struct LocationCase {
    const char* name;
    bool besideExists;
    std::optional<std::string> xdgConfigHome;
    std::optional<std::string> home;
    const char* expected;
};

TEST(SettingsFileFor, followsTheFileBesideTheProgramThenTheUsersConfigFolder) {
    // An XDG path that is empty or relative counts as unset, and a relative home as no home.
    // Trailing slashes and the root must not produce a double slash: "/" gives
    // "/korvid/Korvid.ini".
    const LocationCase cases[] = {
        {"a file beside the program wins", true, "/xdg", "/home/u", "/usr/bin/Korvid.ini"},
        {"XDG_CONFIG_HOME set", false, "/xdg", "/home/u", "/xdg/korvid/Korvid.ini"},
        {"XDG_CONFIG_HOME with a trailing slash", false, "/xdg/", "/home/u", "/xdg/korvid/Korvid.ini"},
        {"XDG_CONFIG_HOME is the root", false, "/", "/home/u", "/korvid/Korvid.ini"},
        {"XDG_CONFIG_HOME unset", false, std::nullopt, "/home/u", "/home/u/.config/korvid/Korvid.ini"},
        {"XDG_CONFIG_HOME empty", false, "", "/home/u", "/home/u/.config/korvid/Korvid.ini"},
        {"XDG_CONFIG_HOME relative", false, "conf", "/home/u", "/home/u/.config/korvid/Korvid.ini"},
        {"XDG_CONFIG_HOME set, HOME unset", false, "/xdg", std::nullopt, "/xdg/korvid/Korvid.ini"},
        {"home is the root", false, std::nullopt, "/", "/.config/korvid/Korvid.ini"},
        {"HOME unset: no per-user place", false, std::nullopt, std::nullopt, "/usr/bin/Korvid.ini"},
        {"HOME relative: no per-user place", false, "x", "home/u", "/usr/bin/Korvid.ini"},
    };
    for (const LocationCase& c : cases) {
        SettingsPlace place;
        place.executablePath = "/usr/bin/korvid";
        place.besideExecutableExists = c.besideExists;
        place.xdgConfigHome = c.xdgConfigHome;
        place.home = c.home;
        const SettingsFile file = SettingsFileFor(place);
        EXPECT_EQ(file.path, c.expected) << c.name;
        // perUser is false for both ways of ending up beside the program, the file found there and
        // the last resort.
        EXPECT_EQ(file.perUser, file.path != "/usr/bin/Korvid.ini") << c.name;
    }
}

TEST(HistoryFileFor, followsTheSettingsFileBesideTheProgramThenTheUsersDataFolder) {
    struct Case {
        const char* name;
        bool besideExists;
        std::optional<std::string> xdgDataHome;
        std::optional<std::string> home;
        const char* expected;
    };
    // The name changes with the place: history.sqlite inside a korvid folder, but
    // Korvid.history.sqlite beside the program, where no folder of its own sets it apart.
    const Case cases[] = {
        {"a Korvid.ini beside the program", true, "/data", "/home/u", "/opt/korvid/Korvid.history.sqlite"},
        {"XDG_DATA_HOME set", false, "/data", "/home/u", "/data/korvid/history.sqlite"},
        {"XDG_DATA_HOME with trailing slashes", false, "/data//", "/home/u", "/data/korvid/history.sqlite"},
        {"XDG_DATA_HOME unset", false, std::nullopt, "/home/u", "/home/u/.local/share/korvid/history.sqlite"},
        {"XDG_DATA_HOME empty", false, "", "/home/u", "/home/u/.local/share/korvid/history.sqlite"},
        {"XDG_DATA_HOME relative", false, "data", "/home/u/", "/home/u/.local/share/korvid/history.sqlite"},
        {"home is the root", false, std::nullopt, "/", "/.local/share/korvid/history.sqlite"},
        {"no absolute home: beside the program", false, "data", "home/u", "/opt/korvid/Korvid.history.sqlite"},
    };
    for (const Case& c : cases) {
        SettingsPlace place;
        // Only the folder of this path matters; the program's own name does not show up in the
        // expected file names.
        place.executablePath = "/opt/korvid/korvid-count";
        place.besideExecutableExists = c.besideExists;
        place.xdgConfigHome = "/config"; // the settings' own variable does not move the history
        place.xdgDataHome = c.xdgDataHome;
        place.home = c.home;
        const SettingsFile file = HistoryFileFor(place);
        EXPECT_EQ(file.path, c.expected) << c.name;
        EXPECT_EQ(file.perUser, file.path != std::string("/opt/korvid/Korvid.history.sqlite")) << c.name;
    }
    // A program path without a folder means the current one, so the result starts with "./" and
    // not with "/", which would be the root.
    SettingsPlace bare;
    bare.executablePath = "korvid";
    bare.besideExecutableExists = true;
    EXPECT_EQ(HistoryFileFor(bare).path, "./Korvid.history.sqlite");
}

} // namespace
} // namespace korvid
