// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/ChartModel.h"
#include "plan/PlanSettings.h"
#include "report/DaySeries.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace korvid {

// How many billing periods the months chart shows at most: the last two years.
inline constexpr std::size_t kMonthsChartPeriods = 24;

// The chart of the last kMonthsChartPeriods billing periods of `history` (by the plan's billing
// day), empty periods included. Empty when the history has fewer than `minPeriods` periods (and
// always when it has no day).
std::optional<MonthsChartModel> MonthsChartOf(const DatedTraffic& history, const PlanSettings& plan,
                                              std::size_t minPeriods = 1);

} // namespace korvid
