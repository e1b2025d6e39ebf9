// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/ChartTexts.h"
#include "chart/LabelStep.h"
#include "chart/ValueScale.h"
#include "plan/PlanForecast.h"
#include "plan/PlanState.h"
#include "plan/PlanSettings.h"
#include "report/DayKey.h"
#include "report/DaySeries.h"
#include "report/TrafficTotals.h"
#include "text/Translation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvid {

// What the charts of one scan show, in plain values: the chart window draws it and `korvid
// --chart` renders the same drawing into a file. Amounts on a chart are in its scale's unit (MB, or
// GB for long numbers); the kilobytes beside them are what the texts and the table are made of.

// The names of the two sides in the legend, and of the billing period's three lines.
// As written; LegendName gives them in the reader's language.
inline constexpr const char* kLimitedSideName = QT_TRANSLATE_NOOP("ChartModel", "с лимитом");
inline constexpr const char* kUnlimitedSideName = QT_TRANSLATE_NOOP("ChartModel", "без лимита");
inline constexpr const char* kRunningUsedName = QT_TRANSLATE_NOOP("ChartModel", "израсходовано");
inline constexpr const char* kAllowanceName = QT_TRANSLATE_NOOP("ChartModel", "лимит");
inline constexpr const char* kForecastName = QT_TRANSLATE_NOOP("ChartModel", "прогноз");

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
    std::string name; // what a screen reader calls the chart
    bool legendVisible = true;
    CalendarDay firstDay = 0; // the day of the first place, on a chart of days
    std::vector<std::int64_t> limitedKb;
    std::vector<std::int64_t> unlimitedKb;
    std::vector<double> limited; // the same in the scale's unit
    std::vector<double> unlimited;
    // What a place stands for with both sides' values, shown while the pointer or the keyboard is
    // on it.
    std::vector<std::string> hoverTexts;
    PlaceAxisModel places;
    ValueScale scale;
};

struct PlotPoint {
    double place = 0.0;
    double value = 0.0; // in the scale's unit

    friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};

// A text written on a chart at a point of it.
struct ChartMark {
    PlotPoint at;
    std::string text;

    friend bool operator==(const ChartMark&, const ChartMark&) = default;
};

// The billing period that holds the report's last day, against the plan's allowance.
struct PlanChartModel {
    std::string title;
    std::string name;      // what a screen reader calls the chart
    PlaceAxisModel places; // every day of the period
    ValueScale scale;
    // "с лимитом" summed from the period's start, one point a day from the first day seen on.
    std::vector<PlotPoint> runningUsed;
    std::vector<PlotPoint> allowance; // level across the period
    // From the last day to the period's end at the rate so far, cut where it leaves the chart.
    std::vector<PlotPoint> forecast;
    // The forecast's value where its line leaves the top of the chart; none when it stays inside.
    std::optional<ChartMark> forecastMark;
    // What each day of the period shows: the running sum, the forecast, or nothing on a day not
    // seen. The hover texts and the table are made of it.
    std::vector<std::optional<PlanDayAmount>> dayAmounts;
    std::vector<std::string> hoverTexts;   // one per day of the period
    std::vector<std::string> summaryLines; // korvid-count --plan's lines
    // Where the allowance stands, in words ("Внимание: израсходовано 83 % лимита") that a view
    // shows in the state's colour, and what may be used each day to the period's end.
    PlanState state = PlanState::Ok;
    std::string stateText;
    std::string budgetLine;

    // The running sum in KB per day from the period's start to the last day; the days before
    // `firstSeenPlace` were not seen.
    CalendarDay periodStart = 0;
    std::size_t firstSeenPlace = 0;
    std::vector<std::int64_t> runningUsedKb;
};

// The history's billing periods side by side ("По месяцам"): one stacked bar per period, "с
// лимитом" and "без лимита", and the allowance as a level line across them when a plan is set.
struct MonthsChartModel {
    StackedBarChartModel bars;
    std::vector<PlotPoint> allowance;      // in the bars' scale; empty without a plan
    std::vector<std::string> periodTitles; // "2012.03.01 - 2012.03.31", one per bar
};

struct ChartModel {
    // A report's charts (days, hours, its plan) are shown; without one, the history's months alone.
    bool showsReport = true;
    StackedBarChartModel days; // every day of the span, days without traffic as zero bars
    // The same days one bar per week and one per calendar month, for a span too long to give each
    // day a bar that can be seen (DayGroupingFor picks one by the width the chart gets).
    StackedBarChartModel weeks;
    StackedBarChartModel calendarMonths;
    StackedBarChartModel hours;             // the 24 hours of the day
    std::optional<PlanChartModel> plan;     // only with a plan's figures
    std::optional<MonthsChartModel> months; // only with a report history
    // In the plan's place when a plan is set but there are no figures: "Нет данных для плана".
    std::string planNote;
    std::string withoutHourLine; // empty when every entry has an hour
    std::string sumsLine;
};

double MegabytesOf(std::int64_t kb);

// Sets the bars' kilobytes and their heights in the unit of a scale that holds the highest stack,
// and `reachMb` as well.
void SetStackedBars(StackedBarChartModel& chart, std::vector<std::int64_t> limitedKb,
                    std::vector<std::int64_t> unlimitedKb, double reachMb = 0.0);

// How high the billing period's axis reaches: the allowance and the used sum always, the forecast
// only up to twice the larger of them, so that a forecast many times the allowance leaves the
// allowance's line readable.
std::int64_t PlanAxisReachKb(std::int64_t limitKb, std::int64_t usedKb, std::int64_t forecastKb);

ChartModel ChartModelOf(const TrafficTotals& totals, const PlanSettings& plan);
PlanChartModel PlanChartModelOf(const PlanForecast& forecast);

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

// What the history holds with no report open: its billing periods side by side, nothing else.
ChartModel HistoryChartModelOf(const PlanSettings& plan, const HistoryCharts& history);

} // namespace korvid
