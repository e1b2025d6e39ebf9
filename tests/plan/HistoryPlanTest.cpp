// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/HistoryPlan.h"

#include "support/DayRows.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

using test::Day;
using test::TrafficOfRows;

// A report from 14 May to 16 May, and a history that also holds an earlier report of 1 to 13 May
// and a later one of 16 to 20 May.
struct MayHistory {
    // The third number of a row is traffic outside the allowance: 4096 is not added to the used
    // kilobytes, while both 1024 are.
    DatedTraffic report = TrafficOfRows({{"2012.05.14", 1024}, {"2012.05.16", 1024, 4096}});
    // The history repeats the report's own days, so a plan that added the two together would count
    // them twice.
    DatedTraffic history = TrafficOfRows({{"2012.04.30", 9999},
                                          {"2012.05.02", 2048},
                                          {"2012.05.14", 1024},
                                          {"2012.05.16", 1024, 4096},
                                          {"2012.05.19", 5000}});
    // Both ends of a span are included. The last two spans share 16 May, which is allowed and
    // decides whether the later report is counted.
    std::vector<CoveredSpan> spans = {{Day("2012.04.20"), Day("2012.05.13")},
                                      {Day("2012.05.14"), Day("2012.05.16")},
                                      {Day("2012.05.16"), Day("2012.05.20")}};
};

TEST(HistoryPlan, daysTheReportLacksAreFilledFromEarlierReports) {
    const MayHistory may;
    const std::optional<HistoryPlan> plan =
        ForecastPlanOverHistory(may.report, may.history, may.spans, PlanSettings{100, 1});
    ASSERT_TRUE(plan);
    const PlanForecast& forecast = plan->forecast;
    EXPECT_EQ(forecast.period, (BillingPeriod{Day("2012.05.01"), Day("2012.05.31")}));
    EXPECT_EQ(forecast.lastDay, Day("2012.05.16"));
    // The earlier report covers the period's start: no days unseen.
    EXPECT_EQ(forecast.coveredStart, Day("2012.05.01"));
    EXPECT_TRUE(forecast.StartIsCovered());
    // April's day lies in another period, 19 May after the report's last day.
    EXPECT_EQ(forecast.usedKb, 2048 + 1024 + 1024);
    // There is one value per day from 1 to 16 May, so the index is the day of the month less one.
    // The 2048 KB of 2 May first appear at index 1.
    ASSERT_EQ(forecast.runningUsedKb.size(), 16u);
    EXPECT_EQ(forecast.runningUsedKb[0], 0);
    EXPECT_EQ(forecast.runningUsedKb[1], 2048);
    // 4096 KB over 16 covered days of a 31-day period give 4096 × 31 / 16 = 7936 KB.
    EXPECT_EQ(forecast.forecastKb, ForecastKb(4096, 31, 16));
    // The April-May report and the report itself; the later one begins on its last day, so it counts too.
    EXPECT_EQ(plan->reports, 3);
}

TEST(HistoryPlan, withoutEarlierReportsItIsTheReportsOwnPlan) {
    const MayHistory may;
    const std::vector<CoveredSpan> ownSpan = {{Day("2012.05.14"), Day("2012.05.16")}};
    DatedTraffic report = may.report;
    // The whole forecasts are compared below, so the undated kilobytes must come through the
    // history path unchanged too.
    report.limitedKbWithoutDate = 77;
    // With billing day 15 the traffic of 14 May drops out, and the remaining 1024 KB exactly reach
    // the 1 MB allowance. With 31 the period starts on 30 April.
    for (const PlanSettings settings : {PlanSettings{100, 1}, PlanSettings{1, 15}, PlanSettings{5, 31}}) {
        SCOPED_TRACE(settings.billingDay);
        const std::optional<HistoryPlan> plan = ForecastPlanOverHistory(report, report, ownSpan, settings);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->forecast, ForecastPlan(report, settings));
        EXPECT_EQ(plan->reports, 1);
    }
}

TEST(HistoryPlan, aLastDayTheHistoryLacksStillEndsThePlan) {
    const DatedTraffic report = TrafficOfRows({{"2012.05.10", 1024}});
    const DatedTraffic history = TrafficOfRows({{"2012.05.02", 2048}});
    // The last day comes from the report, but the used kilobytes come from the history alone. The
    // running sum therefore has ten values up to 10 May, while the report's 1024 KB are not in the
    // 2048.
    const std::optional<HistoryPlan> plan =
        ForecastPlanOverHistory(report, history, {{Day("2012.05.01"), Day("2012.05.02")}}, PlanSettings{100, 1});
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->forecast.lastDay, Day("2012.05.10"));
    EXPECT_EQ(plan->forecast.runningUsedKb.size(), 10u);
    EXPECT_EQ(plan->forecast.usedKb, 2048);
}

TEST(HistoryPlan, noPlanWithoutAPlanOrWithoutDays) {
    const MayHistory may;
    EXPECT_FALSE(ForecastPlanOverHistory(may.report, may.history, may.spans, PlanSettings{0, 1}));
    // Without a day in the report there is no last day to plan up to, even though the history has
    // days.
    EXPECT_FALSE(ForecastPlanOverHistory(DatedTraffic{}, may.history, may.spans, PlanSettings{100, 1}));
}

TEST(HistoryPlan, countsOfReportsAgreeWithTheirNumber) {
    // The two texts need different cases of the Russian noun. The count alone takes отчёт, отчёта
    // or отчётов, while after "из" only отчёта and отчётов occur, so 2 gives "2 отчёта" but "из 2
    // отчётов".
    struct Case {
        std::int64_t count;
        const char* reports;
        const char* line;
    };
    // The last digit chooses the form unless the last two digits are 11 to 14: 21 goes with 1, but
    // 11 and 111 go with 5.
    const Case cases[] = {
        {1, "1 отчёт", "Учтены сеансы из 1 отчёта истории"},
        {2, "2 отчёта", "Учтены сеансы из 2 отчётов истории"},
        {4, "4 отчёта", "Учтены сеансы из 4 отчётов истории"},
        {5, "5 отчётов", "Учтены сеансы из 5 отчётов истории"},
        {11, "11 отчётов", "Учтены сеансы из 11 отчётов истории"},
        {12, "12 отчётов", "Учтены сеансы из 12 отчётов истории"},
        {21, "21 отчёт", "Учтены сеансы из 21 отчёта истории"},
        {22, "22 отчёта", "Учтены сеансы из 22 отчётов истории"},
        {111, "111 отчётов", "Учтены сеансы из 111 отчётов истории"},
        {0, "0 отчётов", "Учтены сеансы из 0 отчётов истории"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(ReportCountText(c.count), c.reports);
        EXPECT_EQ(HistoryPlanLine(c.count), c.line);
    }
}

} // namespace
} // namespace korvid
