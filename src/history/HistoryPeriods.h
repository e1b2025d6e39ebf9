// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plan/BillingPeriod.h"
#include "report/DaySeries.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace korvid {

// One billing period of the history, months side by side.
struct HistoryPeriod {
    BillingPeriod period;
    std::int64_t limitedKb = 0;    // "с лимитом"
    std::int64_t unlimitedKb = 0;  // "без лимита"
    std::int64_t daysWithData = 0; // days with at least one session

    std::int64_t TotalKb() const; // saturating, as the totals' sums are
    std::int64_t Days() const { return period.Days(); }

    friend bool operator==(const HistoryPeriod&, const HistoryPeriod&) = default;
};

// Calls `each` for every billing period from the one holding the first day of `traffic` to the one
// holding its last, oldest first, periods without a session included. Periods past the ends of the
// calendar DayNumber knows are left out. Nothing is held per period, so a hostile span of
// thousands of years costs time, not memory.
void ForEachHistoryPeriod(const DatedTraffic& traffic, int billingDay,
                          const std::function<void(const HistoryPeriod&)>& each);

// The same periods in a list, at most the last `maxPeriods` of them.
std::vector<HistoryPeriod> HistoryPeriodsOf(const DatedTraffic& traffic, int billingDay,
                                            std::size_t maxPeriods = SIZE_MAX);

} // namespace korvid
