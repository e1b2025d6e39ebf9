// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/Period.h"

#include <string>
#include <string_view>

namespace korvid {

// The list line of a period, e.g. "Турбо-ночи 01.03.2012 - 31.03.2012 | 03:00 - 08:00";
// empty for a kind other than the two known ones.
std::string PeriodDisplayText(const Period& period);

// The settings-file value of a period, e.g. "1;01.03.2012,31.03.2012;03:00,08:00".
std::string PeriodStoredText(const Period& period);

// Reads a stored value into `period`: its kind and both dates and times. True only when all eleven
// numbers were read, and then `period` holds them; what follows the last minute is ignored. No
// value is range-checked.
bool ParseStoredPeriod(std::string_view text, Period& period);

} // namespace korvid
