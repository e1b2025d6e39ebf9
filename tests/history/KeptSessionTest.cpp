// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/KeptSession.h"

#include "support/DayKeyText.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

// Takes the time as the minute of the day, so 03:30 is passed as 210. Without a time the caller
// passes zeros, and the flag alone tells that from midnight.
VolumeEntry Entry(const char* key, std::uint32_t minute, std::uint32_t second, bool hasTime, std::int64_t kb) {
    VolumeEntry entry = test::OnDay(key);
    entry.kilobytes = kb;
    entry.minuteOfDay = minute;
    entry.second = second;
    entry.hasTime = hasTime;
    return entry;
}

TEST(KeptSession, anEntryWithACalendarDateIsKeptWithItsTimeAndKilobytes) {
    // The kilobytes are negative on purpose: the sign must be kept as it is.
    const auto session = KeptSessionOf(Entry("2012.03.02", 3 * 60 + 30, 59, true, -7));
    ASSERT_TRUE(session);
    EXPECT_EQ(DayKeyOf(session->day), "2012.03.02");
    EXPECT_EQ(session->minuteOfDay, 210);
    EXPECT_EQ(session->second, 59);
    EXPECT_EQ(session->kilobytes, -7);
    EXPECT_TRUE(session->HasTime());

    const auto untimed = KeptSessionOf(Entry("2012.03.02", 0, 0, false, 5));
    ASSERT_TRUE(untimed);
    EXPECT_FALSE(untimed->HasTime());
    // Both entries carry the same day, zeros and kilobytes, so the difference has to come from
    // whether a time was stated.
    EXPECT_NE(*untimed, *KeptSessionOf(Entry("2012.03.02", 0, 0, true, 5)));
}

TEST(KeptSession, anEntryWithoutACalendarDateIsNotKept) {
    // In turn: no date, a month and day that do not exist, a year far too early, the day before
    // the calendar's start on 1 January 1601, and 30 February, which even a leap year lacks.
    for (const char* key : {"", "2012.13.45", "0012.03.01", "1600.12.31", "2012.02.30"})
        EXPECT_FALSE(KeptSessionOf(Entry(key, 0, 0, true, 1))) << key;
}

TEST(KeptSession, statesTheSameMomentAgainForTheSums) {
    // Past-the-day minutes are kept as stated: the hour sums and the periods read them as the report did.
    for (const VolumeEntry& entry : {Entry("2012.03.02", 3 * 60 + 30, 59, true, 9), Entry("2012.03.02", 0, 0, false, 1),
                                     Entry("30827.12.31", 99 * 60 + 99, 99, true, INT64_MAX)}) {
        SCOPED_TRACE(DayKey::Of(entry).Text());
        // The round trip must give back every field. The last entry pushes the limits: 99 * 60 +
        // 99 = 6039 minutes, beyond the 1440 of a day, with second 99 and the largest 64-bit
        // count. An entry that was not kept would make value() throw.
        EXPECT_EQ(EntryOf(KeptSessionOf(entry).value()), entry);
    }
}

} // namespace
} // namespace korvid
