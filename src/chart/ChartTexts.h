// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/DayGrouping.h"
#include "plan/BillingPeriod.h"
#include "report/DaySeries.h"
#include "report/TrafficTotals.h"

#include <cstdint>
#include <optional>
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
// U+00A0 in UTF-8: a space a line never breaks at.
inline constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

// The three sums, as the result text gives them, on one line; the spaces inside each sum do not
// break, so a line too narrow for all three breaks between them.
std::string SumsText(const TrafficTotals& totals);
// The billing period chart's title: "Расчётный период: 2012.03.01 - 2012.03.31".
std::string PlanChartTitle(const BillingPeriod& period);

// What a screen reader calls each chart: what it shows, with its span.
// "По дням 2012.03.01 - 2012.03.04", or "По дням, в отчёте нет дней".
std::string DayChartName(const DaySeries& series, DayGrouping grouping = DayGrouping::Days);
// "Расчётный период 2012.03.01 - 2012.03.31"
std::string PlanChartName(const BillingPeriod& period);

// What the billing period chart shows on one day: the running sum so far, or the forecast on a day
// to come.
struct PlanDayAmount {
    bool forecast = false;
    std::int64_t kb = 0;

    friend bool operator==(const PlanDayAmount&, const PlanDayAmount&) = default;
};
// "2012.03.04: израсходовано 0.063 MB из 1.000 MB", "2012.03.20: прогноз 0.500 MB из 1.000 MB", or
// "2012.03.02: нет данных" for a day not seen.
std::string PlanHoverText(CalendarDay day, const std::optional<PlanDayAmount>& amount, std::int64_t limitKb);
// Written where the forecast's line leaves the chart: "прогноз: 2273.242 MB".
std::string ForecastMarkText(std::int64_t forecastKb);
// One of the names of ChartModel.h (kLimitedSideName, ...) in the reader's language.
std::string LegendName(const char* name);

} // namespace korvid
