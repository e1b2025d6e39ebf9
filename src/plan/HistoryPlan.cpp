// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/HistoryPlan.h"

#include "text/CountForm.h"
#include "text/TextArguments.h"
#include "text/Translation.h"

#include <algorithm>

namespace korvid {

std::optional<HistoryPlan> ForecastPlanOverHistory(const DatedTraffic& report, const DatedTraffic& history,
                                                   const std::vector<CoveredSpan>& reportSpans,
                                                   const PlanSettings& plan) {
    if (!report.HasDays())
        return std::nullopt;
    const CalendarDay lastDay = report.LastDay();
    // ForecastPlan takes its last day from the traffic, so the history's later days are cut off,
    // and a last day the history lacks is stood in for by an empty row.
    DatedTraffic traffic;
    const auto end = std::upper_bound(history.days.begin(), history.days.end(), lastDay,
                                      [](CalendarDay day, const DayRow& row) { return day < row.day; });
    traffic.days.assign(history.days.begin(), end);
    if (traffic.days.empty() || traffic.LastDay() != lastDay)
        traffic.days.push_back(DayRow{lastDay, 0, 0});
    // Entries without a calendar date are never kept: the report's own are the ones to mention.
    traffic.limitedKbWithoutDate = report.limitedKbWithoutDate;
    traffic.unlimitedKbWithoutDate = report.unlimitedKbWithoutDate;

    std::vector<CoveredSpan> covered = reportSpans;
    covered.push_back(CoveredSpan{report.FirstDay(), lastDay});
    std::optional<PlanForecast> forecast = ForecastPlan(traffic, plan, covered);
    if (!forecast)
        return std::nullopt;
    HistoryPlan result;
    result.reports = std::count_if(reportSpans.begin(), reportSpans.end(), [&](const CoveredSpan& span) {
        return span.first <= lastDay && span.last >= forecast->period.start;
    });
    result.forecast = std::move(*forecast);
    return result;
}

std::string HistoryPlanLine(std::int64_t reports) {
    // Each Russian form whole, so that a translation gives each its own wording.
    const char* form = text::CountForm(reports, QT_TRANSLATE_NOOP("HistoryPlan", "Учтены сеансы из %1 отчёта истории"),
                                       QT_TRANSLATE_NOOP("HistoryPlan", "Учтены сеансы из %1 отчётов истории"),
                                       QT_TRANSLATE_NOOP("HistoryPlan", "Учтены сеансы из %1 отчётов истории"));
    return text::WithArguments(text::TranslateResult("HistoryPlan", form), {std::to_string(reports)});
}

std::string ReportCountText(std::int64_t reports) {
    const char* form =
        text::CountForm(reports, QT_TRANSLATE_NOOP("HistoryPlan", "%1 отчёт"),
                        QT_TRANSLATE_NOOP("HistoryPlan", "%1 отчёта"), QT_TRANSLATE_NOOP("HistoryPlan", "%1 отчётов"));
    return text::WithArguments(text::TranslateResult("HistoryPlan", form), {std::to_string(reports)});
}

} // namespace korvid
