#pragma once

#include "LabelStep.h"
#include "PlanForecast.h"
#include "PlanSettings.h"
#include "TrafficTotals.h"
#include "ValueScale.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvid {

// What the charts of one scan show, in plain values: the chart window draws it and `korvid
// --chart` renders the same drawing into a file. Amounts are in MB (1 MB = 1024 KB).

// The names of the two sides in the legend, and of the billing period's three lines.
inline constexpr const char* kLimitedSideName = "с лимитом";
inline constexpr const char* kUnlimitedSideName = "без лимита";
inline constexpr const char* kRunningUsedName = "с лимитом, нарастающим итогом";
inline constexpr const char* kAllowanceName = "лимит";
inline constexpr const char* kForecastName = "прогноз";

// The row of places under a chart, 0 to size - 1, with the label of each; how many of the labels
// are shown depends on the width the chart gets (LabelStep).
struct PlaceAxisModel {
    std::vector<std::string> labels;
    LabelSteps steps = LabelSteps::Days;
    bool gridLines = false;
};

// Stacked bars of both sides, one bar per place.
struct StackedBarChartModel {
    std::string title;
    bool legendVisible = true;
    std::vector<double> limitedMb;
    std::vector<double> unlimitedMb;
    // What a bar stands for with both sides' values, shown while the pointer is on it.
    std::vector<std::string> hoverTexts;
    PlaceAxisModel places;
    ValueScale scale;
};

struct PlotPoint {
    double place = 0.0;
    double mb = 0.0;

    friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};

// The billing period that holds the report's last day, against the plan's allowance.
struct PlanChartModel {
    std::string title;
    PlaceAxisModel places; // every day of the period
    ValueScale scale;
    std::vector<PlotPoint> runningUsed;    // "с лимитом" summed from the period's start, one point a day
    std::vector<PlotPoint> allowance;      // level across the period
    std::vector<PlotPoint> forecast;       // from the last day to the period's end at the rate so far
    std::vector<std::string> summaryLines; // korvid-count --plan's lines
};

// The history's billing periods side by side ("По месяцам"): one stacked bar per period, "с
// лимитом" and "без лимита", and the allowance as a level line across them when a plan is set.
struct MonthsChartModel {
    StackedBarChartModel bars;
    std::vector<PlotPoint> allowance; // empty without a plan
};

struct ChartModel {
    StackedBarChartModel days; // every day of the span, days without traffic as zero bars
    // The same days one bar per week and one per calendar month, for a span too long to give each
    // day a bar that can be seen (DayGroupingFor picks one by the width the chart gets).
    StackedBarChartModel weeks;
    StackedBarChartModel calendarMonths;
    StackedBarChartModel hours;             // the 24 hours of the day
    std::optional<PlanChartModel> plan;     // only with a plan's figures
    std::optional<MonthsChartModel> months; // only with a report history
    std::string withoutHourLine;            // empty when every entry has an hour
    std::string sumsLine;
};

double MegabytesOf(std::int64_t kb);

ChartModel ChartModelOf(const TrafficTotals& totals, const PlanSettings& plan);

// What the report history adds to the charts of a scan.
struct HistoryCharts {
    DatedTraffic traffic;                 // every kept session, split as the scan was
    std::vector<CoveredSpan> reportSpans; // the recorded reports' first and last days
    // The history holds the scan's report, so the plan counts the history's sessions; otherwise
    // the plan is the report's own.
    bool holdsReport = false;
    // The months chart needs at least this many billing periods.
    std::size_t minPeriods = 1;
};

ChartModel ChartModelOf(const TrafficTotals& totals, const PlanSettings& plan, const HistoryCharts& history);

} // namespace korvid
