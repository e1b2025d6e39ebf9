// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/DayGrouping.h"

#include "periods/DayNumber.h"
#include "report/SaturatingSum.h"

#include <optional>

namespace korvid {

namespace {

// Day 0, 1 January 1601, was a Monday.
constexpr CalendarDay kDaysInWeek = 7;

// A key that is the same for every day of one group and differs between neighbours.
CalendarDay GroupKey(CalendarDay day, DayGrouping grouping) {
    switch (grouping) {
    case DayGrouping::Weeks:
        return WeekStart(day);
    case DayGrouping::Months:
        if (const std::optional<CalendarDate> date = DateOfDayNumber(day))
            return date->year * 12 + date->month;
        return day; // no calendar month: a group of its own
    case DayGrouping::Days:
        break;
    }
    return day;
}

} // namespace

CalendarDay WeekStart(CalendarDay day) {
    const CalendarDay weekday = ((day % kDaysInWeek) + kDaysInWeek) % kDaysInWeek;
    return day - weekday;
}

std::vector<DayGroup> GroupDays(const std::vector<DayRow>& rows, DayGrouping grouping) {
    std::vector<DayGroup> groups;
    std::optional<CalendarDay> key;
    for (const DayRow& row : rows) {
        const CalendarDay rowKey = GroupKey(row.day, grouping);
        if (!key || rowKey != *key) {
            groups.push_back(DayGroup{row.day, row.day, 0, 0});
            key = rowKey;
        }
        DayGroup& group = groups.back();
        group.last = row.day;
        group.limitedKb = SaturatingSum(group.limitedKb, row.limitedKb);
        group.unlimitedKb = SaturatingSum(group.unlimitedKb, row.unlimitedKb);
    }
    return groups;
}

DayGrouping DayGroupingFor(const std::int64_t (&places)[3], double plotWidth) {
    const auto fits = [&](std::int64_t count) {
        // A width that is no number, or a chart not laid out yet, keeps a bar per day.
        return count <= 0 || !(plotWidth > 0.0) ||
               plotWidth * kBarWidthShare / static_cast<double>(count) >= kMinBarPixels;
    };
    if (fits(places[0]))
        return DayGrouping::Days;
    if (fits(places[1]))
        return DayGrouping::Weeks;
    return DayGrouping::Months;
}

} // namespace korvid
