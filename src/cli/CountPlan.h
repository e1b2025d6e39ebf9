// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plan/PlanForecast.h"

#include <iosfwd>
#include <optional>
#include <string_view>

namespace korvid::cli {

// The exit status of --alert by the plan's state; 0 is on track.
inline constexpr int kAlertWarning = 10;
inline constexpr int kAlertOver = 11;

// --plan's lines: the summary, then the state and the daily budget.
void WritePlanLines(const PlanForecast& plan, std::ostream& out);

// --alert: the state in one line, and the status it exits with. Without plan figures (no dated
// day, or a billing period off the calendar) `noPlan` is printed and nothing is used: status 0.
int WriteAlert(const std::optional<PlanForecast>& plan, std::string_view noPlan, std::ostream& out);

} // namespace korvid::cli
