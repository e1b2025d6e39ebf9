// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/DayKey.h"
#include "report/VolumeEntry.h"

#include <cstdint>
#include <optional>

namespace korvid {

// A data session as the history keeps it: the four things that tell one session from another.
// Reports cut from the same record state a session the same way, so equal keys are one session.
struct KeptSession {
    static constexpr std::int64_t kNoTime = -1; // `second` of a session with no time cell before it

    CalendarDay day = 0;
    std::int64_t minuteOfDay = 0; // as the report states it, unchecked
    std::int64_t second = kNoTime;
    std::int64_t kilobytes = 0;

    bool HasTime() const { return second != kNoTime; }

    friend auto operator<=>(const KeptSession&, const KeptSession&) = default;
};

// The session an entry states; none when its day is not a calendar date (see DayKey::Calendar).
std::optional<KeptSession> KeptSessionOf(const VolumeEntry& entry);

// An entry that states the session `session` again, with what the membership test and the sums read:
// the date, the minute of day and whether a time was read.
VolumeEntry EntryOf(const KeptSession& session);

} // namespace korvid
