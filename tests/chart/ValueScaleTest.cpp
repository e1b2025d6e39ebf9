#include "ValueScale.h"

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
    struct Case {
        double largest;
        double top;
        int tickCount;
    };
    const Case cases[] = {
        {306.6, 400.0, 5},    // not 299.3 or 306.6
        {400.0, 400.0, 5},    // a round value is its own top
        {1.0625, 1.5, 4},     // 1088 KB
        {0.0625, 0.08, 5},    // 64 KB
        {2273.24, 3000.0, 4}, // a forecast beyond the allowance
        {1024.0, 1500.0, 4},
        {7.5, 8.0, 5},
        {9.0e15, 1.0e16, 6},
        // Nothing to show, or only negative amounts a hostile report states: the scale of 1.
        {0.0, 1.0, 6},
        {-5.0, 1.0, 6},
    };
    for (const Case& c : cases) {
        const ValueScale scale = RoundValueScale(c.largest);
        EXPECT_DOUBLE_EQ(scale.top, c.top) << c.largest;
        EXPECT_EQ(scale.tickCount, c.tickCount) << c.largest;
    }
}

TEST(ValueScale, everyScaleHoldsItsValueInRoundSteps) {
    for (double largest = 1e-6; largest < 1e17; largest *= 1.37) {
        const ValueScale scale = RoundValueScale(largest);
        EXPECT_GE(scale.top, largest);
        EXPECT_GE(scale.tickCount, 2);
        EXPECT_LE(scale.tickCount, 11);
        const double step = scale.top / (scale.tickCount - 1);
        EXPECT_TRUE(IsRoundStep(step)) << largest;
        // No whole step is wasted above the value.
        EXPECT_LT(scale.top - step, largest) << largest;
    }
}

} // namespace
} // namespace korvid
