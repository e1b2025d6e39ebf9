// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plan/PlanForecast.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvid {

// The plan of an open report, counted from the history that holds it.
struct HistoryPlan {
    PlanForecast forecast;
    // The recorded reports with days in the billing period up to the report's last day: the ones
    // whose sessions the figures count.
    std::int64_t reports = 0;

    friend bool operator==(const HistoryPlan&, const HistoryPlan&) = default;
};

// The plan of `report` with the history's sessions: the billing period still follows the report's
// last day, but the used KB and the running sum come from every kept session of that period up to
// that day, and the recorded reports' spans count as days with data beside the report's own. The
// history must hold the report; its days after the report's last day do not count. Empty when
// ForecastPlan of the report alone is.
std::optional<HistoryPlan> ForecastPlanOverHistory(const DatedTraffic& report, const DatedTraffic& history,
                                                   const std::vector<CoveredSpan>& reportSpans,
                                                   const PlanSettings& plan);

// The summary's line on where the figures come from: "Учтены сеансы из 3 отчётов истории".
std::string HistoryPlanLine(std::int64_t reports);

// "1 отчёт", "3 отчёта", "5 отчётов", "21 отчёт": a count of reports as Russian agrees it.
std::string ReportCountText(std::int64_t reports);

} // namespace korvid
