// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/MegabytesText.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace korvid {
namespace {

// An amount in KB and the exact text expected for it, at 1024 KB to the megabyte.
struct Case {
    std::int64_t kb;
    const char* text;
};

class MegabytesTextTest : public testing::TestWithParam<Case> {};

TEST_P(MegabytesTextTest, writesThreeDecimalsHalvesAwayFromZeroWithTheUnit) {
    EXPECT_EQ(MegabytesText(GetParam().kb), GetParam().text);
}

// One KB is 0.00097… MB and rounds to 0.001. The largest amounts need whole-number arithmetic: a
// double has no room for the decimals of 9007199254740991.999. INT64_MIN also has no positive
// counterpart in 64 signed bits, so its sign cannot simply be flipped.
INSTANTIATE_TEST_SUITE_P(Amounts, MegabytesTextTest,
                         testing::Values(Case{0, "0.000 MB"}, Case{1, "0.001 MB"}, Case{512, "0.500 MB"},
                                         // 1.0625 and 0.0625: the half goes up, not to the even digit.
                                         Case{1088, "1.063 MB"}, Case{64, "0.063 MB"}, Case{-64, "-0.063 MB"},
                                         Case{4294967295, "4194303.999 MB"}, Case{INT64_MAX, "9007199254740991.999 MB"},
                                         Case{INT64_MIN, "-9007199254740992.000 MB"}));

} // namespace
} // namespace korvid
