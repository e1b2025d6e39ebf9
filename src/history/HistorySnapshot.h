// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/HistoryAside.h"
#include "history/HistoryError.h"
#include "history/HistoryReading.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvid {

// What the window knows of the history after an add, a clearing or a new read, for the scan of
// the report it shows.
struct HistorySnapshot {
    std::uint64_t scan = 0; // the window's scan it answers
    // The scan's report is in the history (its add succeeded, now or earlier), so the plan may count
    // the history's sessions.
    bool holdsReport = false;
    // Why the last add failed, until an add succeeds or the history is cleared.
    std::optional<HistoryError> lastAddError;
    // Why the clearing this snapshot answers failed.
    std::optional<HistoryError> clearError;
    HistoryReading reading;
    // The reports whose add has not been done: given up when a window closed, or kept out by another
    // process that held the history too long. They are added again at the next start, or when one
    // is opened again.
    std::vector<std::string> waitingReports;
    // Where the history went when this snapshot answers a request for a new one, or why it could not.
    std::optional<HistoryAsideResult> movedAside;
    // Why forgetting the report this snapshot answers failed.
    std::optional<HistoryError> forgetError;
};

} // namespace korvid
