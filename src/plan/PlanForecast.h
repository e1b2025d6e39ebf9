// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plan/BillingPeriod.h"
#include "plan/PlanSettings.h"
#include "report/DaySeries.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace korvid {

// Days some data covers, both ends included: a report's span from its first to its last day.
struct CoveredSpan {
    CalendarDay first = 0;
    CalendarDay last = 0;

    friend bool operator==(const CoveredSpan&, const CoveredSpan&) = default;
};

// Where the allowance stands on the last day of the report, in the billing period that holds it.
struct PlanForecast {
    BillingPeriod period;    // holds the span's last day
    CalendarDay lastDay = 0; // the span's last day
    int billingDay = 1;
    int warnPercent = kDefaultWarnPercent;
    std::int64_t elapsedDays = 0; // from the period's start to the last day, both included
    // The first day of the period that the data covers. Days before it were not seen, which is
    // not the same as days without traffic: the forecast and the runs-out day average over the
    // covered days only, as if the days not seen ran at the same rate.
    CalendarDay coveredStart = 0;
    std::int64_t coveredDays = 0; // from the covered start to the last day, both included
    std::int64_t limitKb = 0;
    std::int64_t usedKb = 0;     // "с лимитом" from the period's start to the last day
    std::int64_t leftKb = 0;     // max(0, limit - used)
    std::int64_t forecastKb = 0; // used scaled to the whole period, halves up
    std::optional<CalendarDay> runsOut;
    // The running sum of "с лимитом" KB, one value per day from the period's start to the last
    // day (elapsedDays values).
    std::vector<std::int64_t> runningUsedKb;
    // "с лимитом" KB on day keys that name no date: in no period, so not in `usedKb`.
    std::int64_t limitedKbWithoutDate = 0;

    bool StartIsCovered() const { return coveredStart == period.start; }

    friend bool operator==(const PlanForecast&, const PlanForecast&) = default;
};

// The days of a billing period before its data begins, as the forecast and the runs-out day to
// come count them: each at the covered days' average.
struct UnseenDays {
    CalendarDay first = 0;
    CalendarDay last = 0;
    std::int64_t dailyKb = 0; // the covered days' average, halves up
    std::int64_t kb = 0;      // what all the unseen days add at that rate, halves up

    friend bool operator==(const UnseenDays&, const UnseenDays&) = default;
};

// The unseen days the plan's figures count at the average; none when the data covers the period
// from its start, when nothing was used, or when the allowance is used up (then the day it ran
// out was seen, and the unseen days could only have brought it earlier).
std::optional<UnseenDays> UnseenDaysAtAverage(const PlanForecast& forecast);

// used × days / elapsed rounded to the nearest KB, halves up; saturates at the 64-bit limits.
// elapsed > 0.
std::int64_t ForecastKb(std::int64_t usedKb, std::int64_t periodDays, std::int64_t elapsedDays);

// The day the allowance runs out, or none: with `limitKb` reached, the first day whose running sum
// reached it; else, when the forecast passes it, the day the average daily rate so far reaches it.
// `runningUsedKb` holds the running sums from `start` on, one per elapsed day.
std::optional<CalendarDay> RunsOutDay(CalendarDay start, const std::vector<std::int64_t>& runningUsedKb,
                                      std::int64_t limitKb, std::int64_t forecastKb);

// The first day from `periodStart` to `lastDay` that lies within one of `covered` (in any order);
// `lastDay` itself, which holds data, when none does.
CalendarDay CoveredStart(CalendarDay periodStart, CalendarDay lastDay, const std::vector<CoveredSpan>& covered);

// The figures of the plan; empty without a plan, without a dated day in the report, or when the
// billing period of the last day leaves the calendar DayNumber knows. The days with data are
// `covered` (a history's reports), or else the traffic's own span from its first to its last day.
std::optional<PlanForecast> ForecastPlan(const DatedTraffic& traffic, const PlanSettings& plan);
std::optional<PlanForecast> ForecastPlan(const DatedTraffic& traffic, const PlanSettings& plan,
                                         const std::vector<CoveredSpan>& covered);
std::optional<PlanForecast> ForecastPlan(const TrafficTotals& totals, const PlanSettings& plan);

} // namespace korvid
