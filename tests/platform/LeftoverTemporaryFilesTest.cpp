// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace korvid {
namespace {

namespace fs = std::filesystem;

// A name matches as a dot, the file's exact name, a dot and eight ASCII letters or digits. The
// rows break one part at a time: seven or nine characters, a dash, no leading dot, another
// separator, other case, another file's name.
TEST(TemporaryFileName, isTheReplacementsOwnPatternOnly) {
    const struct {
        const char* entry;
        bool temporary;
    } cases[] = {
        {".Korvid.ini.aZ09bY18", true},  {".Korvid.ini.abcdefg", false}, {".Korvid.ini.abcdefghi", false},
        {".Korvid.ini.abcd-fgh", false}, {"Korvid.ini.abcdefgh", false}, {".Korvid.iniXabcdefgh", false},
        {".korvid.ini.abcdefgh", false}, {".Other.ini.abcdefgh", false}, {"Korvid.ini", false},
        {".Korvid.ini.", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsTemporaryFileNameOf(c.entry, "Korvid.ini"), c.temporary) << c.entry;
}

TEST(LeftoverTemporaryFiles, onlyTheFilesOwnLeftoversAreRemoved) {
    test::TempDir dir;
    const std::string settings = dir.Write("Korvid.ini", "[Periods]\r\n");
    dir.Write(".Korvid.ini.Ab3dE6gH", "half");
    dir.Write(".Korvid.ini.zzzzzzzz", "");
    // The folder and the link have names that fit the pattern, with eight characters at the end,
    // so only their type keeps them from being removed. The others are kept for their names.
    const std::set<std::string> kept = {"Korvid.ini", ".Korvid.ini.short",    ".Other.ini.Ab3dE6gH",
                                        "notes.txt",  ".Korvid.ini.folder00", ".Korvid.ini.linklink"};
    dir.Write(".Korvid.ini.short", "x");
    dir.Write(".Other.ini.Ab3dE6gH", "x");
    dir.Write("notes.txt", "x");
    fs::create_directory(dir.path() / ".Korvid.ini.folder00");
    fs::create_symlink(dir.path() / "notes.txt", dir.path() / ".Korvid.ini.linklink");

    // Two of the eight entries go. One of them is empty and one is not, so the size plays no part.
    EXPECT_EQ(RemoveLeftoverTemporaryFiles(settings), 2);

    // A directory is listed in no fixed order, so the names are compared as a set.
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, kept);
    // The settings file itself must keep its bytes, line ends included.
    EXPECT_EQ(test::ReadFileBytes(settings), "[Periods]\r\n");
    // A folder that does not exist counts as nothing to remove, not as a failure.
    EXPECT_EQ(RemoveLeftoverTemporaryFiles((dir.path() / "missing" / "Korvid.ini").string()), 0);
}

// A symbolic link's temporary files stand beside its target, so that is where they are looked for.
TEST(LeftoverTemporaryFiles, followTheSettingsLinkToItsTarget) {
    test::TempDir dir;
    fs::create_directory(dir.path() / "real");
    // The target has another name than the link, so the pattern must be built from the target's
    // name as well as looked for in its folder. A search for .Korvid.ini.* would find nothing.
    const std::string target = dir.Write("real/settings.ini", "");
    dir.Write("real/.settings.ini.Ab3dE6gH", "half");
    fs::create_symlink(target, dir.path() / "Korvid.ini");
    EXPECT_EQ(RemoveLeftoverTemporaryFiles((dir.path() / "Korvid.ini").string()), 1);
    EXPECT_FALSE(fs::exists(dir.path() / "real" / ".settings.ini.Ab3dE6gH"));
}

} // namespace
} // namespace korvid
