// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ReportGenerator.h"
#include "report/ReportScanner.h"
#include "report/ReportSessions.h"
#include "report/TrafficCount.h"
#include "report/wide/PlainBytes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using korvid::bench::ReportShape;

// One generated report of each shape on disk for all runs; read from the page cache after the first.
const std::string& GeneratedReport(ReportShape shape) {
    // The stream is closed when the lambda returns, so the file is complete before a caller sees
    // its path. Each process writes the file afresh, replacing one left by an earlier run.
    static const auto write = [](ReportShape shape, const char* name) {
        const auto file = std::filesystem::temp_directory_path() / name;
        // Binary mode keeps the generator's line endings and byte count as they are on every
        // platform.
        std::ofstream out(file, std::ios::binary);
        korvid::bench::WriteReport(out, 32u * 1024 * 1024, 1, shape);
        return file.string();
    };
    // Each shape has its own static, set on first use, so a run filtered to one shape generates
    // only that report. A single static would keep the first shape asked for and return it for
    // both.
    if (shape == ReportShape::Mixed) {
        static const std::string mixed = write(shape, "korvid-bench-mixed-report.html");
        return mixed;
    }
    static const std::string tidy = write(shape, "korvid-bench-report.html");
    return tidy;
}

void BM_Scan(benchmark::State& state, ReportShape shape) {
    // Fetched before the timed loop, so generating the report isn't measured.
    const std::string& path = GeneratedReport(shape);
    // The size is taken from the file because the generator finishes its last day and so passes
    // the 32 MiB asked for.
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
    std::int64_t entries = 0;
    for (auto _ : state) {
        // The callback does almost nothing, so the time is the scan's. The counter runs on over
        // all iterations and serves only as a visible result.
        korvid::ReportScanner::Scan(path, [&](const korvid::VolumeEntry&) { ++entries; });
        benchmark::DoNotOptimize(entries);
    }
    // The iteration count is final only after the loop; together with the size it gives the bytes
    // per second.
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK_CAPTURE(BM_Scan, tidy, ReportShape::Tidy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Scan, mixed, ReportShape::Mixed)->Unit(benchmark::kMillisecond);

// A generated report of 32 MB in memory.
std::string ReportInMemory(ReportShape shape) {
    std::ostringstream out;
    korvid::bench::WriteReport(out, 32u * 1024 * 1024, 1, shape);
    return std::move(out).str();
}

// The scan on the caller's thread of a report already in memory: the scanner's own work, without the
// kernel's copy out of the page cache.
void BM_ScanInMemoryOnOneThread(benchmark::State& state, ReportShape shape) {
    const std::string report = ReportInMemory(shape);
    std::int64_t entries = 0;
    for (auto _ : state) {
        const auto read = [&report, at = std::size_t{0}](char* into, std::size_t length) mutable {
            const std::size_t got = std::min(length, report.size() - at);
            std::memcpy(into, report.data() + at, got);
            at += got;
            return korvid::ReadResult{got, 0};
        };
        korvid::ReportScanner::Scan(read, [&](const korvid::VolumeEntry&) { ++entries; });
        benchmark::DoNotOptimize(entries);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(report.size()));
}
BENCHMARK_CAPTURE(BM_ScanInMemoryOnOneThread, tidy, ReportShape::Tidy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScanInMemoryOnOneThread, mixed, ReportShape::Mixed)->Unit(benchmark::kMillisecond);

// Only the finding of the cells, of a report already in memory, with the plain byte tests (the
// finder's own work, whatever the path): what the cells cost before anything reads them.
void BM_FindCellsInMemory(benchmark::State& state, ReportShape shape) {
    const std::string report = ReportInMemory(shape);
    std::size_t cells = 0;
    for (auto _ : state) {
        korvid::CellFinder finder;
        for (std::size_t at = 0; at < report.size(); at += korvid::ReportScanner::kReadSize) {
            const std::size_t length = std::min(korvid::ReportScanner::kReadSize, report.size() - at);
            std::memcpy(finder.Room(length), report.data() + at, length);
            finder.Grow(length, korvid::wide::PlainBytes{},
                        [&](const char* text, std::size_t textLength) { cells += textLength + *text; });
        }
        benchmark::DoNotOptimize(cells);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(report.size()));
}
BENCHMARK_CAPTURE(BM_FindCellsInMemory, tidy, ReportShape::Tidy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindCellsInMemory, mixed, ReportShape::Mixed)->Unit(benchmark::kMillisecond);

// Nights from 03:00 to 08:00 on the 1st to the 28th of each month of 2012.
korvid::PeriodList NightsOf2012() {
    korvid::PeriodList periods;
    for (int month = 1; month <= 12; ++month) {
        korvid::Period nights;
        nights.kind = korvid::PeriodKind::TurboNights;
        nights.dateTime1 = {2012, month, 1, 3, 0};
        nights.dateTime2 = {2012, month, 28, 8, 0};
        periods.push_back(nights);
    }
    return periods;
}

void BM_CountWithNightPeriods(benchmark::State& state, ReportShape shape) {
    const std::string& path = GeneratedReport(shape);
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
    korvid::PeriodList periods = NightsOf2012();
    korvid::PeriodMembership membership(periods);
    for (auto _ : state) {
        const auto count = korvid::CountReportTraffic(path, true, membership);
        benchmark::DoNotOptimize(count.totals.limitedKb);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK_CAPTURE(BM_CountWithNightPeriods, tidy, ReportShape::Tidy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountWithNightPeriods, mixed, ReportShape::Mixed)->Unit(benchmark::kMillisecond);

// The window's scan, which keeps the sessions: set beside BM_CountWithNightPeriods for what keeping
// costs. The counters give the memory they take, per session and in all.
void BM_CountKeepingSessions(benchmark::State& state, ReportShape shape) {
    const std::string& path = GeneratedReport(shape);
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
    korvid::PeriodList periods = NightsOf2012();
    korvid::PeriodMembership membership(periods);
    std::size_t sessions = 0;
    std::size_t kept = 0;
    for (auto _ : state) {
        const auto count = korvid::CountReportTraffic(path, true, membership, korvid::ReportSessions::kMaxBytes);
        sessions = count.sessions ? count.sessions->sessions.size() : 0;
        kept = count.sessions ? count.sessions->Bytes() : 0;
        benchmark::DoNotOptimize(count.totals.limitedKb);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["sessions"] = static_cast<double>(sessions);
    state.counters["kept_MiB"] = static_cast<double>(kept) / (1024 * 1024);
    state.counters["bytes_per_session"] = sessions ? static_cast<double>(kept) / static_cast<double>(sessions) : 0;
}
BENCHMARK_CAPTURE(BM_CountKeepingSessions, tidy, ReportShape::Tidy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountKeepingSessions, mixed, ReportShape::Mixed)->Unit(benchmark::kMillisecond);

// A new split of the kept sessions, which the window makes in place of a new scan.
void BM_RecountKeptSessions(benchmark::State& state, ReportShape shape) {
    korvid::PeriodList periods = NightsOf2012();
    korvid::PeriodMembership membership(periods);
    const auto count =
        korvid::CountReportTraffic(GeneratedReport(shape), false, membership, korvid::ReportSessions::kMaxBytes);
    const korvid::ReportSessions& sessions = count.sessions.value();
    for (auto _ : state)
        benchmark::DoNotOptimize(korvid::CountSessionTraffic(sessions, true, membership).unlimitedKb);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sessions.sessions.size()));
}
BENCHMARK_CAPTURE(BM_RecountKeptSessions, tidy, ReportShape::Tidy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RecountKeptSessions, mixed, ReportShape::Mixed)->Unit(benchmark::kMillisecond);

// Hostile shapes: one cell that never ends, and a page without any cell. Both must stay linear:
// the time per byte is the same for 10 MB and 100 MB.
std::string HostileReport(const char* name, std::int64_t megabytes, const std::string& head, char filler) {
    // The name includes the size, so the 10 and 100 variants don't overwrite each other.
    const auto file = std::filesystem::temp_directory_path() /
                      ("korvid-bench-" + std::string(name) + "-" + std::to_string(megabytes) + ".html");
    // A file that exists is used as it is, across runs too. After a change to the head or filler
    // of a name, the old file must be deleted or the benchmark keeps measuring the old content.
    if (!std::filesystem::exists(file)) {
        std::ofstream out(file, std::ios::binary);
        out << head;
        // One block of 1 MiB is written again and again, so memory use doesn't grow with the file.
        const std::string block(1 << 20, filler);
        for (std::int64_t i = 0; i < megabytes; ++i)
            out << block;
    }
    return file.string();
}

void BM_ScanCellWithoutEnd(benchmark::State& state) {
    // The cell opens once and is followed by digits up to the end of the file, so no closing tag
    // is ever found.
    const std::string path = HostileReport("open-cell", state.range(0), "<td>", '7');
    for (auto _ : state)
        korvid::ReportScanner::Scan(path, [](const korvid::VolumeEntry&) {});
    // Counts the filler only; the few bytes of the head don't matter at this size.
    state.SetBytesProcessed(state.iterations() * state.range(0) * (1 << 20));
}
BENCHMARK(BM_ScanCellWithoutEnd)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_ScanPageWithoutCells(benchmark::State& state) {
    // Every filler byte looks like the start of a tag and none becomes one, so the search for a
    // cell has to begin again at each byte.
    const std::string path = HostileReport("no-cells", state.range(0), "<script>", '<');
    for (auto _ : state)
        korvid::ReportScanner::Scan(path, [](const korvid::VolumeEntry&) {});
    state.SetBytesProcessed(state.iterations() * state.range(0) * (1 << 20));
}
BENCHMARK(BM_ScanPageWithoutCells)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

// Defines main, so only one source file linked into the program may contain it. It runs every
// benchmark registered in that program.
BENCHMARK_MAIN();
