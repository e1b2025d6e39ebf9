// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plan/PlanForecast.h"

#include <cstdint>
#include <optional>
#include <string>

namespace korvid {

// How a list of the recorded reports writes them, korvid-count --reports and the chart window
// alike.

// A report's days, "2012.03.01 - 2012.03.04", or "нет" for a report without a dated session.
std::string RecordedSpanText(const std::optional<CoveredSpan>& span);

// When a report was added, in local time to the minute: "2012.03.05 14:30"; "?" for a time the
// calendar cannot show.
std::string AddedAtText(std::int64_t secondsSince1970);

} // namespace korvid
