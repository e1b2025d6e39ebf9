// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plan/BillingPeriod.h"
#include "report/DayKey.h"

#include <string>

namespace korvid {

// A day under its bar: "15.03", or "15.03.12" with the year's last two digits when the chart's
// days lie in more than one year. Empty for a day outside the calendar DayNumber knows.
std::string DayLabel(CalendarDay day, bool withYear);

// The month of a day under its bar, with its whole year: "03.2012".
std::string MonthLabel(CalendarDay day);

// A billing period under its bar: its month, "03.2012", when it is a calendar month; else its
// first and last days, "15.08–14.09", since a period from the 15th is half in each month.
std::string BillingPeriodLabel(const BillingPeriod& period);

// Whether the days from `first` to `last` lie in more than one year, so that their labels need it.
bool CrossesYear(CalendarDay first, CalendarDay last);

} // namespace korvid
