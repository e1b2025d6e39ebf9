// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "whatif/NightTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace korvid {

// Night windows run from a whole hour to a later one on the same day: 1 to 23 hours, ending at
// 23:00 at the latest, since a period's time cannot be 24:00 and no window crosses midnight.
inline constexpr int kShortestNight = 1;
inline constexpr int kLongestNight = 23;

// A Турбо-ночи window from `fromHour`:00 to `toHour`:00 over every day of the data, and what it
// would have moved out of the allowance.
struct NightWindow {
    int fromHour = 0;
    int toHour = 0;
    std::int64_t movedKb = 0;
    std::int64_t movedKbPerPeriod = 0; // over the billing periods listed, rounded down

    friend bool operator==(const NightWindow&, const NightWindow&) = default;
};

// "02:00": an hour a window begins or ends at, as a period's times are written.
std::string NightHourText(int hour);
// "02:00 - 08:00": a night window as a period's times are written.
std::string NightWindowName(const NightWindow& window);

// The `count` windows of `hours` whole hours (kShortestNight to kLongestNight) that would have
// moved the most, most first, ties to the earlier hour; fewer when fewer exist, none without a
// session in a billing period.
std::vector<NightWindow> BestNightWindows(const NightTable& table, int hours, std::size_t count = 3);

} // namespace korvid
