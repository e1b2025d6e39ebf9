// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plan/WideInteger.h"
#include "whatif/BillingPeriodRows.h"
#include "whatif/SessionSplit.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace korvid {

// The traffic "с лимитом" today by hour of the day, in one pass over the sessions: a window of
// whole hours moves exactly the sessions of its hours that no declared period holds today, so the
// table answers every window without another pass.
class NightTable {
public:
    // With `byPeriod` the hours are also kept per billing period, for MovedKbByPeriod.
    NightTable(bool usePeriods, const PeriodList& periods, int billingDay, bool byPeriod = false);

    // One session with a calendar day; entries without one are in no billing period.
    void Add(CalendarDay day, std::int64_t minuteOfDay, std::int64_t kilobytes);

    // The billing periods from the first session's to the last's, empty ones included.
    std::int64_t PeriodCount() const { return m_rows.PeriodCount(); }
    // The first and the last day with a session that lies in a billing period.
    std::optional<CalendarDay> FirstDay() const { return m_firstDay; }
    std::optional<CalendarDay> LastDay() const { return m_lastDay; }

    // What the window from `fromHour`:00 to `toHour`:00 would have moved, in all.
    std::int64_t MovedKb(int fromHour, int toHour) const;

    // The window's moved KB in each billing period, oldest first, empty ones included. Only for a
    // table made `byPeriod`.
    void MovedKbByPeriod(int fromHour, int toHour,
                         const std::function<void(const BillingPeriod&, std::int64_t movedKb)>& each) const;

private:
    using Hours = std::array<WideInteger, 24>;

    SessionSplit m_today;
    bool m_byPeriod;
    Hours m_hours{};
    BillingPeriodRows<Hours> m_rows;
    std::optional<CalendarDay> m_firstDay;
    std::optional<CalendarDay> m_lastDay;
};

} // namespace korvid
