// SPDX-License-Identifier: GPL-3.0-or-later
#include "whatif/NightTable.h"

#include "whatif/NightWindows.h"

#include <algorithm>

namespace korvid {

namespace {

// The hour whose windows hold the minute, or none: the test compares the minute as a signed 32-bit
// value, and a window ends at 23:00 at the latest.
std::optional<int> HourOf(std::int64_t minuteOfDay) {
    const auto minute = static_cast<std::int32_t>(minuteOfDay);
    // Minute 1379 (22:59) gives hour 22, while 1380 (23:00) gives none. Negative minutes are
    // turned away first because -30 / 60 is 0 and would count as hour 0.
    if (minute < 0 || minute >= kLongestNight * 60)
        return std::nullopt;
    return minute / 60;
}

// `toHour` itself is left out: 2 to 8 adds the six entries 2 to 7. Both hours must lie within 0 to
// 24, as the index is not checked.
template <class Hours> WideInteger WindowSum(const Hours& hours, int fromHour, int toHour) {
    WideInteger sum = 0;
    for (int hour = fromHour; hour < toHour; ++hour)
        sum += hours[static_cast<std::size_t>(hour)];
    return sum;
}

} // namespace

NightTable::NightTable(bool usePeriods, const PeriodList& periods, int billingDay, bool byPeriod)
    : m_today(usePeriods, periods), m_byPeriod(byPeriod), m_rows(billingDay) {}

void NightTable::Add(CalendarDay day, std::int64_t minuteOfDay, std::int64_t kilobytes) {
    Hours* row = m_rows.RowOf(day);
    if (!row)
        return;
    // This comes before the minute is looked at, so a session at 23:30, or one a declared period
    // holds, still widens the range of days.
    m_firstDay = std::min(m_firstDay.value_or(day), day);
    m_lastDay = std::max(m_lastDay.value_or(day), day);
    const std::optional<int> hour = HourOf(minuteOfDay);
    if (!hour || m_today.IsInside(day, minuteOfDay))
        return;
    m_hours[static_cast<std::size_t>(*hour)] += kilobytes;
    // Without m_byPeriod the rows stay at zero, and only their billing periods are used, by
    // PeriodCount.
    if (m_byPeriod)
        (*row)[static_cast<std::size_t>(*hour)] += kilobytes;
}

std::int64_t NightTable::MovedKb(int fromHour, int toHour) const {
    // The hours are summed wide and cut to 64 bits once, at the end.
    return SaturatedToInt64(WindowSum(m_hours, fromHour, toHour));
}

void NightTable::MovedKbByPeriod(int fromHour, int toHour,
                                 const std::function<void(const BillingPeriod&, std::int64_t)>& each) const {
    m_rows.Each([&](const BillingPeriod& period, const Hours& hours) {
        each(period, SaturatedToInt64(WindowSum(hours, fromHour, toHour)));
    });
}

} // namespace korvid
