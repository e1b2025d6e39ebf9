// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CountHarness.h"
#include "support/TempDir.h"
#include "version/KorvidVersion.h"

#include <gtest/gtest.h>

#include <sstream>

namespace korvid::cli {
namespace {

using namespace harness;

// Runs the counter in-process through Count and compares its exit status, output and error text
// with exact expectations. The sample report yields the totals, the span and the JSON, while small
// files in a temporary folder stand for an empty and a missing report. Status 1 means a report
// that could not be read and 2 means bad arguments. Most runs pass --no-settings, so that no
// settings file can change the figures.
TEST(CountRun, printsTheSampleReportSplitByANightWindow) {
    const Outcome run = Count({"--no-settings", "--split", "--period", kNights, kSample});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Each figure is rounded from its own KB value, so the printed days need not add up to the
    // printed total: here they sum to 293.322 MB under a total of 293.321 MB.
    EXPECT_EQ(run.out, "Трафик с лимитом = 300361 KB = 293.321 MB = 0.2864 GB\n"
                       "2012.03.01 : 129.073 MB\n"
                       "2012.03.02 : 50.771 MB\n"
                       "2012.03.03 : 112.790 MB\n"
                       "2012.03.04 : 0.688 MB\n" // 704 KB: an exact half, rounded up
                       "\n-------------------------\n\n"
                       "Трафик без лимита = 357504 KB = 349.125 MB = 0.3409 GB\n"
                       "2012.03.02 : 349.125 MB\n"
                       "\n-------------------------\n\n"
                       "Сумма = 657865 KB = 642.446 MB = 0.6274 GB\n");
}

TEST(CountRun, printsSpanJsonAndPeriods) {
    EXPECT_EQ(Count({"--no-settings", "--span", kSample}).out, "2012.03.01 - 2012.03.04\n");

    const Outcome json = Count({"--no-settings", "--split", "--period", kNights, "--json", kSample});
    // The comma after the number matters: without it the search would also accept a longer number
    // that starts with the same digits.
    EXPECT_NE(json.out.find("\"limited_kb\": 300361,"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"unlimited_days\": {\n    \"2012.03.02\": 357504\n  },"), std::string::npos);
    EXPECT_NE(json.out.find("\"span\": \"2012.03.01 - 2012.03.04\"\n}\n"), std::string::npos);

    EXPECT_EQ(Count({"--no-settings", "--period", kNights, "--periods"}).out,
              "Турбо-ночи 01.03.2012 - 31.03.2012 | 03:00 - 08:00\n");
}

TEST(CountRun, spanOfAReportWithoutDaysIsAnEmptyLine) {
    test::TempDir dir;
    const std::string empty = dir.Write("empty.htm", "<html></html>");
    const Outcome run = Count({"--no-settings", "--span", empty});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "\n");
}

TEST(CountRun, unreadableReportIsAnErrorNamingTheFile) {
    test::TempDir dir;
    const std::string missing = (dir.path() / "missing.htm").string();
    // The second path is the folder itself, which exists but cannot be read as a report. It must
    // fail just as a missing file does.
    for (const std::string& path : {missing, dir.path().string()}) {
        const Outcome run = Count({"--no-settings", path});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(path), std::string::npos) << run.err;
    }
}

TEST(CountRun, badArgumentsExitWithTwo) {
    const Outcome unknown = Count({"--bogus", kSample});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_NE(unknown.err.find("Использование:"), std::string::npos);

    const Outcome badPeriod = Count({"--period", "nonsense", kSample});
    EXPECT_EQ(badPeriod.status, 2);
    EXPECT_NE(badPeriod.err.find("nonsense"), std::string::npos);
}

TEST(CountRun, helpAndVersionNeedNoReport) {
    EXPECT_EQ(Count({"--help"}).status, 0);
    EXPECT_NE(Count({"--help"}).out.find("Использование:"), std::string::npos);
    EXPECT_EQ(Count({"--version"}).out, std::string("korvid-count ") + kShortVersion + "\n");
}

} // namespace
} // namespace korvid::cli
