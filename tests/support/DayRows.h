// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/DaySeries.h"
#include "support/CalendarDayOf.h"

#include <cstdint>
#include <vector>

namespace korvid::test {

// One day of dated traffic, written with its day key.
struct DayRowOf {
    const char* key;
    std::int64_t limitedKb;
    std::int64_t unlimitedKb = 0;
};

inline DatedTraffic TrafficOfRows(const std::vector<DayRowOf>& rows) {
    DatedTraffic traffic;
    for (const DayRowOf& row : rows)
        traffic.days.push_back({Day(row.key), row.limitedKb, row.unlimitedKb});
    return traffic;
}

} // namespace korvid::test
