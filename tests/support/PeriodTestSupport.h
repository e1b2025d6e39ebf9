// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/Period.h"

namespace korvid::test {

// Builds periods from day-first arguments, reordered for Moment's year-first fields: DateTime(1,
// 3, 2012) gives {2012, 3, 1, 0, 0}.
inline Moment DateTime(int day, int month, int year, int hour = 0, int minute = 0) {
    return Moment{year, month, day, hour, minute};
}

inline Period MakePeriod(PeriodKind kind, Moment from, Moment to) {
    return Period{from, to, kind};
}

} // namespace korvid::test
