// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportSessions.h"

namespace korvid {

// Packs scanned entries into two lists, each session pointing by index at a date shared by its
// run, and rebuilds entries from the pair.
static_assert(sizeof(ReportSessions::Session) == 16 && sizeof(ReportSessions::Stated) == 16,
              "the memory bound counts 16 bytes a session and a date");

bool ReportSessions::Add(const VolumeEntry& entry, std::size_t maxBytes) {
    const Stated now{entry.day, entry.month, entry.year, entry.hasDate, entry.hasTime};
    // Only the last date is compared, so one that returns after another is stored again.
    const bool newDate = stated.empty() || !(stated.back() == now);
    // Counted before either list changes, newDate adding 0 or 1: a first entry needs 16 + 16 = 32
    // bytes.
    const std::size_t bytes = (sessions.size() + 1) * sizeof(Session) + (stated.size() + newDate) * sizeof(Stated);
    if (bytes > maxBytes)
        return false;
    if (newDate)
        stated.push_back(now);
    sessions.push_back(Session{entry.kilobytes, entry.minuteOfDay, static_cast<std::uint32_t>(stated.size() - 1)});
    return true;
}

VolumeEntry ReportSessions::EntryOf(const Session& session) const {
    const Stated& date = stated[session.stated];
    VolumeEntry entry;
    entry.kilobytes = session.kilobytes;
    entry.hasDate = date.hasDate;
    entry.day = date.day;
    entry.month = date.month;
    entry.year = date.year;
    entry.minuteOfDay = session.minuteOfDay;
    entry.hasTime = date.hasTime;
    return entry;
}

// Counts capacity, which vector growth can leave above the sizes Add checks.
std::size_t ReportSessions::Bytes() const {
    return sessions.capacity() * sizeof(Session) + stated.capacity() * sizeof(Stated);
}

} // namespace korvid
