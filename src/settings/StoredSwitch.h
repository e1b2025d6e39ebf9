// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace korvid {

// What a stored value of a setting that is on unless turned off means (KeepHistory, PlanNotify),
// read as the switch IsPeriodsUsing is read: a number, as atoi reads one (white space, a sign, the
// digits up to the first other character), and 0 is off. So "0", "00" and "-0" turn it off, and so
// does a text with no number in front ("no", "false", but also "yes"), which reads as 0; an absent
// key or an empty value keeps it on.
bool StoredSwitchOnByDefault(std::optional<std::string_view> text);

} // namespace korvid
