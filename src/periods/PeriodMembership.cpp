// SPDX-License-Identifier: GPL-3.0-or-later
#include "periods/PeriodMembership.h"

#include "periods/DayNumber.h"

#include <algorithm>
#include <limits>

namespace korvid {

namespace {

// Tells whether a moment of a report falls into a list of periods. The constructor reduces each
// period to day numbers and minutes of the day and widens one overall span of days. IsInPeriods
// works out the moment's day number once, turns away days outside that span, and then tries the
// prepared periods until one contains the moment.
std::int32_t MinuteOfDay(const Moment& moment) {
    return moment.hour * 60 + moment.minute;
}

bool IsBefore(std::int32_t dayA, std::int32_t minuteA, std::int32_t dayB, std::int32_t minuteB) {
    return dayA < dayB || (dayA == dayB && minuteA < minuteB);
}

} // namespace

// The span starts inverted, so with an empty list, or with no period that has real dates, each day
// is turned away before the search.
PeriodMembership::PeriodMembership(const PeriodList& periods)
    : m_firstPeriodDay(std::numeric_limits<std::int32_t>::max()),
      m_lastPeriodDay(std::numeric_limits<std::int32_t>::min()) {
    m_periods.reserve(periods.size());
    for (const Period& period : periods) {
        const auto day1 = DayNumber(period.dateTime1);
        const auto day2 = DayNumber(period.dateTime2);
        Prepared& prepared = m_periods.emplace_back(
            Prepared{period.kind, 0, 0, MinuteOfDay(period.dateTime1), MinuteOfDay(period.dateTime2)});
        if (!day1 || !day2) {
            // An empty day range: the period contains nothing.
            prepared.day1 = std::numeric_limits<std::int32_t>::max();
            prepared.day2 = std::numeric_limits<std::int32_t>::min();
            // Skipping the span update matters: the extreme values just set would stretch it over
            // all days.
            continue;
        }
        // Day numbers stay below 11 million, so they fit into 32 bits.
        prepared.day1 = static_cast<std::int32_t>(*day1);
        prepared.day2 = static_cast<std::int32_t>(*day2);
        // Both days go into both bounds, as a listed period may have its dates reversed; such a
        // period matches no day later on.
        m_firstPeriodDay = std::min({m_firstPeriodDay, prepared.day1, prepared.day2});
        m_lastPeriodDay = std::max({m_lastPeriodDay, prepared.day1, prepared.day2});
    }
}

bool PeriodMembership::IsInPeriods(std::int32_t minuteOfDay, std::int32_t day, std::int32_t month,
                                   std::int32_t year) const {
    const auto dayNumber = DayNumberOfDate(year, month, day);
    if (!dayNumber)
        return false;
    const auto q = static_cast<std::int32_t>(*dayNumber);
    if (q < m_firstPeriodDay || q > m_lastPeriodDay)
        return false;
    const std::int32_t m = minuteOfDay;
    return std::any_of(m_periods.begin(), m_periods.end(), [&](const Prepared& period) {
        if (q < period.day1 || q > period.day2)
            return false;
        switch (period.kind) {
        case PeriodKind::TurboButton:
            // Day and minute are compared as a pair. From day 10 at 22:00 to day 11 at 06:00, day
            // 10 at 23:00 is inside and day 11 at 06:00 is already outside.
            return !IsBefore(q, m, period.day1, period.minute1) && IsBefore(q, m, period.day2, period.minute2);
        case PeriodKind::TurboNights:
            // A window whose times are equal or reversed matches no minute.
            return period.minute1 <= m && m < period.minute2;
        }
        // A kind other than these two, which a settings file may hold, contains no moment.
        return false;
    });
}

} // namespace korvid
