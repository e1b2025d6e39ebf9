// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/PlaceOfValue.h"

#include <cmath>

namespace korvid {

std::optional<std::int64_t> PlaceOfValue(double x, std::int64_t count) {
    // Compared as a double first: a value far out of range (or no number) has no place.
    const double place = std::floor(x + 0.5);
    if (!(place >= 0.0) || place >= static_cast<double>(count))
        return std::nullopt;
    return static_cast<std::int64_t>(place);
}

} // namespace korvid
