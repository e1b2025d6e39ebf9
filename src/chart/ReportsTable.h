// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/ChartTable.h"
#include "history/HistoryStore.h"

#include <vector>

namespace korvid {

// The reports the history has recorded as a table, one row each in the order they were added:
// the report's path, its days, its sessions and when it was added, as korvid-count --reports
// lists them.
ChartTable RecordedReportsTable(const std::vector<RecordedReport>& reports);

} // namespace korvid
