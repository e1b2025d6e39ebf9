// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/Period.h"

#include <cstdint>

namespace korvid {

// Whether a moment of a report lies in a period of the window's list. The per-period day numbers
// and minutes are worked out once per scan, on the first test after Invalidate().
class PeriodMembership {
public:
    explicit PeriodMembership(PeriodList& periods) : m_periods(periods) {}

    // Called at the start of every scan: the list may have changed since the last one.
    void Invalidate() { m_periodsPrepared = false; }

    // True when the moment (minute of the day, day, month, year, as the report gives them and
    // unchecked) lies in at least one period. A TurboButton contains [start, end); a TurboNights
    // contains, on each of its dates, [time 1, time 2). A date without a day number (45.13.2012)
    // lies in no period, and a period with such a date contains nothing.
    bool IsInPeriods(std::int32_t minuteOfDay, std::int32_t day, std::int32_t month, std::int32_t year);

private:
    void Prepare();

    PeriodList& m_periods;
    bool m_periodsPrepared = false;
    // The days on which any prepared period starts or ends: a day outside is answered at once.
    std::int32_t m_firstPeriodDay = 0;
    std::int32_t m_lastPeriodDay = -1;
};

} // namespace korvid
