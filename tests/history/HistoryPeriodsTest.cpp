// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryPeriods.h"

#include "support/DayRows.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

using test::Day;
using Row = test::DayRowOf;

DatedTraffic Traffic(const std::vector<Row>& rows) {
    return test::TrafficOfRows(rows);
}

// One expected period: its first and last day as day key texts, both inclusive, then its
// kilobytes, the days that have a row, and its length in calendar days.
struct Expected {
    const char* start;
    const char* end;
    std::int64_t limited;
    std::int64_t unlimited;
    std::int64_t daysWithData;
    std::int64_t days;
};

TEST(HistoryPeriods, listsEveryPeriodFromTheFirstDayToTheLastEmptyOnesIncluded) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        int billingDay;
        std::vector<Expected> periods;
    };
    // A row of 0 KB still counts as a day with data, so March 2012 has two. With billing day 31 a
    // period starts on the last day of a shorter month: February 2012 has 29 days, so one period
    // ends on 28 February and the next starts on the 29th. That next one takes the rows of 29
    // February and 30 March, 3 + 4 = 7 KB. April has no 31st, so the period from 31 March ends on
    // 29 April.
    const Case cases[] = {
        {"calendar months with one empty",
         {{"2012.01.31", 10}, {"2012.03.01", 1, 2}, {"2012.03.31", 0}},
         1,
         {{"2012.01.01", "2012.01.31", 10, 0, 1, 31},
          {"2012.02.01", "2012.02.29", 0, 0, 0, 29},
          {"2012.03.01", "2012.03.31", 1, 2, 2, 31}}},
        {"billing day 31 through a leap February",
         {{"2012.01.30", 5}, {"2012.01.31", 7}, {"2012.02.29", 3}, {"2012.03.30", 4}, {"2012.03.31", 0, 9}},
         31,
         {{"2011.12.31", "2012.01.30", 5, 0, 1, 31},
          {"2012.01.31", "2012.02.28", 7, 0, 1, 29},
          {"2012.02.29", "2012.03.30", 7, 0, 2, 31},
          {"2012.03.31", "2012.04.29", 0, 9, 1, 30}}},
        {"one day", {{"2013.12.15", 0}}, 15, {{"2013.12.15", "2014.01.14", 0, 0, 1, 31}}},
        {"no day", {}, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<HistoryPeriod> periods = HistoryPeriodsOf(Traffic(c.rows), c.billingDay);
        // Must stop the test on a mismatch, because the loop below uses the same index for both
        // lists.
        ASSERT_EQ(periods.size(), c.periods.size());
        for (std::size_t i = 0; i < periods.size(); ++i) {
            const Expected& e = c.periods[i];
            EXPECT_EQ(DayKeyOf(periods[i].period.start), e.start);
            EXPECT_EQ(DayKeyOf(periods[i].period.end), e.end);
            EXPECT_EQ(periods[i].limitedKb, e.limited);
            EXPECT_EQ(periods[i].unlimitedKb, e.unlimited);
            EXPECT_EQ(periods[i].TotalKb(), e.limited + e.unlimited);
            EXPECT_EQ(periods[i].daysWithData, e.daysWithData);
            EXPECT_EQ(periods[i].Days(), e.days);
        }
    }
}

TEST(HistoryPeriods, keepsTheLastPeriodsWhenAskedForFewer) {
    const DatedTraffic traffic = Traffic({{"2010.01.05", 1}, {"2012.03.05", 2}});
    // January 2010 to March 2012 is 27 calendar months. Keeping 24 drops the three oldest, so the
    // list starts with April 2010 and still ends with the month of the last row.
    const std::vector<HistoryPeriod> last = HistoryPeriodsOf(traffic, 1, 24);
    ASSERT_EQ(last.size(), 24u);
    EXPECT_EQ(DayKeyOf(last.front().period.start), "2010.04.01");
    EXPECT_EQ(last.back().limitedKb, 2);
    EXPECT_EQ(HistoryPeriodsOf(traffic, 1).size(), 27u);
    // A limit of zero gives an empty list and does not mean "no limit".
    EXPECT_TRUE(HistoryPeriodsOf(traffic, 1, 0).empty());
}

TEST(HistoryPeriods, daysAtTheCalendarsEndsInNoWholePeriodAreLeftOut) {
    // Billing day 15: 5 January 1601 would belong to a period starting in December 1600.
    const std::vector<HistoryPeriod> periods = HistoryPeriodsOf(Traffic({{"1601.01.05", 1}, {"1601.01.20", 2}}), 15);
    // The row of 20 January falls in the period from 15 January and is kept. The 1 KB of 5 January
    // appears in no period, so the sum below is 2 and not 3.
    ASSERT_EQ(periods.size(), 1u);
    EXPECT_EQ(DayKeyOf(periods[0].period.start), "1601.01.15");
    EXPECT_EQ(periods[0].limitedKb, 2);
}

} // namespace
} // namespace korvid
