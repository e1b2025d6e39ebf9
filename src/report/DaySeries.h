// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/DayKey.h"
#include "report/TrafficTotals.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace korvid {

// The traffic of one calendar day on each side.
struct DayRow {
    CalendarDay day = 0;
    std::int64_t limitedKb = 0;   // "с лимитом"
    std::int64_t unlimitedKb = 0; // "без лимита"

    std::int64_t TotalKb() const; // saturating, as the totals' sums are

    friend bool operator==(const DayRow&, const DayRow&) = default;
};

// The days of a scan that name a calendar date, each once and in date order, only days with an
// entry. Day keys that name no date (see DayKey::Calendar) have no place on a calendar: their
// kilobytes are kept apart, so a view can say how much it leaves out.
struct DatedTraffic {
    std::vector<DayRow> days;
    std::int64_t limitedKbWithoutDate = 0;
    std::int64_t unlimitedKbWithoutDate = 0;

    bool HasDays() const { return !days.empty(); }
    // Only when HasDays().
    CalendarDay FirstDay() const { return days.front().day; }
    CalendarDay LastDay() const { return days.back().day; }
    // Days from the first to the last, both included; 0 without days.
    std::int64_t SpanDays() const;
};

DatedTraffic DatedTrafficOf(const TrafficTotals& totals);

// Calls `row` for every day from the first to the last day of the span, oldest first, days
// without traffic as zero rows. Nothing is held per day, so a hostile report spanning thousands of
// years (at most about 11 million days) costs time in proportion, but no memory.
void ForEachDayOfSpan(const DatedTraffic& traffic, const std::function<void(const DayRow&)>& row);

// The day rows a chart draws: every day of the span, gaps as zero rows, but at most `maxDays` of
// them — the last ones, where the current billing period lies. The days before are left out and
// their traffic summed, so a view can say what it does not show.
struct DaySeries {
    std::vector<DayRow> rows;
    std::int64_t daysLeftOut = 0;
    std::int64_t limitedKbLeftOut = 0;
    std::int64_t unlimitedKbLeftOut = 0;
    std::int64_t limitedKbWithoutDate = 0; // on day keys that name no date
    std::int64_t unlimitedKbWithoutDate = 0;
};

// About ten years of days: more bars than any chart can show apart, still small in memory.
inline constexpr std::int64_t kMaxSeriesDays = 3660;

DaySeries DaySeriesOf(const DatedTraffic& traffic, std::int64_t maxDays = kMaxSeriesDays);
DaySeries DaySeriesOf(const TrafficTotals& totals, std::int64_t maxDays = kMaxSeriesDays);

} // namespace korvid
