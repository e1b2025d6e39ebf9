// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/VolumeEntry.h"

#include <cstdint>
#include <optional>
#include <string>

namespace korvid {

// A calendar day as its DayNumber (whole days from 1 January 1601), so that days can be counted
// and stepped through; day keys ("2012.03.15") are only their text.
using CalendarDay = std::int64_t;

// The day a report states, as the totals keep their days apart: the date cell's three numbers as
// written (45.13.2012 stays month 13, day 45), in one integer that sorts as their text key
// "%04u.%02u.%02u" of year, month and day does, byte by byte. The key of entries before any date
// cell, whose text is empty, sorts first.
//
// Each number is held as the digits of its text, one a nibble and each digit plus one, in a field
// of ten nibbles with zeros after the last digit: a number whose text begins a longer one's sorts
// first, as its full stop sorts before the longer one's next digit.
class DayKey {
public:
    DayKey() = default; // no date: the empty key
    DayKey(std::uint32_t day, std::uint32_t month, std::uint32_t year);
    static DayKey Of(const VolumeEntry& entry) {
        return entry.hasDate ? DayKey(entry.day, entry.month, entry.year) : DayKey();
    }

    bool HasDate() const { return m_digits != 0; }
    std::uint32_t Day() const { return NumberOf(0); }
    std::uint32_t Month() const { return NumberOf(1); }
    std::uint32_t Year() const { return NumberOf(2); }

    // "%04u.%02u.%02u" of year, month and day; empty without a date.
    std::string Text() const;
    // The calendar day it names: none without a date, or for a date outside the calendar
    // (2012.13.45) or the years DayNumber knows (0012.03.01).
    std::optional<CalendarDay> Calendar() const;

    friend bool operator==(const DayKey& a, const DayKey& b) { return a.m_digits == b.m_digits; }
    friend bool operator<(const DayKey& a, const DayKey& b) { return a.m_digits < b.m_digits; }

private:
    __extension__ using Digits = unsigned __int128; // three fields of 40 bits: year, month, day
    static constexpr unsigned kFieldBits = 40;

    // The number in field `field`, counted from the day's.
    std::uint32_t NumberOf(unsigned field) const;

    Digits m_digits = 0;
};

// The calendar day of an entry's date, as DayKey::Calendar() gives it.
std::optional<CalendarDay> CalendarDayOf(const VolumeEntry& entry);

// "2012.03.15", the report's own form.
std::string DayKeyOf(CalendarDay day);
// "2012.03.01 - 2012.03.31": the days from `first` to `last` as a report's span is written.
std::string DaySpanText(CalendarDay first, CalendarDay last);
// "2012-03-15", the form spreadsheets read as a date.
std::string IsoDateOf(CalendarDay day);

} // namespace korvid
