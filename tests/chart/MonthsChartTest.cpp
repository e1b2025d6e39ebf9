// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/MonthsChart.h"

#include "chart/ChartTable.h"
#include "support/DayRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvid {
namespace {

using test::TrafficOfRows;

// Checks the chart with one bar for each billing period, from dated rows and plan settings to
// bars, labels, hover texts and the allowance line. Periods follow the billing day, periods
// without traffic keep their place, and long histories are cut to the latest ones. MonthsChartOf
// returns no chart when there are too few periods, so the tests assert that there is one before
// they read it.
TEST(MonthsChart, oneStackedBarPerBillingPeriodEmptyOnesIncluded) {
    // Amounts are KB with limit, then without; a row that gives one amount has nothing without
    // limit.
    const DatedTraffic history =
        TrafficOfRows({{"2012.01.10", 1024, 512}, {"2012.01.20", 1024}, {"2012.03.15", 0, 2048}});
    // An allowance of 0 means no plan, so the allowance line checked below stays empty.
    const std::optional<MonthsChartModel> chart = MonthsChartOf(history, PlanSettings{0, 1});
    ASSERT_TRUE(chart);
    const StackedBarChartModel& bars = chart->bars;
    EXPECT_EQ(bars.title, "По месяцам: 2012.01.01 - 2012.03.31");
    // January adds up two days, 1024 + 1024 KB = 2 MB. February had no traffic but keeps a zero
    // bar, so that the bars stay evenly spaced in time.
    EXPECT_EQ(bars.limited, (std::vector<double>{2.0, 0.0, 0.0}));
    EXPECT_EQ(bars.unlimited, (std::vector<double>{0.5, 0.0, 2.0}));
    EXPECT_EQ(bars.places.labels, (std::vector<std::string>{"01.2012", "02.2012", "03.2012"}));
    EXPECT_EQ(bars.hoverTexts[0],
              "2012.01.01 - 2012.01.31: с лимитом 2.000 MB, без лимита 0.500 MB (дней с данными: 2 из 31)");
    EXPECT_EQ(bars.hoverTexts[1],
              "2012.02.01 - 2012.02.29: с лимитом 0.000 MB, без лимита 0.000 MB (дней с данными: 0 из 29)");
    // The two parts are stacked, so the scale must hold their sum, 2.0 + 0.5, and not just the
    // larger part.
    EXPECT_EQ(bars.scale, RoundValueScale(2.5));
    EXPECT_TRUE(chart->allowance.empty());
    EXPECT_FALSE(bars.legendVisible); // the day chart beside it names the colours
    EXPECT_EQ(bars.name, "По месяцам 2012.01.01 - 2012.03.31");

    // Its numbers also as a table, after the days' one, as the charts are drawn.
    ChartModel model;
    // Only the months are set here, and their table takes index 1, right after the one by day.
    model.months = chart;
    const std::vector<ChartTable> tables = ChartTablesOf(model);
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[1].name, "По месяцам 2012.01.01 - 2012.03.31");
    EXPECT_EQ(tables[1].headers[0], "Период");
    EXPECT_EQ(tables[1].rows[0], (std::vector<std::string>{"2012.01.01 - 2012.01.31", "2.000", "0.500"}));
}

TEST(MonthsChart, periodsFollowTheBillingDayAndTheAllowanceIsALevelLine) {
    // 14 and 15 January lie on either side of billing day 15, so they fall into different periods.
    // The first period then starts on 15 December, before the first record.
    const DatedTraffic history = TrafficOfRows({{"2012.01.14", 1024}, {"2012.01.15", 3072}, {"2012.02.20", 1024}});
    const std::optional<MonthsChartModel> chart = MonthsChartOf(history, PlanSettings{10, 15});
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->bars.title, "По месяцам: 2011.12.15 - 2012.03.14");
    EXPECT_EQ(chart->bars.limited, (std::vector<double>{1.0, 3.0, 1.0}));
    // Each period half in one month and half in the next, so its bar is labelled with its days.
    EXPECT_EQ(chart->bars.places.labels, (std::vector<std::string>{"15.12–14.01", "15.01–14.02", "15.02–14.03"}));
    // Bars stand at 0, 1 and 2 and their places reach half a unit to each side, so the line runs
    // from -0.5 to 2.5 to cross all of them.
    EXPECT_EQ(chart->allowance, (std::vector<PlotPoint>{{-0.5, 10.0}, {2.5, 10.0}}));
    // The allowance stands inside the scale even above every bar.
    EXPECT_EQ(chart->bars.scale, RoundValueScale(10.0));
}

TEST(MonthsChart, showsTheLastTwentyFourPeriodsAndSaysHowManyAreLeftOut) {
    // January 2010 to June 2012 makes 12 + 12 + 6 = 30 periods. The first 6 are dropped, so the
    // chart starts with July 2010.
    const DatedTraffic history = TrafficOfRows({{"2010.01.05", 1024}, {"2012.06.30", 2048}});
    const std::optional<MonthsChartModel> chart = MonthsChartOf(history, PlanSettings{});
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->bars.limited.size(), kMonthsChartPeriods);
    EXPECT_EQ(chart->bars.places.labels.front(), "07.2010");
    EXPECT_EQ(chart->bars.limited.back(), 2.0);
    EXPECT_EQ(chart->bars.title, "По месяцам: последние 24 из 30");
}

TEST(MonthsChart, noChartWithoutDaysOrWithFewerPeriodsThanAsked) {
    EXPECT_FALSE(MonthsChartOf(DatedTraffic{}, PlanSettings{100, 1}));
    // Both days lie in one billing period, so they count as one however far apart they are. The
    // last argument is the fewest periods that still give a chart.
    const DatedTraffic oneMonth = TrafficOfRows({{"2012.03.01", 1}, {"2012.03.31", 1}});
    EXPECT_TRUE(MonthsChartOf(oneMonth, PlanSettings{}, 1));
    EXPECT_FALSE(MonthsChartOf(oneMonth, PlanSettings{}, 2));
    // 31 March and 1 April would be neighbours, and so are these: what counts is the periods
    // touched, not the days between.
    const DatedTraffic twoMonths = TrafficOfRows({{"2012.03.01", 1}, {"2012.04.01", 1}});
    EXPECT_TRUE(MonthsChartOf(twoMonths, PlanSettings{}, 2));
}

} // namespace
} // namespace korvid
