// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's settings values, and the day series, the forecast and the charts' model over arbitrary
// day keys and kilobytes, also as the history of one report.
// Input: line 1 the stored PlanLimitMB, line 2 the stored BillingDay, then one entry per line,
// "KEY KB" ("+KEY KB" for traffic without limit).
#include "chart/ChartModel.h"
#include "chart/ChartTable.h"
#include "chart/MonthsChart.h"
#include "crt/CrtScan.h"
#include "fuzz/InputLines.h"
#include "plan/HistoryPlan.h"
#include "plan/PlanState.h"
#include "plan/PlanSummary.h"
#include "report/DaySeries.h"
#include "settings/PlanSettingsText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using namespace korvid;

void Check(bool holds) {
    if (!holds)
        std::abort();
}

void CheckSettingsText(std::string_view text) {
    if (const auto limit = PlanLimitMbOfText(text)) {
        Check(*limit >= 0 && *limit <= kMaxPlanLimitMb);
        Check(PlanLimitMbOfText(std::to_string(*limit)) == limit);
    }
    const std::int64_t stored = StoredPlanLimitMb(text);
    Check(stored >= 0 && stored <= kMaxPlanLimitMb);
    const int day = StoredBillingDay(text);
    Check(day >= 1 && day <= 31);
    Check(BillingDayOfText(text).value_or(1) == day);
    // A typed field is taken as the value it reads as, or refused with a reason; never turned into
    // another value.
    const auto typedLimit = PlanLimitMbOfField(text);
    if (const auto* limitMb = std::get_if<std::int64_t>(&typedLimit))
        Check(*limitMb == PlanLimitMbOfText(text).value_or(0) && (PlanLimitMbOfText(text) || *limitMb == 0));
    else
        Check(!PlanLimitMbOfText(text) && !std::get<std::string>(typedLimit).empty());
    const auto typedDay = BillingDayOfField(text);
    if (const auto* typed = std::get_if<int>(&typedDay))
        Check(BillingDayOfText(text) == *typed);
    else
        Check(!BillingDayOfText(text));
}

void CheckSeries(const TrafficTotals& totals, const DatedTraffic& traffic, bool small) {
    for (std::size_t i = 1; i < traffic.days.size(); ++i)
        Check(traffic.days[i - 1].day < traffic.days[i].day);
    const DaySeries series = DaySeriesOf(traffic, 40);
    Check(series.rows.size() <= 40);
    for (std::size_t i = 1; i < series.rows.size(); ++i)
        Check(series.rows[i].day == series.rows[i - 1].day + 1);
    Check(static_cast<std::int64_t>(series.rows.size()) + series.daysLeftOut == traffic.SpanDays());
    if (!small)
        return;
    // Without saturation every kilobyte is in a row, left out before them, or without a date.
    std::int64_t limited = series.limitedKbLeftOut + series.limitedKbWithoutDate;
    std::int64_t unlimited = series.unlimitedKbLeftOut + series.unlimitedKbWithoutDate;
    for (const DayRow& row : series.rows) {
        limited += row.limitedKb;
        unlimited += row.unlimitedKb;
    }
    Check(limited == totals.limitedKb && unlimited == totals.unlimitedKb);
    if (traffic.SpanDays() <= 5000) {
        std::int64_t rows = 0;
        ForEachDayOfSpan(traffic, [&](const DayRow&) { ++rows; });
        Check(rows == traffic.SpanDays());
    }
}

void CheckForecast(const DatedTraffic& traffic, const PlanSettings& plan) {
    const std::optional<PlanForecast> forecast = ForecastPlan(traffic, plan);
    if (!forecast)
        return;
    const BillingPeriod& period = forecast->period;
    Check(period.Days() >= 28 && period.Days() <= 31);
    Check(period.start <= forecast->lastDay && forecast->lastDay <= period.end);
    Check(forecast->elapsedDays == forecast->lastDay - period.start + 1);
    Check(static_cast<std::int64_t>(forecast->runningUsedKb.size()) == forecast->elapsedDays);
    Check(forecast->coveredStart >= period.start && forecast->coveredStart <= forecast->lastDay);
    Check(forecast->coveredDays == forecast->lastDay - forecast->coveredStart + 1);
    Check(forecast->StartIsCovered() == (traffic.FirstDay() <= period.start));
    // A report may state negative kilobytes; then more than the allowance is left, as the rule says.
    Check(forecast->leftKb >= 0 && (forecast->usedKb < 0 || forecast->leftKb <= forecast->limitKb));
    if (forecast->usedKb >= forecast->limitKb)
        Check(forecast->runsOut && *forecast->runsOut >= period.start && *forecast->runsOut <= forecast->lastDay);
    else if (forecast->runsOut)
        Check(*forecast->runsOut >= period.start + forecast->coveredDays && *forecast->runsOut <= period.end &&
              (!forecast->StartIsCovered() || *forecast->runsOut > forecast->lastDay));
    // Within the period exactly when the forecast passes the allowance.
    if (forecast->usedKb > 0 && forecast->usedKb < forecast->limitKb)
        Check(forecast->runsOut.has_value() == (forecast->forecastKb > forecast->limitKb));
    Check(!PlanSummaryLines(*forecast).empty());
    // The days before the data, counted at its average while the allowance lasts: never more than
    // what the covered days' rate gives them.
    if (const std::optional<UnseenDays> unseen = UnseenDaysAtAverage(*forecast)) {
        Check(!forecast->StartIsCovered() && forecast->usedKb > 0 && forecast->usedKb < forecast->limitKb);
        Check(unseen->first == period.start && unseen->last == forecast->coveredStart - 1);
        Check(unseen->dailyKb >= 0 && unseen->dailyKb <= forecast->usedKb);
        Check(unseen->kb >= 0 && unseen->kb <= forecast->forecastKb);
    } else {
        Check(forecast->StartIsCovered() || forecast->usedKb <= 0 || forecast->usedKb >= forecast->limitKb);
    }
    // The state grows with the use, and the budget never hands out more than is left.
    const PlanState state = PlanStateOf(*forecast);
    Check((state == PlanState::Over) == (forecast->usedKb >= forecast->limitKb));
    if (forecast->forecastKb > forecast->limitKb)
        Check(state != PlanState::Ok);
    const std::optional<std::int64_t> budget = DailyBudgetKb(*forecast);
    Check(budget.has_value() == (forecast->lastDay < period.end));
    if (budget)
        Check(*budget >= 0 && *budget <= forecast->leftKb && (state != PlanState::Over || *budget == 0));
    Check(PlanStateLines(*forecast).size() == 2);
}

void CheckBars(const StackedBarChartModel& bars) {
    const std::size_t places = bars.limited.size();
    Check(bars.unlimited.size() == places && bars.limitedKb.size() == places && bars.unlimitedKb.size() == places &&
          bars.hoverTexts.size() == places && bars.places.labels.size() == places);
    Check(bars.scale.tickCount >= 2 && bars.scale.top > 0.0);
    for (std::size_t place = 0; place < places; ++place) {
        // The scale's arithmetic may round its top a hair below the highest stack.
        Check(bars.limited[place] + bars.unlimited[place] <= bars.scale.top * (1 + 1e-12));
        Check(!bars.places.labels[place].empty() && !bars.hoverTexts[place].empty());
    }
    const auto count = static_cast<std::int64_t>(places);
    for (const double width : {0.0, 37.5, 800.0, 1e9}) {
        const std::int64_t step = LabelStep(bars.places.steps, count, width, 50.0);
        Check(step >= 1 && (count == 0 || step <= std::max<std::int64_t>(count + 6, 24)));
    }
}

// The same traffic taken for a history of this one report: the plan is the report's own, and the
// months chart has a bar for every billing period, at most the last 24.
void CheckHistoryCharts(const TrafficTotals& totals, const DatedTraffic& traffic, const PlanSettings& plan) {
    HistoryCharts history;
    history.traffic = traffic;
    if (traffic.HasDays())
        history.reportSpans.push_back({traffic.FirstDay(), traffic.LastDay()});
    history.holdsReport = true;
    const ChartModel model = ChartModelOf(totals, plan, history);
    const std::optional<PlanForecast> own = ForecastPlan(traffic, plan);
    const std::optional<HistoryPlan> counted = ForecastPlanOverHistory(traffic, traffic, history.reportSpans, plan);
    Check(counted.has_value() == own.has_value() && model.plan.has_value() == own.has_value());
    if (counted)
        Check(counted->forecast == *own && counted->reports == 1);
    if (!traffic.HasDays())
        Check(!model.months);
    if (model.months) {
        CheckBars(model.months->bars);
        Check(!model.months->bars.limited.empty() && model.months->bars.limited.size() <= kMonthsChartPeriods);
        Check(model.months->allowance.size() == (plan.HasPlan() ? 2u : 0u));
    }
}

void CheckChart(const TrafficTotals& totals, const PlanSettings& plan) {
    const ChartModel model = ChartModelOf(totals, plan);
    CheckBars(model.days);
    CheckBars(model.weeks);
    CheckBars(model.calendarMonths);
    // Grouped, the bars are fewer and stand for the same span.
    Check(model.weeks.limited.size() <= model.days.limited.size() &&
          model.calendarMonths.limited.size() <= model.days.limited.size());
    CheckBars(model.hours);
    Check(model.hours.limited.size() == 24);
    Check(!model.sumsLine.empty());
    // The tables hold a row per place of each chart.
    const std::vector<ChartTable> tables = ChartTablesOf(model);
    Check(tables.size() == (model.plan ? 3u : 2u));
    Check(tables[0].rows.size() == model.days.limitedKb.size() && tables[1].rows.size() == 24);
    for (const ChartTable& table : tables) {
        for (const std::vector<std::string>& row : table.rows)
            Check(row.size() == table.headers.size());
    }
    if (!model.plan)
        return;
    const std::optional<PlanForecast> forecast = ForecastPlan(totals, plan);
    Check(forecast.has_value());
    Check(model.plan->places.labels.size() == static_cast<std::size_t>(forecast->period.Days()));
    // The running line begins on the first day seen.
    Check(model.plan->firstSeenPlace == static_cast<std::size_t>(forecast->coveredStart - forecast->period.start));
    Check(model.plan->runningUsed.size() == forecast->runningUsedKb.size() - model.plan->firstSeenPlace);
    Check(model.plan->allowance.size() == 2 && model.plan->forecast.size() == 2);
    Check(model.plan->scale.top >= model.plan->scale.ValueOf(forecast->limitKb) * (1 - 1e-12));
    Check(model.plan->dayAmounts.size() == model.plan->places.labels.size() &&
          model.plan->hoverTexts.size() == model.plan->places.labels.size());
    Check(tables[2].rows.size() == model.plan->dayAmounts.size());
    Check(!model.plan->summaryLines.empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> lines =
        fuzz::InputLines(std::string_view(reinterpret_cast<const char*>(data), size));
    if (lines.size() < 2)
        return 0;
    CheckSettingsText(lines[0]);
    CheckSettingsText(lines[1]);
    const PlanSettings plan{StoredPlanLimitMb(lines[0]), StoredBillingDay(lines[1])};

    TrafficTotals totals;
    bool small = true;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        const bool inside = !line.empty() && line.front() == '+';
        if (inside)
            line.remove_prefix(1);
        const auto space = line.find(' ');
        // The day as "year.month.day", any numbers; anything else is no date.
        VolumeEntry entry;
        static constexpr crt::UnsignedFormat kDay("%u.%u.%u");
        std::array<std::uint32_t, 3> date{};
        if (crt::ScanUnsigned(line.substr(0, space), kDay, date) == 3)
            entry = {0, true, date[2], date[1], date[0]};
        entry.kilobytes = space == std::string_view::npos ? 0 : crt::LeadingInteger(line.substr(space + 1));
        small = small && entry.kilobytes > -(std::int64_t(1) << 40) && entry.kilobytes < (std::int64_t(1) << 40);
        totals.Add(entry, inside);
    }
    const DatedTraffic traffic = DatedTrafficOf(totals);
    CheckSeries(totals, traffic, small);
    CheckForecast(traffic, plan);
    CheckChart(totals, plan);
    CheckHistoryCharts(totals, traffic, plan);
    return 0;
}
