// SPDX-License-Identifier: GPL-3.0-or-later
#include "periods/DayNumber.h"

namespace korvid {

namespace {

// Converts calendar dates to day numbers counted from 1 January 1601 and back, by way of days from
// 1 January 1970. The two conversion helpers check nothing, so the public functions test ranges
// around them and shift by kUnixEpochDayNumber. AddDays goes through the day number and back,
// which is why month ends and leap years need no code of their own there.
constexpr std::int64_t kFirstYear = 1601;
constexpr std::int64_t kLastYear = 30827;

// Days from 1 January 1970 (after H. Hinnant's days_from_civil).
std::int64_t DaysFromUnixEpoch(std::int64_t year, std::int64_t month, std::int64_t day) {
    // Years run from March in this arithmetic, so a leap day comes last and shifts no month:
    // January and February belong to the year before.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so a negative year is first lowered by 399 to round its era
    // down.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // March counts as month 0: 1 March gives day 0, and 1 April gives (153 * 1 + 2) / 5 + 1 - 1 =
    // 31.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days; 719468 is the distance from 1 March of year 0 to 1
    // January 1970.
    return era * 146097 + dayOfEra - 719468;
}

// 1601 to 1969 are 369 years with 89 leap days: 369 * 365 + 89 = 134774.
constexpr std::int64_t kUnixEpochDayNumber = 134774;

struct CivilDate {
    std::int64_t year;
    std::int64_t month;
    std::int64_t day;
};

CivilDate CivilFromUnixDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // The corrections take out the leap days before dividing. On the last day of an era, 146096 -
    // 100 + 4 - 1 = 145999, which gives year 399 and not 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Undoes the month formula of DaysFromUnixEpoch: day 31 gives (155 + 2) / 153 = 1, which is
    // April.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

bool IsValidTimeOfDay(const Moment& moment) {
    return moment.hour >= 0 && moment.hour <= 23 && moment.minute >= 0 && moment.minute <= 59;
}

} // namespace

bool IsLeapYear(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(std::int64_t year, std::int64_t month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<std::int64_t> DayNumberOfDate(std::int64_t year, std::int64_t month, std::int64_t day) {
    // DaysInMonth gives 0 for a month outside 1 to 12, so the last comparison refuses a bad month
    // along with a bad day.
    if (year < kFirstYear || year > kLastYear || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    return DaysFromUnixEpoch(year, month, day) + kUnixEpochDayNumber;
}

std::optional<CalendarDate> DateOfDayNumber(std::int64_t dayNumber) {
    // Outside the range the arithmetic below could overflow; no valid day lies there anyway.
    if (dayNumber < 0 || dayNumber > 11'000'000)
        return std::nullopt;
    const CivilDate date = CivilFromUnixDays(dayNumber - kUnixEpochDayNumber);
    // The limit of 11,000,000 lies some centuries past the end of year 30827, so the year still
    // has to be tested.
    if (date.year < kFirstYear || date.year > kLastYear)
        return std::nullopt;
    return CalendarDate{date.year, date.month, date.day};
}

std::optional<std::int64_t> DayNumber(const Moment& moment) {
    if (!IsValidTimeOfDay(moment))
        return std::nullopt;
    return DayNumberOfDate(moment.year, moment.month, moment.day);
}

std::optional<CalendarDate> AddDays(const CalendarDate& date, std::int64_t days) {
    const std::optional<std::int64_t> start = DayNumberOfDate(date.year, date.month, date.day);
    // Beyond a few thousand years either way no result is a date: nothing to add up to overflow.
    if (!start || days < -11'000'000 || days > 11'000'000)
        return std::nullopt;
    return DateOfDayNumber(*start + days);
}

} // namespace korvid
