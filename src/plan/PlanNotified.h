// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plan/PlanState.h"
#include "report/DayKey.h"

namespace korvid {

// The last warning the desktop was sent: for the billing period starting on `periodStart`, in
// `state`. A later report of that period in the same state sends nothing.
struct PlanNotified {
    CalendarDay periodStart = 0;
    PlanState state = PlanState::Ok;

    friend bool operator==(const PlanNotified&, const PlanNotified&) = default;
};

} // namespace korvid
