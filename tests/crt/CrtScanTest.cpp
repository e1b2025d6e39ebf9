// SPDX-License-Identifier: GPL-3.0-or-later
#include "crt/CrtScan.h"
#include "crt/TextTrim.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace korvid::crt {
namespace {

// Pins down how text is turned into numbers and trimmed, down to the odd results for malformed
// input. Three formats, for a date, a time and a period, are run over one table that lists the
// number of fields read and their values. ScanUnsigned fills the caller's array and returns the
// count, and fields beyond that count keep what they held. LeadingInteger stops at the same kind
// of stray text but holds at the 64-bit limits where the scanner wraps around. The trimming tests
// separate the caller's own idea of white space from that of the C locale.
constexpr UnsignedFormat kDate("%02u.%02u.%04u");
// The hours have no width, so they take all the digits there are and wrap modulo 2 to the power of
// 32: 4294967297 is read as 1.
constexpr UnsignedFormat kTime("%u:%02u:%02u");
// A sign uses up part of the width. The first field has room for one character, so "-1" leaves no
// digit and yields no field, while the two characters of a later "-8" are read as 4294967288.
constexpr UnsignedFormat kPeriod("%1u;%02u.%02u.%04u,%02u.%02u.%04u;%02u:%02u,%02u:%02u");

// One input with its expected result. Blanks are skipped before a number but not before a literal,
// so "15. 03.2012" gives three fields and "15 .03.2012" only one.
struct ScanCase {
    const UnsignedFormat* format;
    const char* input;
    // Empty input gives -1, the end-of-input result of sscanf, while input of blanks alone gives
    // 0. A width can also end the scan early: "015.03.2012" reads "01" as 1, then meets 5 where
    // the point should be, and stops at 1.
    int count;
    std::vector<std::uint32_t> values; // the first `count` values
};

// What the Windows C runtime's sscanf returns for these inputs.
const ScanCase kScanCases[] = {
    {&kDate, "15.03.2012", 3, {15, 3, 2012}},
    {&kDate, " 15.03.2012", 3, {15, 3, 2012}},
    {&kDate, "15. 03.2012", 3, {15, 3, 2012}},
    {&kDate, "15 .03.2012", 1, {15}},
    {&kDate, "1.3.2012", 3, {1, 3, 2012}},
    {&kDate, "15.03.12", 3, {15, 3, 12}},
    {&kDate, "45.13.2012", 3, {45, 13, 2012}},
    {&kDate, "15.03", 2, {15, 3}},
    {&kDate, "1.50", 2, {1, 50}},
    {&kDate, "-1.03.2012", 3, {4294967295u, 3, 2012}},
    {&kDate, "+1.03.2012", 3, {1, 3, 2012}},
    {&kDate, "123.4.5678x", 1, {12}},
    {&kDate, "15.03.20123", 3, {15, 3, 2012}},
    {&kDate, "015.03.2012", 1, {1}},
    {&kDate, "15.03.2012 10:20", 3, {15, 3, 2012}},
    {&kDate, "x15.03.2012", 0, {}},
    {&kDate, "15.-3.2012", 3, {15, 4294967293u, 2012}},
    {&kDate, "0.0.0", 3, {0, 0, 0}},
    {&kDate, "1 .5 KB", 1, {1}},
    {&kDate, "", -1, {}},
    {&kDate, "   ", 0, {}},
    {&kTime, "10:20:30", 3, {10, 20, 30}},
    {&kTime, "10:20", 2, {10, 20}},
    {&kTime, "25:70:00", 3, {25, 70, 0}},
    {&kTime, "1:2:3", 3, {1, 2, 3}},
    {&kTime, " 10: 20: 30", 3, {10, 20, 30}},
    {&kTime, "-1:20:30", 3, {4294967295u, 20, 30}},
    {&kTime, "+1:20:30", 3, {1, 20, 30}},
    {&kTime, "10 :20:30", 1, {10}},
    {&kTime, "10:20:30 PM", 3, {10, 20, 30}},
    {&kTime, "10:2030", 2, {10, 20}},
    {&kTime, "10:203:0", 2, {10, 20}},
    {&kTime, "10:-1:00", 3, {10, 4294967295u, 0}},
    {&kTime, "0x10:00:00", 1, {0}},
    {&kTime, "4294967295:00:00", 3, {4294967295u, 0, 0}},
    {&kTime, "4294967296:00:00", 3, {0, 0, 0}},
    {&kTime, "4294967297:00:00", 3, {1, 0, 0}},
    {&kTime, "99999999999:00:00", 3, {1215752191u, 0, 0}},
    {&kTime, "-4294967295:00:00", 3, {1, 0, 0}},
    {&kTime, "", -1, {}},
    {&kTime, "1:2:3+4", 3, {1, 2, 3}},
    {&kPeriod, "1;01.03.2012,31.03.2012;03:00,08:00", 11, {1, 1, 3, 2012, 31, 3, 2012, 3, 0, 8, 0}},
    {&kPeriod, "0;01.03.2012,01.03.2012;14:00,16:30", 11, {0, 1, 3, 2012, 1, 3, 2012, 14, 0, 16, 30}},
    {&kPeriod, "1;1.3.2012,31.3.2012;3:0,8:0", 11, {1, 1, 3, 2012, 31, 3, 2012, 3, 0, 8, 0}},
    {&kPeriod, "12;01.03.2012,01.03.2012;14:00,16:30", 1, {1}},
    {&kPeriod, "1;01.03.2012,01.03.2012;14:00,16:30 trailing", 11, {1, 1, 3, 2012, 1, 3, 2012, 14, 0, 16, 30}},
    {&kPeriod, "1;01.03.2012,31.03.2012;03:00", 9, {1, 1, 3, 2012, 31, 3, 2012, 3, 0}},
    {&kPeriod, "0;01.03.2012,01.03.2012", 7, {0, 1, 3, 2012, 1, 3, 2012}},
    {&kPeriod, " 1; 01.03.2012, 31.03.2012; 03:00, 08:00", 11, {1, 1, 3, 2012, 31, 3, 2012, 3, 0, 8, 0}},
    {&kPeriod, "1 ;01.03.2012,31.03.2012;03:00,08:00", 1, {1}},
    {&kPeriod, "2;01.03.2012,31.03.2012;03:00,08:00", 11, {2, 1, 3, 2012, 31, 3, 2012, 3, 0, 8, 0}},
    {&kPeriod, "-1;01.03.2012,31.03.2012;03:00,08:00", 0, {}},
    {&kPeriod, "+1;01.03.2012,31.03.2012;03:00,08:00", 0, {}},
    {&kPeriod, "1;01.03.2012,31.03.2012;03:00,08:0012", 11, {1, 1, 3, 2012, 31, 3, 2012, 3, 0, 8, 0}},
    {&kPeriod, "1;01.03.12345,31.03.2012;03:00,08:00", 4, {1, 1, 3, 1234}},
    {&kPeriod, "9;99.99.9999,99.99.9999;99:99,99:99", 11, {9, 99, 99, 9999, 99, 99, 9999, 99, 99, 99, 99}},
    {&kPeriod, "1;01.03.2012,31.03.2012;03:00,-8:00", 11, {1, 1, 3, 2012, 31, 3, 2012, 3, 0, 4294967288u, 0}},
    {&kPeriod, "\"1;01.03.2012,31.03.2012;03:00,08:00\"", 0, {}},
};

TEST(CrtScan, answersAsTheWindowsRuntimeDoes) {
    for (const ScanCase& c : kScanCases) {
        // Eleven places are enough for the longest format, the period, and the shorter ones leave
        // the rest at zero.
        std::array<std::uint32_t, 11> values{};
        const int count = ScanUnsigned(c.input, *c.format, values);
        EXPECT_EQ(count, c.count) << "[" << c.input << "]";
        // The second condition keeps the loop off fields that were not read when the count is
        // wrong. The cast makes the comparison signed, since a count of -1 turned into an unsigned
        // number would let each index through.
        for (std::size_t i = 0; i < c.values.size() && static_cast<int>(i) < count; ++i)
            EXPECT_EQ(values[i], c.values[i]) << "[" << c.input << "] value " << i;
    }
}

TEST(CrtScan, leavesFieldsItDidNotReachUntouched) {
    // Sevens are used because a field cleared to zero would then show up as a change.
    std::array<std::uint32_t, 3> values{7, 7, 7};
    EXPECT_EQ(ScanUnsigned("15.03", kDate, values), 2);
    EXPECT_EQ(values[2], 7u);
}

TEST(CrtLeadingInteger, readsLikeAtoiWithoutOverflow) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    // The rows stand on both sides of each limit: one below the largest magnitude is read exactly,
    // one above it is held at the limit. Leading zeros do not count towards overflow, so a long
    // run of them before 12 still gives 12. A sign with no digit right after it gives 0.
    const struct {
        const char* text;
        std::int64_t value;
    } cases[] = {
        {"123", 123},
        {"  -5", -5},
        {"+7x", 7},
        {"1 234", 1},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"- 5", 0},
        {"2147483648", 2147483648},
        {"9223372036854775807", kMax},
        {"9223372036854775808", kMax},
        {"99999999999999999999", kMax},
        {"-9223372036854775808", kMin},
        {"-99999999999999999999", kMin},
        {"-9223372036854775807", kMin + 1},
        {"-9223372036854775809", kMin},
        {"999999999999999999", 999999999999999999},
        {"1000000000000000000", 1000000000000000000},
        {"000000000000000000000000012", 12},
        {"\t\n\v\f\r 42", 42},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeadingInteger(c.text), c.value) << "[" << c.text << "]";
}

TEST(Trim, removesWhatThePredicateCallsWhiteAtBothEndsOnly) {
    // Narrower than the white space of C on purpose: the vertical tab and form feed in the last
    // row have to stay, which shows that Trim asks only the predicate.
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    struct Case {
        std::string_view text;
        std::string_view trimmed;
    };
    const Case cases[] = {
        {"", ""}, {" \t ", ""}, {"x", "x"}, {" \tkey = value\t ", "key = value"}, {"\v1\f", "\v1\f"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Trim(c.text, isBlank), c.trimmed) << "[" << c.text << "]";
}

TEST(CrtTrimSpace, removesTheCLocalesWhiteSpaceOnly) {
    // The blank between the number and the unit stays, as only the ends are trimmed.
    EXPECT_EQ(TrimSpace(" \t\r\n\v\f12 KB\r\n"), "12 KB");
    EXPECT_EQ(TrimSpace("   "), "");
    EXPECT_EQ(TrimSpace("\xA0x\xA0"), "\xA0x\xA0"); // a no-break space of code page 1251 is no white space
}

} // namespace
} // namespace korvid::crt
