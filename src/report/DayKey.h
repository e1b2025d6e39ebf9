// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvid {

// A calendar day as its DayNumber (whole days from 1 January 1601), so that days can be counted
// and stepped through; day keys ("2012.03.15") are only their text.
using CalendarDay = std::int64_t;

// The day a day key names, when it names one: the key must be exactly what the scanner writes for
// a real date ("%04u.%02u.%02u") in the years DayNumber knows, 1601 to 30827. The empty key of
// entries before any date cell, 2012.13.45 or 0012.03.01 name no day.
std::optional<CalendarDay> CalendarDayOfKey(std::string_view dayKey);

// "2012.03.15", the report's own form.
std::string DayKeyOf(CalendarDay day);
// "2012-03-15", the form spreadsheets read as a date.
std::string IsoDateOf(CalendarDay day);

} // namespace korvid
