// SPDX-License-Identifier: GPL-3.0-or-later
#include "whatif/NightWindows.h"

#include "periods/PeriodText.h"
#include "support/DayRows.h"
#include "whatif/CandidatePeriod.h"
#include "whatif/WhatIfCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace korvid {
namespace {

using test::Day;

// Checks the search for the best night windows on a NightTable against a slow, direct count. The
// same sessions and the same Split feed both sides: TableOf fills the table, while BruteForceBest
// builds a WhatIfCount for each possible window and ranks the results. Fixed cases pin both to
// numbers worked out by hand, and random sessions then compare them over many settings.
struct Session {
    CalendarDay day;
    std::int64_t minute;
    std::int64_t kb;
};

// The settings shared by both ways of counting. By default the declared periods are off, there are
// none, and billing periods start on the 1st.
struct Split {
    bool usePeriods = false;
    PeriodList periods;
    int billingDay = 1;
};

// byPeriod is set only by the test that calls MovedKbByPeriod; the others need just the totals.
NightTable TableOf(const std::vector<Session>& sessions, const Split& split, bool byPeriod = false) {
    NightTable table(split.usePeriods, split.periods, split.billingDay, byPeriod);
    for (const Session& session : sessions)
        table.Add(session.day, session.minute, session.kb);
    return table;
}

// The rule as written: each window a Турбо-ночи candidate over the data's days, counted session by
// session with the membership test; the most moved first, ties to the earlier hour.
std::vector<NightWindow> BruteForceBest(const std::vector<Session>& sessions, const Split& split, int hours) {
    std::vector<NightWindow> all;
    // Without sessions, minmax_element would return end iterators, which must not be dereferenced
    // below.
    if (sessions.empty())
        return all;
    const auto [first, last] = std::minmax_element(sessions.begin(), sessions.end(),
                                                   [](const Session& a, const Session& b) { return a.day < b.day; });
    // The latest end is 23:00, so a length of h hours gives 24 - h windows. For 22 hours these are
    // 0 to 22 and 1 to 23.
    for (int from = 0; from + hours <= 23; ++from) {
        WhatIfCount count(split.usePeriods, split.periods, NightPeriod(first->day, last->day, from, from + hours),
                          split.billingDay);
        for (const Session& session : sessions)
            count.Add(session.day, session.minute, session.kb);
        // EachPeriod also visits billing periods without sessions, so the average is taken over
        // them too. At least one session was added, so the divisor is not zero.
        std::int64_t periods = 0;
        count.EachPeriod([&](const WhatIfPeriod&) { ++periods; });
        const std::int64_t moved = count.Sum().movedKb;
        // Rounds down, also below zero, where C++ division would round towards zero. 607 over 3
        // periods gives 202; -7 over 3 gives -2 with remainder -1, and so -3.
        const std::int64_t perPeriod = moved / periods - (moved % periods < 0 ? 1 : 0);
        all.push_back(NightWindow{from, from + hours, moved, perPeriod});
    }
    std::vector<NightWindow> best;
    // Takes the top window up to three times. The strict comparison keeps the first of equal
    // windows, and erase() leaves the rest in order of hour, so ties go to the earlier start.
    while (best.size() < 3 && !all.empty()) {
        auto top = all.begin();
        for (auto window = all.begin(); window != all.end(); ++window)
            if (window->movedKb > top->movedKb)
                top = window;
        best.push_back(*top);
        all.erase(top);
    }
    return best;
}

TEST(NightWindows, theBestWindowsMostFirstTiesToTheEarlierHour) {
    // March and April 2012: three billing periods with billing day 15 (Feb 15 - Mar 14 and on).
    const std::vector<Session> sessions = {
        {Day("2012.03.01"), 60, 100},    // 01:00
        {Day("2012.03.20"), 119, 50},    // 01:59
        {Day("2012.04.20"), 120, 150},   // 02:00
        {Day("2012.04.20"), 300, 300},   // 05:00
        {Day("2012.04.20"), 1379, 7},    // 22:59: only the windows ending at 23:00
        {Day("2012.04.20"), 1380, 1000}, // 23:00: in no window
    };
    const Split split{false, {}, 15};
    const NightTable table = TableOf(sessions, split);
    EXPECT_EQ(table.PeriodCount(), 3);
    struct Case {
        int hours;
        std::vector<NightWindow> best;
    };
    // For one hour, 05:00 leads with 300, and 01:00 (100 + 50) ties with 02:00 at 150, so the
    // earlier one comes first. For five hours, 1 to 6 holds 100 + 50 + 150 + 300 = 600, or 200 for
    // each of the three periods.
    const Case cases[] = {
        {1, {{5, 6, 300, 100}, {1, 2, 150, 50}, {2, 3, 150, 50}}},
        {2, {{1, 3, 300, 100}, {4, 6, 300, 100}, {5, 7, 300, 100}}},
        {4, {{2, 6, 450, 150}, {0, 4, 300, 100}, {1, 5, 300, 100}}},
        {5, {{1, 6, 600, 200}, {2, 7, 450, 150}, {0, 5, 300, 100}}},
        {22, {{1, 23, 607, 202}, {0, 22, 600, 200}}},
        {23, {{0, 23, 607, 202}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hours);
        EXPECT_EQ(BestNightWindows(table, c.hours), c.best);
        // Tests the brute force count on known numbers too, since the random test below relies on
        // it.
        EXPECT_EQ(BestNightWindows(table, c.hours), BruteForceBest(sessions, split, c.hours));
    }
}

TEST(NightWindows, noWindowWithoutDataOrOfALengthOutsideOneTo23Hours) {
    const NightTable empty = TableOf({}, Split{});
    EXPECT_TRUE(BestNightWindows(empty, 6).empty());
    EXPECT_EQ(empty.PeriodCount(), 0);
    const NightTable some = TableOf({{Day("2012.03.01"), 60, 100}}, Split{});
    for (const int hours : {0, -1, 24, 1000})
        EXPECT_TRUE(BestNightWindows(some, hours).empty()) << hours;
    // Nothing moves at all: the first hours, in order.
    const NightTable late = TableOf({{Day("2012.03.01"), 1400, 100}}, Split{});
    // Minute 1400 is 23:20, after the end of every window, so all of them move 0 and the tie rule
    // alone sets the order.
    EXPECT_EQ(BestNightWindows(late, 3), (std::vector<NightWindow>{{0, 3, 0, 0}, {1, 4, 0, 0}, {2, 5, 0, 0}}));
}

TEST(NightWindows, movedByPeriodListsEveryPeriodAndSumsToTheWhole) {
    const Split split{true, {}, 1};
    // The session at minute 30 lies before 01:00, so its 40 KB stay out of the March figure.
    // February has no session but must still be listed with 0.
    const std::vector<Session> sessions = {
        {Day("2012.01.10"), 90, 10}, {Day("2012.03.10"), 90, 20}, {Day("2012.03.11"), 30, 40}};
    const NightTable table = TableOf(sessions, split, true);
    std::vector<std::pair<BillingPeriod, std::int64_t>> periods;
    table.MovedKbByPeriod(
        1, 3, [&](const BillingPeriod& period, std::int64_t moved) { periods.emplace_back(period, moved); });
    ASSERT_EQ(periods.size(), 3u);
    EXPECT_EQ(periods[0].first, (BillingPeriod{Day("2012.01.01"), Day("2012.01.31")}));
    EXPECT_EQ(periods[0].second, 10);
    EXPECT_EQ(periods[1].second, 0);
    EXPECT_EQ(periods[2].second, 20);
    EXPECT_EQ(table.MovedKb(1, 3), 30);
    // These are the days of the data itself, not the ends of the billing periods, which reach from
    // January 1 to March 31.
    EXPECT_EQ(table.FirstDay(), Day("2012.01.10"));
    EXPECT_EQ(table.LastDay(), Day("2012.03.11"));
}

TEST(NightWindows, matchesTheBruteForceCountOnRandomSessions) {
    // The fixed seed repeats the same draws on each run with the same standard library, so a
    // failing round can be run again.
    std::mt19937_64 random(20120301);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        Split split;
        split.billingDay = std::uniform_int_distribution<int>(1, 31)(random);
        split.usePeriods = random() % 2 == 0;
        const CalendarDay start = Day("2011.11.20") + static_cast<CalendarDay>(random() % 60);
        const CalendarDay span = 1 + static_cast<CalendarDay>(random() % 120);
        // Draws zero to two declared periods. An odd i gives a period of up to 40 days, an even
        // one a single day. The hours passed as 0 are placeholders that the lines below replace.
        for (std::uint64_t i = random() % 3; i > 0; --i) {
            const CalendarDay from = start + static_cast<CalendarDay>(random() % span);
            // The two times are drawn independently, so the end may come before the start. The
            // table and the direct count must agree on such periods as well.
            const int minute1 = static_cast<int>(random() % 1440);
            const int minute2 = static_cast<int>(random() % 1440);
            split.periods.push_back(i % 2 ? NightPeriod(from, from + static_cast<CalendarDay>(random() % 40), 0, 0)
                                          : NightPeriod(from, from, 0, 0));
            Period& period = split.periods.back();
            period.kind = random() % 2 ? PeriodKind::TurboNights : PeriodKind::TurboButton;
            period.dateTime1.hour = static_cast<std::uint16_t>(minute1 / 60);
            period.dateTime1.minute = static_cast<std::uint16_t>(minute1 % 60);
            period.dateTime2.hour = static_cast<std::uint16_t>(minute2 / 60);
            period.dateTime2.minute = static_cast<std::uint16_t>(minute2 % 60);
        }
        // The list may be empty, which also compares the two sides without data.
        std::vector<Session> sessions(random() % 60);
        for (Session& session : sessions) {
            session.day = start + static_cast<CalendarDay>(random() % span);
            // Now and then a minute no clock shows, as a report may state one.
            session.minute = random() % 20 == 0 ? static_cast<std::int64_t>(random() % 6000) : random() % 1440;
            // About one session in ten is lowered by 50000 and may go negative, which exercises
            // the rounding down of the average.
            session.kb = static_cast<std::int64_t>(random() % 100000) - (random() % 10 == 0 ? 50000 : 0);
        }
        const NightTable table = TableOf(sessions, split);
        for (int hours = 1; hours <= 23; ++hours)
            ASSERT_EQ(BestNightWindows(table, hours), BruteForceBest(sessions, split, hours)) << hours;
    }
}

} // namespace
} // namespace korvid
