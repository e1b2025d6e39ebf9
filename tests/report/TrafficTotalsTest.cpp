// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/TrafficTotals.h"

#include "support/DayKeyText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace korvid {
namespace {

// Feeds hand-made volume entries into TrafficTotals and checks what it adds up and how it renders
// the result. On builds an entry from a text day key and a number of kilobytes, and Add files it
// on the limited side for false and on the unlimited side for true. The tests then read the side
// sums, the day and hour totals, the day span or the result text. Days turns text keys into day
// totals to compare with.
VolumeEntry On(const std::string& key, std::int64_t kb) {
    VolumeEntry entry = test::OnDay(key);
    entry.kilobytes = kb;
    return entry;
}

// Day totals given by their text keys.
DayTotals Days(std::initializer_list<std::pair<const char*, std::int64_t>> days) {
    // Values are assigned, not added, so a key listed twice would keep only its last number.
    DayTotals totals;
    for (const auto& [key, kb] : days)
        totals[test::KeyOfText(key)] = kb;
    return totals;
}

TEST(TrafficTotals, rendersBothSectionsDayLinesAndTheSum) {
    TrafficTotals totals;
    totals.Add(On("2012.03.15", 1024), false);
    totals.Add(On("2012.03.15", 512), true);
    totals.Add(On("2012.03.16", 64), false);
    // The megabyte figures pin down rounding: 1088 / 1024 = 1.0625, 64 / 1024 = 0.0625 and 1600 /
    // 1024 = 1.5625 are exact ties at three decimals and have to go up. Rounding ties to the even
    // digit would give 1.062, 0.062 and 1.562.
    EXPECT_EQ(totals.ResultText(), "Трафик с лимитом = 1088 KB = 1.063 MB = 0.0010 GB"
                                   "\r\n2012.03.15 : 1.000 MB"
                                   "\r\n2012.03.16 : 0.063 MB"
                                   "\r\n\r\n-------------------------\r\n\r\n"
                                   "Трафик без лимита = 512 KB = 0.500 MB = 0.0005 GB"
                                   "\r\n2012.03.15 : 0.500 MB"
                                   "\r\n\r\n-------------------------\r\n\r\n"
                                   "Сумма = 1600 KB = 1.563 MB = 0.0015 GB\r\n");
    EXPECT_EQ(totals.DaySpan(), "2012.03.15 - 2012.03.16");
}

TEST(TrafficTotals, entriesGoingBackAndForthBetweenDaysLandOnTheirOwnDays) {
    TrafficTotals totals;
    // Three entries fall on the 15th, two on the 16th, one on the 17th and one on the empty key,
    // and the day changes at each entry, so a total that stuck to the previous day would show up
    // in the sums.
    for (const char* key : {"2012.03.15", "2012.03.16", "2012.03.15", "2012.03.17", "2012.03.15", "2012.03.16", ""})
        totals.Add(On(key, 1), false);
    totals.Add(On("2012.03.16", 5), true);
    totals.Add(On("2012.03.15", 7), true);
    totals.Add(On("2012.03.16", 5), true);
    EXPECT_EQ(totals.limitedDays, (Days({{"", 1}, {"2012.03.15", 3}, {"2012.03.16", 2}, {"2012.03.17", 1}})));
    EXPECT_EQ(totals.unlimitedDays, (Days({{"2012.03.15", 7}, {"2012.03.16", 10}})));
}

// Many days coming back in turn, and keys that differ only in the century or in their length.
TEST(TrafficTotals, manyDaysComingBackInTurnKeepTheirOwnSums) {
    // These five keys and the 28 days of February in three years make 89 keys.
    std::vector<std::string> keys = {"", "2005.01.01", "0005.01.01", "12005.01.01", "2005.13.41"};
    for (int day = 1; day <= 28; ++day)
        for (int year : {2005, 2006, 5})
            keys.push_back(DayKey(static_cast<std::uint32_t>(day), 2, static_cast<std::uint32_t>(year)).Text());
    TrafficTotals totals;
    DayTotals expected;
    // From the second round on, each day comes back after all the others have been used.
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < keys.size(); ++i) {
            totals.Add(On(keys[i], static_cast<std::int64_t>(i + 1)), false);
            // Adding rather than assigning keeps the expected totals right even if two texts were
            // to give the same key.
            expected[test::KeyOfText(keys[i])] += static_cast<std::int64_t>(i + 1);
        }
    EXPECT_EQ(totals.limitedDays, expected);
    // Key i brings i + 1 KB a round, so a round adds 89 * 90 / 2 = 4005 KB and three rounds 12015
    // KB.
    EXPECT_EQ(totals.limitedKb, 3 * static_cast<std::int64_t>(keys.size() * (keys.size() + 1) / 2));
}

TEST(TrafficTotals, aCopyCountsOnIntoItsOwnDaysOnly) {
    TrafficTotals original;
    original.Add(On("2012.03.15", 1), false);
    original.Add(On("2012.03.16", 1), false);
    TrafficTotals copy = original;
    // The copy first counts on the day the original used last, then on the earlier one. A copy
    // that still referred to the original's day totals would change the original here.
    copy.Add(On("2012.03.16", 10), false);
    copy.Add(On("2012.03.15", 10), false);
    TrafficTotals assigned;
    // The target already has a day of its own, which the assignment has to discard: the 17th is
    // missing from the expected totals below.
    assigned.Add(On("2012.03.17", 1), false);
    assigned = original;
    assigned.Add(On("2012.03.16", 100), false);
    EXPECT_EQ(original.limitedDays, (Days({{"2012.03.15", 1}, {"2012.03.16", 1}})));
    EXPECT_EQ(copy.limitedDays, (Days({{"2012.03.15", 11}, {"2012.03.16", 11}})));
    EXPECT_EQ(assigned.limitedDays, (Days({{"2012.03.15", 1}, {"2012.03.16", 101}})));
}

TEST(TrafficTotals, nothingCountedStillShowsAllThreeLines) {
    const TrafficTotals totals;
    EXPECT_EQ(totals.ResultText(), "Трафик с лимитом = 0 KB = 0.000 MB = 0.0000 GB"
                                   "\r\n\r\n-------------------------\r\n\r\n"
                                   "Трафик без лимита = 0 KB = 0.000 MB = 0.0000 GB"
                                   "\r\n\r\n-------------------------\r\n\r\n"
                                   "Сумма = 0 KB = 0.000 MB = 0.0000 GB\r\n");
    EXPECT_EQ(totals.DaySpan(), "");
    EXPECT_FALSE(totals.HasDays());
}

TEST(TrafficTotals, dayLinesFollowKeyOrderWithTheEmptyKeyFirst) {
    TrafficTotals totals;
    totals.Add(On("2012.03.16", 1024), false);
    totals.Add(On("2012.03.15", 2048), false);
    totals.Add(On("", 512), false);
    const std::string text = totals.ResultText();
    EXPECT_NE(text.find("\r\n : 0.500 MB\r\n2012.03.15 : 2.000 MB\r\n2012.03.16 : 1.000 MB"), std::string::npos);
    // The empty key sorts first, so the span starts with an empty text before the dash.
    EXPECT_EQ(totals.DaySpan(), " - 2012.03.16");
}

// A report whose entries all come before its first date cell has days but none to name it after.
TEST(TrafficTotals, aDatedDayIsOneWithADateOnEitherSide) {
    // HasDays is true as soon as an entry was added on either side, while HasDatedDay also needs a
    // key that is not empty. The date need not exist in the calendar.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, bool>> entries; // day key, inside a period
        bool hasDays;
        bool hasDatedDay;
    };
    const Case cases[] = {
        {"nothing counted", {}, false, false},
        {"entries before any date only", {{"", false}, {"", true}}, true, false},
        {"undated, then a date", {{"", false}, {"2012.03.16", false}}, true, true},
        {"a dated day inside a period only", {{"", false}, {"2012.03.16", true}}, true, true},
        {"a date outside the calendar", {{"2012.13.45", false}}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrafficTotals totals;
        for (const auto& [key, inside] : c.entries)
            totals.Add(On(key, 1), inside);
        EXPECT_EQ(totals.HasDays(), c.hasDays);
        EXPECT_EQ(totals.HasDatedDay(), c.hasDatedDay);
    }
}

TEST(TrafficTotals, spanCoversBothSidesAndRepeatsASingleDay) {
    TrafficTotals single;
    // An entry of 0 KB still creates its day, so the day appears in both the span and the result
    // text.
    single.Add(On("2012.03.15", 0), false);
    EXPECT_EQ(single.DaySpan(), "2012.03.15 - 2012.03.15");
    EXPECT_NE(single.ResultText().find("\r\n2012.03.15 : 0.000 MB"), std::string::npos);

    // The first and last days are on the unlimited side and the middle one on the limited side, so
    // a span taken from the limited days alone would be wrong at both ends.
    TrafficTotals split;
    split.Add(On("2012.03.10", 1), true);
    split.Add(On("2012.03.12", 1), false);
    split.Add(On("2012.03.20", 1), true);
    EXPECT_EQ(split.DaySpan(), "2012.03.10 - 2012.03.20");
}

TEST(TrafficTotals, sumsPastThirtyTwoBitsDoNotOverflow) {
    TrafficTotals totals;
    totals.Add(On("2012.03.15", 2147483647), false);
    totals.Add(On("2012.03.15", 2147483647), true);
    totals.Add(On("2012.03.16", 1), true);
    // 2147483647 * 2 + 1 = 4294967295, the largest unsigned 32-bit number. In gigabytes it is just
    // under 4096 and rounds up to 4096.0000, while the megabytes still show .999.
    EXPECT_EQ(totals.TotalKb(), 4294967295);
    EXPECT_NE(totals.ResultText().find("Сумма = 4294967295 KB = 4194303.999 MB = 4096.0000 GB\r\n"), std::string::npos);
}

TEST(TrafficTotals, sumsSaturateAtTheSixtyFourBitLimits) {
    TrafficTotals totals;
    totals.Add(On("2012.03.15", INT64_MAX), false);
    totals.Add(On("2012.03.15", INT64_MAX), false);
    // The lower limit is tried on the other side: INT64_MIN plus -1 has to stay at INT64_MIN
    // rather than wrap to a positive number.
    totals.Add(On("2012.03.16", INT64_MIN), true);
    totals.Add(On("2012.03.16", -1), true);
    EXPECT_EQ(totals.limitedKb, INT64_MAX);
    EXPECT_EQ(totals.limitedDays.at(test::KeyOfText("2012.03.15")), INT64_MAX);
    EXPECT_EQ(totals.unlimitedKb, INT64_MIN);
    // Each side is held at its own limit, and INT64_MAX + INT64_MIN is -1, which fits without
    // saturating.
    EXPECT_EQ(totals.TotalKb(), -1);
}

TEST(TrafficTotals, sumsEachSideByTheHourOfTheTimeCurrentAtTheEntry) {
    const auto at = [](std::int64_t kb, std::optional<std::uint32_t> minute) {
        VolumeEntry entry = On("2012.03.15", kb);
        // A missing time is stored as minute 0, the same as midnight, so only hasTime tells the
        // two apart.
        entry.minuteOfDay = minute.value_or(0);
        entry.hasTime = minute.has_value();
        return entry;
    };
    TrafficTotals totals;
    // The volumes are distinct powers of two, so a wrong sum shows which entries went astray.
    totals.Add(at(1, 0), false);            // 00:00
    totals.Add(at(2, 59), false);           // 00:59
    totals.Add(at(4, 23 * 60 + 59), true);  // 23:59
    totals.Add(at(8, 24 * 60), false);      // 24:00 as written: no hour
    totals.Add(at(16, std::nullopt), true); // before any time cell: no hour, though minute 0
    totals.Add(at(32, 13 * 60 + 5), true);

    // The braces set all hours to zero, so the comparisons also check that no other hour received
    // anything.
    HourTotals limited{}, unlimited{};
    limited[0] = 3;
    unlimited[23] = 4;
    unlimited[13] = 32;
    EXPECT_EQ(totals.limitedHours, limited);
    EXPECT_EQ(totals.unlimitedHours, unlimited);
    EXPECT_EQ(totals.limitedKbWithoutHour, 8);
    EXPECT_EQ(totals.unlimitedKbWithoutHour, 16);
    // Entries without an hour still count in the side sums: 1 + 2 + 8 = 11 limited and 4 + 16 + 32
    // = 52 unlimited.
    EXPECT_EQ(totals.limitedKb, 11);
    EXPECT_EQ(totals.unlimitedKb, 52);
}

} // namespace
} // namespace korvid
