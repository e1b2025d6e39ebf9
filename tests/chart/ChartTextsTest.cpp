// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ChartTexts.h"

#include "support/CalendarDayOf.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

using test::Day;

// Checks the wording around the charts: hour labels, hover texts, titles and the lines of sums.
// Amounts go in as KB and come out as MB with three decimals. Most tests fill in the series or
// totals by hand, so each optional part of a text can be switched on alone.
TEST(ChartTexts, hoursAreTwoDigitsAndTheirBarsTheWholeHour) {
    EXPECT_EQ(HourLabel(0), "00");
    EXPECT_EQ(HourLabel(9), "09");
    EXPECT_EQ(HourLabel(23), "23");
    EXPECT_EQ(HourTitle(0), "00:00–00:59");
    EXPECT_EQ(HourTitle(22), "22:00–22:59");
}

TEST(ChartTexts, hoverTextNamesTheBarAndBothSidesInMegabytes) {
    EXPECT_EQ(HoverText(DayTitle(Day("2012.03.01")), 0, 1024), "2012.03.01: с лимитом 0.000 MB, без лимита 1.000 MB");
    // The first amount is the traffic with limit, the second the traffic without. 64 / 1024 =
    // 0.0625 is rounded to 0.063.
    EXPECT_EQ(HoverText(HourTitle(22), 64, 0), "22:00–22:59: с лимитом 0.063 MB, без лимита 0.000 MB");
}

TEST(ChartTexts, dayChartTitleNamesTheSpanAndWhatItLeavesOut) {
    struct Case {
        const char* name;
        DaySeries series;
        const char* title;
    };
    DaySeries twoDays;
    twoDays.rows = {{Day("2012.03.01"), 1024, 0}, {Day("2012.03.02"), 0, 0}};
    // The later series are copies with a few fields changed, so their titles differ from the plain
    // span only by the notes in brackets.
    DaySeries leftOut = twoDays;
    leftOut.daysLeftOut = 40;
    leftOut.limitedKbLeftOut = 2048;
    leftOut.unlimitedKbLeftOut = 512;
    DaySeries withoutDate = twoDays;
    withoutDate.unlimitedKbWithoutDate = 64;
    DaySeries both = leftOut;
    // A negative sum must still bring up the note and keep its sign: -1024 KB is -1.000 MB. Only a
    // zero on both sides leaves the note out.
    both.limitedKbWithoutDate = -1024;
    DaySeries onlyWithoutDate;
    // With no rows there is no span to name, so the title says there are no days and does not
    // mention these 5 KB.
    onlyWithoutDate.limitedKbWithoutDate = 5;
    const Case cases[] = {
        {"no days", {}, "По дням: в отчёте нет дней"},
        {"only traffic without a date", onlyWithoutDate, "По дням: в отчёте нет дней"},
        {"the span", twoDays, "По дням: 2012.03.01 - 2012.03.02"},
        {"days left out", leftOut,
         "По дням: 2012.03.01 - 2012.03.02 (ещё 40 дн. раньше не показаны: с лимитом 2.000 MB, без лимита 0.500 MB)"},
        {"traffic without a date", withoutDate,
         "По дням: 2012.03.01 - 2012.03.02 (без даты: с лимитом 0.000 MB, без лимита 0.063 MB)"},
        {"both", both,
         "По дням: 2012.03.01 - 2012.03.02 (ещё 40 дн. раньше не показаны: с лимитом 2.000 MB, без лимита "
         "0.500 MB) (без даты: с лимитом -1.000 MB, без лимита 0.000 MB)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayChartTitle(c.series), c.title) << c.name;
}

TEST(ChartTexts, withoutHourLineOnlyWhenSomeTrafficHasNoHour) {
    TrafficTotals totals;
    EXPECT_EQ(WithoutHourText(totals), "");
    // One side being non-zero is enough for the line, which then names both: 768 / 1024 = 0.750
    // MB.
    totals.unlimitedKbWithoutHour = 768;
    EXPECT_EQ(WithoutHourText(totals), "Не показано по часам (записи без времени или со временем вне 00:00–23:59): "
                                       "с лимитом 0.000 MB, без лимита 0.750 MB");
}

TEST(ChartTexts, sumsLineHoldsTheResultTextsThreeSums) {
    TrafficTotals totals;
    totals.limitedKb = 64;
    totals.unlimitedKb = 1024;
    // No-break spaces hold each sum together, so the line can wrap only at the plain spaces after
    // a semicolon. GB has four decimals because small sums would vanish otherwise: 64 / 1048576 =
    // 0.00006 is written as 0.0001.
    EXPECT_EQ(SumsText(totals),
              "Трафик\u00a0с\u00a0лимитом\u00a0=\u00a064\u00a0KB\u00a0=\u00a00.063\u00a0MB\u00a0=\u00a0"
              "0.0001\u00a0GB;   "
              "Трафик\u00a0без\u00a0лимита\u00a0=\u00a01024\u00a0KB\u00a0=\u00a01.000\u00a0MB\u00a0=\u00a0"
              "0.0010\u00a0GB;   "
              "Сумма\u00a0=\u00a01088\u00a0KB\u00a0=\u00a01.063\u00a0MB\u00a0=\u00a00.0010\u00a0GB");
}

TEST(ChartTexts, planChartTitleNamesTheBillingPeriod) {
    EXPECT_EQ(PlanChartTitle({Day("2012.03.03"), Day("2012.04.02")}), "Расчётный период: 2012.03.03 - 2012.04.02");
}

} // namespace
} // namespace korvid
