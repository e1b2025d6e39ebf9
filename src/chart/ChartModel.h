#pragma once

#include "LabelStep.h"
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

struct ChartModel {
    StackedBarChartModel days;          // every day of the span, days without traffic as zero bars
    StackedBarChartModel hours;         // the 24 hours of the day
    std::optional<PlanChartModel> plan; // only with a plan's figures
    std::string withoutHourLine;        // empty when every entry has an hour
    std::string sumsLine;
};

double MegabytesOf(std::int64_t kb);

ChartModel ChartModelOf(const TrafficTotals& totals, const PlanSettings& plan);

} // namespace korvid
