#include "SettingsLocation.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

struct LocationCase {
    const char* name;
    bool besideExists;
    std::optional<std::string> xdgConfigHome;
    std::optional<std::string> home;
    const char* expected;
};

TEST(SettingsFileFor, followsTheFileBesideTheProgramThenTheUsersConfigFolder) {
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
        EXPECT_EQ(file.perUser, file.path != "/usr/bin/Korvid.ini") << c.name;
    }
}

} // namespace
} // namespace korvid
