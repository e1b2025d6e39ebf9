// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/SystemTime.h"

#include <cstdint>
#include <optional>

namespace korvid {

// Whole days from 1 January 1601 (day 0) to the date of `time`, proleptic Gregorian calendar;
// the time of day never changes it. Defined, as the Windows file-time conversion is, only for
// years 1601 to 30827 with a real month and day and a real time of day; anything else has no day
// number, and callers treat such a date as lying in no period.
std::optional<std::int64_t> DayNumber(const SYSTEMTIME& time);

// The same for a date given as plain numbers, at midnight.
std::optional<std::int64_t> DayNumberOfDate(std::int64_t year, std::int64_t month, std::int64_t day);

// The date of a day number; empty outside years 1601 to 30827, where DayNumberOfDate gives none.
struct CalendarDate {
    std::int64_t year = 0;
    std::int64_t month = 0;
    std::int64_t day = 0;

    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};
std::optional<CalendarDate> DateOfDayNumber(std::int64_t dayNumber);

bool IsLeapYear(std::int64_t year);
int DaysInMonth(std::int64_t year, std::int64_t month);

// The day `days` after `time` at the same time of day, day of week set to match; what adding
// whole days of file time and converting back gives. Empty when `time` is not valid or the result
// leaves the convertible range.
std::optional<SYSTEMTIME> AddDays(const SYSTEMTIME& time, std::int64_t days);

} // namespace korvid
