// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/DayKey.h"

#include "periods/DayNumber.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

TEST(DayKey, namesADayOnlyInTheFormTheScannerWritesForARealDate) {
    struct Case {
        const char* key;
        std::optional<CalendarDate> date;
    };
    const Case cases[] = {
        {"2012.03.15", CalendarDate{2012, 3, 15}},
        {"2012.02.29", CalendarDate{2012, 2, 29}},
        {"1601.01.01", CalendarDate{1601, 1, 1}},
        {"30827.12.31", CalendarDate{30827, 12, 31}},
        {"10000.01.01", CalendarDate{10000, 1, 1}},
        {"", std::nullopt},           // entries before any date cell
        {"2012.13.45", std::nullopt}, // no such month
        {"2013.02.29", std::nullopt}, // not a leap year
        {"2012.04.31", std::nullopt}, // April has 30 days
        {"2012.00.10", std::nullopt},
        {"2012.03.00", std::nullopt},
        {"0012.03.01", std::nullopt}, // before the years a day number knows
        {"1600.12.31", std::nullopt},
        {"30828.01.01", std::nullopt}, // after them
        {"02012.03.15", std::nullopt}, // a second key for 2012.03.15 would split its day
        {"2012.3.15", std::nullopt},
        {"2012-03-15", std::nullopt},
        {"2012.03.1x", std::nullopt},
        {"+012.03.15", std::nullopt},
        {"4294967295.12.31", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::optional<CalendarDay> day = CalendarDayOfKey(c.key);
        ASSERT_EQ(day.has_value(), c.date.has_value());
        if (day) {
            EXPECT_EQ(DateOfDayNumber(*day), c.date);
            EXPECT_EQ(DayKeyOf(*day), c.key);
        }
    }
}

TEST(DayKey, writesTheReportsFormAndTheSpreadsheetsForm) {
    const CalendarDay day = *DayNumberOfDate(2013, 1, 2);
    EXPECT_EQ(DayKeyOf(day), "2013.01.02");
    EXPECT_EQ(IsoDateOf(day), "2013-01-02");
    EXPECT_EQ(DayKeyOf(day - 2), "2012.12.31");
    EXPECT_EQ(IsoDateOf(*DayNumberOfDate(30827, 12, 31)), "30827-12-31");
    // Outside the calendar there is no text rather than a wrong one.
    EXPECT_EQ(DayKeyOf(-1), "");
    EXPECT_EQ(IsoDateOf(*DayNumberOfDate(30827, 12, 31) + 1), "");
}

} // namespace
} // namespace korvid
