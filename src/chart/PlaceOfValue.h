// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace korvid {

// The place of a chart whose column holds the value `x` of its place axis: place p spans p - 0.5
// to p + 0.5, so a pointer anywhere over a day's column finds that day, whatever its bar's height
// (none on a day without traffic). None outside the places 0 to count - 1.
std::optional<std::int64_t> PlaceOfValue(double x, std::int64_t count);

} // namespace korvid
