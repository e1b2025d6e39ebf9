// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/PlanSummary.h"

#include "plan/HistoryPlan.h"
#include "support/CalendarDayOf.h"

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

namespace korvid {
namespace {

// Builds the traffic straight from rows, in the order given, so callers list their days in
// ascending order. Traffic without a date stays at its default until a test sets it.
DatedTraffic Traffic(std::vector<std::pair<const char*, std::int64_t>> limitedDays) {
    DatedTraffic traffic;
    for (const auto& [key, kb] : limitedDays)
        traffic.days.push_back({test::Day(key), kb, 0});
    return traffic;
}

using Lines = std::vector<std::string>;

TEST(PlanSummary, saysWhenTheAllowanceRunsOutAtTheRateSoFar) {
    // The 16th has no row but still counts, so 500 KB over three days is 166.7 KB a day: 5166.7 KB
    // (5.046 MB) over the 31 days, and 1024 KB is reached after 6.14 days, on the seventh day, the
    // 21st.
    const auto forecast = ForecastPlan(Traffic({{"2012.03.15", 200}, {"2012.03.17", 300}}), PlanSettings{1, 15});
    ASSERT_TRUE(forecast);
    EXPECT_EQ(PlanSummaryLines(*forecast), (Lines{
                                               "Расчётный период: 2012.03.15 - 2012.04.14 (день 3 из 31)",
                                               "Израсходовано: 0.488 MB из 1.000 MB (49%)",
                                               "Осталось: 0.512 MB",
                                               "Прогноз на конец периода: 5.046 MB",
                                               "Лимит закончится: 2012.03.21 (при нынешнем расходе)",
                                           }));
}

TEST(PlanSummary, saysTheDayTheAllowanceWasUsedUp) {
    const auto forecast =
        ForecastPlan(Traffic({{"2012.03.01", 600}, {"2012.03.02", 424}, {"2012.03.03", 64}}), PlanSettings{1, 1});
    ASSERT_TRUE(forecast);
    const Lines lines = PlanSummaryLines(*forecast);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "Израсходовано: 1.063 MB из 1.000 MB (106%)"); // 1088 KB, an exact half rounded up
    EXPECT_EQ(lines[2], "Осталось: 0.000 MB");
    EXPECT_EQ(lines[4], "Лимит исчерпан: 2012.03.02");
}

TEST(PlanSummary, saysTheAllowanceLastsAndWhatItLeftOut) {
    DatedTraffic traffic = Traffic({{"2012.03.01", 1024}});
    // Traffic without a date can't be placed in a period, so it stays out of the use and the
    // forecast and is told in a line of its own at the end.
    traffic.limitedKbWithoutDate = 512;
    // 1024 KB on one day forecasts 31 × 1024 KB, exactly the allowance of 31 MB. Reaching it just
    // at the period's end still counts as lasting.
    const auto forecast = ForecastPlan(traffic, PlanSettings{31, 1});
    ASSERT_TRUE(forecast);
    const Lines lines = PlanSummaryLines(*forecast);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], "Прогноз на конец периода: 31.000 MB");
    EXPECT_EQ(lines[4], "Лимита хватит до конца периода (2012.03.31)");
    EXPECT_EQ(lines[5], "Не учтено (записи без даты): 0.500 MB");
}

// The days not seen are those from the period's start up to the first day with data. Days without
// data make the use a lower bound, which is what the note tells the reader.
TEST(PlanSummary, saysWhichDaysOfThePeriodWereNotSeen) {
    struct Case {
        const char* first;
        const char* last;
        const char* note; // nullptr: no note
    };
    // A single day is written as one date and several as a range. Data from 30 April, before the
    // period, shows that 1 May was covered, so no note is due.
    const Case cases[] = {
        {"2012.05.14", "2012.05.16",
         "Данных за 01.05 - 13.05 нет: израсходовано не меньше, прогноз по среднему за 14.05 - 16.05"},
        {"2012.05.02", "2012.05.02", "Данных за 01.05 нет: израсходовано не меньше, прогноз по среднему за 02.05"},
        {"2012.05.01", "2012.05.16", nullptr},
        {"2012.04.30", "2012.05.16", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        const auto forecast = ForecastPlan(Traffic({{c.first, 100}, {c.last, 100}}), PlanSettings{10, 1});
        ASSERT_TRUE(forecast);
        const Lines lines = PlanSummaryLines(*forecast);
        // With days not seen, also the line on what they add at the average.
        ASSERT_EQ(lines.size(), c.note ? 7u : 5u);
        if (c.note) {
            // The note stands directly after the period line, ahead of the use it qualifies.
            EXPECT_EQ(lines[1], c.note);
        }
        // The day number is taken from the forecast itself, so this checks how the line shows it,
        // not how it is counted.
        EXPECT_EQ(lines[0].substr(lines[0].find('(')), "(день " + std::to_string(forecast->elapsedDays) + " из 31)");
    }
}

TEST(PlanSummary, aRunsOutDayBeforeTheLastDayIsToldAsLikelyGoneAlready) {
    // 2048 KB a day on 14 to 16 May, May from the 1st: the days before were not seen. At that rate
    // an allowance of L MB lasts ⌈L × 1024 × 3 / 6144⌉ days from 1 May.
    struct Case {
        std::int64_t limitMb;
        const char* line;
    };
    // By that formula 10 MB lasts 5 days, 7 MB 3.5 and so 4, 32 MB 16 and 40 MB 20. With 6 MB the
    // 6144 KB seen are the whole allowance, so it is known to be used up on the 16th, with no
    // guess about unseen days. 200 MB would last 100 days, beyond the period.
    const Case cases[] = {
        {10, "Лимит, вероятно, уже исчерпан (при таком среднем расходе — около 2012.05.05; "
             "расход за дни без данных неизвестен)"},
        {7, "Лимит, вероятно, уже исчерпан (при таком среднем расходе — около 2012.05.04; "
            "расход за дни без данных неизвестен)"},
        // The last day seen itself, and later days, are still to come.
        {32, "Лимит закончится: 2012.05.16 (при нынешнем расходе)"},
        {40, "Лимит закончится: 2012.05.20 (при нынешнем расходе)"},
        {6, "Лимит исчерпан: 2012.05.16"},
        {200, "Лимита хватит до конца периода (2012.05.31)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limitMb);
        const auto forecast = ForecastPlan(Traffic({{"2012.05.14", 2048}, {"2012.05.15", 2048}, {"2012.05.16", 2048}}),
                                           PlanSettings{c.limitMb, 1});
        ASSERT_TRUE(forecast);
        // The line on the allowance is the last one as long as there is no traffic without a date,
        // which would add a line after it.
        EXPECT_EQ(PlanSummaryLines(*forecast).back(), c.line);
    }
}

// The report of 19 August to 1 September with 2141066 KB, in the billing period from 15 August:
// with an allowance of 3072 MB, 981.115 MB are left, yet it runs out on 4 September, because the
// four days before the report count at its average of 149.349 MB a day.
TEST(PlanSummary, explainsItsRunsOutDayWheneverDaysOfThePeriodWereNotSeen) {
    struct Case {
        const char* name;
        std::int64_t limitMb;
        // The rows must be in ascending order, because the first and the last of them become the
        // covered span.
        std::vector<std::pair<const char*, std::int64_t>> earlier; // a report the history holds, or none
        const char* unseen;                                        // the line before the runs-out line; nullptr: none
        const char* runsOut;
    };
    // Days count as unseen just before the first covered day; later gaps count as days without
    // use. With history from 17 August, the 18th is such a gap: 2241066 KB over 16 days is 136.784
    // MB a day, and two unseen days add 273.567 MB. With history from the 14th, the rows of that
    // day fall outside the period, 18 days are averaged and nothing is unseen.
    const Case cases[] = {
        {"one report",
         3072,
         {},
         "Дни без данных (15.08 - 18.08) посчитаны по среднему расходу 149.349 MB в день: около 597.396 MB "
         "сверх израсходованного",
         "Лимит закончится: 2026.09.04 (при нынешнем расходе)"},
        {"history from 17 August",
         3072,
         {{"2026.08.17", 100000}},
         "Дни без данных (15.08 - 16.08) посчитаны по среднему расходу 136.784 MB в день: около 273.567 MB "
         "сверх израсходованного",
         "Лимит закончится: 2026.09.06 (при нынешнем расходе)"},
        {"history over the period's start",
         3072,
         {{"2026.08.14", 100000}, {"2026.08.16", 100000}},
         nullptr,
         "Лимит закончится: 2026.09.09 (при нынешнем расходе)"},
        {"it lasts",
         9000,
         {},
         "Дни без данных (15.08 - 18.08) посчитаны по среднему расходу 149.349 MB в день: около 597.396 MB "
         "сверх израсходованного",
         "Лимита хватит до конца периода (2026.09.14)"},
        {"likely gone already",
         2200,
         {},
         "Дни без данных (15.08 - 18.08) посчитаны по среднему расходу 149.349 MB в день: около 597.396 MB "
         "сверх израсходованного",
         "Лимит, вероятно, уже исчерпан (при таком среднем расходе — около 2026.08.29; расход за дни без данных "
         "неизвестен)"},
        // The day it ran out was seen: the days before could only have brought it earlier.
        {"used up", 2000, {}, nullptr, "Лимит исчерпан: 2026.09.01"},
    };
    // Rows on the first and last day are enough to mark the report's 14 days; 2141066 KB over them
    // gives the average of 149.349 MB a day.
    const DatedTraffic report = Traffic({{"2026.08.19", 1000000}, {"2026.09.01", 1141066}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanSettings plan{c.limitMb, 15};
        std::optional<PlanForecast> forecast;
        if (c.earlier.empty()) {
            forecast = ForecastPlan(report, plan);
        } else {
            // The history's traffic holds the report's own days as well as the earlier ones, while
            // the spans name just the earlier report.
            std::vector<std::pair<const char*, std::int64_t>> days = c.earlier;
            days.insert(days.end(), {{"2026.08.19", 1000000}, {"2026.09.01", 1141066}});
            const std::vector<CoveredSpan> spans = {
                {test::Day(c.earlier.front().first), test::Day(c.earlier.back().first)}};
            const std::optional<HistoryPlan> history = ForecastPlanOverHistory(report, Traffic(days), spans, plan);
            ASSERT_TRUE(history);
            forecast = history->forecast;
        }
        ASSERT_TRUE(forecast);
        const Lines lines = PlanSummaryLines(*forecast);
        // The full summary goes into the trace, so a failing search below shows what was printed
        // instead.
        std::string shown;
        for (const std::string& line : lines)
            shown += line + "\n";
        SCOPED_TRACE(shown);
        const auto runsOut = std::find(lines.begin(), lines.end(), c.runsOut);
        // Both iterators must be valid before they are compared as neighbours, so the searches are
        // asserted, not just expected.
        ASSERT_NE(runsOut, lines.end());
        // The search goes by the opening words, so in the cases that expect no such line it finds
        // one with any figures.
        const auto unseen = std::find_if(lines.begin(), lines.end(),
                                         [](const std::string& line) { return line.starts_with("Дни без данных"); });
        if (c.unseen) {
            ASSERT_NE(unseen, lines.end());
            EXPECT_EQ(*unseen, c.unseen);
            // The explanation has to come directly before the runs-out line, because it accounts
            // for a day that the amount left would not suggest.
            EXPECT_EQ(unseen + 1, runsOut);
        } else {
            EXPECT_EQ(unseen, lines.end());
        }
    }
    // The amount left is the allowance minus what was seen, 3072 - 2090.885 MB; the estimate for
    // unseen days must not be taken off it.
    const Lines lines = PlanSummaryLines(ForecastPlan(report, PlanSettings{3072, 15}).value());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Осталось: 981.115 MB"), lines.end());
}

TEST(PlanSummary, nothingUsedLeavesTheUnseenDaysUnexplained) {
    // 15 to 18 August are unseen, but the total of -5 KB gives no positive average, so there is
    // nothing to add for those days and no rate at which the allowance could run out.
    const auto forecast = ForecastPlan(Traffic({{"2026.08.19", 0}, {"2026.09.01", -5}}), PlanSettings{3072, 15});
    ASSERT_TRUE(forecast);
    EXPECT_FALSE(UnseenDaysAtAverage(*forecast));
    EXPECT_EQ(PlanSummaryLines(*forecast).back(), "Лимита хватит до конца периода (2026.09.14)");
}

TEST(PlanSummary, percentRoundsHalvesUpAndNeverOverflows) {
    struct Case {
        std::int64_t used, limit, percent;
    };
    // Halves go towards plus infinity, not away from zero: 1 of 200 (0.5 %) gives 1, but -5 of
    // 1000 (-0.5 %) gives 0, and -6 of 1000 (-0.6 %) gives -1.
    const Case cases[] = {
        {0, 1024, 0}, {1, 200, 1},       {1, 201, 0},   {199, 200, 100}, {5, 1000, 1},
        {4, 1000, 0}, {2048, 1024, 200}, {-5, 1000, 0}, {-6, 1000, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.used) + " of " + std::to_string(c.limit));
        EXPECT_EQ(UsedPercent(c.used, c.limit), c.percent);
    }
    // A share too large for 64 bits stops at INT64_MAX instead of wrapping round.
    EXPECT_EQ(UsedPercent(INT64_MAX, 1), INT64_MAX);
    // The result is small here, but the use times 100 would not fit, so the steps in between must
    // not overflow either.
    EXPECT_EQ(UsedPercent(INT64_MAX, INT64_MAX), 100);
    // An allowance of zero gives 0 instead of a division by zero.
    EXPECT_EQ(UsedPercent(5, 0), 0);
}

} // namespace
} // namespace korvid
