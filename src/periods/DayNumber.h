// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/Moment.h"

#include <cstdint>
#include <optional>

namespace korvid {

// Whole days from 1 January 1601 (day 0) to the date of `moment`, proleptic Gregorian calendar;
// the time of day never changes it. Defined, as the Windows file-time conversion is, only for
// years 1601 to 30827 with a real month and day and a real time of day; anything else has no day
// number, and callers treat such a date as lying in no period.
std::optional<std::int64_t> DayNumber(const Moment& moment);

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

// The date of `moment`, its numbers as they stand.
inline CalendarDate DateOf(const Moment& moment) {
    return CalendarDate{moment.year, moment.month, moment.day};
}

// The moment at `hour`:`minute` on `date`.
inline Moment MomentAt(const CalendarDate& date, int hour, int minute) {
    return Moment{static_cast<int>(date.year), static_cast<int>(date.month), static_cast<int>(date.day), hour, minute};
}

// The date `days` after `date`; what adding whole days of file time and converting back gives.
// Empty when `date` is no real date or the result leaves years 1601 to 30827.
std::optional<CalendarDate> AddDays(const CalendarDate& date, std::int64_t days);

} // namespace korvid
