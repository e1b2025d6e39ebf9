// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/SvgText.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

TEST(SvgText, aFontSizeWithoutUnitGetsPixels) {
    const struct {
        const char* svg;
        const char* read;
    } cases[] = {
        {R"(<g font-family="Sans" font-size="12" font-weight="400">)",
         R"(<g font-family="Sans" font-size="12px" font-weight="400">)"},
        {R"(<text font-size="10.5">a</text><text font-size="9">b</text>)",
         R"(<text font-size="10.5px">a</text><text font-size="9px">b</text>)"},
        // A size with its unit, and a size that is no number.
        {R"(<g font-size="9pt"><g font-size="large">font-size=&quot;12&quot;</g></g>)",
         R"(<g font-size="9pt"><g font-size="large">font-size=&quot;12&quot;</g></g>)"},
        {R"(<g font-size="">)", R"(<g font-size="">)"},
        {R"(<g font-size="1.2.3">)", R"(<g font-size="1.2.3">)"},
        {R"(<g font-size="12)", R"(<g font-size="12)"}, // cut short: left as it is
        {"", ""},
        {"no sizes at all", "no sizes at all"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SvgWithFontSizeUnits(c.svg), c.read) << c.svg;
}

} // namespace
} // namespace korvid
