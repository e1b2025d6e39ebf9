// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/DayKey.h"
#include "report/VolumeEntry.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace korvid::test {

// The day a test names by its text key, "2012.03.15" or "2012.13.45" ("" for no date).
inline DayKey KeyOfText(std::string_view text) {
    if (text.empty())
        return DayKey();
    std::uint32_t numbers[3] = {};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (std::uint32_t& number : numbers) {
        const auto read = std::from_chars(at, end, number);
        if (read.ec != std::errc())
            throw std::invalid_argument("not a day key");
        at = read.ptr == end ? end : read.ptr + 1;
    }
    return DayKey(numbers[2], numbers[1], numbers[0]);
}

// `entry` on the day of that key.
inline VolumeEntry OnDay(std::string_view text, VolumeEntry entry = {}) {
    const DayKey key = KeyOfText(text);
    entry.hasDate = key.HasDate();
    entry.day = key.Day();
    entry.month = key.Month();
    entry.year = key.Year();
    return entry;
}

} // namespace korvid::test
