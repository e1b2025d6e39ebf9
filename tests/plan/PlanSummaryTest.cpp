// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/PlanSummary.h"

#include "support/CalendarDayOf.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

DatedTraffic Traffic(std::vector<std::pair<const char*, std::int64_t>> limitedDays) {
    DatedTraffic traffic;
    for (const auto& [key, kb] : limitedDays)
        traffic.days.push_back({test::Day(key), kb, 0});
    return traffic;
}

using Lines = std::vector<std::string>;

TEST(PlanSummary, saysWhenTheAllowanceRunsOutAtTheRateSoFar) {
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
    traffic.limitedKbWithoutDate = 512;
    const auto forecast = ForecastPlan(traffic, PlanSettings{31, 1});
    ASSERT_TRUE(forecast);
    const Lines lines = PlanSummaryLines(*forecast);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], "Прогноз на конец периода: 31.000 MB");
    EXPECT_EQ(lines[4], "Лимита хватит до конца периода (2012.03.31)");
    EXPECT_EQ(lines[5], "Не учтено (записи без даты): 0.500 MB");
}

TEST(PlanSummary, saysWhichDaysOfThePeriodWereNotSeen) {
    struct Case {
        const char* first;
        const char* last;
        const char* note; // nullptr: no note
    };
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
        ASSERT_EQ(lines.size(), c.note ? 6u : 5u);
        if (c.note) {
            EXPECT_EQ(lines[1], c.note);
        }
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
        EXPECT_EQ(PlanSummaryLines(*forecast).back(), c.line);
    }
}

TEST(PlanSummary, percentRoundsHalvesUpAndNeverOverflows) {
    struct Case {
        std::int64_t used, limit, percent;
    };
    const Case cases[] = {
        {0, 1024, 0}, {1, 200, 1},       {1, 201, 0},   {199, 200, 100}, {5, 1000, 1},
        {4, 1000, 0}, {2048, 1024, 200}, {-5, 1000, 0}, {-6, 1000, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.used) + " of " + std::to_string(c.limit));
        EXPECT_EQ(UsedPercent(c.used, c.limit), c.percent);
    }
    EXPECT_EQ(UsedPercent(INT64_MAX, 1), INT64_MAX);
    EXPECT_EQ(UsedPercent(INT64_MAX, INT64_MAX), 100);
    EXPECT_EQ(UsedPercent(5, 0), 0);
}

} // namespace
} // namespace korvid
