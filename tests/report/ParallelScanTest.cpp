// SPDX-License-Identifier: GPL-3.0-or-later
// The scan in stretches at its joins: a stretch that begins inside a cell, a cell over several
// stretches, a stretch without its own date or time, a failing read in a later stretch. Each is
// checked against the scanning rules written out plainly, on the caller's thread alone and on two.
#include "report/ParallelScan.h"

#include "report/ReportScanner.h"
#include "report/StretchScan.h"
#include "support/ByteSource.h"
#include "support/PlainReportRules.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <vector>

namespace korvid {

void PrintTo(const VolumeEntry& e, std::ostream* os); // with the scanner's other tests

namespace {

using Entries = std::vector<VolumeEntry>;

constexpr std::size_t kChunk = ReportScanner::kChunkSize;

struct Scanned {
    Entries entries;
    std::optional<FileError> failure;
};

Scanned ScanInStretches(const ReadBytesAt& read, std::size_t size, std::size_t stretchChunks, bool secondThread) {
    ParallelScan::Shape shape;
    shape.stretchSize = kChunk * stretchChunks;
    shape.blockSize = 2000;
    shape.secondThread = secondThread;
    Scanned scanned;
    scanned.failure = ParallelScan::Scan(
        read, size, [&](const VolumeEntry& e) { scanned.entries.push_back(e); }, shape);
    return scanned;
}

// `report` in stretches of one chunk and of two, on one thread and on two, against the plain rules.
void ExpectThePlainRules(const std::string& report) {
    const Entries expected = test::PlainReportRules::EntriesOfFile(report);
    for (const std::size_t chunks : {1, 2})
        for (const bool secondThread : {false, true}) {
            const Scanned scanned = ScanInStretches(test::SourceAt(report, 333), report.size(), chunks, secondThread);
            EXPECT_FALSE(scanned.failure);
            EXPECT_EQ(scanned.entries, expected) << chunks << " chunks a stretch, second thread " << secondThread;
        }
}

// Spaces up to `offset` of the report.
std::string PaddedTo(std::string report, std::size_t offset) {
    report.resize(offset, ' ');
    return report;
}

TEST(ParallelScan, aStretchBeginningInsideACellIsScannedAgainFromTheReportsNextCell) {
    // An open cell swallows the volume cell that the second stretch begins with: the report reads
    // it as the text "x <td>7", 0 KB, where the stretch alone would read 7 KB.
    const std::string report = PaddedTo("<td>01.02.2012</td><td>10:20:30</td>", kChunk - 6) + "<td>x " +
                               "<td>7 KB</td><td>9 KB</td>" + std::string(kChunk, ' ') + "<td>8 KB</td>";
    const Entries expected = test::PlainReportRules::EntriesOfFile(report);
    ASSERT_EQ(expected.size(), 3u);
    EXPECT_EQ(expected[0].kilobytes, 0);
    ExpectThePlainRules(report);
}

TEST(ParallelScan, aCellOverSeveralStretchesIsReadOnce) {
    const std::string report = "<td>15.03.2012</td><td>" + std::string(3 * kChunk, 'x') +
                               " 5 KB</td><td>3 KB</td><td>" + std::string(2 * kChunk, '<') + "</td><td>4 KB</td>";
    ExpectThePlainRules(report);
    // And one that never ends: nothing after its start is read.
    ExpectThePlainRules("<td>1 KB</td><td>" + std::string(4 * kChunk, 'y') + "<td>2 KB</td>");
}

TEST(ParallelScan, entriesBeforeAStretchsOwnDateAndTimeTakeThoseStatedBefore) {
    std::string report = "<td>15.03.2012</td><td>10:20:30</td>";
    while (report.size() < 5 * kChunk)
        report += "<td>1 KB</td>";
    report += "<td>16.03.2012</td><td>2 KB</td><td>11:00:00</td><td>3 KB</td>";
    const Entries expected = test::PlainReportRules::EntriesOfFile(report);
    EXPECT_EQ(expected[expected.size() / 2].dayKey, "2012.03.15");
    EXPECT_EQ(expected.back().minuteOfDay, 11u * 60);
    ExpectThePlainRules(report);
    // Before any date or time at all, entries carry none.
    ExpectThePlainRules(std::string(3 * kChunk, ' ') + "<td>5 KB</td>");
}

TEST(ParallelScan, zeroBytesEndTheirChunksTextInEveryStretch) {
    std::string report;
    for (int row = 0; report.size() < 6 * kChunk; ++row)
        report += "<td>" + std::to_string(row) + " KB</td>" + (row % 97 == 0 ? std::string(1, '\0') : "");
    ExpectThePlainRules(report);
}

TEST(ParallelScan, aReadErrorOrRunningOutOfMemoryInALaterStretchFailsTheScan) {
    std::string report;
    while (report.size() < 8 * kChunk)
        report += "<td>1 KB</td>";
    for (const auto fault : {test::ReadFault::Error, test::ReadFault::OutOfMemory})
        for (const bool secondThread : {false, true}) {
            const Scanned scanned =
                ScanInStretches(test::SourceAt(report, 4096, fault, 5 * kChunk + 17), report.size(), 1, secondThread);
            ASSERT_TRUE(scanned.failure);
            EXPECT_EQ(scanned.failure->code, fault == test::ReadFault::Error ? EIO : ENOMEM);
        }
}

TEST(ParallelScan, eachStretchReadsOnPastItsEndOnlyForACellOpenThere) {
    // A page without any cell, and one cell that never ends: were every stretch to read on to the
    // next cell, the reading would grow with the square of the report. Bytes read are counted, not
    // timed.
    const std::size_t size = 40 * kChunk;
    const std::string pages[] = {std::string(size, '<'), "<td>" + std::string(size, '7')};
    for (const std::string& page : pages)
        for (const bool secondThread : {false, true}) {
            std::atomic<std::uint64_t> bytesRead{0};
            const ReadBytesAt source = test::SourceAt(page, 4096);
            const ReadBytesAt counted = [&](std::uint64_t offset, char* into, std::size_t length) {
                const ReadResult got = source(offset, into, length);
                bytesRead += got.bytes;
                return got;
            };
            const Scanned scanned = ScanInStretches(counted, page.size(), 2, secondThread);
            EXPECT_FALSE(scanned.failure);
            EXPECT_EQ(scanned.entries, Entries{});
            EXPECT_LE(bytesRead.load(), 2 * page.size() + 2 * kChunk) << page.substr(0, 8);
        }
}

TEST(ParallelScan, aStretchReadsPastItsEndInSmallBlocks) {
    // Cells of 41 bytes, so that most stretch ends fall inside one: the stretch then reads on to the
    // next cell, a few bytes away, and not a whole block of its own size.
    std::string report;
    for (int row = 0; report.size() < 60 * kChunk; ++row)
        report += "<td>01.02.2012</td><td>" + std::to_string(100000 + row) + " KB</td>\r\n";
    ParallelScan::Shape shape;
    shape.stretchSize = shape.blockSize = 4 * kChunk;
    shape.secondThread = false;
    std::uint64_t bytesRead = 0;
    const ReadBytesAt source = test::SourceAt(report, 1 << 20);
    const ReadBytesAt counted = [&](std::uint64_t offset, char* into, std::size_t length) {
        const ReadResult got = source(offset, into, length);
        bytesRead += got.bytes;
        return got;
    };
    Entries entries;
    EXPECT_FALSE(ParallelScan::Scan(counted, report.size(), [&](const VolumeEntry& e) { entries.push_back(e); }, shape));
    EXPECT_EQ(entries, test::PlainReportRules::EntriesOfFile(report));
    const std::size_t stretches = (report.size() + shape.stretchSize - 1) / shape.stretchSize;
    EXPECT_LE(bytesRead, report.size() + stretches * StretchScan::kFirstBlockPastEnd);
}

TEST(ParallelScan, aLongCellAcrossAStretchsEndIsReadInGrowingBlocksPastIt) {
    // A cell of 30 000 bytes over a stretch's end: the blocks past the end grow to the stretch's
    // own block size, and the cell and those after it read as in one pass.
    std::string report = "<td>01.02.2012</td><td>5 KB</td>";
    report = PaddedTo(report, 4 * kChunk - 100) + "<td>7 KB" + std::string(30000, ' ') + "</td><td>9 KB</td>";
    for (int row = 0; report.size() < 16 * kChunk; ++row)
        report += "<td>" + std::to_string(row) + " KB</td>";
    ParallelScan::Shape shape;
    shape.stretchSize = shape.blockSize = 4 * kChunk;
    for (const bool secondThread : {false, true}) {
        shape.secondThread = secondThread;
        Entries entries;
        EXPECT_FALSE(ParallelScan::Scan(test::SourceAt(report, 1 << 20), report.size(),
                                        [&](const VolumeEntry& e) { entries.push_back(e); }, shape));
        EXPECT_EQ(entries, test::PlainReportRules::EntriesOfFile(report)) << "second thread " << secondThread;
    }
}

TEST(ParallelScan, aFileThatGrewIsReadToItsEnd) {
    std::string report;
    while (report.size() < 4 * kChunk)
        report += "<td>2 KB</td>";
    const Scanned scanned = ScanInStretches(test::SourceAt(report, 4096), 2 * kChunk, 1, true);
    EXPECT_EQ(scanned.entries, test::PlainReportRules::EntriesOfFile(report));
}

} // namespace
} // namespace korvid
