// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/ChartTable.h"
#include "whatif/NightWindows.h"
#include "whatif/WhatIfCount.h"

#include <string>
#include <vector>

namespace korvid {

// "02:00 - 08:00: 6.875 MB, в среднем 2.291 MB за расчётный период": what a window would have
// moved in all and on average.
std::string NightWindowText(const NightWindow& window);

// What each of `windows` would have moved in each billing period of `table` (one column a
// window), and in all on the last row. `table` must keep its hours by period.
ChartTable NightWindowsTable(const NightTable& table, int hours, const std::vector<NightWindow>& windows);

// A candidate period, per billing period: "с лимитом" today and with the candidate, and what it
// would have moved; in all on the last row. `candidateName` names it (its list line).
ChartTable CandidateTable(const WhatIfCount& count, const std::string& candidateName);

} // namespace korvid
