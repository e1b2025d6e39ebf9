// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/DayKey.h"

#include "crt/CrtPrint.h"
#include "periods/DayNumber.h"

namespace korvid {

namespace {

// Reads the digits of text[from, from + count); empty when any is not a digit.
std::optional<std::int64_t> Digits(std::string_view text, std::size_t from, std::size_t count) {
    std::int64_t value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::string DateText(CalendarDay day, char separator) {
    const std::optional<CalendarDate> date = DateOfDayNumber(day);
    if (!date)
        return {};
    const auto part = [](std::int64_t value, unsigned width) {
        return crt::ZeroPadded(static_cast<std::uint32_t>(value), width);
    };
    return part(date->year, 4) + separator + part(date->month, 2) + separator + part(date->day, 2);
}

} // namespace

std::optional<CalendarDay> CalendarDayOfKey(std::string_view dayKey) {
    // "YYYY.MM.DD" or, past 9999, "YYYYY.MM.DD": the year's width is what is left before ".MM.DD".
    if (dayKey.size() != 10 && dayKey.size() != 11)
        return std::nullopt;
    const std::size_t yearWidth = dayKey.size() - 6;
    if (dayKey[yearWidth] != '.' || dayKey[yearWidth + 3] != '.')
        return std::nullopt;
    const auto year = Digits(dayKey, 0, yearWidth);
    const auto month = Digits(dayKey, yearWidth + 1, 2);
    const auto day = Digits(dayKey, yearWidth + 4, 2);
    // A five-digit year with a leading zero is not what "%04u" writes; taking it would give one
    // day two keys.
    if (!year || !month || !day || (yearWidth == 5 && dayKey[0] == '0'))
        return std::nullopt;
    return DayNumberOfDate(*year, *month, *day);
}

std::string DayKeyOf(CalendarDay day) {
    return DateText(day, '.');
}

std::string IsoDateOf(CalendarDay day) {
    return DateText(day, '-');
}

} // namespace korvid
