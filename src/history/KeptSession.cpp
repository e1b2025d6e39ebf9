// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/KeptSession.h"

#include "periods/DayNumber.h"

namespace korvid {

// Turns a report entry into the key the history keeps and back again. An entry without a calendar
// day gives no key, and the minute of day passes through both ways unchecked.
std::optional<KeptSession> KeptSessionOf(const VolumeEntry& entry) {
    const std::optional<CalendarDay> day = CalendarDayOf(entry);
    if (!day)
        return std::nullopt;
    // A missing time becomes -1, so it stays distinct from a time whose second is 0.
    return KeptSession{*day, entry.minuteOfDay, entry.hasTime ? std::int64_t{entry.second} : KeptSession::kNoTime,
                       entry.kilobytes};
}

VolumeEntry EntryOf(const KeptSession& session) {
    VolumeEntry entry;
    entry.kilobytes = session.kilobytes;
    if (const std::optional<CalendarDate> date = DateOfDayNumber(session.day)) {
        entry.day = static_cast<std::uint32_t>(date->day);
        entry.month = static_cast<std::uint32_t>(date->month);
        entry.year = static_cast<std::uint32_t>(date->year);
        entry.hasDate = true;
    }
    entry.minuteOfDay = static_cast<std::uint32_t>(session.minuteOfDay);
    entry.hasTime = session.HasTime();
    // Without this test, kNoTime (-1) would wrap to 4294967295 in the unsigned field.
    entry.second = entry.hasTime ? static_cast<std::uint32_t>(session.second) : 0;
    return entry;
}

} // namespace korvid
