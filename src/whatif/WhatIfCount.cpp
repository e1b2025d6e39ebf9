// SPDX-License-Identifier: GPL-3.0-or-later
#include "whatif/WhatIfCount.h"

namespace korvid {

// Keeps four running sums for each billing period and turns them into WhatIfPeriod values when
// read. Add asks the declared periods first and the candidate only about what they leave, so
// limitedToday stays equal to limited plus moved. The candidate's own test is on even when
// usePeriods is off.
WhatIfCount::WhatIfCount(bool usePeriods, const PeriodList& periods, const Period& candidate, int billingDay)
    : m_today(usePeriods, periods), m_candidate(true, PeriodList{candidate}), m_rows(billingDay) {}

void WhatIfCount::Add(CalendarDay day, std::int64_t minuteOfDay, std::int64_t kilobytes) {
    Sums* sums = m_rows.RowOf(day);
    if (!sums)
        return;
    if (m_today.IsInside(day, minuteOfDay)) {
        sums->unlimited += kilobytes;
        return;
    }
    // A session of 100 KB that only the candidate holds adds 100 to limitedToday, moved and
    // unlimited, and nothing to limited.
    sums->limitedToday += kilobytes;
    if (m_candidate.IsInside(day, minuteOfDay)) {
        sums->moved += kilobytes;
        sums->unlimited += kilobytes;
    } else {
        sums->limited += kilobytes;
    }
}

WhatIfPeriod WhatIfCount::PeriodOf(const BillingPeriod& period, const Sums& sums) {
    return WhatIfPeriod{period, SaturatedToInt64(sums.limitedToday), SaturatedToInt64(sums.limited),
                        SaturatedToInt64(sums.unlimited), SaturatedToInt64(sums.moved)};
}

void WhatIfCount::EachPeriod(const std::function<void(const WhatIfPeriod&)>& each) const {
    m_rows.Each([&](const BillingPeriod& period, const Sums& sums) { each(PeriodOf(period, sums)); });
}

WhatIfPeriod WhatIfCount::Sum() const {
    Sums total;
    std::optional<BillingPeriod> span;
    m_rows.EachWithRow([&](const BillingPeriod& period, const Sums& sums) {
        // Rows come oldest first: the first one sets the start, and each later one only moves the
        // end.
        span = BillingPeriod{span ? span->start : period.start, period.end};
        total.limitedToday += sums.limitedToday;
        total.limited += sums.limited;
        total.unlimited += sums.unlimited;
        total.moved += sums.moved;
    });
    // The totals are cut to 64 bits here, after the adding, so they are not sums of values already
    // cut.
    return PeriodOf(span.value_or(BillingPeriod{}), total);
}

} // namespace korvid
