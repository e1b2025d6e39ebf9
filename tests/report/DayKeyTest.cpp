// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/DayKey.h"

#include "periods/DayNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace korvid {
namespace {

// The day key's text as the report's day lines have always written it.
std::string PrintedKey(std::uint32_t day, std::uint32_t month, std::uint32_t year) {
    // Room for the longest key: three numbers of ten digits, two dots and the closing zero take 33
    // bytes.
    char text[40];
    // The widths are minimums: year 12 is padded to "0012", while 4294967295 is written in full.
    // The order is year, month, day, the reverse of the parameters.
    std::snprintf(text, sizeof text, "%04u.%02u.%02u", year, month, day);
    return text;
}

// Dates as the reader gives them: out of the calendar, short years, numbers that a sign wrapped
// around (-1 reads as 4294967295), and five-digit years from a history's calendar days.
const std::vector<std::uint32_t>& Numbers() {
    // Several values begin with the same digits, such as 429, 4294 and 4294967295, so that
    // comparing them as text depends on where the shorter one ends.
    static const std::vector<std::uint32_t> numbers = {0,     1,     9,          10,         12,         13,
                                                       29,    31,    42,         43,         45,         99,
                                                       100,   429,   4294,       4295,       2012,       9999,
                                                       10000, 12005, 30827,      4294966297, 4294967287, 4294967294,
                                                       4294967295};
    return numbers;
}

TEST(DayKey, sortsAsItsTextWithNoDateFirst) {
    // The default key has no date and an empty text, which sorts before any other.
    std::vector<DayKey> keys = {DayKey()};
    for (const std::uint32_t year : Numbers())
        for (const std::uint32_t month : {0u, 3u, 13u, 42u, 43u, 99u, 4294967295u})
            for (const std::uint32_t day : {0u, 1u, 15u, 42u, 45u, 4294967286u})
                keys.emplace_back(day, month, year);
    // Every key is compared with every other and itself: 25 years, 7 months and 6 days give 1050
    // keys, 1051 with the undated one, so over a million pairs. ASSERT stops at the first mismatch
    // instead of printing them all.
    for (const DayKey& a : keys) {
        ASSERT_EQ(a.Text().empty(), !a.HasDate());
        for (const DayKey& b : keys) {
            // The order is that of the text, not of the numbers: "10000.03.01" comes before
            // "9999.03.01" because '1' sorts before '9'. Comparing years as numbers would break
            // this.
            ASSERT_EQ(a < b, a.Text() < b.Text()) << a.Text() << " " << b.Text();
            ASSERT_EQ(a == b, a.Text() == b.Text()) << a.Text() << " " << b.Text();
        }
    }
}

// Construction neither checks nor corrects the numbers, so month 13 and day 45 come back as given.
// Whether they name a real day is a matter for Calendar().
TEST(DayKey, keepsItsNumbersAsWrittenAndWritesTheirKey) {
    for (const std::uint32_t year : Numbers())
        for (const std::uint32_t month : Numbers())
            for (const std::uint32_t day : {0u, 5u, 45u, 4294967295u}) {
                const DayKey key(day, month, year);
                ASSERT_EQ(key.Day(), day);
                ASSERT_EQ(key.Month(), month);
                ASSERT_EQ(key.Year(), year);
                ASSERT_EQ(key.Text(), PrintedKey(day, month, year));
            }
    EXPECT_EQ(DayKey(45, 13, 2012).Text(), "2012.13.45");
    EXPECT_EQ(DayKey(15, 3, 12).Text(), "0012.03.15");
    EXPECT_EQ(DayKey().Text(), "");
}

TEST(DayKey, namesACalendarDayOnlyForARealDate) {
    struct Case {
        DayKey key;
        std::optional<CalendarDate> date;
    };
    const Case cases[] = {
        {DayKey(15, 3, 2012), CalendarDate{2012, 3, 15}},
        {DayKey(29, 2, 2012), CalendarDate{2012, 2, 29}},
        {DayKey(1, 1, 1601), CalendarDate{1601, 1, 1}},
        {DayKey(31, 12, 30827), CalendarDate{30827, 12, 31}},
        {DayKey(), std::nullopt},             // entries before any date cell
        {DayKey(45, 13, 2012), std::nullopt}, // no such month
        {DayKey(29, 2, 2013), std::nullopt},  // not a leap year
        {DayKey(31, 4, 2012), std::nullopt},  // April has 30 days
        {DayKey(10, 0, 2012), std::nullopt},
        {DayKey(0, 3, 2012), std::nullopt},
        {DayKey(1, 3, 12), std::nullopt}, // before the years a day number knows
        {DayKey(31, 12, 1600), std::nullopt},
        {DayKey(1, 1, 30828), std::nullopt}, // after them
        {DayKey(31, 12, 4294967295), std::nullopt},
        {DayKey(4294967295, 3, 2012), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.Text());
        const std::optional<CalendarDay> day = c.key.Calendar();
        ASSERT_EQ(day.has_value(), c.date.has_value());
        if (day) {
            // The day number is turned back into a date, so a number that is off by a day shows up
            // here.
            EXPECT_EQ(DateOfDayNumber(*day), c.date);
            EXPECT_EQ(DayKeyOf(*day), c.key.Text());
        }
        // The same numbers are taken through a VolumeEntry, which must lead to the same key and
        // the same calendar day. For the undated key hasDate is false, and equality must hold for
        // that too.
        VolumeEntry entry;
        entry.hasDate = c.key.HasDate();
        entry.day = c.key.Day();
        entry.month = c.key.Month();
        entry.year = c.key.Year();
        EXPECT_EQ(CalendarDayOf(entry), day);
        EXPECT_EQ(DayKey::Of(entry), c.key);
    }
}

TEST(DayKey, writesTheReportsFormAndTheSpreadsheetsForm) {
    // Dereferenced without a check, as the date is a real one within the calendar.
    const CalendarDay day = *DayNumberOfDate(2013, 1, 2);
    EXPECT_EQ(DayKeyOf(day), "2013.01.02");
    EXPECT_EQ(IsoDateOf(day), "2013-01-02");
    // Two days before 2 January crosses the year's end, by way of 1 January.
    EXPECT_EQ(DayKeyOf(day - 2), "2012.12.31");
    EXPECT_EQ(IsoDateOf(*DayNumberOfDate(30827, 12, 31)), "30827-12-31");
    // Outside the calendar there is no text rather than a wrong one.
    EXPECT_EQ(DayKeyOf(-1), "");
    // The last day the calendar knows, plus one.
    EXPECT_EQ(IsoDateOf(*DayNumberOfDate(30827, 12, 31) + 1), "");
}

} // namespace
} // namespace korvid
