// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plan/PlanNotified.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvid {

// What a stored PlanNotify value means: "0" (white space around it allowed) turns the desktop
// warning off; anything else, absent or unreadable included, keeps it on.
bool StoredPlanNotify(std::optional<std::string_view> text);

// The stored form of the warning last sent, "2026.10.15,warning": the billing period's first day
// and the state's name. Reading takes white space around either part; anything else that is no
// calendar day and state reads as none, so that a warning is sent again rather than never.
std::string PlanNotifiedText(const PlanNotified& notified);
std::optional<PlanNotified> PlanNotifiedOfText(std::string_view text);

} // namespace korvid
