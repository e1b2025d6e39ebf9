// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/DayKey.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace korvid {

// A billing period: from its start day to its end day, both included.
struct BillingPeriod {
    CalendarDay start = 0;
    CalendarDay end = 0;

    std::int64_t Days() const { return end - start + 1; }

    friend bool operator==(const BillingPeriod&, const BillingPeriod&) = default;
};

// The day of the month a period starts on in that month: the billing day, or the month's last day
// when the month is shorter (31 starts on 30 April and on 28 or 29 February).
int PeriodStartDayOfMonth(std::int64_t year, std::int64_t month, int billingDay);

// The billing period that holds `day`. Empty only at the ends of the calendar DayNumber knows.
std::optional<BillingPeriod> BillingPeriodHolding(CalendarDay day, int billingDay);

// Calls `each` for every billing period from `first` to the one holding `lastDay`, oldest first;
// the periods past the end of the calendar DayNumber knows are left out.
void ForEachBillingPeriod(const BillingPeriod& first, CalendarDay lastDay, int billingDay,
                          const std::function<void(const BillingPeriod&)>& each);

// The billing periods from the one holding `first` to the one holding `last`, both included:
// one a month, so the count of months between their starts, plus one.
std::int64_t BillingPeriodsBetween(const BillingPeriod& first, const BillingPeriod& last);

} // namespace korvid
