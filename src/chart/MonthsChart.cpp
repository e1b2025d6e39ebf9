// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/MonthsChart.h"

#include "chart/ChartTexts.h"
#include "chart/DayLabel.h"
#include "history/HistoryPeriods.h"
#include "plan/WideInteger.h"
#include "text/TextArguments.h"
#include "text/Translation.h"

#include <algorithm>

namespace korvid {

namespace {

// The reader's wording of `source`, its %1.. filled in.
std::string Said(const char* source, std::initializer_list<std::string_view> arguments) {
    return text::WithArguments(text::TranslateResult("MonthsChart", source), arguments);
}

// "По месяцам: 2012.01.01 - 2012.03.31", or, when earlier periods are left out, how many of all are
// shown: the chart is narrow, and the bars' labels and hover texts name the periods.
std::string MonthsChartTitle(const BillingPeriod& first, const BillingPeriod& last, std::size_t shown,
                             std::size_t all) {
    // With 30 periods in the history and 24 shown, the title gives those two counts instead of the
    // dates.
    if (shown < all)
        return Said(QT_TRANSLATE_NOOP("MonthsChart", "По месяцам: последние %1 из %2"),
                    {std::to_string(shown), std::to_string(all)});
    return Said(QT_TRANSLATE_NOOP("MonthsChart", "По месяцам: %1 - %2"), {DayTitle(first.start), DayTitle(last.end)});
}

// "2012.03.01 - 2012.03.31: с лимитом 1.000 MB, без лимита 0.063 MB (дней с данными: 4 из 31)"
std::string PeriodHoverText(const HistoryPeriod& period) {
    return HoverText(DaySpanText(period.period.start, period.period.end), period.limitedKb, period.unlimitedKb) +
           Said(QT_TRANSLATE_NOOP("MonthsChart", " (дней с данными: %1 из %2)"),
                {std::to_string(period.daysWithData), std::to_string(period.Days())});
}

} // namespace

std::optional<MonthsChartModel> MonthsChartOf(const DatedTraffic& history, const PlanSettings& plan,
                                              std::size_t minPeriods) {
    // This first pass keeps nothing but the count. The list below is cut to kMonthsChartPeriods,
    // so it could not tell how many periods there are in all, which the title and the test against
    // minPeriods need.
    std::size_t allPeriods = 0;
    ForEachHistoryPeriod(history, plan.billingDay, [&](const HistoryPeriod&) { ++allPeriods; });
    // Zero is tested by itself because minPeriods may be 0, and front() and back() below need at
    // least one period.
    if (allPeriods == 0 || allPeriods < minPeriods)
        return std::nullopt;
    const std::vector<HistoryPeriod> periods = HistoryPeriodsOf(history, plan.billingDay, kMonthsChartPeriods);

    MonthsChartModel chart;
    StackedBarChartModel& bars = chart.bars;
    bars.title = MonthsChartTitle(periods.front().period, periods.back().period, periods.size(), allPeriods);
    // The name gives the span shown even when the title gives counts instead.
    bars.name = Said(QT_TRANSLATE_NOOP("MonthsChart", "По месяцам %1 - %2"),
                     {DayTitle(periods.front().period.start), DayTitle(periods.back().period.end)});
    bars.places.steps = LabelSteps::Plain;
    // The day chart beside it names the two colours.
    bars.legendVisible = false;
    // The loop fills these two and the labels, hover texts and period titles together, one entry
    // per period, so the same index means the same period in all five. A period must not be
    // skipped in just one of them.
    std::vector<std::int64_t> limited;
    std::vector<std::int64_t> unlimited;
    for (const HistoryPeriod& period : periods) {
        limited.push_back(period.limitedKb);
        unlimited.push_back(period.unlimitedKb);
        bars.places.labels.push_back(BillingPeriodLabel(period.period));
        bars.hoverTexts.push_back(PeriodHoverText(period));
        chart.periodTitles.push_back(DaySpanText(period.period.start, period.period.end));
    }
    // The limit is widened before it is multiplied, so a huge one ends at the largest 64-bit value
    // instead of overflowing; 2 MB gives 2048 KB. Without a plan the allowance is 0.
    const std::int64_t allowanceKb = plan.HasPlan() ? SaturatedToInt64(WideInteger(plan.limitMb) * 1024) : 0;
    // Both vectors are moved from here and hold nothing to rely on afterwards. The scale is read
    // only after this call, which is given the allowance as well.
    SetStackedBars(bars, std::move(limited), std::move(unlimited), MegabytesOf(allowanceKb));
    if (plan.HasPlan()) {
        const double allowance = bars.scale.ValueOf(allowanceKb);
        // Place p spans p - 0.5 to p + 0.5, so the level line runs from the left edge of the first
        // column to the right edge of the last: with 3 periods, from -0.5 to 2.5.
        chart.allowance = {{-0.5, allowance}, {static_cast<double>(periods.size()) - 0.5, allowance}};
    }
    return chart;
}

} // namespace korvid
