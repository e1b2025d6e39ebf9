// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace korvid {

// One volume cell of a report, with the date and time the report stated last before it.
// Before the first date cell `hasDate` is false and the date 0.0.0; before the first time cell
// the minute of day and the second are 0 and `hasTime` is false. The day's text key
// ("%04u.%02u.%02u" of year, month, day) is made only where it is shown or stored (see DayKey).
struct VolumeEntry {
    std::int64_t kilobytes = 0; // 64-bit: a report may state more than a signed 32-bit count
    bool hasDate = false;       // a date cell was read completely before this entry
    std::uint32_t day = 0;      // the date cell's numbers, unchecked
    std::uint32_t month = 0;
    std::uint32_t year = 0;
    std::uint32_t minuteOfDay = 0; // hours * 60 + minutes, unchecked
    std::uint32_t second = 0;      // the time cell's seconds, unchecked (two digits at most)
    bool hasTime = false;          // a time cell was read completely before this entry

    friend bool operator==(const VolumeEntry&, const VolumeEntry&) = default;
};

} // namespace korvid
