// SPDX-License-Identifier: GPL-3.0-or-later
#include "periods/PeriodEditorRules.h"

#include "crt/CrtPrint.h"
#include "periods/DayNumber.h"
#include "text/Translation.h"

namespace korvid {

std::optional<int> ReadTimeField(std::string_view text, int last) {
    if (text.empty())
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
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
    return ((value + delta) % span + span) % span;
}

std::optional<ClockTime> ReadClockTime(TimeFieldRead hour, TimeFieldRead minute) {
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
    const int carry = minuteSum >= 60 ? 1 : 0;
    return {(time1.hour + hours + carry) % 24, minuteSum % 60};
}

std::optional<SYSTEMTIME> NextDay(const SYSTEMTIME& time) {
    // The day count wants a real time of day; the date alone decides the next day, and the time
    // fields travel along untouched whatever they hold.
    SYSTEMTIME midnight = time;
    midnight.wHour = 0;
    midnight.wMinute = 0;
    midnight.wSecond = 0;
    midnight.wMilliseconds = 0;
    std::optional<SYSTEMTIME> next = AddDays(midnight, 1);
    if (!next)
        return std::nullopt;
    next->wHour = time.wHour;
    next->wMinute = time.wMinute;
    next->wSecond = time.wSecond;
    next->wMilliseconds = time.wMilliseconds;
    return next;
}

namespace {

void WriteDateTime(SYSTEMTIME& target, const SYSTEMTIME& picked, TimeFieldRead hour, TimeFieldRead minute) {
    target = picked;
    target.wHour = static_cast<std::uint16_t>(hour.value);
    target.wMinute = static_cast<std::uint16_t>(minute.value);
}

int MinuteOfDay(const SYSTEMTIME& time) {
    return time.wHour * 60 + time.wMinute;
}

} // namespace

std::optional<PeriodRefusal> WriteAndCheckPeriod(const EditedPeriod& edited, Period& record) {
    if (edited.kind)
        record.kind = *edited.kind;
    WriteDateTime(record.dateTime1, edited.date1, edited.hour1, edited.minute1);
    WriteDateTime(record.dateTime2, edited.date2, edited.hour2, edited.minute2);

    if (edited.hour1.Exceeds(kLastHour))
        return PeriodRefusal::Hour1;
    if (edited.minute1.Exceeds(kLastMinute))
        return PeriodRefusal::Minute1;
    if (edited.hour2.Exceeds(kLastHour))
        return PeriodRefusal::Hour2;
    if (edited.minute2.Exceeds(kLastMinute))
        return PeriodRefusal::Minute2;

    // A date-and-time without a day number (a second or millisecond out of range, which only a
    // record built outside the editor can carry) has no place in time: it is refused, never stored.
    const std::optional<std::int64_t> day1 = DayNumber(record.dateTime1);
    const std::optional<std::int64_t> day2 = DayNumber(record.dateTime2);
    if (!day1 || !day2 || *day1 > *day2)
        return PeriodRefusal::DateOrder;

    const int time1 = MinuteOfDay(record.dateTime1);
    const int time2 = MinuteOfDay(record.dateTime2);
    if (edited.kind == PeriodKind::TurboButton && *day1 == *day2 && time1 > time2)
        return PeriodRefusal::SameDayTimeOrder;
    if (edited.kind == PeriodKind::TurboNights && time1 > time2)
        return PeriodRefusal::NightTimeOrder;
    return std::nullopt;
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
    return {};
}

} // namespace korvid
