// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/SavePath.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

// Checks the path rules around saving a chart or table: the path offered, the extension added to a
// typed name, and the folder taken from a saved file. FolderOfSavedFile gives an optional folder,
// the form SuggestedSavePath takes as its last folder. Without one, the report's own folder is
// used, and an empty report name falls back to "korvid".
TEST(SavePath, offersTheReportsNameInTheFolderOfTheLastSave) {
    const struct {
        const char* report;
        const char* extension;
        std::optional<std::string> lastFolder;
        const char* offered;
    } cases[] = {
        {"/home/u/reports/march.htm", "csv", std::nullopt, "/home/u/reports/march.csv"},
        {"/home/u/reports/march.htm", "csv", "/home/u/charts", "/home/u/charts/march.csv"},
        {"/home/u/reports/march.htm", "png", "/", "/march.png"},
        {"march.htm", "svg", std::nullopt, "march.svg"},
        {"/home/u/.report", "csv", "/tmp", "/tmp/.report.csv"},
        {"", "csv", std::nullopt, "korvid.csv"},
        {"", "png", "/home/u/charts", "/home/u/charts/korvid.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SuggestedSavePath(c.report, c.extension, c.lastFolder), c.offered) << c.report;
}

// The last path component alone decides: the dot in "my.tables" and the leading dot of ".march"
// are no extension. One that is typed stays, and a path without a file name gets nothing.
TEST(SavePath, aNameTypedWithoutAnExtensionGetsTheOneOfWhatIsSaved) {
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {
        {"march", "march.csv"},
        {"/tmp/my.tables/march", "/tmp/my.tables/march.csv"},
        {"/tmp/.march", "/tmp/.march.csv"},
        {"march.txt", "march.txt"},
        {"march.CSV", "march.CSV"},
        {"/tmp/", "/tmp/"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PathWithExtension(c.typed, "csv"), c.written) << c.typed;
}

TEST(SavePath, theNextSaveStartsInTheFolderOfTheLast) {
    EXPECT_EQ(FolderOfSavedFile("/home/u/charts/march.png"), "/home/u/charts");
    EXPECT_EQ(FolderOfSavedFile("/march.png"), "/");
    EXPECT_EQ(FolderOfSavedFile("sub/march.png"), "sub");
    EXPECT_EQ(FolderOfSavedFile("march.png"), std::nullopt);
}

} // namespace
} // namespace korvid
