#pragma once

#include "BillingPeriod.h"
#include "DayGrouping.h"
#include "DaySeries.h"
#include "TrafficTotals.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace korvid {

// The texts of the charts, built from the core's sums and days.

// "2012.03.15", the report's own form, for titles and hover texts.
std::string DayTitle(CalendarDay day);
// An hour under its bar, "08", and what its bar stands for, "08:00–08:59".
std::string HourLabel(int hour);
std::string HourTitle(int hour);
// What a hovered bar stands for: "<title>: с лимитом 1.000 MB, без лимита 0.063 MB".
std::string HoverText(std::string_view title, std::int64_t limitedKb, std::int64_t unlimitedKb);
// The day chart's title: the span it shows, and what it leaves out; by week or by month it says so.
std::string DayChartTitle(const DaySeries& series, DayGrouping grouping = DayGrouping::Days);
// The line under the hour chart about traffic with no hour; empty when there is none.
std::string WithoutHourText(const TrafficTotals& totals);
// The three sums, as the result text gives them, on one line.
std::string SumsText(const TrafficTotals& totals);
// The billing period chart's title: "Расчётный период: 2012.03.01 - 2012.03.31".
std::string PlanChartTitle(const BillingPeriod& period);

} // namespace korvid
