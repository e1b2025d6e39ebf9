// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/Period.h"

#include <string>
#include <string_view>

namespace korvid {

// The list-box line of a period, e.g. "Турбо-ночи 01.03.2012 - 31.03.2012 | 03:00 - 08:00";
// empty for a kind other than the two known ones.
std::string PeriodDisplayText(const Period& period);

// The settings-file value of a period, e.g. "1;01.03.2012,31.03.2012;03:00,08:00".
std::string PeriodStoredText(const Period& period);

// Reads a stored value into `period`, which holds the default record: kind, dates, hours and
// minutes are replaced; day of week, second and millisecond stay. True only when all eleven
// numbers were read; what follows the last minute is ignored. No value is range-checked.
bool ParseStoredPeriod(std::string_view text, Period& period);

} // namespace korvid
