// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/PeriodMembership.h"
#include "report/ReportScanner.h"
#include "report/ReportSessions.h"
#include "report/TrafficTotals.h"

#include <optional>
#include <string>

namespace korvid {

struct TrafficCount {
    TrafficTotals totals;
    std::optional<ScanFailure> failure; // set when the report could not be read to its end; then no totals
    // The report's sessions, when they were asked for, fit and the report was read to its end.
    std::optional<ReportSessions> sessions;
};

// Whether one entry counts as traffic without limit: only while the split is on, and then when
// its moment lies in a period. The membership test is not asked while the split is off.
bool IsEntryInside(const VolumeEntry& entry, bool usePeriods, const PeriodMembership& membership);

// One whole scan of a report, split by the periods while `usePeriods` is on. With `keepSessionBytes`
// above 0 the scan keeps the report's sessions too, as long as they fit into that many bytes (see
// ReportSessions::kMaxBytes).
TrafficCount CountReportTraffic(const std::string& reportPath, bool usePeriods, const PeriodMembership& membership,
                                std::size_t keepSessionBytes = 0);

// The totals of the sessions a scan kept, split by the periods while `usePeriods` is on: the same
// totals as a new scan of their report with that split gives.
TrafficTotals CountSessionTraffic(const ReportSessions& sessions, bool usePeriods, const PeriodMembership& membership);

} // namespace korvid
