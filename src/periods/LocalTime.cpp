// SPDX-License-Identifier: GPL-3.0-or-later
#include "periods/Moment.h"

#include <ctime>

namespace korvid {

// Reads the system clock as local time; std::tm counts years from 1900 and months from 0, hence
// the offsets.
Moment LocalMomentNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return Moment{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

} // namespace korvid
