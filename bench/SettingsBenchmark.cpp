// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

// A settings file of `count` periods; loading it must grow with its size, not with its square.
void BM_LoadSettings(benchmark::State& state) {
    const auto count = state.range(0);
    const auto path = std::filesystem::temp_directory_path() / ("korvid-bench-" + std::to_string(count) + ".ini");
    {
        std::ofstream out(path, std::ios::binary);
        out << "[Settings]\r\nIsPeriodsUsing=1\r\n[Periods]\r\n";
        for (std::int64_t i = 0; i < count; ++i)
            out << "Period" << i << "=1;01.03.2012,31.03.2012;03:00,08:00\r\n";
    }
    const korvid::SettingsStore store(path.string());
    for (auto _ : state) {
        const auto settings = store.Load();
        benchmark::DoNotOptimize(settings.periods.size());
    }
    state.SetItemsProcessed(state.iterations() * count);
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadSettings)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
