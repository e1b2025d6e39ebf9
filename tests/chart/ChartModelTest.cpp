#include "ChartModel.h"

#include "PlanForecast.h"
#include "PlanSummary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvid {
namespace {

struct Entry {
    const char* dayKey;
    int hour; // -1: no time cell before it
    std::int64_t kb;
    bool inside = false;
};

TrafficTotals Totals(const std::vector<Entry>& entries) {
    TrafficTotals totals;
    for (const Entry& e : entries) {
        VolumeEntry entry;
        entry.dayKey = e.dayKey;
        entry.kilobytes = e.kb;
        entry.hasTime = e.hour >= 0;
        entry.minuteOfDay = e.hour >= 0 ? static_cast<std::uint32_t>(e.hour * 60 + 15) : 0;
        totals.Add(entry, e.inside);
    }
    return totals;
}

// 1024 KB on 1 March at 08:15 inside a period, 64 KB on 4 March at 22:15 outside.
TrafficTotals TwoDays() {
    return Totals({{"2012.03.01", 8, 1024, true}, {"2012.03.04", 22, 64}});
}

std::vector<double> Zeros(std::size_t count) {
    return std::vector<double>(count, 0.0);
}

TEST(ChartModel, dayBarsCoverTheWholeSpanWithGapsAsZero) {
    const ChartModel model = ChartModelOf(TwoDays(), PlanSettings{});

    const StackedBarChartModel& days = model.days;
    EXPECT_EQ(days.title, "По дням: 2012.03.01 - 2012.03.04");
    EXPECT_TRUE(days.legendVisible);
    EXPECT_EQ(days.limitedMb, (std::vector<double>{0.0, 0.0, 0.0, 0.0625}));
    EXPECT_EQ(days.unlimitedMb, (std::vector<double>{1.0, 0.0, 0.0, 0.0}));
    EXPECT_EQ(days.places.labels, (std::vector<std::string>{"01.03", "02.03", "03.03", "04.03"}));
    EXPECT_EQ(days.places.steps, LabelSteps::Days);
    EXPECT_FALSE(days.places.gridLines);
    EXPECT_EQ(days.hoverTexts.size(), 4u);
    EXPECT_EQ(days.hoverTexts[0], "2012.03.01: с лимитом 0.000 MB, без лимита 1.000 MB");
    EXPECT_EQ(days.hoverTexts[1], "2012.03.02: с лимитом 0.000 MB, без лимита 0.000 MB");
    EXPECT_EQ(days.scale, RoundValueScale(1.0));
}

TEST(ChartModel, hourBarsHoldEachHoursSumsAndLeaveOutTrafficWithoutAnHour) {
    const TrafficTotals totals =
        Totals({{"2012.03.02", -1, 512}, {"2012.03.03", 10, 128}, {"2012.03.03", 10, 64, true}});

    const ChartModel model = ChartModelOf(totals, PlanSettings{});

    const StackedBarChartModel& hours = model.hours;
    EXPECT_EQ(hours.title, "По часам суток");
    EXPECT_FALSE(hours.legendVisible);
    std::vector<double> limited = Zeros(24);
    limited[10] = 0.125;
    std::vector<double> unlimited = Zeros(24);
    unlimited[10] = 0.0625;
    EXPECT_EQ(hours.limitedMb, limited);
    EXPECT_EQ(hours.unlimitedMb, unlimited);
    EXPECT_EQ(hours.places.steps, LabelSteps::Hours);
    ASSERT_EQ(hours.places.labels.size(), 24u);
    EXPECT_EQ(hours.places.labels.front(), "00");
    EXPECT_EQ(hours.places.labels.back(), "23");
    EXPECT_EQ(hours.hoverTexts[10], "10:00–10:59: с лимитом 0.125 MB, без лимита 0.063 MB");
    // The stack, not either side, sets the scale.
    EXPECT_EQ(hours.scale, RoundValueScale(0.1875));
    EXPECT_EQ(model.withoutHourLine, "Не показано по часам (записи без времени или со временем вне 00:00–23:59): "
                                     "с лимитом 0.500 MB, без лимита 0.000 MB");
}

TEST(ChartModel, theHighestStackSetsTheScale) {
    // 306.6 MB on one day split over both sides, 0.3 MB on another.
    const TrafficTotals totals =
        Totals({{"2012.03.01", 8, 200000}, {"2012.03.01", 9, 113958, true}, {"2012.03.02", 9, 300}});

    const ChartModel model = ChartModelOf(totals, PlanSettings{});

    EXPECT_EQ(model.days.scale, (ValueScale{400.0, 5}));
    EXPECT_EQ(model.hours.scale, RoundValueScale(200000 / 1024.0));
}

TEST(ChartModel, aReportWithoutDaysGivesEmptyDayBarsAndTheSumsStill) {
    const ChartModel model = ChartModelOf(TrafficTotals{}, PlanSettings{1024, 1});

    EXPECT_EQ(model.days.title, "По дням: в отчёте нет дней");
    EXPECT_TRUE(model.days.limitedMb.empty());
    EXPECT_TRUE(model.days.places.labels.empty());
    EXPECT_TRUE(model.days.hoverTexts.empty());
    EXPECT_EQ(model.days.scale, RoundValueScale(0.0));
    EXPECT_EQ(model.hours.limitedMb, Zeros(24));
    EXPECT_FALSE(model.plan); // no day to hold a billing period
    EXPECT_EQ(model.withoutHourLine, "");
    EXPECT_EQ(model.sumsLine, "Трафик с лимитом = 0 KB = 0.000 MB = 0.0000 GB;   "
                              "Трафик без лимита = 0 KB = 0.000 MB = 0.0000 GB;   "
                              "Сумма = 0 KB = 0.000 MB = 0.0000 GB");
}

TEST(ChartModel, negativeAmountsOfAHostileReportGiveTheScaleOfOne) {
    const ChartModel model = ChartModelOf(Totals({{"2012.03.01", 8, -4096}}), PlanSettings{});

    EXPECT_EQ(model.days.limitedMb, std::vector<double>{-4.0});
    EXPECT_EQ(model.days.scale, RoundValueScale(0.0));
}

TEST(ChartModel, labelsCarryTheYearWhenTheSpanCrossesAYearEnd) {
    const struct {
        std::vector<Entry> entries;
        std::vector<std::string> labels;
    } cases[] = {
        {{{"2011.12.31", 8, 1}, {"2012.01.01", 8, 1}}, {"31.12.11", "01.01.12"}},
        {{{"9999.12.30", 8, 1}, {"10000.01.01", 8, 1}}, {"30.12.99", "31.12.99", "01.01.00"}},
        {{{"10000.03.01", 8, 1}, {"10000.03.02", 8, 1}}, {"01.03", "02.03"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChartModelOf(Totals(c.entries), PlanSettings{}).days.places.labels, c.labels);
}

TEST(ChartModel, aBillingPeriodAcrossTheYear10000IsLabelledFromItsDates) {
    const ChartModel model = ChartModelOf(Totals({{"9999.12.20", 8, 1}, {"10000.01.03", 8, 1}}), PlanSettings{1, 15});

    ASSERT_TRUE(model.plan);
    EXPECT_EQ(model.plan->title, "Расчётный период: 9999.12.15 - 10000.01.14");
    EXPECT_EQ(model.plan->places.labels.front(), "15.12.99");
    EXPECT_EQ(model.plan->places.labels[17], "01.01.00");
    EXPECT_EQ(model.plan->places.labels.back(), "14.01.00");
}

TEST(ChartModel, noPlanChartWithoutAPlan) {
    EXPECT_FALSE(ChartModelOf(TwoDays(), PlanSettings{0, 3}).plan);
}

TEST(ChartModel, planChartDrawsTheBillingPeriodWithTheFiguresOfThePlan) {
    const TrafficTotals totals =
        Totals({{"2012.03.01", 8, 1024}, {"2012.03.04", 22, 64}, {"2012.03.05", 1, 4096, true}});
    const PlanSettings plan{1, 3};

    const ChartModel model = ChartModelOf(totals, plan);

    ASSERT_TRUE(model.plan);
    const PlanChartModel& chart = *model.plan;
    const std::optional<PlanForecast> forecast = ForecastPlan(totals, plan);
    ASSERT_TRUE(forecast);
    EXPECT_EQ(chart.title, "Расчётный период: 2012.03.03 - 2012.04.02");
    ASSERT_EQ(chart.places.labels.size(), 31u);
    EXPECT_EQ(chart.places.labels.front(), "03.03");
    EXPECT_EQ(chart.places.labels.back(), "02.04");
    EXPECT_TRUE(chart.places.gridLines);
    // Day 2 (4 March) brings the 64 KB with limit; 5 March only traffic without limit.
    EXPECT_EQ(chart.runningUsed, (std::vector<PlotPoint>{{0, 0.0}, {1, 0.0625}, {2, 0.0625}}));
    EXPECT_EQ(chart.allowance, (std::vector<PlotPoint>{{0, 1.0}, {30, 1.0}}));
    EXPECT_EQ(chart.forecast, (std::vector<PlotPoint>{{2, 0.0625}, {30, MegabytesOf(forecast->forecastKb)}}));
    EXPECT_EQ(chart.scale, RoundValueScale(1.0));
    EXPECT_EQ(chart.summaryLines, PlanSummaryLines(*forecast));
}

TEST(ChartModel, aForecastAboveTheAllowanceSetsThePlanScale) {
    const TrafficTotals totals = Totals({{"2012.03.01", 8, 300000}, {"2012.03.04", 8, 300000}});

    const ChartModel model = ChartModelOf(totals, PlanSettings{1024, 1});

    ASSERT_TRUE(model.plan);
    const std::optional<PlanForecast> forecast = ForecastPlan(totals, PlanSettings{1024, 1});
    EXPECT_GT(forecast->forecastKb, forecast->limitKb);
    EXPECT_EQ(model.plan->scale, RoundValueScale(MegabytesOf(forecast->forecastKb)));
}

TEST(ChartModel, megabytesAreKilobytesOver1024) {
    EXPECT_EQ(MegabytesOf(0), 0.0);
    EXPECT_EQ(MegabytesOf(64), 0.0625);
    EXPECT_EQ(MegabytesOf(-1024), -1.0);
    EXPECT_EQ(MegabytesOf(INT64_MAX), 9007199254740992.0);
}

} // namespace
} // namespace korvid
