// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plan/PlanForecast.h"

#include <string>
#include <vector>

namespace korvid {

// The plan's figures as a few Russian lines (without line ends): the billing period, used of the
// allowance with a percentage, what is left, the forecast for the period's end and the day it runs
// out or that it lasts (or, with days not seen, that at the average so far it is likely gone
// already). Amounts in MB with three decimals, as the result text writes them. When the
// data begins after the period's start, a line after the first says which days were not seen, and
// while the allowance lasts a line before the runs-out line says what they add at the average.
std::vector<std::string> PlanSummaryLines(const PlanForecast& forecast);

// Three of those lines on their own, for a notice that gives them: what is used of the allowance,
// the forecast, and the day the allowance runs out or that it lasts.
std::string PlanUsedLine(const PlanForecast& forecast);
std::string PlanForecastLine(const PlanForecast& forecast);
std::string PlanRunsOutLine(const PlanForecast& forecast);

// The whole percentage of `usedKb` in `limitKb`, halves up; limitKb > 0.
std::int64_t UsedPercent(std::int64_t usedKb, std::int64_t limitKb);

} // namespace korvid
