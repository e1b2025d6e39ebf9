// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plan/WideInteger.h"
#include "whatif/BillingPeriodRows.h"
#include "whatif/SessionSplit.h"

#include <cstdint>
#include <functional>

namespace korvid {

// One billing period as it would have been with a candidate period declared as well.
struct WhatIfPeriod {
    BillingPeriod period;
    std::int64_t limitedKbToday = 0; // "с лимитом" as the settings count it today
    std::int64_t limitedKb = 0;      // "с лимитом" with the candidate
    std::int64_t unlimitedKb = 0;    // "без лимита" with the candidate
    std::int64_t movedKb = 0;        // "с лимитом" today that the candidate makes "без лимита"

    friend bool operator==(const WhatIfPeriod&, const WhatIfPeriod&) = default;
};

// Counts, session by session, what a candidate period would have moved: a session moves when it
// lies in none of the periods that count today (none while the switch is off) and in the
// candidate. So a session a declared period already holds is never moved twice. Sums are exact
// (128 bits) and held at the 64-bit limits only when they are read.
class WhatIfCount {
public:
    WhatIfCount(bool usePeriods, const PeriodList& periods, const Period& candidate, int billingDay);

    // One session with a calendar day; entries without one are in no billing period.
    void Add(CalendarDay day, std::int64_t minuteOfDay, std::int64_t kilobytes);

    // The billing periods EachPeriod lists.
    std::int64_t PeriodCount() const { return m_rows.PeriodCount(); }
    // Every billing period from the one holding the first session's day to the one holding the
    // last's, oldest first, empty ones included.
    void EachPeriod(const std::function<void(const WhatIfPeriod&)>& each) const;
    // The same summed over all those periods; its `period` runs from the first's start to the
    // last's end (both 0 without a session).
    WhatIfPeriod Sum() const;

private:
    struct Sums {
        WideInteger limitedToday = 0;
        WideInteger limited = 0;
        WideInteger unlimited = 0;
        WideInteger moved = 0;
    };

    static WhatIfPeriod PeriodOf(const BillingPeriod& period, const Sums& sums);

    SessionSplit m_today;
    SessionSplit m_candidate;
    BillingPeriodRows<Sums> m_rows;
};

} // namespace korvid
