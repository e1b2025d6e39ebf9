// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ReportGenerator.h"
#include "report/ReportSessions.h"
#include "report/TrafficCount.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

using korvid::bench::ReportShape;

// A 32 MB report of each shape on disk, as the window would open it.
const std::string& SessionsReport(ReportShape shape) {
    // Returns the path once the stream has gone out of scope, so the file is flushed and closed
    // before a caller opens it. Seed 1 is fixed, which keeps runs comparable.
    static const auto write = [](ReportShape shape, const char* name) {
        const auto file = std::filesystem::temp_directory_path() / name;
        // Binary mode keeps the report's own line ends as they are on every platform.
        std::ofstream out(file, std::ios::binary);
        korvid::bench::WriteReport(out, 32u * 1024 * 1024, 1, shape);
        return file.string();
    };
    if (shape == ReportShape::Mixed) {
        // A static in each branch, so a shape is written on its first request and then shared by
        // both benchmarks; a run filtered to tidy never generates the mixed report.
        static const std::string mixed = write(shape, "korvid-bench-sessions-mixed.html");
        return mixed;
    }
    static const std::string tidy = write(shape, "korvid-bench-sessions-tidy.html");
    return tidy;
}

korvid::PeriodList NightsOf2012() {
    korvid::PeriodList periods;
    // One period per month, ending on the 28th, a day that February has too.
    for (int month = 1; month <= 12; ++month) {
        korvid::Period nights;
        nights.kind = korvid::PeriodKind::TurboNights;
        nights.dateTime1 = {2012, static_cast<std::uint16_t>(month), 0, 1, 3, 0, 0, 0};
        nights.dateTime2 = {2012, static_cast<std::uint16_t>(month), 0, 28, 8, 0, 0, 0};
        periods.push_back(nights);
    }
    return periods;
}

// The window's scan, which keeps the sessions: set beside BM_CountWithNightPeriods for what keeping
// costs. The counters give the memory they take, per session and in all.
void BM_CountKeepingSessions(benchmark::State& state, ReportShape shape) {
    // Fetched ahead of the timed loop, so generating the file is not measured, and the file exists
    // when its size is read.
    const std::string& path = SessionsReport(shape);
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
    korvid::PeriodList periods = NightsOf2012();
    korvid::PeriodMembership membership(periods);
    // Declared outside the loop because count is destroyed with each iteration; the counters
    // report the last one.
    std::size_t sessions = 0;
    std::size_t kept = 0;
    for (auto _ : state) {
        const auto count = korvid::CountReportTraffic(path, true, membership, korvid::ReportSessions::kMaxBytes);
        // The kept sessions are optional: when a scan returns none, both figures become 0.
        sessions = count.sessions ? count.sessions->sessions.size() : 0;
        kept = count.sessions ? count.sessions->Bytes() : 0;
        benchmark::DoNotOptimize(count.totals.limitedKb);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["sessions"] = static_cast<double>(sessions);
    state.counters["kept_MiB"] = static_cast<double>(kept) / (1024 * 1024);
    // Guards the division when no sessions were kept. For example, 8000000 bytes over 200000
    // sessions give 40.
    state.counters["bytes_per_session"] = sessions ? static_cast<double>(kept) / static_cast<double>(sessions) : 0;
}
BENCHMARK_CAPTURE(BM_CountKeepingSessions, tidy, ReportShape::Tidy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountKeepingSessions, mixed, ReportShape::Mixed)->Unit(benchmark::kMillisecond);

// A new split of the kept sessions, which the window makes in place of a new scan.
void BM_RecountKeptSessions(benchmark::State& state, ReportShape shape) {
    korvid::PeriodList periods = NightsOf2012();
    korvid::PeriodMembership membership(periods);
    // One scan outside the timing supplies the sessions. It passes false where the recount below
    // passes true.
    const auto count =
        korvid::CountReportTraffic(SessionsReport(shape), false, membership, korvid::ReportSessions::kMaxBytes);
    // Refers into count, which must live as long as the loop. Throws std::bad_optional_access if
    // the scan kept no sessions.
    const korvid::ReportSessions& sessions = count.sessions.value();
    for (auto _ : state)
        benchmark::DoNotOptimize(korvid::CountSessionTraffic(sessions, true, membership).unlimitedKb);
    // Items here are sessions, so the rate reads as sessions per second and not as bytes.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sessions.sessions.size()));
}
BENCHMARK_CAPTURE(BM_RecountKeptSessions, tidy, ReportShape::Tidy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RecountKeptSessions, mixed, ReportShape::Mixed)->Unit(benchmark::kMillisecond);

} // namespace
