// The report scanner on arbitrary bytes: never a crash, the entries of the scanning rules written
// out plainly, and for text without a zero byte the same entries wherever the chunks end.
#include "PlainReportRules.h"
#include "ReportScanner.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

std::vector<korvid::VolumeEntry> FeedInPieces(std::string_view bytes, const std::vector<std::size_t>& pieces) {
    std::vector<korvid::VolumeEntry> entries;
    korvid::ReportScanner scanner([&](const korvid::VolumeEntry& entry) { entries.push_back(entry); });
    std::size_t at = 0;
    for (std::size_t i = 0; at < bytes.size(); ++i) {
        const std::size_t piece = pieces.empty() ? bytes.size() : pieces[i % pieces.size()];
        scanner.FeedChunk(bytes.substr(at, piece));
        at += piece;
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first bytes choose the chunk sizes, the rest is the report.
    const std::size_t header = size < 4 ? size : 4;
    std::vector<std::size_t> pieces;
    for (std::size_t i = 0; i < header; ++i)
        pieces.push_back(1 + data[i] % 64);
    const std::string_view report(reinterpret_cast<const char*>(data) + header, size - header);

    const auto chunked = FeedInPieces(report, pieces);
    if (std::memchr(report.data(), 0, report.size()) == nullptr &&
        chunked != korvid::test::PlainReportRules::EntriesOfFile(report))
        std::abort();
    return 0;
}
