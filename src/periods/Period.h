// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/SystemTime.h"

#include <cstdint>
#include <vector>

namespace korvid {

// 8-bit on purpose: a hand-edited settings file may hold any kind digit, and the record keeps it.
enum class PeriodKind : std::uint8_t {
    TurboButton = 0, // one continuous interval, from dateTime1 up to dateTime2
    TurboNights = 1, // on every day from date 1 to date 2, from time 1 up to time 2
};

struct Period {
    SYSTEMTIME dateTime1;
    SYSTEMTIME dateTime2;
    PeriodKind kind = PeriodKind::TurboButton;
    // Working values of the membership test, valid only while its preparation is current.
    std::int32_t day1 = 0;
    std::int32_t day2 = 0;
    std::int32_t minute1 = 0;
    std::int32_t minute2 = 0;
};

// Index i is list-box line i and settings key "Period" followed by i.
using PeriodList = std::vector<Period>;

// The record a new period starts from: a Turbo-button period from now to now.
Period DefaultPeriod();

} // namespace korvid
