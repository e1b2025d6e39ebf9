// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CountPlan.h"

#include "plan/PlanState.h"
#include "plan/PlanSummary.h"

#include <ostream>

namespace korvid::cli {

// Prints a plan forecast as lines of text and, for --alert, turns the forecast's state into an
// exit status that a script can test.
void WritePlanLines(const PlanForecast& plan, std::ostream& out) {
    for (const std::string& line : PlanSummaryLines(plan))
        out << line << "\n";
    for (const std::string& line : PlanStateLines(plan))
        out << line << "\n";
}

int WriteAlert(const std::optional<PlanForecast>& plan, std::string_view noPlan, std::ostream& out) {
    if (!plan) {
        out << noPlan << "\n";
        return 0;
    }
    out << PlanStateLine(*plan) << "\n";
    switch (PlanStateOf(*plan)) {
    case PlanState::Over:
        return kAlertOver;
    case PlanState::Warning:
        return kAlertWarning;
    // States other than Over and Warning exit with 0, the same status as having no plan figures.
    default:
        return 0;
    }
}

} // namespace korvid::cli
