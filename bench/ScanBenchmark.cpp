#include "ReportGenerator.h"
#include "ReportScanner.h"
#include "TrafficCount.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// One generated report on disk for all runs; read from the page cache after the first.
const std::string& GeneratedReport() {
    static const std::string path = [] {
        const auto file = std::filesystem::temp_directory_path() / "korvid-bench-report.html";
        std::ofstream out(file, std::ios::binary);
        korvid::bench::WriteReport(out, 32u * 1024 * 1024);
        return file.string();
    }();
    return path;
}

void BM_Scan(benchmark::State& state) {
    const std::string& path = GeneratedReport();
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
    std::int64_t entries = 0;
    for (auto _ : state) {
        korvid::ReportScanner::Scan(path, [&](const korvid::VolumeEntry&) { ++entries; });
        benchmark::DoNotOptimize(entries);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_Scan)->Unit(benchmark::kMillisecond);

void BM_CountWithNightPeriods(benchmark::State& state) {
    const std::string& path = GeneratedReport();
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
    korvid::PeriodList periods;
    for (int month = 1; month <= 12; ++month) {
        korvid::Period nights;
        nights.kind = korvid::PeriodKind::TurboNights;
        nights.dateTime1 = {2012, static_cast<std::uint16_t>(month), 0, 1, 3, 0, 0, 0};
        nights.dateTime2 = {2012, static_cast<std::uint16_t>(month), 0, 28, 8, 0, 0, 0};
        periods.push_back(nights);
    }
    korvid::PeriodMembership membership(periods);
    for (auto _ : state) {
        const auto count = korvid::CountReportTraffic(path, true, membership);
        benchmark::DoNotOptimize(count.totals.limitedKb);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_CountWithNightPeriods)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
