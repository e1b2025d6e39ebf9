// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/VolumeEntry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvid {

// The data sessions of one report, in file order, with what the totals and the membership test read
// of each: its date as the report stated it, its minute of day and whether a time was stated, and
// its kilobytes. Kept after a scan, they give the totals of another split without reading the file
// again (see CountSessionTraffic).
//
// Reports repeat one date on row after row, so a session holds only its minute, its kilobytes and
// the place of its date in `stated`, which takes a new date only when it changes: 16 bytes a
// session, and 16 more for each change of date.
struct ReportSessions {
    // A date as stated, and whether a time had been stated, for a run of sessions.
    struct Stated {
        std::uint32_t day = 0; // the date cell's numbers, unchecked
        std::uint32_t month = 0;
        std::uint32_t year = 0;
        bool hasDate = false;
        bool hasTime = false;

        friend bool operator==(const Stated&, const Stated&) = default;
    };
    struct Session {
        std::int64_t kilobytes = 0;
        std::uint32_t minuteOfDay = 0; // unchecked
        std::uint32_t stated = 0;      // index into `stated`
    };

    // What the sessions and their dates may fill: 4 Mi sessions, in a report of some 700 MB, where a
    // month of real traffic has tens of thousands. A report that states more is not kept: a new
    // split reads it again.
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

    std::vector<Stated> stated;
    std::vector<Session> sessions;

    // Keeps one more session; false, keeping nothing more, once the lists would fill more than
    // `maxBytes`.
    bool Add(const VolumeEntry& entry, std::size_t maxBytes = kMaxBytes);

    // The entry of a session as the scanner handed it over, but for its second, which no total reads.
    VolumeEntry EntryOf(const Session& session) const;

    // Bytes the two lists hold room for.
    std::size_t Bytes() const;
};

} // namespace korvid
