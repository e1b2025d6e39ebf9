// SPDX-License-Identifier: GPL-3.0-or-later
#include "whatif/WhatIfCount.h"

#include "periods/PeriodText.h"
#include "support/DayRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvid {
namespace {

using test::Day;

// Checks how a WhatIfCount sorts traffic into limited and unlimited when a candidate period is
// added to the declared ones. A test builds the count from the switch, the declared periods, the
// candidate and the billing day, adds sessions, and then reads the rows or their sum. In these
// cases the moved amount is the limited traffic of today minus what stays limited with the
// candidate. Sessions may come in any order of days.
struct Session {
    const char* day;
    std::int64_t minute;
    std::int64_t kb;
};

// A text that does not parse is reported as a failure with the text itself, but the test goes on
// with whatever the period then holds.
Period PeriodOf(const char* text) {
    Period period = DefaultPeriod();
    EXPECT_TRUE(ParseStoredPeriod(text, period)) << text;
    return period;
}

// Keeps the order in which EachPeriod visits, so comparing the result checks the order of the rows
// as well as their numbers.
std::vector<WhatIfPeriod> PeriodsOf(const WhatIfCount& count) {
    std::vector<WhatIfPeriod> periods;
    count.EachPeriod([&](const WhatIfPeriod& period) { periods.push_back(period); });
    return periods;
}

// The four amounts are limited today, limited with the candidate, unlimited with the candidate,
// and moved. The first minus the second gives the last, as in 15, 12, 3, 3.
WhatIfPeriod Row(const char* start, const char* end, std::int64_t limitedToday, std::int64_t limited,
                 std::int64_t unlimited, std::int64_t moved) {
    return WhatIfPeriod{{Day(start), Day(end)}, limitedToday, limited, unlimited, moved};
}

constexpr const char* kNights = "1;01.10.2026,30.11.2026;01:00,07:00";
// Overlaps kNights from 03:00 to 07:00. Only the candidate covers 01:00 to 03:00, and only the
// declared period covers 07:00 to 08:00, so a session can be placed in each part.
constexpr const char* kDeclared = "1;01.10.2026,30.11.2026;03:00,08:00";

TEST(WhatIfCount, movesWhatTheCandidateHoldsAndNoDeclaredPeriodDoes) {
    struct Case {
        const char* name;
        bool usePeriods;
        std::vector<const char*> declared;
        const char* candidate;
        std::vector<Session> sessions;
        std::vector<WhatIfPeriod> periods; // billing day 1
    };
    // The amounts within a case are distinct powers of two, so a sum shows which sessions it
    // holds. In the overlap case, 02:00 is in the candidate alone and moves 1, 03:30 is in both,
    // 07:30 in the declared period alone, and 10:00 in neither. Today 1 + 8 = 9 is limited, then
    // 8, with 1 + 2 + 4 = 7 unlimited.
    const Case cases[] = {
        {"at the window's start and end",
         false,
         {},
         kNights,
         {{"2026.10.05", 60, 1}, {"2026.10.05", 419, 2}, {"2026.10.05", 420, 4}, {"2026.10.05", 59, 8}},
         {Row("2026.10.01", "2026.10.31", 15, 12, 3, 3)}},
        {"on the candidate's first and last day and past them",
         false,
         {},
         kNights,
         {{"2026.09.30", 120, 1}, {"2026.10.01", 120, 2}, {"2026.11.30", 120, 4}, {"2026.12.01", 120, 8}},
         {Row("2026.09.01", "2026.09.30", 1, 1, 0, 0), Row("2026.10.01", "2026.10.31", 2, 0, 2, 2),
          Row("2026.11.01", "2026.11.30", 4, 0, 4, 4), Row("2026.12.01", "2026.12.31", 8, 8, 0, 0)}},
        // A session before any time cell is at minute 0, as the split takes it.
        {"no time cell, a window from midnight",
         false,
         {},
         "1;01.10.2026,30.11.2026;00:00,07:00",
         {{"2026.10.05", 0, 16}},
         {Row("2026.10.01", "2026.10.31", 16, 0, 16, 16)}},
        {"no time cell, a window from one o'clock",
         false,
         {},
         kNights,
         {{"2026.10.05", 0, 16}},
         {Row("2026.10.01", "2026.10.31", 16, 16, 0, 0)}},
        {"a declared period overlapping the candidate",
         true,
         {kDeclared},
         kNights,
         {{"2026.10.05", 120, 1}, {"2026.10.05", 210, 2}, {"2026.10.05", 450, 4}, {"2026.10.05", 600, 8}},
         {Row("2026.10.01", "2026.10.31", 9, 8, 7, 1)}},
        {"the same period declared already moves nothing",
         true,
         {kNights},
         kNights,
         {{"2026.10.05", 120, 1}, {"2026.10.05", 600, 8}},
         {Row("2026.10.01", "2026.10.31", 8, 8, 1, 0)}},
        {"the switch off: the declared period does not count today",
         false,
         {kDeclared},
         kNights,
         {{"2026.10.05", 120, 1}, {"2026.10.05", 210, 2}, {"2026.10.05", 450, 4}},
         {Row("2026.10.01", "2026.10.31", 7, 4, 3, 3)}},
        {"a Турбо-кнопка candidate, its end excluded",
         false,
         {},
         "0;01.10.2026,02.10.2026;22:00,06:00",
         {{"2026.10.01", 1319, 1}, {"2026.10.01", 1320, 2}, {"2026.10.02", 359, 4}, {"2026.10.02", 360, 8}},
         {Row("2026.10.01", "2026.10.31", 15, 9, 6, 6)}},
        {"empty billing periods between are listed",
         false,
         {},
         kNights,
         {{"2026.08.10", 120, 1}, {"2026.11.10", 120, 2}},
         {Row("2026.08.01", "2026.08.31", 1, 1, 0, 0), Row("2026.09.01", "2026.09.30", 0, 0, 0, 0),
          Row("2026.10.01", "2026.10.31", 0, 0, 0, 0), Row("2026.11.01", "2026.11.30", 2, 0, 2, 2)}},
        // A report's minutes are unchecked: 25:00 is in no night window.
        {"a minute past the day's end",
         false,
         {},
         "1;01.10.2026,30.11.2026;00:00,23:59",
         {{"2026.10.05", 1500, 1}, {"2026.10.05", 1438, 2}},
         {Row("2026.10.01", "2026.10.31", 3, 1, 2, 2)}},
        {"no session", false, {}, kNights, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PeriodList declared;
        for (const char* text : c.declared)
            declared.push_back(PeriodOf(text));
        // The declared list is passed even when the switch is off, so those cases show that the
        // count itself ignores it.
        WhatIfCount count(c.usePeriods, declared, PeriodOf(c.candidate), 1);
        for (const Session& session : c.sessions)
            count.Add(Day(session.day), session.minute, session.kb);
        EXPECT_EQ(PeriodsOf(count), c.periods);
    }
}

TEST(WhatIfCount, billingPeriodsFollowTheBillingDayAndTheSumCoversThemAll) {
    WhatIfCount count(false, {}, PeriodOf(kNights), 15);
    // Out of day order, as a report may list them.
    count.Add(Day("2026.11.20"), 120, 4);
    // With billing day 15, the 14th is the last day of the period begun on September 15, and the
    // 15th opens the next one.
    count.Add(Day("2026.10.14"), 120, 1);
    // 10:00 is outside the night window, so these 2 KB stay limited and nothing moves in that
    // period.
    count.Add(Day("2026.10.15"), 600, 2);
    EXPECT_EQ(PeriodsOf(count), (std::vector<WhatIfPeriod>{Row("2026.09.15", "2026.10.14", 1, 0, 1, 1),
                                                           Row("2026.10.15", "2026.11.14", 2, 2, 0, 0),
                                                           Row("2026.11.15", "2026.12.14", 4, 0, 4, 4)}));
    // The sum runs from the first period's start to the last one's end: 1 + 2 + 4 = 7 limited
    // today, 2 still limited, 5 moved.
    EXPECT_EQ(count.Sum(), Row("2026.09.15", "2026.12.14", 7, 2, 5, 5));
    // Without sessions there are no days to report, so the sum equals a default WhatIfPeriod.
    EXPECT_EQ(WhatIfCount(false, {}, PeriodOf(kNights), 15).Sum(), WhatIfPeriod{});
}

TEST(WhatIfCount, sumsAreExactAndHeldAtTheLimitsOnlyWhenRead) {
    WhatIfCount count(false, {}, PeriodOf(kNights), 1);
    // Three times INT64_MAX does not fit in 64 bits, so the running total has to be kept in
    // something wider.
    for (int i = 0; i < 3; ++i)
        count.Add(Day("2026.10.05"), 120, INT64_MAX);
    count.Add(Day("2026.10.05"), 120, -INT64_MAX);
    count.Add(Day("2026.10.05"), 120, -INT64_MAX);
    // Three additions less two leave exactly INT64_MAX. A total held at the limit on each addition
    // would stay at INT64_MAX through the first three and then fall to 0 and -INT64_MAX.
    const WhatIfPeriod sum = count.Sum();
    EXPECT_EQ(sum.movedKb, INT64_MAX);
    // Adding after a read shows that Sum() leaves the stored total unchanged: one more subtraction
    // brings it to exactly 0.
    count.Add(Day("2026.10.05"), 120, -INT64_MAX);
    EXPECT_EQ(count.Sum().movedKb, 0);
}

} // namespace
} // namespace korvid
