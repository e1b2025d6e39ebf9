// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/BillingPeriod.h"

#include "support/CalendarDayOf.h"

#include <gtest/gtest.h>

#include <string>

namespace korvid {
namespace {

using test::Day;

// Checks how a day is assigned to the billing period that holds it, with both the start and the
// end belonging to the period. BillingPeriodHolding is tried against a table of expected dates,
// then day by day over more than a year, then at the ends of the calendar, where it returns no
// value. PeriodStartDayOfMonth is tested alone for billing days that the month does not have.
TEST(BillingPeriod, startsOnTheBillingDayOrTheLastDayOfAShorterMonth) {
    struct Case {
        int billingDay;
        const char* day;
        const char* start;
        const char* end;
    };
    const Case cases[] = {
        // Billing day 1: calendar months, February of a leap and of a common year.
        {1, "2012.02.15", "2012.02.01", "2012.02.29"},
        {1, "2013.02.28", "2013.02.01", "2013.02.28"},
        {1, "2012.12.31", "2012.12.01", "2012.12.31"},
        {1, "2013.01.01", "2013.01.01", "2013.01.31"},
        // 15: a day before the start belongs to the period begun the month before.
        {15, "2012.02.14", "2012.01.15", "2012.02.14"},
        {15, "2012.02.15", "2012.02.15", "2012.03.14"},
        {15, "2013.02.28", "2013.02.15", "2013.03.14"},
        {15, "2012.12.31", "2012.12.15", "2013.01.14"},
        {15, "2013.01.14", "2012.12.15", "2013.01.14"},
        // 29: February 29 in a leap year, February 28 in a common one.
        {29, "2012.02.28", "2012.01.29", "2012.02.28"},
        {29, "2012.02.29", "2012.02.29", "2012.03.28"},
        {29, "2013.02.27", "2013.01.29", "2013.02.27"},
        {29, "2013.02.28", "2013.02.28", "2013.03.28"},
        {29, "2013.03.29", "2013.03.29", "2013.04.28"},
        // 30: February's last day, then back to the 30th.
        {30, "2013.01.31", "2013.01.30", "2013.02.27"},
        {30, "2012.02.29", "2012.02.29", "2012.03.29"},
        {30, "2013.02.28", "2013.02.28", "2013.03.29"},
        {30, "2013.03.29", "2013.02.28", "2013.03.29"},
        {30, "2013.03.30", "2013.03.30", "2013.04.29"},
        // 31: every short month starts on its last day.
        {31, "2013.04.29", "2013.03.31", "2013.04.29"},
        {31, "2013.04.30", "2013.04.30", "2013.05.30"},
        {31, "2012.02.29", "2012.02.29", "2012.03.30"},
        {31, "2012.02.28", "2012.01.31", "2012.02.28"},
        {31, "2013.02.28", "2013.02.28", "2013.03.30"},
        {31, "2013.03.31", "2013.03.31", "2013.04.29"},
        {31, "2012.12.31", "2012.12.31", "2013.01.30"},
        {31, "2013.01.30", "2012.12.31", "2013.01.30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.billingDay) + " " + c.day);
        const std::optional<BillingPeriod> period = BillingPeriodHolding(Day(c.day), c.billingDay);
        // The optional must be checked before it is dereferenced below; ASSERT leaves the test at
        // the first row without a period.
        ASSERT_TRUE(period);
        EXPECT_EQ(DayKeyOf(period->start), c.start);
        EXPECT_EQ(DayKeyOf(period->end), c.end);
    }
}

TEST(BillingPeriod, thePeriodsOfABillingDayFollowEachOtherWithoutGapOrOverlap) {
    // 28 is the last billing day that each month has; 29, 30 and 31 move to the month's last day
    // where it is shorter.
    for (const int billingDay : {1, 15, 28, 29, 30, 31}) {
        SCOPED_TRACE(billingDay);
        std::optional<BillingPeriod> previous;
        // The range takes in the leap February of 2012, the common one of 2013 and two changes of
        // year.
        for (CalendarDay day = Day("2011.12.01"); day <= Day("2013.03.31"); ++day) {
            const std::optional<BillingPeriod> period = BillingPeriodHolding(day, billingDay);
            ASSERT_TRUE(period);
            ASSERT_LE(period->start, day);
            ASSERT_GE(period->end, day);
            // Days() counts both ends. With billing day 31 the period from 31 January to 27
            // February 2013 has 28 days, and the next, from 28 February to 30 March, has 31.
            ASSERT_GE(period->Days(), 28);
            ASSERT_LE(period->Days(), 31);
            // Neighbouring days mostly share a period, so the check applies only when the period
            // changes. The new start must be the day after the old end: a later one would leave a
            // gap, an earlier one an overlap.
            if (previous && *previous != *period) {
                ASSERT_EQ(period->start, previous->end + 1);
            }
            previous = period;
        }
    }
}

TEST(BillingPeriod, noPeriodReachesPastTheCalendarsEnds) {
    // With billing day 15 this period would have to begin on 15 December 1600, before the calendar
    // does.
    EXPECT_FALSE(BillingPeriodHolding(Day("1601.01.05"), 15));
    // The period would end in January 30828. With billing day 1 the same day has a period, because
    // that one ends exactly on the last day, 31 December 30827.
    EXPECT_FALSE(BillingPeriodHolding(Day("30827.12.20"), 15));
    const auto last = BillingPeriodHolding(Day("30827.12.20"), 1);
    ASSERT_TRUE(last);
    EXPECT_EQ(DayKeyOf(last->end), "30827.12.31");
    EXPECT_FALSE(BillingPeriodHolding(-1, 1));
}

TEST(BillingPeriod, billingDaysOutsideAMonthAreKeptInIt) {
    EXPECT_EQ(PeriodStartDayOfMonth(2013, 2, 31), 28);
    EXPECT_EQ(PeriodStartDayOfMonth(2012, 2, 30), 29);
    EXPECT_EQ(PeriodStartDayOfMonth(2013, 4, 15), 15);
    // Values below 1 become 1, and values above the month's length become its last day, so 99
    // gives 30 in April.
    EXPECT_EQ(PeriodStartDayOfMonth(2013, 4, 0), 1);
    EXPECT_EQ(PeriodStartDayOfMonth(2013, 4, 99), 30);
}

} // namespace
} // namespace korvid
