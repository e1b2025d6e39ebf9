// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plan/PlanForecast.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvid {

// Where the allowance stands, in the order a warning grows.
enum class PlanState {
    Ok,
    Warning, // the warning share of the allowance is used, or the forecast passes the allowance
    Over,    // the allowance is used up
};

PlanState PlanStateOf(const PlanForecast& forecast);

// What is left per day after the last day seen up to the period's end, rounded down to the KB: 0
// once the allowance is used up, none on the period's last day.
std::optional<std::int64_t> DailyBudgetKb(const PlanForecast& forecast);

// "ok", "warning", "over": the state as scripts and the settings file write it.
std::string_view PlanStateName(PlanState state);
std::optional<PlanState> PlanStateOfName(std::string_view name);

// The state in words: "В норме", "Внимание: израсходовано 83 % лимита", "Лимит исчерпан".
std::string PlanStateText(const PlanForecast& forecast);

// The two lines korvid-count --plan prints after the summary: the state ("Состояние: В норме") and
// the daily budget ("Можно тратить: 61.245 MB в день до конца периода (11 дней)").
std::vector<std::string> PlanStateLines(const PlanForecast& forecast);
// Each of the two on its own: --alert prints the first, the chart window shows the second.
std::string PlanStateLine(const PlanForecast& forecast);
std::string PlanBudgetLine(const PlanForecast& forecast);

} // namespace korvid
