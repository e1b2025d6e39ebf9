// SPDX-License-Identifier: GPL-3.0-or-later
#include "periods/SystemTime.h"

#include <ctime>

namespace korvid {

SYSTEMTIME LocalTimeNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    SYSTEMTIME time;
    time.wYear = static_cast<std::uint16_t>(local.tm_year + 1900);
    time.wMonth = static_cast<std::uint16_t>(local.tm_mon + 1);
    time.wDayOfWeek = static_cast<std::uint16_t>(local.tm_wday);
    time.wDay = static_cast<std::uint16_t>(local.tm_mday);
    time.wHour = static_cast<std::uint16_t>(local.tm_hour);
    time.wMinute = static_cast<std::uint16_t>(local.tm_min);
    // A leap second (tm_sec 60) is not a valid SYSTEMTIME second.
    time.wSecond = static_cast<std::uint16_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
    time.wMilliseconds = static_cast<std::uint16_t>(now.tv_nsec / 1000000);
    return time;
}

} // namespace korvid
