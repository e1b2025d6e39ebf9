// SPDX-License-Identifier: GPL-3.0-or-later
#include "whatif/CandidatePeriod.h"

#include "periods/DayNumber.h"
#include "periods/PeriodText.h"

namespace korvid {

namespace {

TimeFieldRead FieldOf(std::uint16_t value, int last) {
    return TimeFieldRead{value <= last, value <= last ? value : 0};
}

SYSTEMTIME MidnightOf(CalendarDay day) {
    const CalendarDate date = DateOfDayNumber(day).value_or(CalendarDate{1601, 1, 1});
    SYSTEMTIME time{};
    time.wYear = static_cast<std::uint16_t>(date.year);
    time.wMonth = static_cast<std::uint16_t>(date.month);
    time.wDay = static_cast<std::uint16_t>(date.day);
    return time;
}

} // namespace

std::variant<Period, CandidateRefusal, PeriodRefusal> ReadCandidatePeriod(std::string_view text) {
    Period period = DefaultPeriod();
    if (!ParseStoredPeriod(text, period))
        return CandidateRefusal::Unreadable;
    if (period.kind != PeriodKind::TurboButton && period.kind != PeriodKind::TurboNights)
        return CandidateRefusal::UnknownKind;
    // The checks of the editor's OK, on the values the text gave.
    EditedPeriod edited;
    edited.kind = period.kind;
    edited.date1 = period.dateTime1;
    edited.date2 = period.dateTime2;
    edited.hour1 = FieldOf(period.dateTime1.wHour, kLastHour);
    edited.minute1 = FieldOf(period.dateTime1.wMinute, kLastMinute);
    edited.hour2 = FieldOf(period.dateTime2.wHour, kLastHour);
    edited.minute2 = FieldOf(period.dateTime2.wMinute, kLastMinute);
    Period checked = period;
    if (const std::optional<PeriodRefusal> refusal = WriteAndCheckPeriod(edited, checked))
        return *refusal;
    return period;
}

Period NightPeriod(CalendarDay firstDay, CalendarDay lastDay, int fromHour, int toHour) {
    Period period = DefaultPeriod();
    period.kind = PeriodKind::TurboNights;
    period.dateTime1 = MidnightOf(firstDay);
    period.dateTime2 = MidnightOf(lastDay);
    period.dateTime1.wHour = static_cast<std::uint16_t>(fromHour);
    period.dateTime2.wHour = static_cast<std::uint16_t>(toHour);
    return period;
}

} // namespace korvid
