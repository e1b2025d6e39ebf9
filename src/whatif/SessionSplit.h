// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/PeriodMembership.h"
#include "report/DayKey.h"

#include <cstdint>

namespace korvid {

// The membership test asked for sessions given by their calendar day, as the split asks it for a
// report's entries: the day's date is worked out once for a run of sessions on one day.
class SessionSplit {
public:
    // `usePeriods` off: no session lies in a period, and the test is never asked.
    SessionSplit(bool usePeriods, const PeriodList& periods);

    // Whether the session on `day` at `minuteOfDay` (as the report states it, unchecked) lies in
    // one of the periods.
    bool IsInside(CalendarDay day, std::int64_t minuteOfDay);

private:
    bool m_usePeriods;
    PeriodMembership m_membership;
    CalendarDay m_day = -1;
    std::int32_t m_dayOfMonth = 0;
    std::int32_t m_month = 0;
    std::int32_t m_year = 0;
};

} // namespace korvid
