// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/DayGrouping.h"

#include "chart/ChartModel.h"
#include "support/DayKeyText.h"
#include "support/DayRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvid {
namespace {

using test::Day;

// Every day from `first` to `last`, each with `kb` KB "с лимитом" and 1 KB "без лимита".
std::vector<DayRow> EveryDay(const char* first, const char* last, std::int64_t kb) {
    std::vector<DayRow> rows;
    // Both ends are included. A last day before the first gives no rows, which the "nothing to
    // group" case relies on.
    for (CalendarDay day = Day(first); day <= Day(last); ++day)
        rows.push_back({day, kb, 1});
    return rows;
}

// A group holds its first and last day and its two sums, and is cut to the span at both ends. With
// 10 KB and 1 KB on each day the sums also count the days: 70 and 7 mean a full week.
TEST(DayGrouping, weeksRunFromMondayToSundayAndMonthsByTheCalendar) {
    struct Case {
        const char* name;
        const char* first;
        const char* last;
        DayGrouping grouping;
        std::vector<DayGroup> groups;
    };
    const Case cases[] = {
        {"days stay days",
         "2012.03.01",
         "2012.03.02",
         DayGrouping::Days,
         {{Day("2012.03.01"), Day("2012.03.01"), 10, 1}, {Day("2012.03.02"), Day("2012.03.02"), 10, 1}}},
        // 1 March 2012 was a Thursday: its week holds four days of the span.
        {"a span from a Thursday",
         "2012.03.01",
         "2012.03.12",
         DayGrouping::Weeks,
         {{Day("2012.03.01"), Day("2012.03.04"), 40, 4},
          {Day("2012.03.05"), Day("2012.03.11"), 70, 7},
          {Day("2012.03.12"), Day("2012.03.12"), 10, 1}}},
        {"a week across a year's end",
         "2012.12.30",
         "2013.01.07",
         DayGrouping::Weeks,
         {{Day("2012.12.30"), Day("2012.12.30"), 10, 1},
          {Day("2012.12.31"), Day("2013.01.06"), 70, 7},
          {Day("2013.01.07"), Day("2013.01.07"), 10, 1}}},
        {"months, February of a leap year whole",
         "2012.01.31",
         "2012.03.01",
         DayGrouping::Months,
         {{Day("2012.01.31"), Day("2012.01.31"), 10, 1},
          {Day("2012.02.01"), Day("2012.02.29"), 290, 29},
          {Day("2012.03.01"), Day("2012.03.01"), 10, 1}}},
        {"nothing to group", "2012.03.02", "2012.03.01", DayGrouping::Months, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GroupDays(EveryDay(c.first, c.last, 10), c.grouping), c.groups);
    }
}

// The counts are given as days, weeks, months. The finest grouping whose bars, 0.8 of a place
// wide, reach 3 pixels is chosen, and months are taken when none does. A width of zero or less
// keeps days.
TEST(DayGrouping, barsUnderThreePixelsGiveWayToWeeksThenMonths) {
    // Two years: 731 days, 105 weeks, 24 months.
    const std::int64_t twoYears[3] = {731, 105, 24};
    struct Case {
        double plotWidth;
        DayGrouping grouping;
    };
    const Case cases[] = {
        {2742.0, DayGrouping::Days},  // 731 × 3 / 0.8 = 2741.25: every day bar is 3 pixels
        {2741.0, DayGrouping::Weeks}, // just under it
        {394.0, DayGrouping::Weeks},  // 105 × 3 / 0.8 = 393.75
        {393.0, DayGrouping::Months}, // weeks too thin
        {10.0, DayGrouping::Months},  // nothing coarser than months
        {0.0, DayGrouping::Days},     // not laid out yet
        {-5.0, DayGrouping::Days},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plotWidth);
        EXPECT_EQ(DayGroupingFor(twoYears, c.plotWidth), c.grouping);
    }
    // Each bar gets 100 × 0.8 / 4 = 20 pixels, far above the limit.
    const std::int64_t fourDays[3] = {4, 1, 1};
    EXPECT_EQ(DayGroupingFor(fourDays, 100.0), DayGrouping::Days);
}

TEST(DayGrouping, theChartModelHoldsTheSpanByWeekAndByMonthWithTitlesThatSaySo) {
    TrafficTotals totals;
    // 1 March is a Thursday and 5 March the Monday after it, so the first two records share a
    // month but not a week.
    for (const char* key : {"2012.03.01", "2012.03.05", "2012.04.30"}) {
        VolumeEntry entry;
        entry = test::OnDay(key, entry);
        entry.kilobytes = 1024;
        totals.Add(entry, false);
    }
    const ChartModel model = ChartModelOf(totals, PlanSettings{});
    // All days of the span count, with or without traffic: 31 in March and 30 in April.
    EXPECT_EQ(model.days.limited.size(), 61u);
    EXPECT_EQ(model.weeks.title, "По неделям: 2012.03.01 - 2012.04.30");
    EXPECT_EQ(model.weeks.limited.size(), 10u); // from the week of Thursday 1 March to Monday 30 April
    EXPECT_EQ(model.weeks.limited[0], 1.0);
    EXPECT_EQ(model.weeks.limited[1], 1.0);
    // A bar is labelled with the first day it really holds. The first week is cut to the span, so
    // it shows 1 March and not the Monday before.
    EXPECT_EQ(model.weeks.places.labels.front(), "01.03");
    EXPECT_EQ(model.weeks.places.labels[1], "05.03");
    EXPECT_EQ(model.weeks.hoverTexts[1], "2012.03.05 - 2012.03.11: с лимитом 1.000 MB, без лимита 0.000 MB");
    // The last week is cut to one day, and its text gives a single date instead of a span.
    EXPECT_EQ(model.weeks.hoverTexts.back(), "2012.04.30: с лимитом 1.000 MB, без лимита 0.000 MB");
    // The steps for days round to 7 or 14 places, which are whole weeks only where a place is a
    // day.
    EXPECT_EQ(model.weeks.places.steps, LabelSteps::Plain);

    EXPECT_EQ(model.calendarMonths.title, "По календарным месяцам: 2012.03.01 - 2012.04.30");
    // March adds up the records of the 1st and the 5th, April has the one of the 30th.
    EXPECT_EQ(model.calendarMonths.limited, (std::vector<double>{2.0, 1.0}));
    EXPECT_EQ(model.calendarMonths.places.labels, (std::vector<std::string>{"03.2012", "04.2012"}));
    EXPECT_EQ(model.calendarMonths.hoverTexts[0], "2012.03.01 - 2012.03.31: с лимитом 2.000 MB, без лимита 0.000 MB");
    // The scale follows the tallest bar of this grouping, 2 MB, although no single day or week
    // exceeds 1 MB.
    EXPECT_EQ(model.calendarMonths.scale, RoundValueScale(2.0));
}

} // namespace
} // namespace korvid
