// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportScanner.h"

#include "report/DayKey.h"

#include "platform/FileStamp.h"
#include "support/ByteSource.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace korvid {

// Runs reports put together by hand through ReportScanner and compares the entries its callback
// receives with entries spelled out in the tests. Entry builds an expected value and checks its
// day key on the way. The fixture's ScanBytes goes through a temporary file and Scan, while
// FeedInPieces calls FeedChunk with no file at all. The last tests call Scan themselves, to inject
// read faults, change the report from inside the callback or pass paths that are no regular file.
// The printer below stays outside the unnamed namespace because the rules tests declare and link
// to it too.
void PrintTo(const VolumeEntry& e, std::ostream* os) {
    *os << "{" << e.kilobytes << " KB, [" << DayKey::Of(e).Text() << "] " << e.day << "." << e.month << "." << e.year << " minute "
        << e.minuteOfDay << " second " << e.second << (e.hasTime ? "" : " (no time cell)") << "}";
}

namespace {

using Entries = std::vector<VolumeEntry>;

// The minute counts from midnight and may pass 1439: a cell reading 25:70:00 is expected as 25 *
// 60 + 70 = 1570.
struct CellTime {
    std::uint32_t minuteOfDay = 0;
    std::uint32_t second = 0;
};

// Empty, so Entry leaves hasTime and both time fields at their defaults.
constexpr std::optional<CellTime> kNoTime;
constexpr CellTime k102030{10 * 60 + 20, 30};

// The key is written out by hand, so a wrong DayKey fails here and not only in the comparison of
// entries. The check has to be an EXPECT, because an ASSERT cannot leave a function that returns a
// value.
VolumeEntry Entry(std::int64_t kb, std::string key, std::uint32_t day, std::uint32_t month, std::uint32_t year,
                  std::optional<CellTime> time) {
    // Whether the entry has a date follows from the key: an empty key stands for a volume met
    // before any date cell.
    VolumeEntry entry{kb, !key.empty(), day, month, year};
    // The key the day lines will show for that date.
    EXPECT_EQ(DayKey::Of(entry).Text(), key);
    if (time) {
        entry.minuteOfDay = time->minuteOfDay;
        entry.second = time->second;
        entry.hasTime = true;
    }
    return entry;
}

// GoogleTest makes a new fixture object for each test, so tests can all write the same file name
// without meeting each other's report.
class ReportScannerTest : public ::testing::Test {
protected:
    // Going through a real file puts the bytes through the scanner's own reading and chunking,
    // which chunk boundary and zero byte tests depend on. A second call within a test overwrites
    // the first report.
    Entries ScanBytes(std::string_view bytes) {
        const std::string path = m_dir.Write("report.htm", bytes);
        Entries entries;
        const auto failure = ReportScanner::Scan(path, [&](const VolumeEntry& e) { entries.push_back(e); });
        // The streamed reason is evaluated only when the check fails, so the optional is read only
        // while it holds a failure.
        EXPECT_FALSE(failure) << failure->reason;
        return entries;
    }

    // The same bytes fed in pieces of `piece` bytes, none holding a zero byte.
    static Entries FeedInPieces(std::string_view bytes, std::size_t piece) {
        // Declared before the scanner, whose callback holds a reference to it.
        Entries entries;
        ReportScanner scanner([&](const VolumeEntry& e) { entries.push_back(e); });
        // A piece of 0 bytes would never advance. The last piece may be shorter, as substr stops
        // at the end of the text.
        for (std::size_t i = 0; i < bytes.size(); i += piece)
            scanner.FeedChunk(bytes.substr(i, piece));
        // No closing call is needed: an entry is out as soon as the end tag of its cell has been
        // fed.
        return entries;
    }

    test::TempDir m_dir;
};

// One date, one time and one volume cell, so each copy of the row gives exactly one entry. Tests
// that add cells after it rely on its date and time staying in force.
const std::string kRow = "<td>15.03.2012</td><td>10:20:30</td><td>123 kb</td>";

TEST_F(ReportScannerTest, readsDateTimeAndVolumeCellsInAnyLetterCase) {
    EXPECT_EQ(ScanBytes(kRow), Entries{Entry(123, "2012.03.15", 15, 3, 2012, k102030)});
    EXPECT_EQ(
        ScanBytes(R"(<TD ALIGN="RIGHT">15.03.2012</TD><td align="right">10:20:30</td><Td AlIgN="rIgHt">123 Kb</tD>)"),
        Entries{Entry(123, "2012.03.15", 15, 3, 2012, k102030)});
}

// Only the letter case of the two accepted tags may vary. Another attribute, a missing or single
// quote, or a space before the bracket makes it a different tag.
TEST_F(ReportScannerTest, skipsCellsOpenedByAnyOtherTag) {
    const char* otherTags[] = {
        "<td align=right>",   "<td align=\"right\" nowrap>", "<td class=\"x\">", "<td colspan=2>", "<td >", "<tdx>",
        "<td align='right'>",
    };
    for (const char* tag : otherTags) {
        // The plain date cell is read, so a wrongly accepted tag would show up as an entry of 77
        // KB.
        const std::string report = std::string("<td>15.03.2012</td>") + tag + "10:20:30</td>" + tag + "77 KB</td>";
        EXPECT_EQ(ScanBytes(report), Entries{}) << tag;
    }
}

// The inner table makes the scanner give up the outer cell, so its 5 KB never comes out. The last
// closing tag finds no open cell and adds nothing.
TEST_F(ReportScannerTest, readsTheInnerCellsOfANestedTableOnly) {
    const std::string report =
        "<td>01.02.2012</td><td>outer 5 KB <table><tr><td>02.02.2012</td><td>7 KB</td></tr></table></td>";
    EXPECT_EQ(ScanBytes(report), Entries{Entry(7, "2012.02.02", 2, 2, 2012, kNoTime)});
}

// A dot or a colon keeps a cell from being a volume even when it ends in KB, unless a plus sign is
// there too, as in "1+1:2 KB". A volume is the number at the start of the text: "1 234 KB" stops
// at the space and gives 1, text without a leading number gives 0, and numbers too large stop at
// the 64-bit limits.
TEST_F(ReportScannerTest, classifiesCellsByTheCharactersTheyHold) {
    const struct {
        const char* cell;
        // Empty when the cell must not be taken as a volume.
        Entries entries;
    } cases[] = {
        {"1 234 KB", {Entry(1, "2012.03.15", 15, 3, 2012, k102030)}},
        {"-5 KB", {Entry(-5, "2012.03.15", 15, 3, 2012, k102030)}},
        {"KB", {Entry(0, "2012.03.15", 15, 3, 2012, k102030)}},
        {"Объём, KB", {Entry(0, "2012.03.15", 15, 3, 2012, k102030)}},
        {"<b>99</b> KB", {Entry(0, "2012.03.15", 15, 3, 2012, k102030)}},
        {"1+1:2 KB", {Entry(1, "2012.03.15", 15, 3, 2012, k102030)}},
        {"1.5 KB", {}},
        {"10:20 KB", {}},
        {"\r\n\t 42 \n KB \r\n", {Entry(42, "2012.03.15", 15, 3, 2012, k102030)}},
        {"99999999999999999999 KB", {Entry(INT64_MAX, "2012.03.15", 15, 3, 2012, k102030)}},
        {"-99999999999999999999 KB", {Entry(INT64_MIN, "2012.03.15", 15, 3, 2012, k102030)}},
        {"+7 KB", {Entry(7, "2012.03.15", 15, 3, 2012, k102030)}},
        {"0042KB", {Entry(42, "2012.03.15", 15, 3, 2012, k102030)}},
        {"12345678901234567 KB", {Entry(12345678901234567, "2012.03.15", 15, 3, 2012, k102030)}},
        {"123456789012345678 KB", {Entry(123456789012345678, "2012.03.15", 15, 3, 2012, k102030)}},
        {"9223372036854775807 KB", {Entry(INT64_MAX, "2012.03.15", 15, 3, 2012, k102030)}},
        {"9223372036854775808 KB", {Entry(INT64_MAX, "2012.03.15", 15, 3, 2012, k102030)}},
        {"1234567890123456789012 KB", {Entry(INT64_MAX, "2012.03.15", 15, 3, 2012, k102030)}},
        {"no unit", {}},
    };
    // The row is cut before its last cell, so the date and time stay and the cell under test takes
    // the place of the volume.
    for (const auto& c : cases)
        EXPECT_EQ(ScanBytes(kRow.substr(0, kRow.rfind("<td>")) + "<td>" + c.cell + "</td>"), c.entries) << c.cell;
}

// A date needs all three numbers, a time needs its seconds, and markup at the start spoils both.
// Had one of these cells been taken even in part, the 5 KB entry would carry another date or time.
TEST_F(ReportScannerTest, dateAndTimeCellsThatDoNotReadWholeLeaveTheStateAsItWas) {
    const std::string report =
        kRow + "<td>15.03</td><td>1.50</td><td><b>16.03.2012</b></td><td>10:20</td><td>11:</td>" + "<td>5 KB</td>";
    // The row itself gives the 123 KB entry first, so only the last entry is of interest.
    EXPECT_EQ(ScanBytes(report).back(), Entry(5, "2012.03.15", 15, 3, 2012, k102030));
}

TEST_F(ReportScannerTest, aDateCellOfAnyLengthIsReadEvenWithNothingReadBefore) {
    // Date texts of 16, 17 and 18 bytes around the length of the texts the reader remembers, first
    // in the report and after a refused one and a read one of the same length.
    for (const std::string tail : {"123456", "1234567", "12345678"}) {
        SCOPED_TRACE(tail);
        // The date takes 10 bytes, and the tails of 6 to 8 digits bring the text to 16, 17 and 18.
        // The year stops after four digits, so the tail does not change it.
        const std::string cell = "01.03.2012" + tail;
        EXPECT_EQ(ScanBytes("<td>" + cell + "</td><td>1 KB</td>"), Entries{Entry(1, "2012.03.01", 1, 3, 2012, kNoTime)});
        // Swapping the first character keeps the length while making the text unreadable as a
        // date. The refusal must not stick to the next cell.
        const std::string refused = "x" + cell.substr(1);
        EXPECT_EQ(ScanBytes("<td>" + refused + "</td><td>" + cell + "</td><td>1 KB</td>"),
                  Entries{Entry(1, "2012.03.01", 1, 3, 2012, kNoTime)});
        // Differs from the cell in its second character only, so a comparison that skipped the
        // start of the text would return the wrong day.
        const std::string other = "02.03.2012" + tail;
        EXPECT_EQ(ScanBytes("<td>" + other + "</td><td>" + cell + "</td><td>1 KB</td>"),
                  Entries{Entry(1, "2012.03.01", 1, 3, 2012, kNoTime)});
    }
}

// Nothing is clamped or carried over: month 13 and day 45 go into the key as they are, and year 12
// becomes 0012 rather than 2012. The second entry also shows that a new date cell leaves the last
// time in force, still 1570 minutes.
TEST_F(ReportScannerTest, takesOutOfRangeDatesAndTimesAsWritten) {
    EXPECT_EQ(ScanBytes("<td>45.13.2012</td><td>25:70:00</td><td>1 KB</td><td>15.03.12</td><td>2 KB</td>"),
              (Entries{Entry(1, "2012.13.45", 45, 13, 2012, CellTime{1570, 0}),
                       Entry(2, "0012.03.15", 15, 3, 12, CellTime{1570, 0})}));
    EXPECT_EQ(ScanBytes("<td>1.3.2012</td><td>1 KB</td>"), Entries{Entry(1, "2012.03.01", 1, 3, 2012, kNoTime)});
}

// Single digits are read by value, so 7:5:9 is 7 * 60 + 5 = 425 minutes and 9 seconds. Space
// around the time and text after it do not matter.
TEST_F(ReportScannerTest, carriesTheSecondsOfTheTimeCell) {
    struct Case {
        std::string timeCell;
        CellTime time;
    };
    const Case cases[] = {
        {"10:20:30", {620, 30}},
        {"7:5:9", {425, 9}},
        {"23:59:59 MSK", {1439, 59}},
        {" 00:00:07 ", {0, 7}},
        {std::string(5000, ' ') + "10:20:45", {620, 45}}, // a long cell, handed over as its short twin
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScanBytes("<td>15.03.2012</td><td>" + c.timeCell + "</td><td>1 KB</td>"),
                  Entries{Entry(1, "2012.03.15", 15, 3, 2012, c.time)})
            << c.timeCell;
}

// A volume without a date is still reported, with its date fields at zero, and the row after it is
// dated as usual.
TEST_F(ReportScannerTest, volumeBeforeAnyDateCarriesAnEmptyKey) {
    EXPECT_EQ(ScanBytes("<td>3 KB</td>" + kRow),
              (Entries{Entry(3, "", 0, 0, 0, kNoTime), Entry(123, "2012.03.15", 15, 3, 2012, k102030)}));
}

// The cell is over 3 million bytes, some 600 chunks. The row after it shows that the scanner finds
// its place again once the long cell has closed.
TEST_F(ReportScannerTest, readsACellLongerThanManyReadBlocksWhole) {
    const std::string longCell = "<td>" + std::string(3'000'000, ' ') + "7 KB" + std::string(70'000, '\n') + "</td>";
    EXPECT_EQ(ScanBytes(kRow + longCell + kRow),
              (Entries{Entry(123, "2012.03.15", 15, 3, 2012, k102030), Entry(7, "2012.03.15", 15, 3, 2012, k102030),
                       Entry(123, "2012.03.15", 15, 3, 2012, k102030)}));
}

// An unfinished cell or tag is no failure: ScanBytes also checks that the scan succeeds, and the
// complete row before it is kept.
TEST_F(ReportScannerTest, dropsACellCutOffByTheEndOfTheFile) {
    EXPECT_EQ(ScanBytes(kRow + "<td>5 KB"), Entries{Entry(123, "2012.03.15", 15, 3, 2012, k102030)});
    EXPECT_EQ(ScanBytes(kRow + "<td align=\"ri"), Entries{Entry(123, "2012.03.15", 15, 3, 2012, k102030)});
}

// The cell lies across the first 5000-byte boundary, which falls at `offset` bytes into it.
std::string CellAcrossFirstChunkEnd(const std::string& cells, std::size_t offset) {
    // The byte at `offset` becomes the first of the second chunk. With offset 2 there are 4998
    // spaces, the chunk ends after the first two characters of the tag, and the next one begins
    // with its "d". An offset beyond kChunkSize would wrap around.
    return std::string(ReportScanner::kChunkSize - offset, ' ') + cells;
}

TEST_F(ReportScannerTest, chunkBoundaryInsideACellChangesNothing) {
    const std::string cells = R"(<td>15.03.2012</td><TD ALIGN="RIGHT">10:20:30</TD><td align="right">12345 KB</td>)";
    const Entries expected{Entry(12345, "2012.03.15", 15, 3, 2012, k102030)};
    // The right-aligned tag is 18 bytes long, so the offsets from here fall after 2 and 10 bytes
    // of the tag, and at 20 between "12" and "345" of the number.
    const std::size_t volumeCell = cells.find("<td align=\"right\">1");
    const struct {
        const char* where;
        std::size_t offset;
    } boundaries[] = {
        {"inside <TD", volumeCell + 2},
        {"inside the right-aligned tag", volumeCell + 10},
        {"inside the number", volumeCell + 20},
        {"inside </TD>", cells.rfind("</td>") + 3},
        {"inside the time cell's tag", cells.find("<TD ALIGN") + 17},
    };
    for (const auto& b : boundaries)
        EXPECT_EQ(ScanBytes(CellAcrossFirstChunkEnd(cells, b.offset)), expected) << b.where;
}

// Each of the nine rows gives two entries, its own volume and the 1 kb of the nested table, hence
// 18. Days stop at 9 because the zero in front is fixed text.
TEST_F(ReportScannerTest, anyChunkingWithoutZeroBytesGivesTheSameEntries) {
    std::string report = "<html><body><table>";
    for (int day = 1; day <= 9; ++day)
        report += "<tr><td>0" + std::to_string(day) + ".03.2012</td><td align=\"right\">" + std::to_string(day) +
                  ":15:00</td><td>x</td><td align=\"right\">" + std::to_string(day * 100) +
                  " KB</td><td><table><td>1 kb</td></table></td></tr>\r\n";
    report += "</table></body></html>";
    // The report in one piece is the reference. Pieces of a single byte split every tag and number
    // at each possible place.
    const Entries whole = FeedInPieces(report, report.size());
    ASSERT_EQ(whole.size(), 18u);
    for (std::size_t piece : {1u, 2u, 3u, 5u, 17u, 64u})
        EXPECT_EQ(FeedInPieces(report, piece), whole) << "pieces of " << piece;

    const std::string sample = test::ReadFileBytes(KORVID_EXAMPLES_DIR "/sample-report.html");
    const Entries sampleWhole = FeedInPieces(sample, sample.size());
    ASSERT_EQ(sampleWhole.size(), 12u); // thirteen rows, one of them an SMS without volume
    for (std::size_t piece : {1u, 7u, 300u})
        EXPECT_EQ(FeedInPieces(sample, piece), sampleWhole) << "sample in pieces of " << piece;
}

TEST_F(ReportScannerTest, zeroByteEndsTheTextOfItsChunkOnly) {
    // A zero byte in the middle of the first chunk hides the rest of that chunk, cells included.
    std::string report = "<td>01.03.2012</td><td>1 KB</td>";
    // Added as a character, since appending a string literal stops at its zero byte and would add
    // nothing.
    report += '\0';
    report += "<td>2 KB</td>";
    // Padding to exactly one chunk puts the 3 KB cell at the start of the second, where the zero
    // byte no longer has effect.
    report.resize(ReportScanner::kChunkSize, ' ');
    report += "<td>3 KB</td>";
    EXPECT_EQ(ScanBytes(report),
              (Entries{Entry(1, "2012.03.01", 1, 3, 2012, kNoTime), Entry(3, "2012.03.01", 1, 3, 2012, kNoTime)}));

    // A zero byte as the first byte of a chunk makes the whole chunk count as empty.
    std::string second = "<td>01.03.2012</td><td>1 KB</td>";
    second.resize(ReportScanner::kChunkSize, ' ');
    second += '\0';
    second += "<td>2 KB</td>";
    EXPECT_EQ(ScanBytes(second), Entries{Entry(1, "2012.03.01", 1, 3, 2012, kNoTime)});
}

// Every character is followed by a zero byte, so the text of the only chunk ends right after the
// first bracket.
TEST_F(ReportScannerTest, utf16ReportYieldsNothing) {
    std::string utf16 = "\xFF\xFE";
    for (char c : kRow) {
        utf16 += c;
        utf16 += '\0';
    }
    EXPECT_EQ(ScanBytes(utf16), Entries{});
}

// The bytes run from 1 to 251, so no zero byte cuts a chunk short. Each differs from the one
// before by 138 modulo 251, which means a '<' (60) is always followed by 198 and no tag can form.
TEST_F(ReportScannerTest, emptyAndBinaryFilesYieldNoEntries) {
    EXPECT_EQ(ScanBytes(""), Entries{});
    std::string binary;
    for (int i = 0; i < 20000; ++i)
        binary += static_cast<char>((i * 7919) % 251 + 1);
    EXPECT_EQ(ScanBytes(binary), Entries{});
}

TEST_F(ReportScannerTest, longStretchWithoutCellsIsNotKeptInMemory) {
    ReportScanner scanner([](const VolumeEntry&) {});
    // A hundred megabytes without a cell.
    const std::string filler(ReportScanner::kChunkSize, 'x');
    for (int i = 0; i < 20972; ++i)
        scanner.FeedChunk(filler);
    // The tail of a chunk may be held back in case a tag begins there, but the filler itself must
    // be gone.
    EXPECT_LE(scanner.BufferedBytes(), 2u);
    scanner.FeedChunk("<");
    scanner.FeedChunk("t");
    EXPECT_EQ(scanner.BufferedBytes(), 2u); // "<T" may still begin a cell
}

TEST_F(ReportScannerTest, findsTheCellAfterALongStretchWithoutCells) {
    EXPECT_EQ(ScanBytes(std::string(3'000'000, '-') + kRow), Entries{Entry(123, "2012.03.15", 15, 3, 2012, k102030)});
}

// Entries may already have gone to the callback when the fault comes; the scan must still report
// it, even when every byte has been delivered and only the end of the file was left to see.
TEST_F(ReportScannerTest, aReadErrorOrRunningOutOfMemoryWhileReadingFailsTheScan) {
    std::string report;
    while (report.size() < 3 * ReportScanner::kReadSize)
        report += kRow;
    constexpr std::size_t kBlock = ReportScanner::kReadSize;
    const struct {
        const char* where;
        std::size_t bytesBefore;
    } places[] = {
        {"the first read", 0},
        {"inside the first block", 1000},
        {"at a block end", kBlock},
        {"inside a later block", 2 * kBlock + 10},
        {"inside the last block", report.size() - 10},
        {"after the last byte", report.size()},
    };
    const struct {
        test::ReadFault fault;
        int code;
    } faults[] = {{test::ReadFault::Error, EIO}, {test::ReadFault::OutOfMemory, ENOMEM}};
    const auto expectFailure = [](const std::optional<ScanFailure>& failure, int code, const std::string& where) {
        // Leaves just this lambda, before the empty optional would be read, and the loops go on
        // with the next case.
        ASSERT_TRUE(failure) << where;
        EXPECT_EQ(failure->code, code) << where;
        EXPECT_EQ(failure->reason, std::strerror(code)) << where;
    };
    for (const auto& place : places) {
        for (const auto& fault : faults) {
            expectFailure(ReportScanner::Scan(test::SourceOf(report, 4096, fault.fault, place.bytesBefore),
                                              [](const VolumeEntry&) {}),
                          fault.code, place.where);
        }
    }
    // The same source without a fault succeeds, so the failures above come from the fault alone.
    EXPECT_FALSE(ReportScanner::Scan(test::SourceOf(report, 4096), [](const VolumeEntry&) {}));
}

TEST_F(ReportScannerTest, aReportThatChangesWhileItIsReadFailsTheScan) {
    // Rows over several blocks of reading; the file is changed at the first entry, while the scan is
    // still in its first block, or at the last, when everything has been read.
    std::string report;
    while (report.size() < 3 * ReportScanner::kReadSize)
        report += kRow;
    // Each change alters the size of the file.
    const struct {
        const char* change;
        std::function<void(const std::string& path)> make;
    } changes[] = {
        {"cut short", [&](const std::string& path) { ASSERT_EQ(::truncate(path.c_str(), 1000), 0); }},
        {"grown", [&](const std::string& path) { std::ofstream(path, std::ios::app) << kRow; }},
        {"rewritten shorter", [&](const std::string& path) { std::ofstream(path, std::ios::trunc) << kRow; }},
    };
    for (const auto& change : changes) {
        for (const bool atTheLast : {false, true}) {
            SCOPED_TRACE(std::string(change.change) + (atTheLast ? " at the last entry" : " at the first"));
            // Written anew for each round, because the round before has changed it.
            const std::string path = m_dir.Write("report.htm", report);
            std::size_t entries = 0;
            // One entry for each copy of the row, so this is the number of the last one.
            const std::size_t all = report.size() / kRow.size();
            const auto failure = ReportScanner::Scan(path, [&](const VolumeEntry&) {
                // The count equals the target once, so the change is made a single time, from
                // within the running scan.
                if (++entries == (atTheLast ? all : 1))
                    change.make(path);
            });
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->code, kFileChangedWhileRead);
            EXPECT_EQ(failure->reason, "the file changed while it was read");
        }
    }
    EXPECT_FALSE(ReportScanner::Scan(m_dir.Write("report.htm", report), [](const VolumeEntry&) {}));
}

// Opening a pipe that has no writer normally blocks, and /dev/zero never ends, so a scanner that
// simply opened and read these paths would hang the test.
TEST_F(ReportScannerTest, pathsThatAreNoRegularFileFailWithoutEntries) {
    const std::string fifo = (m_dir.path() / "pipe.htm").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string paths[] = {(m_dir.path() / "missing.htm").string(), m_dir.path().string(), fifo, "/dev/zero"};
    for (const std::string& path : paths) {
        int entries = 0;
        const auto failure = ReportScanner::Scan(path, [&](const VolumeEntry&) { ++entries; });
        ASSERT_TRUE(failure) << path;
        EXPECT_FALSE(failure->reason.empty());
        EXPECT_EQ(entries, 0);
    }
}

} // namespace
} // namespace korvid
