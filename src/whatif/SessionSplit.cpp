// SPDX-License-Identifier: GPL-3.0-or-later
#include "whatif/SessionSplit.h"

#include "periods/DayNumber.h"

namespace korvid {

SessionSplit::SessionSplit(bool usePeriods, const PeriodList& periods)
    : m_usePeriods(usePeriods && !periods.empty()), m_membership(periods) {}

bool SessionSplit::IsInside(CalendarDay day, std::int64_t minuteOfDay) {
    if (!m_usePeriods)
        return false;
    if (day != m_day) {
        const std::optional<CalendarDate> date = DateOfDayNumber(day);
        m_day = day;
        // A day off the calendar gets a date that has no day number, so it lies in no period.
        m_dayOfMonth = date ? static_cast<std::int32_t>(date->day) : 0;
        m_month = date ? static_cast<std::int32_t>(date->month) : 0;
        m_year = date ? static_cast<std::int32_t>(date->year) : 0;
    }
    // The minute goes to the test as the split gives it: a signed 32-bit value.
    return m_membership.IsInPeriods(static_cast<std::int32_t>(minuteOfDay), m_dayOfMonth, m_month, m_year);
}

} // namespace korvid
