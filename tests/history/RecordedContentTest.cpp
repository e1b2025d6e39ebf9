// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/RecordedContent.h"

#include "history/ContentHash.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

// Makes the record an earlier add would have left, with the hash taken from the text itself. Its
// path matches no file of the test, so a match can come only from the content.
RecordedReport RecordedWithContent(const std::string& content) {
    RecordedReport report;
    report.path = "/elsewhere/march.htm";
    ContentHash hash;
    hash.Add(content);
    report.sha256 = ContentHash::HexOf(hash.Finish());
    return report;
}

TEST(RecordedContent, aReportIsHeldByItsContentWhereverItWasReadFrom) {
    const test::TempDir folder;
    // The two files have the same length and differ in one digit, so their size cannot tell them
    // apart.
    const std::string march = folder.Write("march.htm", "<td>5 KB</td>");
    const std::string april = folder.Write("april.htm", "<td>6 KB</td>");
    const std::vector<RecordedReport> recorded{RecordedWithContent("<td>5 KB</td>")};

    EXPECT_TRUE(IsContentRecorded(march, recorded));
    EXPECT_FALSE(IsContentRecorded(april, recorded));
    EXPECT_FALSE(IsContentRecorded(march, {}));
    // A file that is gone cannot be compared by content and counts as not recorded, without an
    // error.
    EXPECT_FALSE(IsContentRecorded((folder.path() / "gone.htm").string(), recorded));
    EXPECT_FALSE(IsContentRecorded(folder.path().string(), recorded)); // a folder is no report
}

} // namespace
} // namespace korvid
