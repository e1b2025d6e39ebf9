// SPDX-License-Identifier: GPL-3.0-or-later
#include "whatif/BillingPeriodRows.h"

#include "periods/DayNumber.h"

namespace korvid {

namespace {

// A period starts in the month it is named by: at the billing day, or the month's last day.
std::int64_t MonthIndexOf(const BillingPeriod& period) {
    const CalendarDate date = DateOfDayNumber(period.start).value_or(CalendarDate{});
    return date.year * 12 + date.month;
}

} // namespace

std::int64_t BillingPeriodsBetween(const BillingPeriod& first, const BillingPeriod& last) {
    return MonthIndexOf(last) - MonthIndexOf(first) + 1;
}

void ForEachBillingPeriod(const BillingPeriod& first, const BillingPeriod& last, int billingDay,
                          const std::function<void(const BillingPeriod&)>& each) {
    std::optional<BillingPeriod> period = first;
    while (period && period->start <= last.start) {
        each(*period);
        period = BillingPeriodHolding(period->end + 1, billingDay);
    }
}

} // namespace korvid
