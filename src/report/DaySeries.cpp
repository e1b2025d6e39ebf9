// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/DaySeries.h"

#include "report/SaturatingSum.h"

#include <algorithm>

namespace korvid {

// Turns traffic totals kept by day key into rows by calendar day, and those into a series without
// gaps. DatedTrafficOf sorts the days by number, merges the limited and unlimited side of each,
// and sums apart what has no calendar day. ForEachDayOfSpan and DaySeriesOf then walk these rows
// beside a day counter and put a zero row wherever a day is missing, so both rely on rows in
// ascending order with no day twice.
std::int64_t DayRow::TotalKb() const {
    return SaturatingSum(limitedKb, unlimitedKb);
}

// Both ends count, and so do the days between them without traffic: days 10 and 12 span 3.
std::int64_t DatedTraffic::SpanDays() const {
    return days.empty() ? 0 : LastDay() - FirstDay() + 1;
}

DatedTraffic DatedTrafficOf(const TrafficTotals& totals) {
    DatedTraffic traffic;
    // Keys sort as text, which is date order only up to the year 9999, so the days are sorted by
    // number once they are read. Each day has exactly one key, so each side adds to its own row.
    std::vector<DayRow>& days = traffic.days;
    days.reserve(totals.limitedDays.size() + totals.unlimitedDays.size());
    for (const auto& [key, kb] : totals.limitedDays) {
        if (const auto day = key.Calendar())
            days.push_back({*day, kb, 0});
        else
            traffic.limitedKbWithoutDate = SaturatingSum(traffic.limitedKbWithoutDate, kb);
    }
    for (const auto& [key, kb] : totals.unlimitedDays) {
        if (const auto day = key.Calendar())
            days.push_back({*day, 0, kb});
        else
            traffic.unlimitedKbWithoutDate = SaturatingSum(traffic.unlimitedKbWithoutDate, kb);
    }
    std::sort(days.begin(), days.end(), [](const DayRow& a, const DayRow& b) { return a.day < b.day; });
    // A day with traffic on both sides came in twice: fold each run of one day into its first row.
    auto kept = days.begin();
    // The write position never passes the row being read, so folding in place loses nothing. Rows
    // 10 (5, 0), 10 (0, 7) and 12 (3, 0) become 10 (5, 7) and 12 (3, 0).
    for (auto row = days.begin(); row != days.end(); ++row) {
        if (row != days.begin() && row->day == (kept - 1)->day) {
            (kept - 1)->limitedKb = SaturatingSum((kept - 1)->limitedKb, row->limitedKb);
            (kept - 1)->unlimitedKb = SaturatingSum((kept - 1)->unlimitedKb, row->unlimitedKb);
        } else {
            *kept++ = *row;
        }
    }
    days.erase(kept, days.end());
    return traffic;
}

// The walk ends once the last row is handed over, so days 10 and 12 give 10, an empty 11, and 12.
// A repeated or earlier day would never equal the counter again, and the loop would not end.
void ForEachDayOfSpan(const DatedTraffic& traffic, const std::function<void(const DayRow&)>& row) {
    auto next = traffic.days.begin();
    for (CalendarDay day = traffic.HasDays() ? traffic.FirstDay() : 0; next != traffic.days.end(); ++day) {
        if (next->day == day)
            row(*next++);
        else
            row(DayRow{day, 0, 0});
    }
}

DaySeries DaySeriesOf(const DatedTraffic& traffic, std::int64_t maxDays) {
    DaySeries series;
    series.limitedKbWithoutDate = traffic.limitedKbWithoutDate;
    series.unlimitedKbWithoutDate = traffic.unlimitedKbWithoutDate;
    // With no row to keep, the whole span and all its traffic count as left out.
    if (!traffic.HasDays() || maxDays <= 0) {
        series.daysLeftOut = traffic.SpanDays();
        for (const DayRow& day : traffic.days) {
            series.limitedKbLeftOut = SaturatingSum(series.limitedKbLeftOut, day.limitedKb);
            series.unlimitedKbLeftOut = SaturatingSum(series.unlimitedKbLeftOut, day.unlimitedKb);
        }
        return series;
    }
    // The latest days are kept: for days 100 to 109 and a maximum of 4, the series starts at 106
    // and leaves out 6 days.
    const CalendarDay first = std::max(traffic.FirstDay(), traffic.LastDay() - maxDays + 1);
    series.daysLeftOut = first - traffic.FirstDay();
    series.rows.reserve(static_cast<std::size_t>(traffic.LastDay() - first + 1));
    auto next = traffic.days.begin();
    // Needs no test for the end, because the last day is never before the first one kept.
    for (; next->day < first; ++next) {
        series.limitedKbLeftOut = SaturatingSum(series.limitedKbLeftOut, next->limitedKb);
        series.unlimitedKbLeftOut = SaturatingSum(series.unlimitedKbLeftOut, next->unlimitedKb);
    }
    // The last row is used up only on the final turn, so next is valid at each comparison.
    for (CalendarDay day = first; day <= traffic.LastDay(); ++day) {
        if (next->day == day)
            series.rows.push_back(*next++);
        else
            series.rows.push_back(DayRow{day, 0, 0});
    }
    return series;
}

DaySeries DaySeriesOf(const TrafficTotals& totals, std::int64_t maxDays) {
    return DaySeriesOf(DatedTrafficOf(totals), maxDays);
}

} // namespace korvid
