// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace korvid {

// The value of the environment variable `name`: empty when it is unset, an empty text when it is set
// to nothing (the two differ for the base-directory rules, which treat both as unset, and for a
// caller that does not).
std::optional<std::string> EnvironmentValue(const char* name);

} // namespace korvid
