// SPDX-License-Identifier: GPL-3.0-or-later
// The report scanner on arbitrary bytes: never a crash, and the entries of the reading rules written
// out plainly, on every way the programs scan: in blocks of any size and, for text without a zero
// byte, in chunks fed in by the caller wherever they end. The first bytes of an input choose how it
// is cut up. It runs the scan path that KORVID_SCAN_PATH names (scripts/fuzz.sh runs one process
// for each path this processor has); on a path the processor lacks it says so and stops at once.
#include "report/ReportScanner.h"
#include "report/wide/ScanPath.h"
#include "support/ByteSource.h"
#include "support/PlainReportRules.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Entries = std::vector<korvid::VolumeEntry>;

Entries FeedInPieces(std::string_view bytes, const std::vector<std::size_t>& pieces) {
    Entries entries;
    korvid::ReportScanner scanner([&](const korvid::VolumeEntry& entry) { entries.push_back(entry); });
    std::size_t at = 0;
    for (std::size_t i = 0; at < bytes.size(); ++i) {
        const std::size_t piece = pieces[i % pieces.size()];
        scanner.FeedChunk(bytes.substr(at, piece));
        at += piece;
    }
    return entries;
}

// The scan in one pass, cut up by two bytes: blocks of 1 to 128 bytes or of multiples of 64 up to
// 8 KB, and reads that stop short of a block.
Entries ScanInBlocks(std::string_view bytes, std::uint8_t block, std::uint8_t step) {
    Entries entries;
    const auto failure = korvid::ReportScanner::Scan(
        korvid::test::SourceOf(bytes, 1u + step * 32u), [&](const korvid::VolumeEntry& e) { entries.push_back(e); },
        block < 128 ? 1u + block : 64u * (block - 127u));
    if (failure)
        std::abort();
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const korvid::wide::ScanPathChoice& chosen = korvid::wide::ChosenScanPath();
    if (!chosen.path) {
        std::cerr << "scanner_fuzzer: " << chosen.error << "\n";
        std::exit(0);
    }
    std::cerr << "scanner_fuzzer: the " << korvid::wide::NameOf(*chosen.path) << " path\n";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kHeader = 8;
    if (size < kHeader)
        return 0;
    std::vector<std::size_t> pieces;
    for (std::size_t i = 0; i < 4; ++i)
        pieces.push_back(1 + data[i] % 64);
    const std::string_view report(reinterpret_cast<const char*>(data) + kHeader, size - kHeader);

    // The report's first line read as a setting of KORVID_SCAN_PATH: a path or a reason, never both.
    const std::string setting(report.substr(0, report.find_first_of(std::string_view("\n\0", 2))));
    const korvid::wide::ScanPathChoice choice = korvid::wide::ScanPathOf(setting.c_str());
    if (choice.path.has_value() == !choice.error.empty())
        std::abort();

    const Entries plain = korvid::test::PlainReportRules::EntriesOfFile(report);
    if (ScanInBlocks(report, data[4], data[5]) != plain)
        std::abort();
    if (std::memchr(report.data(), 0, report.size()) == nullptr && FeedInPieces(report, pieces) != plain)
        std::abort();
    return 0;
}
