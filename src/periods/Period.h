// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/DayNumber.h"
#include "periods/Moment.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace korvid {

// 8-bit on purpose: a hand-edited settings file may hold any kind digit, and the period keeps it.
enum class PeriodKind : std::uint8_t {
    TurboButton = 0, // one continuous interval, from dateTime1 up to dateTime2
    TurboNights = 1, // on every day from date 1 to date 2, from time 1 up to time 2
};

// A period the user declared: a plain value, copied whole wherever it goes.
struct Period {
    Moment dateTime1; // date 1 with time 1
    Moment dateTime2; // date 2 with time 2
    PeriodKind kind = PeriodKind::TurboButton;

    friend bool operator==(const Period&, const Period&) = default;
};

// Index i is list line i and settings key "Period" followed by i.
using PeriodList = std::vector<Period>;

// The period a new one starts from: a Turbo-button period from `now` to `now`, or, when a report is
// shown, on the report's last day `shownLastDay` at the time of day of `now`: the day a period
// added for a report most likely belongs to.
Period NewPeriod(const std::optional<CalendarDate>& shownLastDay, const Moment& now);

// NewPeriod without a report, now.
Period DefaultPeriod();

} // namespace korvid
