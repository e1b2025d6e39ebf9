// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/DayNumber.h"
#include "periods/Period.h"

#include <optional>
#include <string>
#include <string_view>

// The period editor's rules on plain values: how an hour or minute field reads, how it steps, what
// the quick-fill buttons compute, and what OK writes and checks. The dialog only reads its
// controls, calls these and shows the answer.
namespace korvid {

inline constexpr int kLastHour = 23;
inline constexpr int kLastMinute = 59;

// An hour or minute field as read. A field holding a number from 0 to its last value is valid;
// any other text is invalid, and then `value` is the last valid value the field held (what the
// up-down control beside it still stands on).
struct TimeFieldRead {
    bool valid = false;
    int value = 0;

    // An invalid read is greater than every bound.
    bool Exceeds(int bound) const { return !valid || value > bound; }

    friend bool operator==(const TimeFieldRead&, const TimeFieldRead&) = default;
};

// The value of a field's text when it is a decimal number (digits only) from 0 to `last`. Empty
// text holds no number and reads invalid, as do signs, spaces and anything out of range.
std::optional<int> ReadTimeField(std::string_view text, int last);

// What a field shows once a step or a button has filled it: two digits at least ("07").
std::string TimeFieldText(int value);

// One step of a field from `value` by `delta` (+1 or -1), wrapping at the ends of 0 to `last`:
// up from the top gives 0, down from 0 gives the top.
int StepTimeField(int value, int delta, int last);

struct ClockTime {
    int hour = 0;
    int minute = 0;

    friend bool operator==(const ClockTime&, const ClockTime&) = default;
};

// Time 1 as the time buttons use it: both fields must read valid, or there is nothing to fill from.
std::optional<ClockTime> ReadClockTime(TimeFieldRead hour, TimeFieldRead minute);

// The four buttons that fill time 2 from time 1.
enum class Time2Fill {
    Copy,          // "Copy ->"
    Plus2Hours,    // "Copy+2:0"
    Plus6Hours,    // "Copy+6:0"
    Plus20Minutes, // "Copy+0:20"
};

// Time 2 for `time1`. The hours wrap like a clock and never carry into the date: "Copy+2:0" at
// 23:00 gives 01:00; "Copy+0:20" carries one hour when the minutes pass 59 (23:45 gives 00:05).
ClockTime FillTime2(Time2Fill fill, ClockTime time1);

// The fixed night window of the "3:0 - 8:0" button.
inline constexpr ClockTime kNightWindowStart{3, 0};
inline constexpr ClockTime kNightWindowEnd{8, 0};

// The next calendar day of `date` for "Copy+1д": month and year roll over, and 29 February
// follows 28 February in leap years. Empty when `date` is no real date or the day after leaves
// the range of day numbers.
std::optional<CalendarDate> NextDay(const CalendarDate& date);

// What the editor holds when OK is pressed.
struct EditedPeriod {
    // The selected kind button; none only for a period of another kind opened with neither.
    std::optional<PeriodKind> kind;
    CalendarDate date1; // what date picker 1 holds
    CalendarDate date2; // what date picker 2 holds
    TimeFieldRead hour1;
    TimeFieldRead minute1;
    TimeFieldRead hour2;
    TimeFieldRead minute2;
};

// The checks of OK, in the order they are made; the first that fails is the one reported.
enum class PeriodRefusal {
    Hour1,
    Minute1,
    Hour2,
    Minute2,
    DateOrder,
    SameDayTimeOrder, // Турбо-кнопка ending before it starts on the same date
    NightTimeOrder,   // Турбо-ночи window crossing midnight
};

// The checks of OK on what the editor holds: the first that fails, or nothing when the period is
// accepted. With no kind selected no time-order check applies: such a kind contains no moment.
std::optional<PeriodRefusal> CheckEditedPeriod(const EditedPeriod& edited);

// The period an accepted editor gives: both dates with the hours and minutes of the fields, and
// the selected kind. With no kind selected it keeps `openedKind`, the kind of the period the editor
// was opened on: a kind byte of 255 would be stored in a form the settings loader cannot read
// back, losing that period and every later one.
Period EditedPeriodValue(const EditedPeriod& edited, PeriodKind openedKind);

// The message shown for a refused OK (UTF-8), in the reader's language.
std::string RefusalMessage(PeriodRefusal refusal);

} // namespace korvid
