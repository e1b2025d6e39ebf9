#pragma once

#include "PlanSettings.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvid {

// A stored or typed allowance: a decimal integer, white space around it allowed. Empty when the
// text is no such number or the number lies outside 0..kMaxPlanLimitMb (a negative one included).
std::optional<std::int64_t> PlanLimitMbOfText(std::string_view text);
// A stored or typed billing day: a decimal integer from 1 to 31, white space around it allowed.
std::optional<int> BillingDayOfText(std::string_view text);

// What a stored value means: absent, 0, negative or unreadable is no plan (0); a billing day that
// is absent, unreadable or outside 1..31 is 1.
std::int64_t StoredPlanLimitMb(std::optional<std::string_view> text);
int StoredBillingDay(std::optional<std::string_view> text);

} // namespace korvid
