// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/PendingAdds.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace korvid {
namespace {

namespace fs = std::filesystem;
using Reports = std::vector<std::string>;

TEST(PendingAdds, anyPathIsWrittenOnALineOfItsOwnAndReadBackAsItWas) {
    // Covers spaces, letters outside ASCII, a line break inside a name, backslashes, and the
    // shortest absolute path.
    const Reports reports = {"/home/user/2012.03.01 - 2012.03.04.html", "/home/user/отчёты/март.htm",
                             "/tmp/two\nlines.htm", "/tmp/back\\slash\\n.htm", "/"};
    const std::string text = PendingAdds::TextOf(reports);
    // A line break in a path is written as a backslash and an n, and a backslash is doubled. The
    // doubling keeps a name that really contains a backslash and an n apart from one with a line
    // break, so reading can undo both.
    EXPECT_EQ(text, "/home/user/2012.03.01 - 2012.03.04.html\n/home/user/отчёты/март.htm\n/tmp/two\\nlines.htm\n"
                    "/tmp/back\\\\slash\\\\n.htm\n/\n");
    EXPECT_EQ(PendingAdds::ReportsOfText(text), reports);
}

TEST(PendingAdds, whatNoWindowWritesIsPassedOver) {
    struct Case {
        const char* what;
        std::string text;
        Reports reports;
    };
    // A line that cannot be a written path is dropped alone and the lines after it are still read.
    // A repeated path keeps its first place. The carriage return of a Windows line end is a legal
    // character in a path and stays part of it. The length 15 is given because the string would
    // otherwise end at its zero byte.
    const Case cases[] = {
        {"empty", "", {}},
        {"a relative path", "march.htm\n/a.htm\n", {"/a.htm"}},
        {"empty lines", "\n\n/a.htm\n\n", {"/a.htm"}},
        {"no line break at the end", "/a.htm\n/b.htm", {"/a.htm", "/b.htm"}},
        {"an unknown escape", "/a\\t.htm\n/b.htm\n", {"/b.htm"}},
        {"a backslash at the end", "/a.htm\\\n/b.htm\n", {"/b.htm"}},
        {"a zero byte", std::string("/a\0.htm\n/b.htm\n", 15), {"/b.htm"}},
        {"the same report twice", "/a.htm\n/b.htm\n/a.htm\n", {"/a.htm", "/b.htm"}},
        {"a line of a Windows editor", "/a.htm\r\n", {"/a.htm\r"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PendingAdds::ReportsOfText(c.text), c.reports);
    }
}

TEST(PendingAdds, aLongListKeepsItsNewestReports) {
    Reports reports;
    for (std::size_t index = 0; index < PendingAdds::kMostReports + 5; ++index)
        reports.push_back("/r" + std::to_string(index) + ".htm");
    // Five more than the limit were made, so /r0.htm to /r4.htm are the ones to go. The newest
    // stand at the end of the list.
    const Reports newest(reports.end() - PendingAdds::kMostReports, reports.end());
    EXPECT_EQ(PendingAdds::ReportsOfText(PendingAdds::TextOf(reports)), newest);
    // Builds the overlong text by hand, since TextOf may already have shortened the list. Reading
    // has to keep to the limit by itself.
    std::string text;
    for (const std::string& report : reports)
        text += report + "\n";
    EXPECT_EQ(PendingAdds::ReportsOfText(text), newest);
}

TEST(PendingAdds, theFileBesideTheSettingsIsMadeForTheUserAloneAndGoesWhenTheListIsEmpty) {
    const test::TempDir dir;
    // Neither of the two folders exists yet, so the first save has to make them.
    const std::string settings = (dir.path() / "config" / "korvid" / "Korvid.ini").string();
    const std::string path = PendingAdds::PathBeside(settings);
    // The name is formed by replacing the ending of the settings file, in the same folder.
    EXPECT_EQ(path, (dir.path() / "config" / "korvid" / "Korvid.history.pending").string());
    // A file that is not there reads as an empty list, the same as one with nothing pending.
    EXPECT_EQ(PendingAdds::Load(path), Reports{});

    ASSERT_FALSE(PendingAdds::Save(path, {"/a.htm", "/b.htm"}, true));
    // The mask leaves the permission bits, which must be those of the owner and nobody else.
    EXPECT_EQ(fs::status(dir.path() / "config").permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(PendingAdds::Load(path), (Reports{"/a.htm", "/b.htm"}));
    // Saving an empty list removes the file instead of leaving an empty one.
    ASSERT_FALSE(PendingAdds::Save(path, {}, true));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(PendingAdds::Save(path, {}, true)); // no file: nothing to remove
}

TEST(PendingAdds, aFileThatCannotBeAListIsReadAsNone) {
    const test::TempDir dir;
    const std::string folder = (dir.path() / "folder").string();
    fs::create_directory(folder);
    EXPECT_EQ(PendingAdds::Load(folder), Reports{});
    // One byte over the size limit. The text starts with a slash and would pass as one long
    // absolute path, so it is the size that has to rule it out.
    const std::string large = dir.Write("large", std::string(PendingAdds::kLargestFile + 1, '/'));
    EXPECT_EQ(PendingAdds::Load(large), Reports{});
}

} // namespace
} // namespace korvid
