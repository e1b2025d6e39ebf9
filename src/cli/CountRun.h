#pragma once

#include "CountOptions.h"
#include "PlanForecast.h"
#include "TrafficTotals.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace korvid::cli {

// Runs korvid-count on its arguments; returns the exit status (0 done, 1 report unreadable,
// 2 bad arguments or a --settings file that cannot be read). Without --settings the settings file is
// `defaultSettingsPath`; the first form uses the running program's settings file, as the window does.
int RunCount(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
int RunCount(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
             const std::string& defaultSettingsPath);

// The lines of --help that say which settings file is read without --settings.
std::string SettingsFileHelp(const std::string& defaultSettingsPath);

// The totals as a JSON object, followed by a line end; "plan" is null without plan figures.
std::string TotalsJson(const TrafficTotals& totals, const std::optional<PlanForecast>& plan = std::nullopt);

// One row per day of the span, gaps as zero rows, under the header "date,limited_kb,unlimited_kb,total_kb";
// dates as YYYY-MM-DD. Written as the rows are made, so a span of thousands of years needs no memory.
void WriteDayRowsCsv(const DatedTraffic& traffic, std::ostream& out);

// The window's text with its "\r\n" line ends written as "\n".
std::string WithUnixLineEnds(const std::string& text);

} // namespace korvid::cli
