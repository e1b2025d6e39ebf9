#pragma once

#include "CountOptions.h"
#include "TrafficTotals.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace korvid::cli {

// Runs korvid-count on its arguments; returns the exit status (0 done, 1 report unreadable,
// 2 bad arguments).
int RunCount(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// The totals as a JSON object, followed by a line end.
std::string TotalsJson(const TrafficTotals& totals);

// The window's text with its "\r\n" line ends written as "\n".
std::string WithUnixLineEnds(const std::string& text);

} // namespace korvid::cli
