// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CountOptions.h"
#include "cli/CountSettings.h"

#include <iosfwd>
#include <string>

namespace korvid::cli {

// Where the report history is when --history-file does not say.
struct HistoryPlace {
    std::string path;
    bool perUser = false; // the first write makes its folders, for the user alone
};

// Exit status of a history that cannot be used: not a Korvid history, damaged, or not writable.
inline constexpr int kHistoryFailed = 3;

// Runs one of the history's commands (--remember, --history, --reports, --forget, --forget-all).
// `settings` are the switch, the periods and the plan the history's views split and plan by.
int RunHistoryTask(const CountOptions& options, const CountSettings& settings, const HistoryPlace& place,
                   std::ostream& out, std::ostream& err);

} // namespace korvid::cli
