// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner against the scanning rules written out plainly, on reports made at random from the
// pieces that matter to it: every kind of tag in any letter case, half tags, markup inside cells,
// cell texts of each kind in their usual and unusual forms, white space, long texts without markup
// (and cells longer than a few kilobytes), and zero bytes.
#include "report/DayKey.h"
#include "report/ReportScanner.h"
#include "support/ByteSource.h"
#include "support/PlainReportRules.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace korvid {

void PrintTo(const VolumeEntry& e, std::ostream* os); // with the scanner's other tests

namespace {

using Entries = std::vector<VolumeEntry>;

// Besides the plain shapes, what saved pages hold: other quoting, markup inside cells, a zone after
// the time, numbers running past their field, dates written short or out of range.
const std::vector<std::string>& Pieces() {
    static const std::vector<std::string> pieces = {
        "<td>",
        "<TD>",
        "<tD>",
        "<td align=\"right\">",
        "<TD ALIGN=\"RIGHT\">",
        "<Td AlIgN=\"rIgHt\">",
        "<td align=right>",
        "<td class=\"x\">",
        "<td >",
        "<tdx>",
        "<td align=\"right\" nowrap>",
        "</td>",
        "</TD>",
        "</tD>",
        "</td >",
        "<table>",
        "<TABLE border=1>",
        "</table>",
        "<tr>",
        "</tr>",
        "<",
        "<t",
        "<td",
        "<td align=\"ri",
        "</",
        "</t",
        "</td",
        "<b>",
        "</b>",
        "<ta",
        "<tab",
        "kb",
        "KB",
        "Kb",
        "k",
        "b",
        " ",
        "\t",
        "\r\n",
        "\n",
        "\v\f",
        "15.03.2012",
        "1.3.2012",
        "45.13.2012",
        "15.03.12",
        "15.03",
        "1.50",
        "0.00",
        ".",
        "10:20:30",
        "25:70:00",
        "10:20",
        "11:",
        ":",
        "+7 900",
        "+",
        "-",
        "-5",
        "12345",
        "0",
        "7",
        "99999999999999999999",
        "x",
        "Передача данных",
        "&nbsp;",
        std::string(300, 'y'),
        std::string(20, ' '),
        std::string(5000, ' '),
        std::string(4100, '7'),
        "<td align='right'>",
        "<TD ALIGN=RIGHT>",
        "<td class='v'>",
        "<i>",
        "</i>",
        "<span class=\"v\">",
        "</span>",
        "01.01.2005",
        "1.1.2005",
        "15.03.20121",
        "15.03.2012x",
        "99.99.9999",
        "00.00.0000",
        "15.03.2012 10:20:30",
        "1.01.2012",
        "04:43:07 MSK",
        "07:59:04",
        "1:2:3",
        "12:34:567",
        "40:116:12",
        "10:20:3",
        "-5 kb",
        "0 KB",
        "<b>8777</b> KB",
        std::string(17, '\n'),
        "-1.+2.-2012",
        "01.1.2005",
        "1.01.12345",
        "123.4.2012",
        "1.234.2012",
        "1.2.",
        "1..2012",
        "1. 2.2012",
        "0:9:18",
        "24:106:59",
        "123456789:1:2",
        "1234567890:1:2",
        "1:2:",
        "1::2",
        "1:2:345",
        "1: 2:3",
        "<tr><td>01.03.2012</td><td>08:12:40</td><td>Передача данных</td><td>internet</td>"
        "<td align=\"right\">2315 KB</td><td align=\"right\">0.00</td></tr>\r\n",
    };
    return pieces;
}

std::string RandomReport(std::mt19937& random, std::size_t pieceCount, bool zeroBytes) {
    const auto& pieces = Pieces();
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    std::string report;
    for (std::size_t i = 0; i < pieceCount; ++i) {
        if (zeroBytes && percent(random) == 0)
            report += '\0';
        report += pieces[pick(random)];
    }
    return report;
}

// The report at `path` scanned as the programs scan it, and the same bytes scanned in one pass from
// memory: both must give the same entries.
Entries ScanFile(const std::string& path) {
    Entries entries;
    EXPECT_FALSE(ReportScanner::Scan(path, [&](const VolumeEntry& e) { entries.push_back(e); }));
    const std::string bytes = test::ReadFileBytes(path);
    Entries entriesInOnePass;
    EXPECT_FALSE(ReportScanner::Scan(test::SourceOf(bytes, 65536),
                                     [&](const VolumeEntry& e) { entriesInOnePass.push_back(e); }));
    EXPECT_EQ(entriesInOnePass, entries) << "in one pass";
    return entries;
}

// Where the report ends, the rules drop whatever they still wait for: a "<TD" whose tag cannot be
// told yet (fewer than 4 bytes after it, or fewer than 18 when it is not "<TD>"), a cell without
// its "</TD>", and so the complete cells after such a "<TD". Each case is scanned from a file, in
// blocks of a few bytes, and by the plain rules.
TEST(ReportScannerRules, theEndOfTheFileDropsWhatTheRulesStillWaitFor) {
    const std::string rightAligned = "<TD ALIGN=\"RIGHT\">7 KB</TD>";
    const std::string padding(5000 - 13, ' '); // a first chunk of 5000 bytes with "<td>1 KB</td>"
    struct Case {
        std::string report;
        std::vector<std::int64_t> kilobytes;
    };
    std::vector<Case> cases = {
        {"<td<td>5 KB</td>", {}},
        {"<td<td>5 KB</td>x", {}},
        {"<td<td>5 KB</td>xx", {5}}, // 18 bytes: the first "<TD" is some other tag
        {"<tdx<td>5 KB</td>", {}},
        {"<td <td>5 KB</td>", {}},
        {"<td align=\"right\"<td>5 KB</td>", {5}},
        {"<td>1 KB</td><td", {1}},
        {"<td>1 KB</td><td>", {1}},
        {"<td>1 KB</td><tdx", {1}},
        {"<td>1 KB</td><td>2 KB", {1}},
        {"<td>1 KB</td><td>2 KB</td", {1}},
        {"<td>1 KB</td><td>2 KB</td>", {1, 2}},
        {"<td>1 KB</td><td><table><td>2 KB", {1}},
        {"<td>1 KB</td>\0<td>2 KB</td>", {1}},
        {"<td>1 KB</td>" + padding + "\0<td>2 KB</td>", {1}}, // the second chunk begins with it
        {"<td>1 KB</td>" + padding + "<td>2 KB</td>\0<td>3 KB</td>", {1, 2}},
        {"<td>1 KB</td>" + padding + "<td>2 KB</td><td<td>3 KB</td>", {1, 2}},
    };
    for (std::size_t cut = 0; cut <= rightAligned.size(); ++cut) {
        cases.push_back({"<td>1 KB</td>" + rightAligned.substr(0, cut), {1}});
        cases.push_back({"<td>1 KB</td><td<td>" + rightAligned.substr(0, cut), {1}});
    }
    // Whole, the tag opens a cell; after "<td<td>" it is the text of the plain cell that the second
    // "<td>" opens, which begins with '<' and so reads as 0 KB.
    cases[cases.size() - 2].kilobytes = {1, 7};
    cases.back().kilobytes = {1, 0};
    test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.report.substr(0, 40)) + " of " + std::to_string(c.report.size()));
        const auto kilobytesOf = [](const Entries& entries) {
            std::vector<std::int64_t> kilobytes;
            for (const VolumeEntry& entry : entries)
                kilobytes.push_back(entry.kilobytes);
            return kilobytes;
        };
        EXPECT_EQ(kilobytesOf(test::PlainReportRules::EntriesOfFile(c.report)), c.kilobytes);
        EXPECT_EQ(kilobytesOf(ScanFile(dir.Write("end.htm", c.report))), c.kilobytes);
        for (const std::size_t block : {1, 3, 17, 64}) {
            Entries entries;
            EXPECT_FALSE(ReportScanner::Scan(test::SourceOf(c.report, 7),
                                             [&](const VolumeEntry& e) { entries.push_back(e); }, block));
            EXPECT_EQ(kilobytesOf(entries), c.kilobytes) << "in blocks of " << block;
        }
    }
}

TEST(ReportScannerRules, scanOfAFileGivesTheEntriesOfThePlainRules) {
    test::TempDir dir;
    std::mt19937 random(20121503);
    std::uniform_int_distribution<std::size_t> pieceCount(0, 600);
    for (int i = 0; i < 300; ++i) {
        const std::string report = RandomReport(random, pieceCount(random), i % 3 == 0);
        const std::string path = dir.Write("report.htm", report);
        const Entries expected = test::PlainReportRules::EntriesOfFile(report);
        ASSERT_EQ(ScanFile(path), expected) << "report " << i;
    }
}

TEST(ReportScannerRules, largeFilesGiveTheEntriesOfThePlainRules) {
    test::TempDir dir;
    std::mt19937 random(4096);
    for (int i = 0; i < 6; ++i) {
        // Several blocks of reading, the last one short.
        const std::string report = RandomReport(random, 12000 + static_cast<std::size_t>(i) * 3000, i % 2 == 1);
        const std::string path = dir.Write("large.htm", report);
        ASSERT_EQ(ScanFile(path), test::PlainReportRules::EntriesOfFile(report)) << "report " << i;
    }
    // A file that ends exactly where a block of reading ends.
    std::string exact = RandomReport(random, 20000, false);
    exact.resize(ReportScanner::kChunkSize * 32, ' ');
    ASSERT_EQ(ScanFile(dir.Write("exact.htm", exact)), test::PlainReportRules::EntriesOfFile(exact));
}

TEST(ReportScannerRules, longCellsOfEveryKindGiveTheEntriesOfThePlainRules) {
    const std::string padding(5000, ' ');
    const std::string cells[] = {
        "15.03.2013" + padding,
        "1." + padding + "2." + padding + "2014 and more",
        "-5.-3.-999" + std::string(5000, 'x'),
        "+7.+8.+2015" + padding,
        "15.03" + padding,
        "x15.03.2012" + padding,
        padding + "10:20:30" + padding,
        "4294967295:59:00" + std::string(5000, 'z'),
        "7:" + padding + "8:" + padding + "9",
        "10:20" + padding,
        "-1:-2:-3" + padding,
        "+7 900 000-00-00 :" + padding,
        std::string(5000, '9') + " KB",
        "-" + std::string(5000, '9') + " KB",
        "123" + padding + " KB",
        "+42" + std::string(5000, 'y') + "kb",
        "99999999999999999 KB" + padding,
        std::string(5000, 'y'),
        padding,
    };
    std::string report;
    for (const std::string& cell : cells)
        report += "<td>" + cell + "</td><TD ALIGN=\"RIGHT\">5 KB</TD>\r\n";
    test::TempDir dir;
    const Entries expected = test::PlainReportRules::EntriesOfFile(report);
    ASSERT_EQ(expected.size(), 24u);
    EXPECT_EQ(ScanFile(dir.Write("long.htm", report)), expected);
    Entries fed;
    ReportScanner scanner([&](const VolumeEntry& e) { fed.push_back(e); });
    for (std::size_t at = 0; at < report.size(); at += 1000)
        scanner.FeedChunk(std::string_view(report).substr(at, 1000));
    EXPECT_EQ(fed, expected);
}

TEST(ReportScannerRules, aSavedPageOfMixedShapesGivesTheEntriesOfThePlainRules) {
    // Rows as browsers and operators write them, over several days and three chunks.
    const std::string path = KORVID_TEST_DATA_DIR "/reports/saved-page-shapes.html";
    const Entries expected = test::PlainReportRules::EntriesOfFile(test::ReadFileBytes(path));
    ASSERT_GT(expected.size(), 40u);
    EXPECT_NE(DayKey::Of(expected.front()), DayKey::Of(expected.back()));
    EXPECT_EQ(ScanFile(path), expected);
}

TEST(ReportScannerRules, chunksOfAnySizeGiveTheEntriesOfThePlainRules) {
    std::mt19937 random(31);
    std::uniform_int_distribution<std::size_t> pieceCount(0, 400);
    std::uniform_int_distribution<std::size_t> chunkSize(1, 90);
    for (int i = 0; i < 200; ++i) {
        const std::string report = RandomReport(random, pieceCount(random), false);
        Entries entries;
        ReportScanner scanner([&](const VolumeEntry& e) { entries.push_back(e); });
        for (std::size_t at = 0; at < report.size();) {
            const std::size_t size = chunkSize(random);
            scanner.FeedChunk(std::string_view(report).substr(at, size));
            at += size;
        }
        ASSERT_EQ(entries, test::PlainReportRules::EntriesOfFile(report)) << "report " << i;
    }
}

} // namespace
} // namespace korvid
