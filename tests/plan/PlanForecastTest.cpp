// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/PlanForecast.h"

#include "support/DayKeyText.h"
#include "support/DayRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvid {
namespace {

// Checks the figures that ForecastPlan derives from dated traffic and an allowance: the billing
// period of the last day, the kilobytes used and left, the forecast for the whole period and the
// day the allowance runs out. Tables of rows are turned into traffic by the Traffic helper and
// compared field by field. The forecast averages over the days the data covers, whereas the
// running sum has a value for each day since the period's start. ForecastKb and RunsOutDay, which
// do the rounding and find the day, are also tested directly, including at the limits of 64 bits.
constexpr std::int64_t kMax = INT64_MAX;

using test::Day;
using Row = test::DayRowOf;

DatedTraffic Traffic(const std::vector<Row>& rows) {
    return test::TrafficOfRows(rows);
}

// The word "none" lets a table state a missing day in the same text column as a real one.
std::string KeyOf(const std::optional<CalendarDay>& day) {
    return day ? DayKeyOf(*day) : "none";
}

TEST(PlanForecast, figuresOfTheBillingPeriodHoldingTheLastDay) {
    // The rows must be in date order, because the key of the last one is also the expected last
    // day. Within a row the second number counts against the allowance and the optional third does
    // not.
    struct Case {
        const char* name;
        std::vector<Row> rows;
        PlanSettings plan;
        const char* start;
        const char* end;
        std::int64_t elapsed;
        std::int64_t used;
        std::int64_t left;
        std::int64_t forecast;
        const char* runsOut;
    };
    // In the first case 500 KB in 3 days of a 31-day period give 500 × 31 / 3 = 5166.67, rounded
    // to 5167. The 1024 KB allowance lasts 1024 × 3 / 500 = 6.14 days, rounded up to 7, and the
    // seventh day from 15 March is 21 March. Where the running sum has already reached the
    // allowance, that day is given instead.
    const Case cases[] = {
        // Days before the 15th belong to the period before; "без лимита" never counts.
        {"days crossing a period start",
         {{"2012.03.10", 1000}, {"2012.03.14", 500}, {"2012.03.15", 200}, {"2012.03.17", 300, 400}},
         {1, 15},
         "2012.03.15",
         "2012.04.14",
         3,
         500,
         524,
         5167,
         "2012.03.21"},
        {"used 0: only traffic without limit in the period",
         {{"2012.02.20", 5000}, {"2012.03.02", 0, 9000}},
         {1, 1},
         "2012.03.01",
         "2012.03.31",
         2,
         0,
         1024,
         0,
         "none"},
        {"limit reached exactly on the second day",
         {{"2012.03.01", 600}, {"2012.03.02", 424}, {"2012.03.03", 100}},
         {1, 1},
         "2012.03.01",
         "2012.03.31",
         3,
         1124,
         0,
         11615,
         "2012.03.02"},
        {"forecast equal to the limit lasts",
         {{"2012.03.01", 1024}},
         {31, 1},
         "2012.03.01",
         "2012.03.31",
         1,
         1024,
         30720,
         31744,
         "none"},
        {"one KB more runs out on the period's last day",
         {{"2012.03.01", 1025}},
         {31, 1},
         "2012.03.01",
         "2012.03.31",
         1,
         1025,
         30719,
         31775,
         "2012.03.31"},
        {"an exact half rounds up",
         {{"2012.03.01", 0}, {"2012.03.02", 1}},
         {1, 1},
         "2012.03.01",
         "2012.03.31",
         2,
         1,
         1023,
         16,
         "none"},
        {"gap days at the end count as elapsed",
         {{"2013.02.01", 2048}, {"2013.02.14", 0}},
         {4, 1},
         "2013.02.01",
         "2013.02.28",
         14,
         2048,
         2048,
         4096,
         "none"},
        {"billing day 31 in a leap February",
         {{"2012.02.29", 100}, {"2012.03.05", 100}},
         {1, 31},
         "2012.02.29",
         "2012.03.30",
         6,
         200,
         824,
         1033,
         "2012.03.30"},
        // The report starts on 20 December: the forecast averages over its 15 days, and at that rate
        // from the period's start the allowance was likely gone by 30 December.
        {"across a year's end",
         {{"2012.12.20", 700}, {"2013.01.03", 300}},
         {1, 15},
         "2012.12.15",
         "2013.01.14",
         20,
         1000,
         24,
         2067,
         "2012.12.30"},
        {"huge KB saturate instead of overflowing",
         {{"2012.03.01", kMax / 2 + 1}, {"2012.03.02", kMax / 2 + 1}},
         {1, 1},
         "2012.03.01",
         "2012.03.31",
         2,
         kMax,
         0,
         kMax,
         "2012.03.01"},
        // Far more than the window and the counter take, but the sums must hold it all the same.
        {"an allowance whose kilobytes just fit 64 bits",
         {{"2012.03.01", kMax / 4}},
         {kMax / 1024, 1},
         "2012.03.01",
         "2012.03.31",
         1,
         kMax / 4,
         9223372036854774784 - kMax / 4,
         kMax,
         "2012.03.04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<PlanForecast> forecast = ForecastPlan(Traffic(c.rows), c.plan);
        ASSERT_TRUE(forecast);
        EXPECT_EQ(DayKeyOf(forecast->period.start), c.start);
        EXPECT_EQ(DayKeyOf(forecast->period.end), c.end);
        EXPECT_EQ(DayKeyOf(forecast->lastDay), c.rows.back().key);
        EXPECT_EQ(forecast->elapsedDays, c.elapsed);
        // The allowance is set in megabytes of 1024 KB. The largest one in the table, kMax / 1024,
        // still fits after this multiplication.
        EXPECT_EQ(forecast->limitKb, c.plan.limitMb * 1024);
        EXPECT_EQ(forecast->usedKb, c.used);
        EXPECT_EQ(forecast->leftKb, c.left);
        EXPECT_EQ(forecast->forecastKb, c.forecast);
        EXPECT_EQ(KeyOf(forecast->runsOut), c.runsOut);
        // Days without traffic have values too, so the length follows the elapsed days and not the
        // number of rows.
        ASSERT_EQ(forecast->runningUsedKb.size(), static_cast<std::size_t>(c.elapsed));
        EXPECT_EQ(forecast->runningUsedKb.back(), c.used);
    }
}

TEST(PlanForecast, runningSumHasOneValuePerDayFromThePeriodsStart) {
    const auto forecast =
        ForecastPlan(Traffic({{"2012.03.14", 9}, {"2012.03.16", 1}, {"2012.03.18", 2, 7}}), PlanSettings{1, 15});
    ASSERT_TRUE(forecast);
    // The period starts on 15 March, so the 9 KB of the 14th are left out. The 17th has no row and
    // repeats the sum before it, and the 7 KB on the 18th do not count against the allowance.
    EXPECT_EQ(forecast->runningUsedKb, (std::vector<std::int64_t>{0, 1, 1, 3}));
}

TEST(PlanForecast, averagesOverTheDaysTheDataCovers) {
    // The forecast divides by the covered days, which run from the earliest covered day in the
    // period to the last day. Gaps between spans count as covered: 3 to 5 May and 10 to 16 May
    // give 14 days, and 1500 × 31 / 14 is 3321. A span that begins before the period is cut at its
    // start.
    struct Case {
        const char* name;
        std::vector<Row> rows;
        std::vector<std::pair<const char*, const char*>> covered; // none: the traffic's own span
        const char* coveredStart;
        std::int64_t coveredDays;
        std::int64_t forecast;
        const char* runsOut;
    };
    // Billing day 1, an allowance of 10 MB; the last day is 16 May, day 16 of 31.
    const Case cases[] = {
        {"a report starting on the 14th",
         {{"2012.05.14", 1000}, {"2012.05.16", 500}},
         {},
         "2012.05.14",
         3,
         15500,
         "2012.05.21"},
        {"a report starting before the period",
         {{"2012.04.20", 9000}, {"2012.05.16", 1500}},
         {},
         "2012.05.01",
         16,
         2906,
         "none"},
        {"a history whose first report starts on the 3rd",
         {{"2012.05.14", 1000}, {"2012.05.16", 500}},
         {{"2012.05.10", "2012.05.16"}, {"2012.05.03", "2012.05.05"}},
         "2012.05.03",
         14,
         3321,
         "none"},
        {"a history report across the period's start",
         {{"2012.05.16", 1500}},
         {{"2012.04.25", "2012.05.02"}, {"2012.05.15", "2012.05.16"}},
         "2012.05.01",
         16,
         2906,
         "none"},
        {"spans after the last day or before the period count for nothing",
         {{"2012.05.16", 1500}},
         {{"2012.05.17", "2012.05.20"}, {"2012.03.01", "2012.04.30"}},
         "2012.05.16",
         1,
         46500,
         "2012.05.07"}, // at 1500 KB a day from the 1st, the allowance is likely gone already,
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CoveredSpan> covered;
        for (const auto& [first, last] : c.covered)
            covered.push_back({Day(first), Day(last)});
        const PlanSettings plan{10, 1};
        // An empty list here stands for the call without spans, in which the traffic's own first
        // and last day are the coverage.
        const auto forecast =
            c.covered.empty() ? ForecastPlan(Traffic(c.rows), plan) : ForecastPlan(Traffic(c.rows), plan, covered);
        ASSERT_TRUE(forecast);
        // The elapsed days and the running sum still start on 1 May whatever the coverage; only
        // the average and what follows from it change.
        EXPECT_EQ(forecast->elapsedDays, 16);
        EXPECT_EQ(forecast->runningUsedKb.size(), 16u);
        EXPECT_EQ(DayKeyOf(forecast->coveredStart), c.coveredStart);
        EXPECT_EQ(forecast->coveredDays, c.coveredDays);
        EXPECT_EQ(forecast->StartIsCovered(), forecast->coveredStart == Day("2012.05.01"));
        EXPECT_EQ(forecast->forecastKb, c.forecast);
        EXPECT_EQ(KeyOf(forecast->runsOut), c.runsOut);
    }
}

TEST(PlanForecast, aLimitReachedIsFoundFromThePeriodsStartWhateverTheCoverage) {
    // Spans that leave out a day with traffic are a caller's mistake; the day the limit was reached
    // still is the day the running sum reached it.
    const auto forecast = ForecastPlan(Traffic({{"2012.05.02", 20000}, {"2012.05.16", 100}}), PlanSettings{10, 1},
                                       {CoveredSpan{Day("2012.05.10"), Day("2012.05.16")}});
    ASSERT_TRUE(forecast);
    // The allowance is 10240 KB, so the 20000 KB of 2 May reach it at once, although the covered
    // span begins on 10 May.
    EXPECT_EQ(KeyOf(forecast->runsOut), "2012.05.02");
}

TEST(PlanForecast, noFiguresWithoutAPlanOrWithoutADay) {
    const DatedTraffic some = Traffic({{"2012.03.01", 10}});
    // Zero or fewer megabytes mean that no plan is set, so the result is empty, not a plan that
    // has already run out.
    EXPECT_FALSE(ForecastPlan(some, PlanSettings{0, 1}));
    EXPECT_FALSE(ForecastPlan(some, PlanSettings{-5, 1}));
    EXPECT_FALSE(ForecastPlan(DatedTraffic{}, PlanSettings{100, 1}));

    // Kilobytes without a date give no last day, and without one no billing period can be chosen.
    DatedTraffic undatedOnly;
    undatedOnly.limitedKbWithoutDate = 50;
    EXPECT_FALSE(ForecastPlan(undatedOnly, PlanSettings{100, 1}));
}

TEST(PlanForecast, trafficWithoutADateIsInNoPeriod) {
    TrafficTotals totals;
    for (const auto& [key, kb] :
         std::vector<std::pair<const char*, std::int64_t>>{{"", 4000}, {"2012.13.45", 4000}, {"2012.03.02", 100}}) {
        VolumeEntry entry;
        entry = test::OnDay(key, entry);
        entry.kilobytes = kb;
        // With false the entry counts against the allowance, which is why the undated kilobytes
        // appear in limitedKbWithoutDate below.
        totals.Add(entry, false);
    }
    const auto forecast = ForecastPlan(totals, PlanSettings{1, 1});
    ASSERT_TRUE(forecast);
    EXPECT_EQ(forecast->usedKb, 100);
    // The first two entries add up to 4000 + 4000 = 8000 here and stay out of the used kilobytes.
    EXPECT_EQ(forecast->limitedKbWithoutDate, 8000);
    EXPECT_EQ(DayKeyOf(forecast->lastDay), "2012.03.02");
}

TEST(PlanForecast, forecastRoundsHalvesUpWithoutOverflow) {
    struct Case {
        std::int64_t used, days, elapsed, forecast;
    };
    // Halves go towards the larger number for negative values as well: 15.5 becomes 16, but -15.5
    // becomes -15 and -46.5 becomes -46. In the row with 28 and 29 days the product exceeds 64
    // bits while the result fits, so the multiplication needs more room than its operands. A
    // result that does not fit stops at the nearest limit.
    const Case cases[] = {
        {0, 31, 5, 0},        {1, 31, 2, 16},
        {3, 31, 2, 47},       {-1, 31, 2, -15},
        {-3, 31, 2, -46},     {10, 30, 3, 100},
        {kMax, 31, 31, kMax}, {kMax, 28, 29, 8905324725239093883},
        {kMax, 31, 1, kMax},  {INT64_MIN, 31, 1, INT64_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.used) + " x " + std::to_string(c.days) + " / " + std::to_string(c.elapsed));
        EXPECT_EQ(ForecastKb(c.used, c.days, c.elapsed), c.forecast);
    }
}

TEST(PlanForecast, runsOutWhereTheRunningSumOrTheAverageRateReachesTheLimit) {
    const CalendarDay start = Day("2012.03.01");
    // Reached: the first day at or over the limit, even if a later day brings the sum back down.
    EXPECT_EQ(KeyOf(RunsOutDay(start, {10, 100, 90, 120}, 100, 0)), "2012.03.02");
    // Not reached: ⌈100 × 4 / 60⌉ = 7 days at the rate so far.
    EXPECT_EQ(KeyOf(RunsOutDay(start, {10, 20, 30, 60}, 100, 465)), "2012.03.07");
    // A forecast equal to the allowance does not exceed it, so no day is given. In the case above,
    // 465 is the same sum carried on over 31 days: 60 × 31 / 4.
    EXPECT_EQ(KeyOf(RunsOutDay(start, {10, 20, 30, 60}, 100, 100)), "none");
    // Without a running sum there is no rate to extend, so even a forecast above the allowance
    // gives no day.
    EXPECT_EQ(KeyOf(RunsOutDay(start, {}, 100, 1000)), "none");
}

} // namespace
} // namespace korvid
