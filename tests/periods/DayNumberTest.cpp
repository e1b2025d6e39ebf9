// SPDX-License-Identifier: GPL-3.0-or-later
#include "periods/DayNumber.h"

#include "support/PeriodTestSupport.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

using test::DateTime;

TEST(DayNumber, countsDaysFromFirstJanuary1601) {
    EXPECT_EQ(DayNumber(DateTime(1, 1, 1601)), 0);
    EXPECT_EQ(DayNumber(DateTime(1, 1, 1970)), 134774);
    EXPECT_EQ(*DayNumber(DateTime(1, 3, 2012)) - *DayNumber(DateTime(29, 2, 2012)), 1);
    EXPECT_EQ(*DayNumber(DateTime(1, 3, 2100)) - *DayNumber(DateTime(28, 2, 2100)), 1); // 2100 is no leap year
    EXPECT_EQ(*DayNumber(DateTime(1, 3, 2000)) - *DayNumber(DateTime(28, 2, 2000)), 2);
    EXPECT_EQ(DayNumber(DateTime(31, 12, 30827)), DayNumberOfDate(30827, 12, 31));
}

TEST(DayNumber, ignoresTheTimeOfDay) {
    EXPECT_EQ(DayNumber(DateTime(15, 3, 2012, 23, 59)), DayNumber(DateTime(15, 3, 2012, 0, 0)));
}

TEST(DayNumber, hasNoValueForDatesTheFileTimeCannotHold) {
    const SYSTEMTIME invalid[] = {
        DateTime(45, 13, 2012), DateTime(0, 3, 2012), DateTime(29, 2, 2011),    DateTime(31, 12, 1600),
        DateTime(1, 1, 30828),  DateTime(1, 0, 2012), DateTime(1, 1, 2012, 24), DateTime(1, 1, 2012, 0, 60),
    };
    for (const SYSTEMTIME& time : invalid)
        EXPECT_FALSE(DayNumber(time).has_value()) << time.wDay << "." << time.wMonth << "." << time.wYear;
    SYSTEMTIME badSecond = DateTime(1, 1, 2012);
    badSecond.wSecond = 60;
    EXPECT_FALSE(DayNumber(badSecond));
    EXPECT_FALSE(DayNumberOfDate(-2147483647 - 1, 1, 1));
    EXPECT_FALSE(DayNumberOfDate(2012, 4294967295, 1));
}

TEST(AddDays, rollsOverMonthsYearsAndLeapDays) {
    const struct {
        SYSTEMTIME from;
        SYSTEMTIME to;
    } cases[] = {
        {DateTime(31, 12, 2009), DateTime(1, 1, 2010)},
        {DateTime(28, 2, 2008), DateTime(29, 2, 2008)},
        {DateTime(28, 2, 2009), DateTime(1, 3, 2009)},
        {DateTime(30, 4, 2010, 13, 45), DateTime(1, 5, 2010, 13, 45)},
    };
    for (const auto& c : cases) {
        const auto next = AddDays(c.from, 1);
        ASSERT_TRUE(next);
        EXPECT_EQ(next->wYear, c.to.wYear);
        EXPECT_EQ(next->wMonth, c.to.wMonth);
        EXPECT_EQ(next->wDay, c.to.wDay);
        EXPECT_EQ(next->wHour, c.to.wHour);
        EXPECT_EQ(next->wMinute, c.to.wMinute);
    }
}

TEST(AddDays, keepsSecondsAndSetsTheDayOfWeek) {
    SYSTEMTIME time = DateTime(14, 3, 2012, 10, 0); // a Wednesday
    time.wSecond = 42;
    time.wMilliseconds = 999;
    const auto next = AddDays(time, 1);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->wDayOfWeek, 4); // Thursday
    EXPECT_EQ(next->wSecond, 42);
    EXPECT_EQ(next->wMilliseconds, 999);
    EXPECT_FALSE(AddDays(DateTime(31, 12, 30827), 1));
}

} // namespace
} // namespace korvid
