// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plan/PlanNotified.h"

#include <optional>
#include <string>

namespace korvid {

// A desktop notice of the plan's warning: the summary names the state, the body gives the used
// share, the forecast and the day the allowance runs out; `notified` is what to remember once it
// is shown.
struct PlanNotice {
    std::string summary;
    std::string body; // lines ending in "\n" but the last
    PlanNotified notified;

    friend bool operator==(const PlanNotice&, const PlanNotice&) = default;
};

// The notice a plan calls for, or none: a warning or the allowance used up, in a billing period
// that has not ended before `today`, and not told yet. `sent` is the last notice shown: a notice of
// the same period in the same or a graver state, or of a later period, stands, so a warning is
// told once per period and the allowance used up once more.
std::optional<PlanNotice> PlanNoticeToSend(const PlanForecast& forecast, const std::optional<PlanNotified>& sent,
                                           CalendarDay today);

} // namespace korvid
