// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/HistoryError.h"
#include "history/HistoryStore.h"
#include "periods/Period.h"
#include "report/DaySeries.h"

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace korvid {

// What a view of the history reads from it at one moment: its reports and its sessions per day.
struct HistoryReading {
    std::vector<RecordedReport> reports;
    DatedTraffic traffic;              // split as the result text splits a report
    std::optional<HistoryError> error; // set when it could not be read; the rest is then empty
};

// Reads the history at `path` (a missing file is an empty history, and none is made), its days
// split by `periods` while `usePeriods` is on; with `stop`, gives up once a stop is requested.
HistoryReading ReadHistory(const std::string& path, bool usePeriods, const PeriodList& periods,
                           std::stop_token stop = {});

} // namespace korvid
