// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace korvid {

// What a stored KeepHistory value means: "0" (white space around it allowed) turns the history
// off; anything else, absent or unreadable included, keeps it on, since a value nobody wrote on
// purpose should not silently stop the history.
bool StoredKeepHistory(std::optional<std::string_view> text);

} // namespace korvid
