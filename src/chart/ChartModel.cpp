#include "ChartModel.h"

#include "ChartTexts.h"
#include "DayGrouping.h"
#include "DayLabel.h"
#include "DaySeries.h"
#include "HistoryPlan.h"
#include "MonthsChart.h"
#include "PlanForecast.h"
#include "PlanSummary.h"

#include <algorithm>

namespace korvid {

namespace {

// The bars' heights in MB, and the scale that holds the highest stack.
void SetBars(StackedBarChartModel& chart, std::vector<double> limitedMb, std::vector<double> unlimitedMb) {
    double largest = 0.0;
    for (std::size_t place = 0; place < limitedMb.size(); ++place)
        largest = std::max(largest, limitedMb[place] + unlimitedMb[place]);
    chart.limitedMb = std::move(limitedMb);
    chart.unlimitedMb = std::move(unlimitedMb);
    chart.scale = RoundValueScale(largest);
}

PlaceAxisModel DayPlaces(CalendarDay first, std::int64_t count, bool withYear) {
    PlaceAxisModel places;
    places.labels.reserve(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)));
    for (std::int64_t place = 0; place < count; ++place)
        places.labels.push_back(DayLabel(first + place, withYear));
    return places;
}

// What one bar of the day chart stands for: "2012.03.15", or "2012.03.12 - 2012.03.18".
std::string GroupTitle(const DayGroup& group) {
    return group.first == group.last ? DayTitle(group.first) : DayTitle(group.first) + " - " + DayTitle(group.last);
}

StackedBarChartModel DayChart(const DaySeries& series, DayGrouping grouping) {
    const std::vector<DayGroup> groups = GroupDays(series.rows, grouping);
    StackedBarChartModel chart;
    chart.title = DayChartTitle(series, grouping);
    if (grouping != DayGrouping::Days)
        chart.places.steps = LabelSteps::Plain;
    std::vector<double> limited;
    std::vector<double> unlimited;
    limited.reserve(groups.size());
    unlimited.reserve(groups.size());
    chart.hoverTexts.reserve(groups.size());
    const bool withYear = !series.rows.empty() && CrossesYear(series.rows.front().day, series.rows.back().day);
    for (const DayGroup& group : groups) {
        limited.push_back(MegabytesOf(group.limitedKb));
        unlimited.push_back(MegabytesOf(group.unlimitedKb));
        chart.hoverTexts.push_back(HoverText(GroupTitle(group), group.limitedKb, group.unlimitedKb));
        chart.places.labels.push_back(grouping == DayGrouping::Months ? MonthLabel(group.first)
                                                                      : DayLabel(group.first, withYear));
    }
    SetBars(chart, std::move(limited), std::move(unlimited));
    return chart;
}

StackedBarChartModel HourChart(const TrafficTotals& totals) {
    StackedBarChartModel chart;
    chart.title = "По часам суток";
    // The day chart above names the two colours.
    chart.legendVisible = false;
    chart.places.steps = LabelSteps::Hours;
    std::vector<double> limited;
    std::vector<double> unlimited;
    for (std::size_t hour = 0; hour < totals.limitedHours.size(); ++hour) {
        limited.push_back(MegabytesOf(totals.limitedHours[hour]));
        unlimited.push_back(MegabytesOf(totals.unlimitedHours[hour]));
        chart.places.labels.push_back(HourLabel(static_cast<int>(hour)));
        chart.hoverTexts.push_back(
            HoverText(HourTitle(static_cast<int>(hour)), totals.limitedHours[hour], totals.unlimitedHours[hour]));
    }
    SetBars(chart, std::move(limited), std::move(unlimited));
    return chart;
}

std::optional<PlanChartModel> PlanChart(const std::optional<PlanForecast>& forecast) {
    if (!forecast)
        return std::nullopt;
    const BillingPeriod& period = forecast->period;
    const auto lastPlace = static_cast<double>(period.Days() - 1);
    const auto todayPlace = static_cast<double>(forecast->elapsedDays - 1);

    PlanChartModel chart;
    chart.title = PlanChartTitle(period);
    chart.places = DayPlaces(period.start, period.Days(), CrossesYear(period.start, period.end));
    chart.places.gridLines = true;
    chart.scale = RoundValueScale(MegabytesOf(std::max({forecast->limitKb, forecast->forecastKb, forecast->usedKb})));
    for (std::size_t place = 0; place < forecast->runningUsedKb.size(); ++place)
        chart.runningUsed.push_back({static_cast<double>(place), MegabytesOf(forecast->runningUsedKb[place])});
    chart.allowance = {{0.0, MegabytesOf(forecast->limitKb)}, {lastPlace, MegabytesOf(forecast->limitKb)}};
    chart.forecast = {{todayPlace, MegabytesOf(forecast->usedKb)}, {lastPlace, MegabytesOf(forecast->forecastKb)}};
    chart.summaryLines = PlanSummaryLines(*forecast);
    return chart;
}

} // namespace

double MegabytesOf(std::int64_t kb) {
    return static_cast<double>(kb) / 1024.0;
}

ChartModel ChartModelOf(const TrafficTotals& totals, const PlanSettings& plan) {
    ChartModel model;
    const DaySeries series = DaySeriesOf(totals);
    model.days = DayChart(series, DayGrouping::Days);
    model.weeks = DayChart(series, DayGrouping::Weeks);
    model.calendarMonths = DayChart(series, DayGrouping::Months);
    model.hours = HourChart(totals);
    model.plan = PlanChart(ForecastPlan(totals, plan));
    model.withoutHourLine = WithoutHourText(totals);
    model.sumsLine = SumsText(totals);
    return model;
}

ChartModel ChartModelOf(const TrafficTotals& totals, const PlanSettings& plan, const HistoryCharts& history) {
    ChartModel model = ChartModelOf(totals, plan);
    if (history.holdsReport) {
        const std::optional<HistoryPlan> counted =
            ForecastPlanOverHistory(DatedTrafficOf(totals), history.traffic, history.reportSpans, plan);
        model.plan = PlanChart(counted ? std::optional<PlanForecast>(counted->forecast) : std::nullopt);
        if (model.plan)
            model.plan->summaryLines.push_back(HistoryPlanLine(counted->reports));
    }
    model.months = MonthsChartOf(history.traffic, plan, history.minPeriods);
    return model;
}

} // namespace korvid
