// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/DayKeyText.h"

namespace korvid::test {

// The calendar day of a day key the test knows to be a date, such as "2012.03.15".
inline CalendarDay Day(const char* key) {
    return KeyOfText(key).Calendar().value();
}

} // namespace korvid::test
