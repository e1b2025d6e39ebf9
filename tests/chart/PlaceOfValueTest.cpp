// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/PlaceOfValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korvid {
namespace {

// Checks which column of a chart lies under a horizontal position, and that positions beside the
// columns give none. Column i covers i - 0.5 up to but not including i + 0.5, so 0.5 already
// belongs to column 1.
TEST(PlaceOfValue, aPlacesColumnReachesHalfWayToItsNeighbours) {
    struct Case {
        double x;
        std::optional<std::int64_t> place;
    };
    // Huge, infinite and NaN positions must be turned away before conversion, since casting a
    // double that does not fit to an integer is undefined.
    const Case cases[] = {
        {0.0, 0},
        {-0.5, 0}, // the left edge of the first column
        {-0.51, std::nullopt},
        {0.49, 0},
        {0.5, 1},
        {2.2, 2},
        {3.49, 3},
        {3.5, std::nullopt}, // past the last of four
        {-1e300, std::nullopt},
        {1e300, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(PlaceOfValue(c.x, 4), c.place);
    }
    // With no places even 0.0 has no column.
    EXPECT_EQ(PlaceOfValue(0.0, 0), std::nullopt);
}

} // namespace
} // namespace korvid
