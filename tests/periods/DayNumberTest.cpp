// SPDX-License-Identifier: GPL-3.0-or-later
#include "periods/DayNumber.h"

#include "support/PeriodTestSupport.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

using test::DateTime;

TEST(DayNumber, countsDaysFromFirstJanuary1601) {
    // Day 0 is 1 January 1601. The 369 years up to 1970 have 89 leap days, as 1700, 1800 and 1900
    // have none: 369 * 365 + 89 = 134774.
    EXPECT_EQ(DayNumber(DateTime(1, 1, 1601)), 0);
    EXPECT_EQ(DayNumber(DateTime(1, 1, 1970)), 134774);
    EXPECT_EQ(*DayNumber(DateTime(1, 3, 2012)) - *DayNumber(DateTime(29, 2, 2012)), 1);
    EXPECT_EQ(*DayNumber(DateTime(1, 3, 2100)) - *DayNumber(DateTime(28, 2, 2100)), 1); // 2100 is no leap year
    // 2000 is divisible by 400 and so a leap year: 29 February lies between the two dates.
    EXPECT_EQ(*DayNumber(DateTime(1, 3, 2000)) - *DayNumber(DateTime(28, 2, 2000)), 2);
    // The last day of the range must get the same number from both functions.
    EXPECT_EQ(DayNumber(DateTime(31, 12, 30827)), DayNumberOfDate(30827, 12, 31));
}

TEST(DayNumber, ignoresTheTimeOfDay) {
    EXPECT_EQ(DayNumber(DateTime(15, 3, 2012, 23, 59)), DayNumber(DateTime(15, 3, 2012, 0, 0)));
}

TEST(DayNumber, hasNoValueForDatesTheFileTimeCannotHold) {
    // The time of day does not change the number, but it must still be a real one: hour 24, minute
    // 60 and negative values leave a valid date without a number. The two dates with years 1600
    // and 30828 lie one day outside the range at either end.
    const Moment invalid[] = {
        DateTime(45, 13, 2012),      DateTime(0, 3, 2012),        DateTime(29, 2, 2011),    DateTime(31, 12, 1600),
        DateTime(1, 1, 30828),       DateTime(1, 0, 2012),        DateTime(1, 1, 2012, 24), DateTime(1, 1, 2012, 0, 60),
        DateTime(1, 1, 2012, -1, 0), DateTime(1, 1, 2012, 0, -1),
    };
    for (const Moment& time : invalid)
        EXPECT_FALSE(DayNumber(time).has_value()) << time.day << "." << time.month << "." << time.year;
    // The smallest int is written as a subtraction because 2147483648 does not fit an int. Extreme
    // years and months must be refused before any arithmetic on them can overflow.
    EXPECT_FALSE(DayNumberOfDate(-2147483647 - 1, 1, 1));
    EXPECT_FALSE(DayNumberOfDate(2012, 4294967295, 1));
}

TEST(AddDays, rollsOverMonthsYearsAndLeapDays) {
    // From 1 March 2012 the next leap day is years away, so 365 days lead to 1 March 2013 and 366
    // to 2 March. Zero days give the date back, even at the very start of the calendar.
    const struct {
        CalendarDate from;
        std::int64_t days;
        CalendarDate to;
    } cases[] = {
        {{2009, 12, 31}, 1, {2010, 1, 1}}, {{2008, 2, 28}, 1, {2008, 2, 29}}, {{2009, 2, 28}, 1, {2009, 3, 1}},
        {{2010, 4, 30}, 1, {2010, 5, 1}},  {{2012, 3, 1}, -1, {2012, 2, 29}}, {{2012, 3, 1}, 366, {2013, 3, 2}},
        {{1601, 1, 1}, 0, {1601, 1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AddDays(c.from, c.days), c.to) << c.from.day << "." << c.from.month << "." << c.from.year;
}

TEST(AddDays, hasNoValueOffTheCalendarOrWithoutARealDate) {
    EXPECT_FALSE(AddDays({30827, 12, 31}, 1));
    EXPECT_FALSE(AddDays({1601, 1, 1}, -1));
    // The starting date must exist. It is not rolled over into a later month, even though adding
    // days could make sense of it.
    EXPECT_FALSE(AddDays({2012, 13, 45}, 1));
    EXPECT_FALSE(AddDays({2011, 2, 29}, 1));
    // The count fits in 64 bits but lies far beyond the calendar, so the result must be empty and
    // not a date from a wrapped number.
    EXPECT_FALSE(AddDays({2012, 3, 1}, 9'000'000'000'000'000'000));
}

} // namespace
} // namespace korvid
