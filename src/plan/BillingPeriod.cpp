#include "BillingPeriod.h"

#include "DayNumber.h"

#include <algorithm>

namespace korvid {

namespace {

struct Month {
    std::int64_t year;
    std::int64_t month;

    Month Previous() const { return month == 1 ? Month{year - 1, 12} : Month{year, month - 1}; }
    Month Next() const { return month == 12 ? Month{year + 1, 1} : Month{year, month + 1}; }
};

std::optional<CalendarDay> StartDay(Month month, int billingDay) {
    return DayNumberOfDate(month.year, month.month, PeriodStartDayOfMonth(month.year, month.month, billingDay));
}

} // namespace

int PeriodStartDayOfMonth(std::int64_t year, std::int64_t month, int billingDay) {
    return std::min(std::clamp(billingDay, 1, 31), DaysInMonth(year, month));
}

std::optional<BillingPeriod> BillingPeriodHolding(CalendarDay day, int billingDay) {
    const std::optional<CalendarDate> date = DateOfDayNumber(day);
    if (!date)
        return std::nullopt;
    Month startMonth{date->year, date->month};
    if (date->day < PeriodStartDayOfMonth(date->year, date->month, billingDay))
        startMonth = startMonth.Previous();
    const auto start = StartDay(startMonth, billingDay);
    const auto nextStart = StartDay(startMonth.Next(), billingDay);
    if (!start || !nextStart)
        return std::nullopt;
    return BillingPeriod{*start, *nextStart - 1};
}

} // namespace korvid
