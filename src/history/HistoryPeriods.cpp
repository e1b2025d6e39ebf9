// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryPeriods.h"

#include "report/SaturatingSum.h"

#include <deque>

namespace korvid {

// Sums dated traffic rows into billing periods in one forward pass. ForEachHistoryPeriod needs the
// days in ascending order, as its row cursor only moves ahead, and HistoryPeriodsOf collects the
// periods it hands out.
std::int64_t HistoryPeriod::TotalKb() const {
    return SaturatingSum(limitedKb, unlimitedKb);
}

void ForEachHistoryPeriod(const DatedTraffic& traffic, int billingDay,
                          const std::function<void(const HistoryPeriod&)>& each) {
    auto row = traffic.days.begin();
    // A day in the calendar's first month may lie in no whole period: such rows are skipped.
    std::optional<BillingPeriod> first;
    while (row != traffic.days.end() && !(first = BillingPeriodHolding(row->day, billingDay)))
        ++row;
    if (!first)
        return;
    ForEachBillingPeriod(*first, traffic.LastDay(), billingDay, [&](const BillingPeriod& period) {
        HistoryPeriod sums;
        sums.period = period;
        // Takes the rows up to the period's end and leaves the cursor on the next period's first
        // row. A period without rows is handed on with zero sums.
        for (; row != traffic.days.end() && row->day <= period.end; ++row) {
            sums.limitedKb = SaturatingSum(sums.limitedKb, row->limitedKb);
            sums.unlimitedKb = SaturatingSum(sums.unlimitedKb, row->unlimitedKb);
            ++sums.daysWithData;
        }
        each(sums);
    });
}

std::vector<HistoryPeriod> HistoryPeriodsOf(const DatedTraffic& traffic, int billingDay, std::size_t maxPeriods) {
    std::deque<HistoryPeriod> kept;
    ForEachHistoryPeriod(traffic, billingDay, [&](const HistoryPeriod& period) {
        if (maxPeriods == 0)
            return;
        // Dropping the oldest first keeps the latest: with maxPeriods 2, periods 1, 2, 3 leave 2
        // and 3.
        if (kept.size() == maxPeriods)
            kept.pop_front();
        kept.push_back(period);
    });
    return {kept.begin(), kept.end()};
}

} // namespace korvid
