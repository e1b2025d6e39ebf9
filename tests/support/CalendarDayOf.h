// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/DayKey.h"

namespace korvid::test {

// The calendar day of a day key the test knows to be a date, such as "2012.03.15".
inline CalendarDay Day(const char* key) {
    return CalendarDayOfKey(key).value();
}

} // namespace korvid::test
