// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CountJson.h"

#include "plan/PlanState.h"

#include <cstdio>

namespace korvid::cli {

// Writes JSON directly as strings: a quoted and escaped text, and the object for a plan forecast.
// The plan's dates and state go through the string function, its amounts are bare whole numbers,
// and a value that does not exist becomes null, so the keys stay the same whether or not it is
// there.
std::string JsonString(const std::string& text) {
    std::string json = "\"";
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass the control
        // character test below; as unsigned they are copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

std::string JsonPlan(const std::optional<PlanForecast>& plan) {
    if (!plan)
        return "null";
    const std::optional<std::int64_t> budget = DailyBudgetKb(*plan);
    return "{\n    \"limit_kb\": " + std::to_string(plan->limitKb) +
           ",\n    \"billing_day\": " + std::to_string(plan->billingDay) +
           ",\n    \"period_start\": " + JsonString(DayKeyOf(plan->period.start)) +
           ",\n    \"period_end\": " + JsonString(DayKeyOf(plan->period.end)) +
           ",\n    \"covered_from\": " + JsonString(DayKeyOf(plan->coveredStart)) +
           ",\n    \"used_kb\": " + std::to_string(plan->usedKb) +
           ",\n    \"left_kb\": " + std::to_string(plan->leftKb) +
           ",\n    \"forecast_kb\": " + std::to_string(plan->forecastKb) +
           ",\n    \"runs_out\": " + (plan->runsOut ? JsonString(DayKeyOf(*plan->runsOut)) : "null") +
           ",\n    \"state\": " + JsonString(std::string(PlanStateName(PlanStateOf(*plan)))) +
           ",\n    \"warn_percent\": " + std::to_string(plan->warnPercent) +
           ",\n    \"daily_budget_kb\": " + (budget ? std::to_string(*budget) : "null") + "\n  }";
}

} // namespace korvid::cli
