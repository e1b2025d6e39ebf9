// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/Period.h"

#include <cstdint>
#include <vector>

namespace korvid {

// Whether a moment of a report lies in a period of a list. Built once per count from the list:
// each period's day numbers and minutes are worked out then, not once for every session.
class PeriodMembership {
public:
    explicit PeriodMembership(const PeriodList& periods);

    // True when the moment (minute of the day, day, month, year, as the report gives them and
    // unchecked) lies in at least one period. A TurboButton contains [start, end); a TurboNights
    // contains, on each of its dates, [time 1, time 2). A date without a day number (45.13.2012)
    // lies in no period, and a period with such a date contains nothing.
    bool IsInPeriods(std::int32_t minuteOfDay, std::int32_t day, std::int32_t month, std::int32_t year) const;

private:
    struct Prepared {
        PeriodKind kind;
        std::int32_t day1;
        std::int32_t day2;
        std::int32_t minute1;
        std::int32_t minute2;
    };

    std::vector<Prepared> m_periods;
    // The days on which any period starts or ends: a day outside is answered at once.
    std::int32_t m_firstPeriodDay;
    std::int32_t m_lastPeriodDay;
};

} // namespace korvid
