// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plan/PlanNotified.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvid {

// The stored form of the warning last sent, "2026.10.15,warning": the billing period's first day
// and the state's name. Reading takes white space around either part; anything else that is no
// calendar day and state reads as none, so that a warning is sent again rather than never.
std::string PlanNotifiedText(const PlanNotified& notified);
std::optional<PlanNotified> PlanNotifiedOfText(std::string_view text);

} // namespace korvid
