// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/PlanNotice.h"

#include "plan/PlanSummary.h"

namespace korvid {

// Turns a forecast into a notice unless its state is Ok, its period is over or `sent` already
// covers it.
std::optional<PlanNotice> PlanNoticeToSend(const PlanForecast& forecast, const std::optional<PlanNotified>& sent,
                                           CalendarDay today) {
    const PlanState state = PlanStateOf(forecast);
    if (state == PlanState::Ok || forecast.period.end < today)
        return std::nullopt;
    // Relies on graver states comparing greater: after a Warning, Over in the same period still
    // goes out, but not the reverse.
    if (sent && (sent->periodStart > forecast.period.start ||
                 (sent->periodStart == forecast.period.start && sent->state >= state)))
        return std::nullopt;
    return PlanNotice{PlanStateText(forecast),
                      PlanUsedLine(forecast) + "\n" + PlanForecastLine(forecast) + "\n" + PlanRunsOutLine(forecast),
                      PlanNotified{forecast.period.start, state}};
}

} // namespace korvid
