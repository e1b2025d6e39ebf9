// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/DaySeries.h"

#include <cstdint>
#include <vector>

namespace korvid {

// How the day chart gives its bars: one per day, or, when a long span would make day bars too thin
// to see, one per week (Monday to Sunday) or one per calendar month.
enum class DayGrouping { Days, Weeks, Months };

// The share of a place a bar fills, and the narrowest bar worth drawing, in pixels. Under it a bar is
// a hairline and hundreds of them read as a grey smear.
inline constexpr double kBarWidthShare = 0.8;
inline constexpr double kMinBarPixels = 3.0;

// Consecutive days that one bar stands for, with both sides' sums.
struct DayGroup {
    CalendarDay first = 0; // the first day of the span in it
    CalendarDay last = 0;  // the last day of the span in it
    std::int64_t limitedKb = 0;
    std::int64_t unlimitedKb = 0;

    friend bool operator==(const DayGroup&, const DayGroup&) = default;
};

// The rows of a span (every day once, oldest first, as DaySeries gives them) in groups: each day
// alone, by week from Monday or by calendar month. The first and last group hold only the span's
// days of their week or month.
std::vector<DayGroup> GroupDays(const std::vector<DayRow>& rows, DayGrouping grouping);

// The finest grouping whose bars are at least kMinBarPixels wide when `places` of it share
// `plotWidth` pixels; `places` has the number of groups of each (days, weeks, months). Months when
// even they are thinner: there is nothing coarser that still reads as a calendar.
DayGrouping DayGroupingFor(const std::int64_t (&places)[3], double plotWidth);

// The first day of the week (a Monday) that holds `day`.
CalendarDay WeekStart(CalendarDay day);

} // namespace korvid
