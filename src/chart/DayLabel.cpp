// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/DayLabel.h"

#include "crt/CrtPrint.h"
#include "periods/DayNumber.h"

#include <optional>

namespace korvid {

namespace {

std::string TwoDigits(std::int64_t value) {
    return crt::ZeroPadded(static_cast<std::uint32_t>(value), 2);
}

} // namespace

// Made from the date's numbers, not cut out of its key, whose year may have five digits.
std::string DayLabel(CalendarDay day, bool withYear) {
    const std::optional<CalendarDate> date = DateOfDayNumber(day);
    if (!date)
        return {};
    std::string label = TwoDigits(date->day) + '.' + TwoDigits(date->month);
    if (withYear)
        label += '.' + TwoDigits(date->year % 100);
    return label;
}

std::string MonthLabel(CalendarDay day) {
    const std::optional<CalendarDate> date = DateOfDayNumber(day);
    if (!date)
        return {};
    return TwoDigits(date->month) + '.' + std::to_string(static_cast<long long>(date->year));
}

bool CrossesYear(CalendarDay first, CalendarDay last) {
    const std::optional<CalendarDate> firstDate = DateOfDayNumber(first);
    const std::optional<CalendarDate> lastDate = DateOfDayNumber(last);
    return firstDate && lastDate && firstDate->year != lastDate->year;
}

} // namespace korvid
