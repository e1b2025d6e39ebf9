// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/BillingPeriod.h"

#include "periods/DayNumber.h"

#include <algorithm>

namespace korvid {

namespace {

struct Month {
    std::int64_t year;
    std::int64_t month;

    Month Previous() const { return month == 1 ? Month{year - 1, 12} : Month{year, month - 1}; }
    Month Next() const { return month == 12 ? Month{year + 1, 1} : Month{year, month + 1}; }
};

} // namespace

int PeriodStartDayOfMonth(std::int64_t year, std::int64_t month, int billingDay) {
    return std::min(std::clamp(billingDay, 1, 31), DaysInMonth(year, month));
}

std::optional<BillingPeriod> BillingPeriodHolding(CalendarDay day, int billingDay) {
    const std::optional<CalendarDate> date = DateOfDayNumber(day);
    if (!date)
        return std::nullopt;
    Month startMonth{date->year, date->month};
    if (date->day < PeriodStartDayOfMonth(date->year, date->month, billingDay))
        startMonth = startMonth.Previous();
    // Counted from the month's first day, so that the calendar's last month still has an end.
    const std::optional<CalendarDay> first = DayNumberOfDate(startMonth.year, startMonth.month, 1);
    if (!first)
        return std::nullopt;
    const Month next = startMonth.Next();
    const CalendarDay start = *first + PeriodStartDayOfMonth(startMonth.year, startMonth.month, billingDay) - 1;
    const CalendarDay nextStart = *first + DaysInMonth(startMonth.year, startMonth.month) +
                                  PeriodStartDayOfMonth(next.year, next.month, billingDay) - 1;
    if (!DateOfDayNumber(nextStart - 1))
        return std::nullopt;
    return BillingPeriod{start, nextStart - 1};
}

} // namespace korvid
