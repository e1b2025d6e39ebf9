// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/DayLabel.h"

#include "support/CalendarDayOf.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

using test::Day;

// Checks the short day labels, day and month with an optional two-digit year, and the test for a
// span whose ends lie in different years. Day() turns a written key into a calendar day number,
// which is what both functions take. The cases lean on five-digit years and the ends of the
// calendar, where cutting the key at fixed positions would go wrong.
TEST(DayLabel, dayAndMonthWithTheYearsLastTwoDigitsWhenAsked) {
    // The year is reduced to its last two digits and keeps a leading zero: 2009 gives 09, 10000
    // gives 00 and 30827 gives 27.
    const struct {
        const char* key;
        const char* label;
        const char* withYear;
    } cases[] = {
        {"2012.03.15", "15.03", "15.03.12"},
        {"2009.11.01", "01.11", "01.11.09"}, // a year whose two digits start with 0
        {"2000.02.29", "29.02", "29.02.00"},
        {"1601.01.01", "01.01", "01.01.01"},
        {"9999.12.31", "31.12", "31.12.99"},
        // Five-digit years: the key is one character longer, the label is not.
        {"10000.01.01", "01.01", "01.01.00"},
        {"10000.03.15", "15.03", "15.03.00"},
        {"30827.12.31", "31.12", "31.12.27"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DayLabel(Day(c.key), false), c.label) << c.key;
        EXPECT_EQ(DayLabel(Day(c.key), true), c.withYear) << c.key;
    }
}

TEST(DayLabel, aDayOutsideTheCalendarHasNoLabel) {
    // One day before the calendar and one after it: both give an empty text instead of a wrong
    // date, with or without the year.
    EXPECT_EQ(DayLabel(-1, true), "");
    EXPECT_EQ(DayLabel(Day("30827.12.31") + 1, false), "");
}

TEST(DayLabel, aBillingPeriodIsLabelledByItsMonthOrElseByItsDays) {
    const struct {
        const char* start;
        const char* end;
        const char* label;
    } cases[] = {
        {"2012.03.01", "2012.03.31", "03.2012"},
        {"2012.02.01", "2012.02.29", "02.2012"},
        {"2026.08.15", "2026.09.14", "15.08–14.09"},
        {"2026.12.15", "2027.01.14", "15.12–14.01"},
        // Billing day 31: from the last day of a shorter month.
        {"2012.02.29", "2012.03.30", "29.02–30.03"},
        {"2012.03.31", "2012.04.29", "31.03–29.04"},
        // A first day's period that is not a whole month, as at the calendar's end.
        {"2012.03.01", "2012.03.30", "01.03–30.03"},
        {"10000.01.01", "10000.01.31", "01.10000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BillingPeriodLabel({Day(c.start), Day(c.end)}), c.label) << c.start << " - " << c.end;
}

TEST(DayLabel, crossesAYearOnlyWhenTheYearsDiffer) {
    // Whole years are compared. 2012 and 2112 end in the same two digits, so their labels look
    // alike, yet the span crosses a year; 31 December to 1 January does too, though it is only one
    // day long.
    const struct {
        const char* first;
        const char* last;
        bool crosses;
    } cases[] = {
        {"2011.12.31", "2012.01.01", true},
        {"2012.01.01", "2012.12.31", false},
        {"2012.03.15", "2012.03.15", false},
        {"9999.12.31", "10000.01.01", true},
        {"9999.01.01", "9999.12.31", false},
        {"10000.01.01", "10000.12.31", false},
        // Years that share their first four digits.
        {"10000.06.01", "10001.01.01", true},
        {"2012.06.01", "2112.06.01", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CrossesYear(Day(c.first), Day(c.last)), c.crosses) << c.first << " - " << c.last;
}

} // namespace
} // namespace korvid
