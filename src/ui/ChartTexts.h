#pragma once

#include "DaySeries.h"
#include "TrafficTotals.h"

#include <QString>

namespace korvid::ui {

// Texts of the chart window, built from the core's sums and day keys.

// A day under its bar: "15.03", or "15.03.12" when the chart's days lie in more than one year.
QString DayAxisLabel(CalendarDay day, bool withYear);
// "2012.03.15", the report's own form, for the hover text.
QString DayTitle(CalendarDay day);
// What a hovered bar stands for: "<title>: с лимитом 1.000 MB, без лимита 0.063 MB".
QString HoverText(const QString& title, std::int64_t limitedKb, std::int64_t unlimitedKb);
// The day chart's title: the span it shows, and what it leaves out.
QString DayChartTitle(const DaySeries& series);
// The line under the hour chart about traffic with no hour; empty when there is none.
QString WithoutHourText(const TrafficTotals& totals);
// The three sums, as the result text gives them, on one line.
QString SumsText(const TrafficTotals& totals);

} // namespace korvid::ui
