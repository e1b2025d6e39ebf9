// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/BillingPeriod.h"

#include "periods/DayNumber.h"

#include <algorithm>

namespace korvid {

namespace {

// Cuts the calendar into consecutive billing periods, each ending the day before the next one
// starts. BillingPeriodHolding does the date arithmetic on day numbers and gives nothing once a
// needed date leaves the calendar. ForEachBillingPeriod walks forward by asking it for the day
// after each end, while BillingPeriodsBetween only compares the months of two starts.
struct Month {
    std::int64_t year;
    std::int64_t month;

    Month Previous() const { return month == 1 ? Month{year - 1, 12} : Month{year, month - 1}; }
    Month Next() const { return month == 12 ? Month{year + 1, 1} : Month{year, month + 1}; }
};

// A period starts in the month it is named by: at the billing day, or the month's last day.
std::int64_t MonthIndexOf(const BillingPeriod& period) {
    const CalendarDate date = DateOfDayNumber(period.start).value_or(CalendarDate{});
    // Consecutive months differ by one even across a year's end: December 2011 gives 24144 and
    // January 2012 gives 24145.
    return date.year * 12 + date.month;
}

} // namespace

int PeriodStartDayOfMonth(std::int64_t year, std::int64_t month, int billingDay) {
    return std::min(std::clamp(billingDay, 1, 31), DaysInMonth(year, month));
}

std::optional<BillingPeriod> BillingPeriodHolding(CalendarDay day, int billingDay) {
    const std::optional<CalendarDate> date = DateOfDayNumber(day);
    if (!date)
        return std::nullopt;
    Month startMonth{date->year, date->month};
    // With billing day 31, 30 April opens a new period, but 29 April still belongs to the one
    // begun on 31 March.
    if (date->day < PeriodStartDayOfMonth(date->year, date->month, billingDay))
        startMonth = startMonth.Previous();
    // Counted from the month's first day, so that the calendar's last month still has an end.
    const std::optional<CalendarDay> first = DayNumberOfDate(startMonth.year, startMonth.month, 1);
    if (!first)
        return std::nullopt;
    const Month next = startMonth.Next();
    const CalendarDay start = *first + PeriodStartDayOfMonth(startMonth.year, startMonth.month, billingDay) - 1;
    // For April and billing day 31 this is 1 April + 30 + 31 - 1, which is 31 May, so the period
    // ends on 30 May.
    const CalendarDay nextStart = *first + DaysInMonth(startMonth.year, startMonth.month) +
                                  PeriodStartDayOfMonth(next.year, next.month, billingDay) - 1;
    if (!DateOfDayNumber(nextStart - 1))
        return std::nullopt;
    return BillingPeriod{start, nextStart - 1};
}

void ForEachBillingPeriod(const BillingPeriod& first, CalendarDay lastDay, int billingDay,
                          const std::function<void(const BillingPeriod&)>& each) {
    std::optional<BillingPeriod> period = first;
    while (period && period->start <= lastDay) {
        each(*period);
        period = BillingPeriodHolding(period->end + 1, billingDay);
    }
}

std::int64_t BillingPeriodsBetween(const BillingPeriod& first, const BillingPeriod& last) {
    return MonthIndexOf(last) - MonthIndexOf(first) + 1;
}

} // namespace korvid
