// SPDX-License-Identifier: GPL-3.0-or-later
#include "whatif/CandidatePeriod.h"

#include "periods/DayNumber.h"
#include "periods/PeriodText.h"

namespace korvid {

namespace {

// Makes a Period from a stored text or from a range of days and hours. ReadCandidatePeriod parses
// the text, then checks the kind, then copies the values into the editor's form for
// CheckEditedPeriod to judge; the first failure is the result. NightPeriod checks nothing and only
// builds.
TimeFieldRead FieldOf(int value, int last) {
    // A value outside 0 to `last` is marked invalid and carries 0, so the check learns of it from
    // the flag.
    const bool valid = value >= 0 && value <= last;
    return TimeFieldRead{valid, valid ? value : 0};
}

Moment AtHour(CalendarDay day, int hour) {
    // A day number without a calendar date falls back to 1 January 1601.
    return MomentAt(DateOfDayNumber(day).value_or(CalendarDate{1601, 1, 1}), hour, 0);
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
    edited.date1 = DateOf(period.dateTime1);
    edited.date2 = DateOf(period.dateTime2);
    edited.hour1 = FieldOf(period.dateTime1.hour, kLastHour);
    edited.minute1 = FieldOf(period.dateTime1.minute, kLastMinute);
    edited.hour2 = FieldOf(period.dateTime2.hour, kLastHour);
    edited.minute2 = FieldOf(period.dateTime2.minute, kLastMinute);
    if (const std::optional<PeriodRefusal> refusal = CheckEditedPeriod(edited))
        return *refusal;
    return period;
}

Period NightPeriod(CalendarDay firstDay, CalendarDay lastDay, int fromHour, int toHour) {
    return Period{AtHour(firstDay, fromHour), AtHour(lastDay, toHour), PeriodKind::TurboNights};
}

} // namespace korvid
