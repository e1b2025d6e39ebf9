// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/Period.h"

namespace korvid::test {

inline SYSTEMTIME DateTime(int day, int month, int year, int hour = 0, int minute = 0) {
    SYSTEMTIME time;
    time.wDay = static_cast<std::uint16_t>(day);
    time.wMonth = static_cast<std::uint16_t>(month);
    time.wYear = static_cast<std::uint16_t>(year);
    time.wHour = static_cast<std::uint16_t>(hour);
    time.wMinute = static_cast<std::uint16_t>(minute);
    return time;
}

inline Period MakePeriod(PeriodKind kind, SYSTEMTIME from, SYSTEMTIME to) {
    Period period;
    period.kind = kind;
    period.dateTime1 = from;
    period.dateTime2 = to;
    return period;
}

} // namespace korvid::test
