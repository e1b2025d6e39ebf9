// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/DayLabel.h"

#include "crt/CrtPrint.h"
#include "periods/DayNumber.h"

#include <optional>

namespace korvid {

namespace {

// Turns day numbers into the short labels under the bars, by way of the calendar date that
// DateOfDayNumber gives and with parts padded to two digits. A day without a calendar date gives
// an empty label, or false from CrossesYear, rather than an error. BillingPeriodLabel chooses
// between the month form and two day labels, and so builds on the other two label functions.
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
    // The remainder keeps the last two digits: 2012 gives "12" and 2005 gives "05", its zero
    // restored by the padding.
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

std::string BillingPeriodLabel(const BillingPeriod& period) {
    const std::optional<CalendarDate> start = DateOfDayNumber(period.start);
    // When the day after the end is a 1st, the period ends with its month, whether that has 28
    // days or 31.
    const std::optional<CalendarDate> dayAfter = DateOfDayNumber(period.end + 1);
    // The length rules out several whole months: 1 to 31 March differ by 30 and pass, 1 March to
    // 30 April differ by 60 and do not.
    const bool calendarMonth =
        start && start->day == 1 && dayAfter && dayAfter->day == 1 && period.end - period.start < 31;
    if (calendarMonth)
        return MonthLabel(period.start);
    return DayLabel(period.start, false) + "–" + DayLabel(period.end, false);
}

bool CrossesYear(CalendarDay first, CalendarDay last) {
    const std::optional<CalendarDate> firstDate = DateOfDayNumber(first);
    const std::optional<CalendarDate> lastDate = DateOfDayNumber(last);
    return firstDate && lastDate && firstDate->year != lastDate->year;
}

} // namespace korvid
