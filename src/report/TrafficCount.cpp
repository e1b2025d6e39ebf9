// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/TrafficCount.h"

namespace korvid {

// Sums a report's volume entries on two sides, inside the periods and outside them, either by
// scanning the file or by going over sessions that an earlier scan kept. Both ways put an entry
// through this same test and then TrafficTotals::Add, so the split is decided in one place.
bool IsEntryInside(const VolumeEntry& entry, bool usePeriods, const PeriodMembership& membership) {
    if (!usePeriods)
        return false;
    // The report's numbers go to the test unchecked, as signed 32-bit values.
    return membership.IsInPeriods(static_cast<std::int32_t>(entry.minuteOfDay), static_cast<std::int32_t>(entry.day),
                                  static_cast<std::int32_t>(entry.month), static_cast<std::int32_t>(entry.year));
}

TrafficCount CountReportTraffic(const std::string& reportPath, bool usePeriods, const PeriodMembership& membership,
                                std::size_t keepSessionBytes) {
    TrafficCount count;
    if (keepSessionBytes > 0)
        count.sessions.emplace();
    count.failure = ReportScanner::Scan(reportPath, [&](const VolumeEntry& entry) {
        count.totals.Add(entry, IsEntryInside(entry, usePeriods, membership));
        // Once Add refuses an entry, the sessions are dropped and the empty optional stops later
        // entries from starting a partial set, while the totals go on counting.
        if (count.sessions && !count.sessions->Add(entry, keepSessionBytes))
            count.sessions.reset();
    });
    // The entries of part of a report would pass for the whole report's.
    if (count.failure) {
        count.totals = TrafficTotals();
        count.sessions.reset();
    }
    return count;
}

// The sessions were stored without the split, so other periods can be applied here without reading
// the report again.
TrafficTotals CountSessionTraffic(const ReportSessions& sessions, bool usePeriods, const PeriodMembership& membership) {
    TrafficTotals totals;
    for (const ReportSessions::Session& session : sessions.sessions) {
        const VolumeEntry entry = sessions.EntryOf(session);
        totals.Add(entry, IsEntryInside(entry, usePeriods, membership));
    }
    return totals;
}

} // namespace korvid
