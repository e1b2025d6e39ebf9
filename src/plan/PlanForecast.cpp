// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/PlanForecast.h"

#include "plan/WideInteger.h"

#include <algorithm>

namespace korvid {

namespace {

using Wide = WideInteger;

std::int64_t Saturated(Wide value) {
    return SaturatedToInt64(value);
}

} // namespace

std::int64_t ForecastKb(std::int64_t usedKb, std::int64_t periodDays, std::int64_t elapsedDays) {
    // floor(used × n / elapsed + 1/2), all in 128 bits: |used × n × 2| stays below 2^127.
    return Saturated(FloorDivide(Wide(usedKb) * periodDays * 2 + elapsedDays, Wide(elapsedDays) * 2));
}

std::optional<CalendarDay> RunsOutDay(CalendarDay start, const std::vector<std::int64_t>& runningUsedKb,
                                      std::int64_t limitKb, std::int64_t forecastKb) {
    if (runningUsedKb.empty())
        return std::nullopt;
    const std::int64_t usedKb = runningUsedKb.back();
    if (usedKb >= limitKb) {
        const auto reached =
            std::find_if(runningUsedKb.begin(), runningUsedKb.end(), [&](std::int64_t sum) { return sum >= limitKb; });
        return start + (reached - runningUsedKb.begin());
    }
    if (forecastKb <= limitKb || usedKb <= 0)
        return std::nullopt;
    // ⌈limit × elapsed / used⌉ days at the average rate so far.
    const Wide elapsed = static_cast<Wide>(runningUsedKb.size());
    const Wide days = (Wide(limitKb) * elapsed + usedKb - 1) / usedKb;
    return start + static_cast<std::int64_t>(days) - 1;
}

std::optional<UnseenDays> UnseenDaysAtAverage(const PlanForecast& forecast) {
    if (forecast.StartIsCovered() || forecast.usedKb <= 0 || forecast.usedKb >= forecast.limitKb)
        return std::nullopt;
    UnseenDays unseen;
    unseen.first = forecast.period.start;
    unseen.last = forecast.coveredStart - 1;
    unseen.dailyKb = ForecastKb(forecast.usedKb, 1, forecast.coveredDays);
    unseen.kb = ForecastKb(forecast.usedKb, unseen.last - unseen.first + 1, forecast.coveredDays);
    return unseen;
}

CalendarDay CoveredStart(CalendarDay periodStart, CalendarDay lastDay, const std::vector<CoveredSpan>& covered) {
    CalendarDay start = lastDay;
    for (const CoveredSpan& span : covered) {
        if (span.first <= lastDay && span.last >= periodStart)
            start = std::min(start, std::max(span.first, periodStart));
    }
    return start;
}

std::optional<PlanForecast> ForecastPlan(const DatedTraffic& traffic, const PlanSettings& plan) {
    if (!traffic.HasDays())
        return std::nullopt;
    return ForecastPlan(traffic, plan, {CoveredSpan{traffic.FirstDay(), traffic.LastDay()}});
}

std::optional<PlanForecast> ForecastPlan(const DatedTraffic& traffic, const PlanSettings& plan,
                                         const std::vector<CoveredSpan>& covered) {
    if (!plan.HasPlan() || !traffic.HasDays())
        return std::nullopt;
    const std::optional<BillingPeriod> period = BillingPeriodHolding(traffic.LastDay(), plan.billingDay);
    if (!period)
        return std::nullopt;

    PlanForecast forecast;
    forecast.period = *period;
    forecast.lastDay = traffic.LastDay();
    forecast.billingDay = plan.billingDay;
    forecast.warnPercent = plan.warnPercent;
    forecast.elapsedDays = forecast.lastDay - period->start + 1;
    forecast.coveredStart = CoveredStart(period->start, forecast.lastDay, covered);
    forecast.coveredDays = forecast.lastDay - forecast.coveredStart + 1;
    forecast.limitKb = Saturated(Wide(plan.limitMb) * 1024);
    forecast.limitedKbWithoutDate = traffic.limitedKbWithoutDate;

    // At most 31 days: the period's days with traffic are the last rows of the report.
    forecast.runningUsedKb.assign(static_cast<std::size_t>(forecast.elapsedDays), 0);
    auto row = std::lower_bound(traffic.days.begin(), traffic.days.end(), period->start,
                                [](const DayRow& day, CalendarDay start) { return day.day < start; });
    Wide running = 0;
    for (std::int64_t i = 0; i < forecast.elapsedDays; ++i) {
        if (row != traffic.days.end() && row->day == period->start + i)
            running += (row++)->limitedKb;
        forecast.runningUsedKb[static_cast<std::size_t>(i)] = Saturated(running);
    }
    forecast.usedKb = forecast.runningUsedKb.back();
    forecast.leftKb = Saturated(std::max<Wide>(0, Wide(forecast.limitKb) - forecast.usedKb));
    forecast.forecastKb = ForecastKb(forecast.usedKb, period->Days(), forecast.coveredDays);
    // The day the limit was reached is looked for in the running sum. A day to come is where the
    // covered days' average rate, run from the period's start as the forecast runs it, reaches the
    // limit: within the period exactly when the forecast passes the limit. With days not seen it
    // may lie before the last day: at that rate the allowance is likely gone already.
    if (forecast.usedKb >= forecast.limitKb) {
        forecast.runsOut = RunsOutDay(period->start, forecast.runningUsedKb, forecast.limitKb, forecast.forecastKb);
    } else {
        const std::vector<std::int64_t> coveredRunning(forecast.runningUsedKb.end() - forecast.coveredDays,
                                                       forecast.runningUsedKb.end());
        forecast.runsOut = RunsOutDay(period->start, coveredRunning, forecast.limitKb, forecast.forecastKb);
    }
    return forecast;
}

std::optional<PlanForecast> ForecastPlan(const TrafficTotals& totals, const PlanSettings& plan) {
    return ForecastPlan(DatedTrafficOf(totals), plan);
}

} // namespace korvid
