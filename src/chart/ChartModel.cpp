// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ChartModel.h"

#include "chart/ChartTexts.h"
#include "chart/DayGrouping.h"
#include "chart/DayLabel.h"
#include "chart/MonthsChart.h"
#include "plan/HistoryPlan.h"
#include "plan/PlanForecast.h"
#include "plan/PlanSummary.h"
#include "plan/WideInteger.h"
#include "report/DaySeries.h"
#include "report/SaturatingSum.h"

#include <algorithm>

namespace korvid {

namespace {

// Builds the plain values that the charts are drawn from, out of a scan's totals, the plan's
// settings and, where given, the report history. The report's day series is made once and then
// charted by day, by week and by calendar month, with the hours and the billing period beside it.
// Kilobytes stay the source of the texts, while the drawn heights depend on a scale that has to be
// chosen first. With a history, the report's own model comes first, and its plan chart may then be
// replaced by one that counts the history's sessions.
PlaceAxisModel DayPlaces(CalendarDay first, std::int64_t count, bool withYear) {
    PlaceAxisModel places;
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size;
    // the loop below then adds no labels.
    places.labels.reserve(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)));
    for (std::int64_t place = 0; place < count; ++place)
        places.labels.push_back(DayLabel(first + place, withYear));
    return places;
}

// What one bar of the day chart stands for: "2012.03.15", or "2012.03.12 - 2012.03.18".
std::string GroupTitle(const DayGroup& group) {
    return group.first == group.last ? DayTitle(group.first) : DayTitle(group.first) + " - " + DayTitle(group.last);
}

// GroupDays yields one group per bar, and the sums, hover texts and labels are all filled in that
// one order, so an index means the same bar in each list. An empty series leaves `firstDay` at 0.
StackedBarChartModel DayChart(const DaySeries& series, DayGrouping grouping) {
    const std::vector<DayGroup> groups = GroupDays(series.rows, grouping);
    StackedBarChartModel chart;
    chart.title = DayChartTitle(series, grouping);
    chart.name = DayChartName(series, grouping);
    if (!series.rows.empty())
        chart.firstDay = series.rows.front().day;
    if (grouping != DayGrouping::Days)
        chart.places.steps = LabelSteps::Plain;
    std::vector<std::int64_t> limited;
    std::vector<std::int64_t> unlimited;
    limited.reserve(groups.size());
    unlimited.reserve(groups.size());
    chart.hoverTexts.reserve(groups.size());
    // The emptiness test has to come first, as front() and back() need at least one row.
    const bool withYear = !series.rows.empty() && CrossesYear(series.rows.front().day, series.rows.back().day);
    for (const DayGroup& group : groups) {
        limited.push_back(group.limitedKb);
        unlimited.push_back(group.unlimitedKb);
        chart.hoverTexts.push_back(HoverText(GroupTitle(group), group.limitedKb, group.unlimitedKb));
        chart.places.labels.push_back(grouping == DayGrouping::Months ? MonthLabel(group.first)
                                                                      : DayLabel(group.first, withYear));
    }
    SetStackedBars(chart, std::move(limited), std::move(unlimited));
    return chart;
}

// The place is the hour itself, so the bars, labels and hover texts follow the order of the
// totals' hour arrays. Both arrays are read with the same index.
StackedBarChartModel HourChart(const TrafficTotals& totals) {
    StackedBarChartModel chart;
    chart.title = text::TranslateResult("ChartModel", "По часам суток");
    chart.name = chart.title;
    // The day chart above names the two colours.
    chart.legendVisible = false;
    chart.places.steps = LabelSteps::Hours;
    for (std::size_t hour = 0; hour < totals.limitedHours.size(); ++hour) {
        chart.places.labels.push_back(HourLabel(static_cast<int>(hour)));
        chart.hoverTexts.push_back(
            HoverText(HourTitle(static_cast<int>(hour)), totals.limitedHours[hour], totals.unlimitedHours[hour]));
    }
    SetStackedBars(chart, {totals.limitedHours.begin(), totals.limitedHours.end()},
                   {totals.unlimitedHours.begin(), totals.unlimitedHours.end()});
    return chart;
}

// The forecast's value on each day after the last one, on its straight line to the period's end,
// rounded to the nearest KB.
std::int64_t ForecastOnDay(const PlanForecast& forecast, std::int64_t place) {
    // Places count from 0 at the period's start, so the tenth elapsed day is place 9.
    const std::int64_t today = forecast.elapsedDays - 1;
    const std::int64_t last = forecast.period.Days() - 1;
    // Also keeps `span` above zero for the division below: on the period's last day there is
    // nothing left to forecast.
    if (place <= today || last <= today)
        return forecast.usedKb;
    // Wide integers, since the rise in KB times the days, doubled, may not fit into 64 bits.
    const WideInteger rise = WideInteger(forecast.forecastKb) - forecast.usedKb;
    const WideInteger span = last - today;
    // Adding half the divisor before a floor division rounds to the nearest KB; doubling both
    // parts keeps that half whole. With 100 KB used at place 9 and 200 KB forecast at place 12,
    // place 11 gives (100 * 2 * 2 + 3) / 6 = 67, so 167 KB.
    return SaturatedToInt64(forecast.usedKb + FloorDivide(rise * (place - today) * 2 + span, span * 2));
}

} // namespace

// 1024 KB make one MB: 1536 KB give 1.5.
double MegabytesOf(std::int64_t kb) {
    return static_cast<double>(kb) / 1024.0;
}

// Both lists need the same length, as the first one's size bounds the loops that index both. With
// no bars the scale is made for `reachMb` alone.
void SetStackedBars(StackedBarChartModel& chart, std::vector<std::int64_t> limitedKb,
                    std::vector<std::int64_t> unlimitedKb, double reachMb) {
    double largestMb = reachMb;
    for (std::size_t place = 0; place < limitedKb.size(); ++place)
        largestMb = std::max(largestMb, MegabytesOf(limitedKb[place]) + MegabytesOf(unlimitedKb[place]));
    // The scale comes before the heights because ValueOf converts into the unit chosen here.
    chart.scale = RoundValueScale(largestMb);
    chart.limited.clear();
    chart.unlimited.clear();
    for (std::size_t place = 0; place < limitedKb.size(); ++place) {
        chart.limited.push_back(chart.scale.ValueOf(limitedKb[place]));
        chart.unlimited.push_back(chart.scale.ValueOf(unlimitedKb[place]));
    }
    // Moved only now, after the last loop that reads the parameters.
    chart.limitedKb = std::move(limitedKb);
    chart.unlimitedKb = std::move(unlimitedKb);
}

// With a limit of 1000 KB and 300 KB used, a forecast of 1500 KB gives 1500, while one of 5000 KB
// is held to 2000. The doubling saturates instead of overflowing.
std::int64_t PlanAxisReachKb(std::int64_t limitKb, std::int64_t usedKb, std::int64_t forecastKb) {
    const std::int64_t seen = std::max(limitKb, usedKb);
    return std::min(std::max(seen, forecastKb), SaturatingSum(seen, seen));
}

// Every list is indexed by days from the period's start. The running sums must cover all elapsed
// days, since the loop over the days reads them up to the last one.
PlanChartModel PlanChartModelOf(const PlanForecast& forecast) {
    const BillingPeriod& period = forecast.period;
    const auto lastPlace = static_cast<double>(period.Days() - 1);
    const auto todayPlace = static_cast<double>(forecast.elapsedDays - 1);

    PlanChartModel chart;
    chart.title = PlanChartTitle(period);
    chart.name = PlanChartName(period);
    chart.places = DayPlaces(period.start, period.Days(), CrossesYear(period.start, period.end));
    chart.places.gridLines = true;
    chart.scale = RoundValueScale(MegabytesOf(PlanAxisReachKb(forecast.limitKb, forecast.usedKb, forecast.forecastKb)));
    const ValueScale& scale = chart.scale;
    chart.periodStart = period.start;
    chart.runningUsedKb = forecast.runningUsedKb;
    // Days before the covered start were not seen: no line is drawn over them, not even one of zeros.
    chart.firstSeenPlace = static_cast<std::size_t>(forecast.coveredStart - period.start);
    for (std::size_t place = chart.firstSeenPlace; place < forecast.runningUsedKb.size(); ++place)
        chart.runningUsed.push_back({static_cast<double>(place), scale.ValueOf(forecast.runningUsedKb[place])});
    const double limit = scale.ValueOf(forecast.limitKb);
    chart.allowance = {{0.0, limit}, {lastPlace, limit}};

    const PlotPoint today{todayPlace, scale.ValueOf(forecast.usedKb)};
    const PlotPoint end{lastPlace, scale.ValueOf(forecast.forecastKb)};
    // A line that stays level or falls is drawn whole too, which leaves the division below a
    // divisor above zero.
    if (end.value <= scale.top || end.value <= today.value) {
        chart.forecast = {today, end};
    } else {
        // Where the line reaches the top, with the value it would reach written there.
        const double cut =
            today.place + (scale.top - today.value) / (end.value - today.value) * (end.place - today.place);
        chart.forecast = {today, {cut, scale.top}};
        chart.forecastMark = ChartMark{{cut, scale.top}, ForecastMarkText(forecast.forecastKb)};
    }

    for (std::int64_t place = 0; place < period.Days(); ++place) {
        // Stays empty for days before the covered start. With the first seen place 4 and 10
        // elapsed days, places 0 to 3 are empty, 4 to 9 hold running sums and the rest hold
        // forecasts.
        std::optional<PlanDayAmount> amount;
        if (place >= static_cast<std::int64_t>(chart.firstSeenPlace) && place < forecast.elapsedDays)
            amount = PlanDayAmount{false, forecast.runningUsedKb[static_cast<std::size_t>(place)]};
        else if (place >= forecast.elapsedDays)
            amount = PlanDayAmount{true, ForecastOnDay(forecast, place)};
        chart.dayAmounts.push_back(amount);
        chart.hoverTexts.push_back(PlanHoverText(period.start + place, amount, forecast.limitKb));
    }
    chart.summaryLines = PlanSummaryLines(forecast);
    chart.state = PlanStateOf(forecast);
    chart.stateText = PlanStateText(forecast);
    chart.budgetLine = PlanBudgetLine(forecast);
    return chart;
}

// A plan without figures leaves `model.plan` empty and sets the note instead; with no plan set
// both stay empty.
ChartModel ChartModelOf(const TrafficTotals& totals, const PlanSettings& plan) {
    ChartModel model;
    const DaySeries series = DaySeriesOf(totals);
    model.days = DayChart(series, DayGrouping::Days);
    model.weeks = DayChart(series, DayGrouping::Weeks);
    model.calendarMonths = DayChart(series, DayGrouping::Months);
    model.hours = HourChart(totals);
    if (const std::optional<PlanForecast> forecast = ForecastPlan(totals, plan))
        model.plan = PlanChartModelOf(*forecast);
    else if (plan.HasPlan())
        model.planNote = text::TranslateResult("ChartModel", "Нет данных для плана");
    model.withoutHourLine = WithoutHourText(totals);
    model.sumsLine = SumsText(totals);
    return model;
}

// The days, hours and sums remain the report's own; only the plan chart and the months take the
// history into account.
ChartModel ChartModelOf(const TrafficTotals& totals, const PlanSettings& plan, const HistoryCharts& history) {
    ChartModel model = ChartModelOf(totals, plan);
    if (history.holdsReport && model.plan) {
        // Empty exactly when the report's own plan is, since both end on the report's last day.
        if (const std::optional<HistoryPlan> counted =
                ForecastPlanOverHistory(DatedTrafficOf(totals), history.traffic, history.reportSpans, plan)) {
            // The whole chart is rebuilt, since the axis, the forecast line and the texts all
            // depend on the sums. The line about the reports is added afterwards, or this
            // assignment would drop it.
            model.plan = PlanChartModelOf(counted->forecast);
            model.plan->summaryLines.push_back(HistoryPlanLine(counted->reports));
        }
    }
    model.months = MonthsChartOf(history.traffic, plan, history.minPeriods);
    return model;
}

// Clearing `showsReport` makes ChartTablesOf stop after the months table. `minPeriods` is not
// passed on, so it has no effect here.
ChartModel HistoryChartModelOf(const PlanSettings& plan, const HistoryCharts& history) {
    ChartModel model;
    model.showsReport = false;
    model.months = MonthsChartOf(history.traffic, plan);
    return model;
}

} // namespace korvid
