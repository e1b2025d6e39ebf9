// SPDX-License-Identifier: GPL-3.0-or-later
// korvid-count on a report whose reading fails part way, with the failure really happening: the
// built program runs with a library preloaded that makes read() of the report fail with EIO.
#include "report/ReportScanner.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace korvid {
namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// The counter on `report`, reading of the file named `failingName` failing after `bytesBefore` bytes
// (or, with `failAs` "change", the file cut short there); `environment` comes before the command.
Outcome CountWithFailingRead(const test::TempDir& dir, const std::string& report, const std::string& failingName,
                             std::uint64_t bytesBefore, const std::string& failAs = "",
                             const std::string& environment = "") {
    const char* asanOptions = std::getenv("ASAN_OPTIONS");
    const std::string errPath = (dir.path() / "err.txt").string();
    // A program built with AddressSanitizer otherwise wants its runtime first among the loaded libraries.
    const std::string command = "LD_PRELOAD='" KORVID_FAILING_READ_LIBRARY "' ASAN_OPTIONS='" +
                                std::string(asanOptions ? asanOptions : "") +
                                ":verify_asan_link_order=0' KORVID_FAIL_READ_AS='" + failAs + "' " + environment +
                                " KORVID_FAIL_READ_NAME='" + failingName +
                                "' KORVID_FAIL_READ_AFTER=" + std::to_string(bytesBefore) +
                                " '" KORVID_COUNT_EXECUTABLE "' --no-settings '" + report + "' 2>'" + errPath + "'";
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return outcome;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        outcome.out.append(buffer, got);
    const int status = ::pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.err = test::ReadFileBytes(errPath);
    return outcome;
}

// Rows of many days over several blocks of reading, so that any part of it has totals of its own.
std::string ReportOfSeveralBlocks(std::uint64_t size = ReportScanner::kReadSize * 3 + 1000) {
    std::string report = "<html><body><table>\r\n";
    for (int row = 0; report.size() < size; ++row)
        report += "<tr><td>" + std::to_string(10 + row % 18) + ".03.2012</td><td>10:20:30</td><td align=\"right\">" +
                  std::to_string(row % 1000) + " KB</td></tr>\r\n";
    return report + "</table></body></html>\r\n";
}

TEST(CountReadError, aReadErrorPartWayExitsOneSaysWhyAndPrintsNoTotals) {
    test::TempDir dir;
    const std::string report = ReportOfSeveralBlocks();
    const std::string path = dir.Write("report.htm", report);
    const std::uint64_t block = ReportScanner::kReadSize;
    const struct {
        const char* where;
        std::uint64_t bytesBefore;
    } cases[] = {
        {"the first read", 0},
        {"inside the first block", 1000},
        {"at the end of the first block", block},
        {"at the end of the second block", 2 * block},
        {"inside the last block", report.size() - 10},
        {"after the last byte", report.size()},
    };
    for (const auto& c : cases) {
        const Outcome outcome = CountWithFailingRead(dir, path, "report.htm", c.bytesBefore);
        EXPECT_EQ(outcome.status, 1) << c.where;
        EXPECT_EQ(outcome.out, "") << c.where;
        EXPECT_EQ(outcome.err, "korvid-count: не удалось открыть отчёт " + path + ": Input/output error\n") << c.where;
    }
}

TEST(CountReadError, aReportChangedWhileItIsReadExitsOneAndPrintsNoTotals) {
    // Another program cuts the report short part way through the read, in a later block or in the
    // first: what was read is no one version of the file.
    test::TempDir dir;
    const std::string report = ReportOfSeveralBlocks();
    for (const std::uint64_t cutAt : {std::uint64_t{ReportScanner::kReadSize + 100}, std::uint64_t{1000}}) {
        const std::string path = dir.Write("changing.htm", report);
        const Outcome outcome = CountWithFailingRead(dir, path, "changing.htm", cutAt, "change");
        EXPECT_EQ(outcome.status, 1) << cutAt;
        EXPECT_EQ(outcome.out, "") << cutAt;
        EXPECT_EQ(outcome.err, "korvid-count: не удалось открыть отчёт " + path + ": the file changed while it was read\n")
            << cutAt;
        EXPECT_EQ(test::ReadFileBytes(path).size(), cutAt); // it was cut indeed
    }
}

TEST(CountReadError, aScanPathThatCannotBeTakenSaysWhichCan) {
    test::TempDir dir;
    const std::string path = dir.Write("report.htm", ReportOfSeveralBlocks(2000));
    for (const char* setting : {"avx512", "PLAIN"}) {
        const Outcome outcome =
            CountWithFailingRead(dir, path, "another.htm", 0, "", std::string("KORVID_SCAN_PATH=") + setting);
        EXPECT_EQ(outcome.status, 1) << setting;
        EXPECT_EQ(outcome.out, "") << setting;
        EXPECT_NE(outcome.err.find(std::string("KORVID_SCAN_PATH=") + setting + ": no such path"), std::string::npos)
            << outcome.err;
        EXPECT_NE(outcome.err.find("this processor can take: plain"), std::string::npos) << outcome.err;
    }
    const Outcome plain = CountWithFailingRead(dir, path, "another.htm", 0, "", "KORVID_SCAN_PATH=plain");
    EXPECT_EQ(plain.status, 0) << plain.err;
}

TEST(CountReadError, theLibraryLeavesOtherFilesAlone) {
    test::TempDir dir;
    const std::string path = dir.Write("report.htm", ReportOfSeveralBlocks());
    const Outcome outcome = CountWithFailingRead(dir, path, "another.htm", 1000);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("2012.03.27"), std::string::npos);
}

} // namespace
} // namespace korvid
