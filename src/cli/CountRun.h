// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CountHistory.h"
#include "cli/CountOptions.h"
#include "plan/PlanForecast.h"
#include "report/TrafficTotals.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace korvid::cli {

// Where korvid-count's files are when the command line does not say.
struct CountPlaces {
    std::string settingsPath;
    HistoryPlace history;
};

// Runs korvid-count on its arguments; returns the exit status (0 done, 1 a report unreadable, 2 bad
// arguments or a --settings file that cannot be read, 3 a history that cannot be used). The first
// form uses the running program's settings file and history, as the window does.
int RunCount(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
int RunCount(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
             const CountPlaces& places);

// The lines of --help that say which settings file is read without --settings, and which history
// is used without --history-file.
std::string SettingsFileHelp(const CountPlaces& places);

// The totals as a JSON object, followed by a line end; "plan" is null without plan figures.
std::string TotalsJson(const TrafficTotals& totals, const std::optional<PlanForecast>& plan = std::nullopt);

// One row per day of the span, gaps as zero rows, under the header "date,limited_kb,unlimited_kb,total_kb";
// dates as YYYY-MM-DD. Written as the rows are made, so a span of thousands of years needs no memory.
void WriteDayRowsCsv(const DatedTraffic& traffic, std::ostream& out);

// The window's text with its "\r\n" line ends written as "\n".
std::string WithUnixLineEnds(const std::string& text);

} // namespace korvid::cli
