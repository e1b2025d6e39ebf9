// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/Period.h"
#include "report/ReportSessions.h"
#include "whatif/NightWindows.h"
#include "whatif/WhatIfCount.h"

#include <memory>
#include <optional>
#include <string>

namespace korvid {

// Where the sessions of a what-if come from, and how the periods split them today.
struct WhatIfSource {
    // The history's sessions, when the history holds the report shown; else the report's.
    std::optional<std::string> historyPath;
    std::shared_ptr<const ReportSessions> sessions; // the report's, kept in memory
    std::string reportPath;                         // read again when they are not kept
    bool usePeriods = false;
    PeriodList periods;
    int billingDay = 1;
};

// Whether two sources give the same sessions split the same way.
bool SameWhatIfSource(const WhatIfSource& a, const WhatIfSource& b);

// What one pass over the sessions of a source gave: the night table by billing period and, when a
// candidate was asked about, what it would have moved.
struct WhatIfAnswer {
    std::optional<NightTable> nights;
    std::optional<WhatIfCount> candidate;
    std::string candidateName; // its list line
    bool fromHistory = false;
    std::optional<std::string> error; // why the sessions could not be read; then nothing else
};

// Reads every dated session of `source` once into `answer` (filled in place: the counts keep the
// periods they test against).
void CountWhatIf(const WhatIfSource& source, const std::optional<Period>& candidate, WhatIfAnswer& answer);

} // namespace korvid
