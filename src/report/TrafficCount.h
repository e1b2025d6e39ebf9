// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/PeriodMembership.h"
#include "report/ReportScanner.h"
#include "report/TrafficTotals.h"

#include <optional>
#include <string>

namespace korvid {

struct TrafficCount {
    TrafficTotals totals;
    std::optional<ScanFailure> failure; // set when the report could not be read to its end; then no totals
};

// Whether one entry counts as traffic without limit: only while the split is on, and then when
// its moment lies in a period. The membership test is not asked while the split is off.
bool IsEntryInside(const VolumeEntry& entry, bool usePeriods, PeriodMembership& membership);

// One whole scan of a report, split by the periods while `usePeriods` is on.
TrafficCount CountReportTraffic(const std::string& reportPath, bool usePeriods, PeriodMembership& membership);

} // namespace korvid
