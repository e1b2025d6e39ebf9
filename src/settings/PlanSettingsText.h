// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plan/PlanSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace korvid {

// A stored or typed allowance: a decimal integer, white space around it allowed. Empty when the
// text is no such number or the number lies outside 0..kMaxPlanLimitMb (a negative one included).
std::optional<std::int64_t> PlanLimitMbOfText(std::string_view text);
// A stored or typed billing day: a decimal integer from 1 to 31, white space around it allowed.
std::optional<int> BillingDayOfText(std::string_view text);
// A stored or typed warning share: a decimal integer from 1 to 100 (percent of the allowance),
// white space around it allowed.
std::optional<int> WarnPercentOfText(std::string_view text);

// What a stored value means: absent, 0, negative or unreadable is no plan (0); a billing day that
// is absent, unreadable or outside 1..31 is 1.
std::int64_t StoredPlanLimitMb(std::optional<std::string_view> text);
int StoredBillingDay(std::optional<std::string_view> text);
// A warning share that is absent, unreadable or outside 1..100 is kDefaultWarnPercent.
int StoredWarnPercent(std::optional<std::string_view> text);

// What the user typed into a plan field: the value it stands for, or the line that says why it is
// refused. A typed text is never turned into another value: anything but a whole number in range
// is refused, and nothing is stored until it is mended.
//
// The allowance: an empty field is no plan (0), as is "0".
std::variant<std::int64_t, std::string> PlanLimitMbOfField(std::string_view typed);
// The billing day: 1 to 31; an empty field is refused too, since the day stays set without a plan.
std::variant<int, std::string> BillingDayOfField(std::string_view typed);
// The warning share: 1 to 100; an empty field is refused, since the share stays set without a plan.
// The reason is in the reader's language.
std::variant<int, std::string> WarnPercentOfField(std::string_view typed);

} // namespace korvid
