// SPDX-License-Identifier: GPL-3.0-or-later
#include "periods/PeriodEditorRules.h"

#include "crt/CrtPrint.h"
#include "periods/DayNumber.h"
#include "text/Translation.h"

namespace korvid {

// Turns the editor's field texts into numbers, steps and fills times with wrap-around, and checks
// and assembles the edited period. CheckEditedPeriod has to accept the input before
// EditedPeriodValue is used, since the latter takes the field values as they stand, valid or not.
// The checks go from single fields to dates to times, because comparing times means something only
// once the fields and dates have passed. RefusalMessage then gives the text for the check that
// failed.
std::optional<int> ReadTimeField(std::string_view text, int last) {
    if (text.empty())
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // With `last` 23, "007" reads as 7, while "24" goes from 2 to 24 and is refused. Stopping
        // at the first excess also keeps a long run of digits from overflowing.
        value = value * 10 + (c - '0');
        // Leading zeros keep the value small; anything else past the top is out of range for good.
        if (value > last)
            return std::nullopt;
    }
    return value;
}

std::string TimeFieldText(int value) {
    return crt::ZeroPadded(static_cast<std::uint32_t>(value), 2);
}

int StepTimeField(int value, int delta, int last) {
    const int span = last + 1;
    // The remainder keeps the sign of a negative sum, so the span is added and the remainder taken
    // again: from 0 down with `last` 23, -1 becomes 23.
    return ((value + delta) % span + span) % span;
}

std::optional<ClockTime> ReadClockTime(TimeFieldRead hour, TimeFieldRead minute) {
    // Exceeds is also true for an invalid read, so this one test covers unreadable fields too.
    if (hour.Exceeds(kLastHour) || minute.Exceeds(kLastMinute))
        return std::nullopt;
    return ClockTime{hour.value, minute.value};
}

ClockTime FillTime2(Time2Fill fill, ClockTime time1) {
    int hours = 0;
    int minutes = 0;
    switch (fill) {
    case Time2Fill::Copy:
        break;
    case Time2Fill::Plus2Hours:
        hours = 2;
        break;
    case Time2Fill::Plus6Hours:
        hours = 6;
        break;
    case Time2Fill::Plus20Minutes:
        minutes = 20;
        break;
    }
    const int minuteSum = time1.minute + minutes;
    // One hour is the most that can carry: minute 59 plus 20 makes 79.
    const int carry = minuteSum >= 60 ? 1 : 0;
    return {(time1.hour + hours + carry) % 24, minuteSum % 60};
}

std::optional<CalendarDate> NextDay(const CalendarDate& date) {
    return AddDays(date, 1);
}

namespace {

Moment MomentOf(const CalendarDate& date, TimeFieldRead hour, TimeFieldRead minute) {
    return MomentAt(date, hour.value, minute.value);
}

int MinuteOfDay(const Moment& moment) {
    return moment.hour * 60 + moment.minute;
}

} // namespace

std::optional<PeriodRefusal> CheckEditedPeriod(const EditedPeriod& edited) {
    // An empty or unreadable field is refused with the same code as a number that is too large,
    // since Exceeds holds for both.
    if (edited.hour1.Exceeds(kLastHour))
        return PeriodRefusal::Hour1;
    if (edited.minute1.Exceeds(kLastMinute))
        return PeriodRefusal::Minute1;
    if (edited.hour2.Exceeds(kLastHour))
        return PeriodRefusal::Hour2;
    if (edited.minute2.Exceeds(kLastMinute))
        return PeriodRefusal::Minute2;

    // A date without a day number (only a hand-edited settings file gives one, and the picker
    // carries it while the user leaves it alone) has no place in time: it is refused, never stored.
    const Moment moment1 = MomentOf(edited.date1, edited.hour1, edited.minute1);
    const Moment moment2 = MomentOf(edited.date2, edited.hour2, edited.minute2);
    const std::optional<std::int64_t> day1 = DayNumber(moment1);
    const std::optional<std::int64_t> day2 = DayNumber(moment2);
    // Equal days pass here; whether the times may then be equal or reversed is left to the checks
    // below.
    if (!day1 || !day2 || *day1 > *day2)
        return PeriodRefusal::DateOrder;

    // Both moments have a day number by now, which implies a real time of day, so these values lie
    // between 0 and 1439.
    const int time1 = MinuteOfDay(moment1);
    const int time2 = MinuteOfDay(moment2);
    // Across dates an earlier end time is fine, such as 22:00 to 06:00 the next day. Equal times
    // on one day are accepted as well.
    if (edited.kind == PeriodKind::TurboButton && *day1 == *day2 && time1 > time2)
        return PeriodRefusal::SameDayTimeOrder;
    // The window repeats within each single day, so its times must be in order whatever the dates:
    // 22:00 to 06:00 is 1320 > 360 and refused.
    if (edited.kind == PeriodKind::TurboNights && time1 > time2)
        return PeriodRefusal::NightTimeOrder;
    return std::nullopt;
}

Period EditedPeriodValue(const EditedPeriod& edited, PeriodKind openedKind) {
    return Period{MomentOf(edited.date1, edited.hour1, edited.minute1),
                  MomentOf(edited.date2, edited.hour2, edited.minute2), edited.kind.value_or(openedKind)};
}

std::string RefusalMessage(PeriodRefusal refusal) {
    switch (refusal) {
    case PeriodRefusal::Hour1:
        return text::Translate("PeriodEditorRules", "Неправильно: Часы1 > 23");
    case PeriodRefusal::Minute1:
        return text::Translate("PeriodEditorRules", "Неправильно: Минуты1 > 59");
    case PeriodRefusal::Hour2:
        return text::Translate("PeriodEditorRules", "Неправильно: Часы2 > 23");
    case PeriodRefusal::Minute2:
        return text::Translate("PeriodEditorRules", "Неправильно: Минуты2 > 59");
    case PeriodRefusal::DateOrder:
        return text::Translate("PeriodEditorRules", "Неправильно: Дата1 > Дата2");
    case PeriodRefusal::SameDayTimeOrder:
        return text::Translate("PeriodEditorRules",
                               "Неправильно: Время1 > Время2.\nВозможно, к Дата2 надо добавить 1 день?");
    case PeriodRefusal::NightTimeOrder:
        return text::Translate("PeriodEditorRules", "Неправильно: Время1 > Время2");
    }
    // Reached only with a value outside the enumeration, as each refusal returns above.
    return {};
}

} // namespace korvid
