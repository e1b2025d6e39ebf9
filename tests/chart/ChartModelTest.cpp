// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ChartModel.h"

#include "chart/ChartTexts.h"
#include "plan/PlanForecast.h"
#include "plan/PlanSummary.h"

#include "support/DayKeyText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvid {
namespace {

// Builds small traffic totals by hand, turns them into a chart model and compares titles, bars,
// labels, hover texts and scales with figures worked out beforehand. Most tests take the same
// path: a list of Entry rows goes through Totals() into TrafficTotals, which ChartModelOf joins
// with a PlanSettings of monthly megabytes and the day the billing period starts on. A row marked
// inside counts as traffic without limit, any other as limited. Amounts go in as kilobytes and are
// mostly checked as megabytes or gigabytes. The tests share no state, so their order does not
// matter.
struct Entry {
    const char* dayKey;
    int hour; // -1: no time cell before it
    std::int64_t kb;
    bool inside = false;
};

// Adds the rows one by one, so two rows with the same day or hour end up in one sum. A negative
// hour makes an entry without a time: it still counts for its day but for no hour bar.
TrafficTotals Totals(const std::vector<Entry>& entries) {
    TrafficTotals totals;
    for (const Entry& e : entries) {
        VolumeEntry entry;
        entry = test::OnDay(e.dayKey, entry);
        entry.kilobytes = e.kb;
        entry.hasTime = e.hour >= 0;
        // A quarter past the hour, so the model has to find the hour from the minute: hour 8
        // becomes minute 495, which lies in 08:00–08:59.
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
    EXPECT_EQ(days.name, "По дням 2012.03.01 - 2012.03.04");
    EXPECT_EQ(days.firstDay, test::KeyOfText("2012.03.01").Calendar());
    EXPECT_TRUE(days.legendVisible);
    // The 64 KB outside a period are 64 / 1024 = 0.0625 MB on the fourth day. The 1024 KB inside
    // one are 1.0 MB on the first day of the other side. The two days between have no entries and
    // still get a bar of zero on both sides, so the indexes match the labels.
    EXPECT_EQ(days.limited, (std::vector<double>{0.0, 0.0, 0.0, 0.0625}));
    EXPECT_EQ(days.unlimited, (std::vector<double>{1.0, 0.0, 0.0, 0.0}));
    EXPECT_EQ(days.places.labels, (std::vector<std::string>{"01.03", "02.03", "03.03", "04.03"}));
    EXPECT_EQ(days.places.steps, LabelSteps::Days);
    EXPECT_FALSE(days.places.gridLines);
    EXPECT_EQ(days.hoverTexts.size(), 4u);
    EXPECT_EQ(days.hoverTexts[0], "2012.03.01: с лимитом 0.000 MB, без лимита 1.000 MB");
    EXPECT_EQ(days.hoverTexts[1], "2012.03.02: с лимитом 0.000 MB, без лимита 0.000 MB");
    EXPECT_EQ(days.scale, RoundValueScale(1.0));
}

TEST(ChartModel, hourBarsHoldEachHoursSumsAndLeaveOutTrafficWithoutAnHour) {
    // The 512 KB have a day but no hour. They must miss all 24 bars and come back as 0.500 MB in
    // withoutHourLine, so that nothing is dropped silently.
    const TrafficTotals totals =
        Totals({{"2012.03.02", -1, 512}, {"2012.03.03", 10, 128}, {"2012.03.03", 10, 64, true}});

    const ChartModel model = ChartModelOf(totals, PlanSettings{});

    const StackedBarChartModel& hours = model.hours;
    EXPECT_EQ(hours.title, "По часам суток");
    EXPECT_EQ(hours.name, "По часам суток");
    EXPECT_FALSE(hours.legendVisible);
    std::vector<double> limited = Zeros(24);
    limited[10] = 0.125;
    std::vector<double> unlimited = Zeros(24);
    unlimited[10] = 0.0625;
    EXPECT_EQ(hours.limited, limited);
    EXPECT_EQ(hours.unlimited, unlimited);
    EXPECT_EQ(hours.places.steps, LabelSteps::Hours);
    ASSERT_EQ(hours.places.labels.size(), 24u);
    EXPECT_EQ(hours.places.labels.front(), "00");
    EXPECT_EQ(hours.places.labels.back(), "23");
    // 0.0625 lies exactly between 0.062 and 0.063, and the text takes the upper one. A formatter
    // that rounds ties to even would print 0.062 and fail here.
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

    // Both sides of 1 March stack to 200000 + 113958 = 313958 KB, about 306.6 MB, which needs a
    // top of 400. The larger side alone is only about 195 MB.
    EXPECT_EQ(model.days.scale, (ValueScale{400.0, 5, ValueUnit::Megabytes, 0}));
    // By hour the same traffic is spread out: hour 8 holds 200000 KB and hour 9 holds 113958 + 300
    // = 114258 KB, so hour 8 sets this scale and the two charts differ.
    EXPECT_EQ(model.hours.scale, RoundValueScale(200000 / 1024.0));
}

TEST(ChartModel, aReportWithoutDaysGivesEmptyDayBarsAndTheSumsStill) {
    // The plan has a limit here, so the plan chart is absent only for want of days, and planNote
    // says so. With no limit set the note stays empty instead.
    const ChartModel model = ChartModelOf(TrafficTotals{}, PlanSettings{1024, 1});

    EXPECT_EQ(model.days.title, "По дням: в отчёте нет дней");
    EXPECT_TRUE(model.days.limited.empty());
    EXPECT_TRUE(model.days.places.labels.empty());
    EXPECT_TRUE(model.days.hoverTexts.empty());
    EXPECT_EQ(model.days.scale, RoundValueScale(0.0));
    EXPECT_EQ(model.hours.limited, Zeros(24));
    EXPECT_FALSE(model.plan); // no day to hold a billing period
    EXPECT_EQ(model.planNote, "Нет данных для плана");
    EXPECT_EQ(model.withoutHourLine, "");
    EXPECT_EQ(model.sumsLine, SumsText(TrafficTotals{}));
}

TEST(ChartModel, negativeAmountsOfAHostileReportGiveTheScaleOfOne) {
    const ChartModel model = ChartModelOf(Totals({{"2012.03.01", 8, -4096}}), PlanSettings{});

    // The bar keeps its sign, -4096 / 1024 = -4.0, while the scale is the one an empty chart gets,
    // so a negative sum never reaches the axis as its top.
    EXPECT_EQ(model.days.limited, std::vector<double>{-4.0});
    EXPECT_EQ(model.days.scale, RoundValueScale(0.0));
}

TEST(ChartModel, labelsCarryTheYearWhenTheSpanCrossesAYearEnd) {
    // The year shows as two digits, and only when the first and last day differ in year: 10000
    // gives "00" beside "99", while two days both in the year 10000 get no year. The second case
    // also labels 31 December, a day without entries.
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
    // December 15 to 31 fills places 0 to 16, so place 17 is the first day of the new year.
    EXPECT_EQ(model.plan->places.labels[17], "01.01.00");
    EXPECT_EQ(model.plan->places.labels.back(), "14.01.00");
}

TEST(ChartModel, noPlanChartWithoutAPlan) {
    // A limit of zero means no plan, whatever the start day says, and the totals do have days, so
    // the empty note is not the one for missing data.
    const ChartModel model = ChartModelOf(TwoDays(), PlanSettings{0, 3});
    EXPECT_FALSE(model.plan);
    EXPECT_EQ(model.planNote, "");
}

TEST(ChartModel, theRunningSumStartsOnTheFirstDaySeen) {
    // A report from 14 May; the period from 1 May.
    const TrafficTotals totals = Totals({{"2012.05.14", 8, 1024}, {"2012.05.16", 8, 2048}});

    const ChartModel model = ChartModelOf(totals, PlanSettings{100, 1});

    ASSERT_TRUE(model.plan);
    // Places count from zero at the period's start, so 14 May is place 13. The line has no points
    // for the unseen days before it, but 15 May, a gap within the report, repeats the sum of 1.0.
    EXPECT_EQ(model.plan->runningUsed, (std::vector<PlotPoint>{{13, 1.0}, {14, 1.0}, {15, 3.0}}));
    EXPECT_EQ(model.plan->summaryLines[1],
              "Данных за 01.05 - 13.05 нет: израсходовано не меньше, прогноз по среднему за 14.05 - 16.05");
    EXPECT_EQ(model.planNote, "");
}

TEST(ChartModel, planChartDrawsTheBillingPeriodWithTheFiguresOfThePlan) {
    // The period starts on 3 March, so the 1024 KB of 1 March fall before it and must not appear
    // in the running sum.
    const TrafficTotals totals =
        Totals({{"2012.03.01", 8, 1024}, {"2012.03.04", 22, 64}, {"2012.03.05", 1, 4096, true}});
    const PlanSettings plan{1, 3};

    const ChartModel model = ChartModelOf(totals, plan);

    ASSERT_TRUE(model.plan);
    const PlanChartModel& chart = *model.plan;
    const std::optional<PlanForecast> forecast = ForecastPlan(totals, plan);
    ASSERT_TRUE(forecast);
    EXPECT_EQ(chart.title, "Расчётный период: 2012.03.03 - 2012.04.02");
    EXPECT_EQ(chart.name, "Расчётный период 2012.03.03 - 2012.04.02");
    ASSERT_EQ(chart.places.labels.size(), 31u);
    EXPECT_EQ(chart.places.labels.front(), "03.03");
    EXPECT_EQ(chart.places.labels.back(), "02.04");
    EXPECT_TRUE(chart.places.gridLines);
    // Day 2 (4 March) brings the 64 KB with limit; 5 March only traffic without limit.
    EXPECT_EQ(chart.runningUsed, (std::vector<PlotPoint>{{0, 0.0}, {1, 0.0625}, {2, 0.0625}}));
    EXPECT_EQ(chart.allowance, (std::vector<PlotPoint>{{0, 1.0}, {30, 1.0}}));
    // The forecast line starts where the running sum ends, on the last day seen, and runs to the
    // period's last place.
    EXPECT_EQ(chart.forecast, (std::vector<PlotPoint>{{2, 0.0625}, {30, MegabytesOf(forecast->forecastKb)}}));
    // 64 KB in three days make about 661 KB over 31 days, less than the 1 MB allowance, so the
    // allowance sets the top.
    EXPECT_EQ(chart.scale, RoundValueScale(1.0));
    EXPECT_EQ(chart.summaryLines, PlanSummaryLines(*forecast));
}

TEST(ChartModel, thePlanSaysItsStateInWordsAndTheDailyBudget) {
    // March 2012 seen to the 21st: ten days left after it.
    struct Case {
        std::int64_t kb;
        PlanState state;
        const char* text;
        const char* budget;
    };
    // The limit is 2 MB, 2048 KB. The budget is divided in whole kilobytes before it is shown:
    // (2048 - 10) / 10 gives 203 KB, or 0.198 MB, where the exact 203.8 KB would print as 0.199.
    // Using exactly the limit already counts as over.
    const Case cases[] = {
        {10, PlanState::Ok, "В норме", "Можно тратить: 0.198 MB в день до конца периода (10 дней)"},
        {1700, PlanState::Warning, "Внимание: израсходовано 83 % лимита",
         "Можно тратить: 0.033 MB в день до конца периода (10 дней)"},
        {2048, PlanState::Over, "Лимит исчерпан", "Можно тратить: 0.000 MB в день до конца периода (10 дней)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The second part is a subtraction, so both add up to c.kb even if it is odd. Its date
        // makes the 21st the last day seen.
        const TrafficTotals totals = Totals({{"2012.03.01", 8, c.kb / 2}, {"2012.03.21", 8, c.kb - c.kb / 2}});
        const ChartModel model = ChartModelOf(totals, PlanSettings{2, 1});
        ASSERT_TRUE(model.plan);
        EXPECT_EQ(model.plan->state, c.state);
        EXPECT_EQ(model.plan->stateText, c.text);
        EXPECT_EQ(model.plan->budgetLine, c.budget);
    }
}

TEST(ChartModel, theBillingPeriodsAxisReachesTwiceTheLargerOfAllowanceAndUseAtMost) {
    struct Case {
        std::int64_t limitKb, usedKb, forecastKb, reachKb;
    };
    // The rows fit one rule: the larger of limit and forecast, but at most twice the larger of
    // limit and use. For 1024, 5000 and 20000 that is min(20000, 10000) = 10000. In the last row
    // doubling would overflow, so the reach must stay at INT64_MAX.
    const Case cases[] = {
        {1024, 64, 661, 1024},      // the allowance above all
        {1024, 600, 1536, 1536},    // a forecast within twice the allowance is shown whole
        {1024, 600, 9000, 2048},    // many times the allowance: cut at twice the allowance
        {1024, 5000, 20000, 10000}, // past the allowance: twice what is used
        {1024, 0, 0, 1024},         {INT64_MAX, 1, INT64_MAX, INT64_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forecastKb);
        EXPECT_EQ(PlanAxisReachKb(c.limitKb, c.usedKb, c.forecastKb), c.reachKb);
    }
}

TEST(ChartModel, aForecastManyTimesTheAllowanceIsCutWithItsValueWritten) {
    // 585.9 MB in four days of a 31-day month: 4541 MB forecast against 1024 MB.
    const TrafficTotals totals = Totals({{"2012.03.01", 8, 300000}, {"2012.03.04", 8, 300000}});

    const ChartModel model = ChartModelOf(totals, PlanSettings{1024, 1});

    ASSERT_TRUE(model.plan);
    const PlanChartModel& plan = *model.plan;
    EXPECT_EQ(plan.scale, RoundValueScale(2048.0));
    ASSERT_EQ(plan.forecast.size(), 2u);
    EXPECT_EQ(plan.forecast.front(), (PlotPoint{3, 300000 * 2 / 1024.0}));
    // The line ends exactly on the axis top, before the period's end, and the mark sits on that
    // same point with the full forecast as its text.
    EXPECT_EQ(plan.forecast.back().value, plan.scale.top);
    // On the straight line from today to the forecast at the period's end.
    const double slope = (4650000 / 1024.0 - 600000 / 1024.0) / 27;
    EXPECT_NEAR(plan.forecast.back().place, 3 + (plan.scale.top - 600000 / 1024.0) / slope, 1e-9);
    ASSERT_TRUE(plan.forecastMark);
    EXPECT_EQ(plan.forecastMark->at, plan.forecast.back());
    EXPECT_EQ(plan.forecastMark->text, "прогноз: 4541.016 MB");
    EXPECT_EQ(plan.allowance, (std::vector<PlotPoint>{{0, 1024.0}, {30, 1024.0}}));

    // Within the axis the forecast is drawn whole and nothing is written.
    const ChartModel within = ChartModelOf(totals, PlanSettings{4096, 1});
    ASSERT_TRUE(within.plan);
    EXPECT_EQ(within.plan->forecast.back(), (PlotPoint{30, 4650000 / 1024.0}));
    EXPECT_FALSE(within.plan->forecastMark);
}

TEST(ChartModel, largeAmountsAreDrawnInGigabytes) {
    const TrafficTotals totals = Totals({{"2012.03.01", 8, 20 * 1024 * 1024}, {"2012.03.02", 8, 512 * 1024}});

    const ChartModel model = ChartModelOf(totals, PlanSettings{30720, 1});

    EXPECT_EQ(model.days.scale.unit, ValueUnit::Gigabytes);
    EXPECT_EQ(model.days.limited, (std::vector<double>{20.0, 0.5}));
    // The kilobytes stay exact whole numbers even when the bars are drawn in gigabytes.
    EXPECT_EQ(model.days.limitedKb, (std::vector<std::int64_t>{20 * 1024 * 1024, 512 * 1024}));
    ASSERT_TRUE(model.plan);
    EXPECT_EQ(model.plan->scale.unit, ValueUnit::Gigabytes);
    EXPECT_EQ(model.plan->allowance.front().value, 30.0);
    EXPECT_EQ(model.plan->runningUsed.back().value, 20.5);
}

TEST(ChartModel, everyDayOfThePeriodSaysWhatItsPlaceShows) {
    // Seen from 3 May; the last day 4 May; the period May.
    const TrafficTotals totals = Totals({{"2012.05.03", 8, 1024}, {"2012.05.04", 8, 1024}});

    const ChartModel model = ChartModelOf(totals, PlanSettings{100, 1});

    ASSERT_TRUE(model.plan);
    const std::vector<std::string>& texts = model.plan->hoverTexts;
    ASSERT_EQ(texts.size(), 31u);
    EXPECT_EQ(texts[0], "2012.05.01: нет данных");
    EXPECT_EQ(texts[1], "2012.05.02: нет данных");
    EXPECT_EQ(texts[2], "2012.05.03: израсходовано 1.000 MB из 100.000 MB");
    EXPECT_EQ(texts[3], "2012.05.04: израсходовано 2.000 MB из 100.000 MB");
    // On the forecast's straight line from 2 MB today to 31 MB at the end: 2 + 29 / 27 on the 5th.
    EXPECT_EQ(texts[4], "2012.05.05: прогноз 3.074 MB из 100.000 MB");
    EXPECT_EQ(texts[30], "2012.05.31: прогноз 31.000 MB из 100.000 MB");
    EXPECT_EQ(model.plan->firstSeenPlace, 2u);
    // The list runs from the period's start to the last day seen, so it has four values, not 31.
    // Its first two zeros stand for days without data, and firstSeenPlace is what tells them from
    // days with no use.
    EXPECT_EQ(model.plan->runningUsedKb, (std::vector<std::int64_t>{0, 0, 1024, 2048}));
}

TEST(ChartModel, megabytesAreKilobytesOver1024) {
    EXPECT_EQ(MegabytesOf(0), 0.0);
    EXPECT_EQ(MegabytesOf(64), 0.0625);
    EXPECT_EQ(MegabytesOf(-1024), -1.0);
    // INT64_MAX is 2^63 - 1, which a double rounds to 2^63; divided by 1024 that is exactly 2^53,
    // so comparing for equality holds.
    EXPECT_EQ(MegabytesOf(INT64_MAX), 9007199254740992.0);
}

} // namespace
} // namespace korvid
