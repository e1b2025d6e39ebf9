// SPDX-License-Identifier: GPL-3.0-or-later
#include "periods/DayNumber.h"
#include "plan/PlanForecast.h"
#include "report/DaySeries.h"

#include <benchmark/benchmark.h>

namespace {

// A report with traffic on every one of `days` days, both sides.
korvid::TrafficTotals EveryDay(std::int64_t days) {
    korvid::TrafficTotals totals;
    const korvid::CalendarDay first = *korvid::DayNumberOfDate(1700, 1, 1);
    for (std::int64_t i = 0; i < days; ++i) {
        const korvid::CalendarDate date = *korvid::DateOfDayNumber(first + i);
        korvid::VolumeEntry entry{0, true, static_cast<std::uint32_t>(date.day), static_cast<std::uint32_t>(date.month),
                                  static_cast<std::uint32_t>(date.year)};
        entry.kilobytes = 1000 + i % 7;
        totals.Add(entry, false);
        totals.Add(entry, true);
    }
    return totals;
}

// The days of a scan into the series and the plan: grows with the report's days, not their span.
void BM_SeriesAndPlanOfEveryDay(benchmark::State& state) {
    const korvid::TrafficTotals totals = EveryDay(state.range(0));
    for (auto _ : state) {
        const korvid::DatedTraffic traffic = korvid::DatedTrafficOf(totals);
        benchmark::DoNotOptimize(korvid::DaySeriesOf(traffic).rows.size());
        benchmark::DoNotOptimize(korvid::ForecastPlan(traffic, korvid::PlanSettings{2048, 15}));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SeriesAndPlanOfEveryDay)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The widest span a report's four-digit years allow (1601 to 9999, three million days) with two
// entries: the walk the CSV makes, holding nothing per day.
void BM_WalkTheWidestSpan(benchmark::State& state) {
    korvid::TrafficTotals totals;
    for (const std::uint32_t year : {1601u, 9999u}) {
        korvid::VolumeEntry entry{0, true, year == 1601 ? 1u : 31u, year == 1601 ? 1u : 12u, year};
        entry.kilobytes = 1;
        totals.Add(entry, false);
    }
    const korvid::DatedTraffic traffic = korvid::DatedTrafficOf(totals);
    for (auto _ : state) {
        std::int64_t kb = 0;
        korvid::ForEachDayOfSpan(traffic, [&](const korvid::DayRow& row) { kb += row.limitedKb; });
        benchmark::DoNotOptimize(kb);
    }
    state.SetItemsProcessed(state.iterations() * traffic.SpanDays());
}
BENCHMARK(BM_WalkTheWidestSpan)->Unit(benchmark::kMillisecond);

} // namespace
