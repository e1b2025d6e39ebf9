// SPDX-License-Identifier: GPL-3.0-or-later
#include "whatif/NightWindows.h"

#include "crt/CrtPrint.h"
#include "plan/WideInteger.h"

#include <algorithm>

namespace korvid {

// Ranks the night windows of one length by the traffic they would have moved, and writes hours and
// windows as text. BestNightWindows only reads the table, so the sessions have to be added before
// it is called.
std::string NightHourText(int hour) {
    return crt::ZeroPadded(static_cast<std::uint32_t>(hour), 2) + ":00";
}

std::string NightWindowName(const NightWindow& window) {
    return NightHourText(window.fromHour) + " - " + NightHourText(window.toHour);
}

std::vector<NightWindow> BestNightWindows(const NightTable& table, int hours, std::size_t count) {
    std::vector<NightWindow> windows;
    const std::int64_t periods = table.PeriodCount();
    // Leaving on zero periods also keeps the division below from dividing by zero.
    if (hours < kShortestNight || hours > kLongestNight || periods == 0)
        return windows;
    // For 6 hours `from` runs from 0 to 17, which gives 18 windows, the last one 17:00 to 23:00.
    for (int from = 0; from + hours <= kLongestNight; ++from) {
        const std::int64_t moved = table.MovedKb(from, from + hours);
        windows.push_back(NightWindow{from, from + hours, moved,
                                      SaturatedToInt64(FloorDivide(WideInteger(moved), WideInteger(periods)))});
    }
    // Stable, and the windows stand in the order of their hours: a tie keeps the earlier one first.
    std::stable_sort(windows.begin(), windows.end(),
                     [](const NightWindow& a, const NightWindow& b) { return a.movedKb > b.movedKb; });
    windows.resize(std::min(count, windows.size()));
    return windows;
}

} // namespace korvid
