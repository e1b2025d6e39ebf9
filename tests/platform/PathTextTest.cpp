// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Environment.h"
#include "platform/PathText.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace korvid {
namespace {

TEST(IsAbsolutePath, onlyAGivenPathFromTheRootCounts) {
    struct Case {
        // Optional because the path may come from an unset variable, which must count as not
        // absolute, just like an empty one.
        std::optional<std::string> path;
        bool absolute;
    };
    const Case cases[] = {
        {std::nullopt, false}, {"", false}, {"conf", false}, {"./conf", false},
        {"~/conf", false},     {"/", true}, {"/xdg", true},  {"//xdg/", true},
    };
    // Only a leading slash decides: "~/conf" is not expanded, and "//xdg/" counts although it is
    // not in its shortest form.
    for (const Case& c : cases)
        EXPECT_EQ(IsAbsolutePath(c.path), c.absolute) << (c.path ? *c.path : "(unset)");
}

// All slashes at the folder's end give way to a single one. For "/" and "///" that leaves an empty
// folder part, and the joined path still begins at the root.
TEST(PathInFolder, joinsWithOneSlashWhateverEndsTheFolder) {
    struct Case {
        const char* folder;
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {"/home/u", ".config/korvid/Korvid.ini", "/home/u/.config/korvid/Korvid.ini"},
        {"/home/u/", "x", "/home/u/x"},
        {"/home/u///", "x", "/home/u/x"},
        {"/", "korvid-1000", "/korvid-1000"},
        {"///", "korvid-1000", "/korvid-1000"},
        {"/a//b", "x", "/a//b/x"}, // only the trailing slashes are the folder's end
    };
    for (const Case& c : cases)
        EXPECT_EQ(PathInFolder(c.folder, c.name), c.path) << c.folder;
}

TEST(EnvironmentValue, tellsAnUnsetVariableFromAnEmptyOne) {
    // The variable is unset before the first check, so an inherited value cannot matter, and again
    // at the end, so that later tests in this process do not see it.
    constexpr const char* kName = "KORVID_ENVIRONMENT_VALUE_TEST";
    ::unsetenv(kName);
    EXPECT_EQ(EnvironmentValue(kName), std::nullopt);
    ::setenv(kName, "", 1);
    // A present but empty string is compared here, which is not equal to std::nullopt.
    EXPECT_EQ(EnvironmentValue(kName), std::optional<std::string>(""));
    ::setenv(kName, "/run/user/1000", 1);
    EXPECT_EQ(EnvironmentValue(kName), std::optional<std::string>("/run/user/1000"));
    ::unsetenv(kName);
}

} // namespace
} // namespace korvid
