// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/LabelStep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korvid {
namespace {

// Checks how many places lie between two labels on an axis so that they do not overlap. The step
// is the smallest that gives a label its width, rounded up to a step that reads well for days or
// for hours.
TEST(LabelStep, thinsLabelsToWhatFitsInRoundSteps) {
    struct Case {
        const char* name;
        LabelSteps steps;
        std::int64_t places;
        double plotWidth;
        double labelWidth;
        std::int64_t step;
    };
    // NaN fails every ordered comparison, so a check for a width of zero or less does not catch
    // it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 91 days in 800 pixels have 8.8 pixels each, so a label of 50 needs 6 days, rounded up to 7.
    // Without a usable width the step covers all places: 5 days give 7, 24 hours give 24. The step
    // is at least 1 even with no places, so a loop that advances by it ends.
    const Case cases[] = {
        {"four days, room for all", LabelSteps::Days, 4, 800, 50, 1},
        {"a quarter in 800 pixels: 6 rounds up to a week", LabelSteps::Days, 91, 800, 50, 7},
        {"every third day", LabelSteps::Days, 10, 200, 50, 3},
        {"four rounds up to a week", LabelSteps::Days, 10, 150, 50, 7},
        {"eleven rounds up to two weeks", LabelSteps::Days, 3660, 16650, 50, 14},
        {"a day exactly wide enough", LabelSteps::Days, 16, 800, 50, 1},
        {"hours, all", LabelSteps::Hours, 24, 800, 30, 1},
        {"hours by three", LabelSteps::Hours, 24, 300, 30, 3},
        {"five rounds up to six hours", LabelSteps::Hours, 24, 150, 30, 6},
        {"seven hours rounds up to twelve", LabelSteps::Hours, 24, 90, 30, 12},
        {"room for one label: the whole day", LabelSteps::Hours, 24, 40, 30, 24},
        // A plot not laid out yet, or a width that is no number, still labels the first place.
        {"no width", LabelSteps::Days, 5, 0, 50, 7},
        {"negative width", LabelSteps::Hours, 24, -10, 30, 24},
        {"width not a number", LabelSteps::Days, 3, nan, 50, 3},
        {"labels of no width", LabelSteps::Days, 3660, 800, 0, 1},
        {"an endless plot", LabelSteps::Days, 3660, std::numeric_limits<double>::infinity(), 50, 1},
        {"no places", LabelSteps::Days, 0, 800, 50, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LabelStep(c.steps, c.places, c.plotWidth, c.labelWidth), c.step) << c.name;
}

} // namespace
} // namespace korvid
