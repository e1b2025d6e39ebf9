// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportFileName.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

struct FileNameCase {
    std::string path;
    std::string fileName;
};

class FileNamePartRule : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(FileNamePartRule, namesTheFile) {
    EXPECT_EQ(FileNamePart(GetParam().path), GetParam().fileName);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FileNamePartRule,
    ::testing::Values(FileNameCase{"march.htm", "march.htm"}, FileNameCase{"/home/user/march.htm", "march.htm"},
                      FileNameCase{"/home/user/", ""}, FileNameCase{"reports/march.htm", "march.htm"},
                      // Only "/" separates folders: a backslash or a colon is part of a name.
                      FileNameCase{"a/b\\c.htm", "b\\c.htm"}, FileNameCase{"a\\b/c.htm", "c.htm"},
                      FileNameCase{"x\\y.html", "x\\y.html"},
                      FileNameCase{"C:\\Reports\\march.htm", "C:\\Reports\\march.htm"},
                      FileNameCase{"C:march.htm", "C:march.htm"}, FileNameCase{"/r/a:b:c.htm", "a:b:c.htm"},
                      FileNameCase{"/", ""}, FileNameCase{"", ""},
                      // Bytes that are not UTF-8 pass through unchanged.
                      FileNameCase{"/tmp/\xff\xfe.htm", "\xff\xfe.htm"}));

struct RenameCase {
    std::string path;
    std::string daySpan;
    std::optional<std::string> renamed;
};

class RenamedReportPathRule : public ::testing::TestWithParam<RenameCase> {};

TEST_P(RenamedReportPathRule, buildsTheNewPath) {
    EXPECT_EQ(RenamedReportPath(GetParam().path, GetParam().daySpan), GetParam().renamed);
}

const std::string kMarch = "2012.03.01 - 2012.03.31";

INSTANTIATE_TEST_SUITE_P(
    Paths, RenamedReportPathRule,
    ::testing::Values(RenameCase{"/home/user/march.htm", kMarch, "/home/user/2012.03.01 - 2012.03.31.html"},
                      RenameCase{"/home/user/march.html", kMarch, "/home/user/2012.03.01 - 2012.03.31.html"},
                      RenameCase{"/march", kMarch, "/2012.03.01 - 2012.03.31.html"},
                      RenameCase{"reports/march.htm", kMarch, "reports/2012.03.01 - 2012.03.31.html"},
                      // Without a folder part the report is renamed where it is, in the current folder.
                      RenameCase{"march.htm", kMarch, "2012.03.01 - 2012.03.31.html"},
                      // A backslash or a colon is part of the name, renamed with the rest of it.
                      RenameCase{"x\\y.html", kMarch, "2012.03.01 - 2012.03.31.html"},
                      RenameCase{"/r/x\\y.html", kMarch, "/r/2012.03.01 - 2012.03.31.html"},
                      RenameCase{"C:\\Reports\\march.htm", kMarch, "2012.03.01 - 2012.03.31.html"},
                      RenameCase{"/r/C:march.htm", kMarch, "/r/2012.03.01 - 2012.03.31.html"},
                      // The span goes in unchanged, also one that begins with " - " (entries before any date).
                      RenameCase{"/r/march.htm", " - 2012.03.31", "/r/ - 2012.03.31.html"},
                      RenameCase{"/r/march.htm", "2012.03.15 - 2012.03.15", "/r/2012.03.15 - 2012.03.15.html"},
                      RenameCase{"/r/\xff.htm", kMarch, "/r/2012.03.01 - 2012.03.31.html"},
                      // No span, nothing to name the file after.
                      RenameCase{"/r/march.htm", "", std::nullopt}));

} // namespace
} // namespace korvid
