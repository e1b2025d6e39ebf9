// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ValueScale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvid {
namespace {

// The step between two ticks: 1, 2 or 5 times a power of ten.
bool IsRoundStep(double step) {
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    for (const double round : {1.0, 2.0, 5.0, 10.0})
        if (std::abs(mantissa - round) < 1e-9)
            return true;
    return false;
}

TEST(ValueScale, endsAtTheFirstRoundStepAboveTheLargestValue) {
    constexpr ValueUnit kMb = ValueUnit::Megabytes;
    constexpr ValueUnit kGb = ValueUnit::Gigabytes;
    struct Case {
        double largestMb;
        double top;
        int tickCount;
        ValueUnit unit;
        int decimals;
    };
    const Case cases[] = {
        {306.6, 400.0, 5, kMb, 0},    // not 299.3 or 306.6
        {400.0, 400.0, 5, kMb, 0},    // a round value is its own top
        {1.0625, 1.5, 4, kMb, 1},     // 1088 KB
        {0.0625, 0.08, 5, kMb, 2},    // 64 KB
        {2273.24, 3000.0, 4, kMb, 0}, // a forecast beyond the allowance
        {1024.0, 1500.0, 4, kMb, 0},
        {7.5, 8.0, 5, kMb, 0},
        {0.00035, 0.0004, 5, kMb, 4},
        {9999.0, 10000.0, 6, kMb, 0},
        // Long numbers count in GB.
        {10000.0, 10.0, 6, kGb, 0},
        {30720.0, 30.0, 4, kGb, 0},
        {9.0e15, 1.0e13, 6, kGb, 0},
        // Nothing to show, or only negative amounts a hostile report states: the scale of 1.
        {0.0, 1.0, 6, kMb, 1},
        {-5.0, 1.0, 6, kMb, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.largestMb);
        const ValueScale scale = RoundValueScale(c.largestMb);
        EXPECT_DOUBLE_EQ(scale.top, c.top);
        EXPECT_EQ(scale.tickCount, c.tickCount);
        EXPECT_EQ(scale.unit, c.unit);
        EXPECT_STREQ(scale.UnitName(), c.unit == kGb ? "GB" : "MB");
        EXPECT_EQ(scale.decimals, c.decimals);
    }
}

TEST(ValueScale, kilobytesReadInTheScalesUnit) {
    EXPECT_EQ(RoundValueScale(1.0).ValueOf(512), 0.5);
    EXPECT_EQ(RoundValueScale(20000.0).ValueOf(1536 * 1024), 1.5);
    EXPECT_EQ(RoundValueScale(1.0).ValueOf(-1024), -1.0);
}

TEST(ValueScale, everyScaleHoldsItsValueInRoundSteps) {
    for (double largestMb = 1e-6; largestMb < 1e17; largestMb *= 1.37) {
        const ValueScale scale = RoundValueScale(largestMb);
        const double largest = scale.unit == ValueUnit::Gigabytes ? largestMb / 1024 : largestMb;
        EXPECT_GE(scale.top, largest);
        EXPECT_GE(scale.tickCount, 2);
        EXPECT_LE(scale.tickCount, 11);
        const double step = scale.top / (scale.tickCount - 1);
        EXPECT_TRUE(IsRoundStep(step)) << largest;
        // Every tick label shows its step: no two read alike.
        EXPECT_GE(step * std::pow(10.0, scale.decimals), 1.0 - 1e-9) << largest;
        // No whole step is wasted above the value.
        EXPECT_LT(scale.top - step, largest) << largest;
    }
}

} // namespace
} // namespace korvid
