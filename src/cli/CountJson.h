// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plan/PlanForecast.h"

#include <optional>
#include <string>

namespace korvid::cli {

// `text` as a JSON string, quotes included; control characters escaped.
std::string JsonString(const std::string& text);

// The plan's figures as a JSON object indented for a key of the top level; "null" without them.
std::string JsonPlan(const std::optional<PlanForecast>& plan);

} // namespace korvid::cli
