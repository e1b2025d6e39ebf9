// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace korvid {

// The Windows date-and-time record: the same eight 16-bit fields in the same order, so a period
// carries exactly what the Windows program kept (day of week, second and millisecond included).
struct SYSTEMTIME {
    std::uint16_t wYear = 0;
    std::uint16_t wMonth = 0;
    std::uint16_t wDayOfWeek = 0;
    std::uint16_t wDay = 0;
    std::uint16_t wHour = 0;
    std::uint16_t wMinute = 0;
    std::uint16_t wSecond = 0;
    std::uint16_t wMilliseconds = 0;

    friend bool operator==(const SYSTEMTIME&, const SYSTEMTIME&) = default;
};

// The local date and time now, as GetLocalTime gives it.
SYSTEMTIME LocalTimeNow();

} // namespace korvid
