// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The totals of volume entries counted the plain way, one by one as a scan hands them over, and a
// comparison of two totals in every figure: for the tests and the fuzzer of counts made another way.

#include "report/TrafficCount.h"

#include <vector>

namespace korvid::test {

inline TrafficTotals TotalsOfEntries(const std::vector<VolumeEntry>& entries, bool usePeriods, PeriodList periods) {
    PeriodMembership membership(periods);
    TrafficTotals totals;
    for (const VolumeEntry& entry : entries)
        totals.Add(entry, IsEntryInside(entry, usePeriods, membership));
    return totals;
}

inline bool SameTotals(const TrafficTotals& a, const TrafficTotals& b) {
    return a.limitedKb == b.limitedKb && a.unlimitedKb == b.unlimitedKb && a.limitedDays == b.limitedDays &&
           a.unlimitedDays == b.unlimitedDays && a.limitedHours == b.limitedHours &&
           a.unlimitedHours == b.unlimitedHours && a.limitedKbWithoutHour == b.limitedKbWithoutHour &&
           a.unlimitedKbWithoutHour == b.unlimitedKbWithoutHour && a.ResultText() == b.ResultText();
}

} // namespace korvid::test
