// SPDX-License-Identifier: GPL-3.0-or-later
#include "periods/PeriodMembership.h"

#include "support/PeriodTestSupport.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

using test::DateTime;
using test::MakePeriod;

// Checks which minutes PeriodMembership places inside a list of periods. Most tests pass their
// periods and a set of Query moments to ExpectMoments, which asks one PeriodMembership about each
// moment; the last test builds its objects itself, because it changes the list in between. A
// TurboButton period runs without a break from its first date and time to its second, while
// TurboNights repeats one daily window on the dates from first to last, both included. Minutes
// count from midnight, so 14:00 is 840.
struct Query {
    int day;
    int month;
    int year;
    int minute;
    bool inside;
};

// Query holds the day first, but IsInPeriods takes the minute first, so keep the argument order
// when changing either. The message prints the moment because each failure is reported from the
// same line of this helper.
void ExpectMoments(PeriodList periods, std::initializer_list<Query> moments) {
    PeriodMembership membership(periods);
    for (const Query& m : moments)
        EXPECT_EQ(membership.IsInPeriods(m.minute, m.day, m.month, m.year), m.inside)
            << m.day << "." << m.month << "." << m.year << " minute " << m.minute;
}

TEST(PeriodMembership, turboButtonOnOneDayIncludesItsStartAndExcludesItsEnd) {
    ExpectMoments({MakePeriod(PeriodKind::TurboButton, DateTime(1, 3, 2012, 14, 0), DateTime(1, 3, 2012, 16, 30))},
                  {{1, 3, 2012, 840, true},
                   {1, 3, 2012, 989, true},
                   {1, 3, 2012, 839, false},
                   {1, 3, 2012, 990, false},
                   {2, 3, 2012, 900, false}});
}

TEST(PeriodMembership, turboButtonOverSeveralDaysCoversTheDaysBetweenWhole) {
    // The start minute, 22:00 or 1320, limits only the first date, and the end minute, 06:00 or
    // 360, only the last. 2 March therefore counts from 0 to 1439.
    ExpectMoments({MakePeriod(PeriodKind::TurboButton, DateTime(1, 3, 2012, 22, 0), DateTime(3, 3, 2012, 6, 0))},
                  {{1, 3, 2012, 1320, true},
                   {1, 3, 2012, 1319, false},
                   {2, 3, 2012, 0, true},
                   {2, 3, 2012, 1439, true},
                   {3, 3, 2012, 359, true},
                   {3, 3, 2012, 360, false},
                   {29, 2, 2012, 1400, false}});
}

TEST(PeriodMembership, turboButtonThatEndsWhereItStartsOrBeforeContainsNothing) {
    // In the second period the moment 900 (15:00) comes after the start time on 5 March and before
    // the end time on 4 March, so testing just one end would wrongly accept it.
    ExpectMoments({MakePeriod(PeriodKind::TurboButton, DateTime(1, 3, 2012, 14, 0), DateTime(1, 3, 2012, 14, 0)),
                   MakePeriod(PeriodKind::TurboButton, DateTime(5, 3, 2012, 14, 0), DateTime(4, 3, 2012, 16, 0))},
                  {{1, 3, 2012, 840, false}, {4, 3, 2012, 900, false}, {5, 3, 2012, 900, false}});
}

TEST(PeriodMembership, turboNightsCoversTheSameWindowOnEveryDate) {
    ExpectMoments({MakePeriod(PeriodKind::TurboNights, DateTime(1, 3, 2012, 3, 0), DateTime(31, 3, 2012, 8, 0))},
                  {{1, 3, 2012, 180, true},
                   {15, 3, 2012, 300, true},
                   {31, 3, 2012, 479, true},
                   {31, 3, 2012, 480, false},
                   {15, 3, 2012, 179, false},
                   {29, 2, 2012, 200, false},
                   {1, 4, 2012, 200, false}});
}

TEST(PeriodMembership, nightWindowThatWouldCrossMidnightContainsNothing) {
    // A window from 1320 to 360 has no minute that is both at or after its start and before its
    // end, so neither 23:00 nor 01:00 matches. The 03:00 to 03:00 window is empty because the end
    // is excluded.
    ExpectMoments({MakePeriod(PeriodKind::TurboNights, DateTime(1, 3, 2012, 22, 0), DateTime(31, 3, 2012, 6, 0)),
                   MakePeriod(PeriodKind::TurboNights, DateTime(1, 3, 2012, 3, 0), DateTime(31, 3, 2012, 3, 0))},
                  {{10, 3, 2012, 1380, false}, {10, 3, 2012, 60, false}, {10, 3, 2012, 180, false}});
}

TEST(PeriodMembership, emptyListAndUnknownKindsContainNothing) {
    ExpectMoments({}, {{1, 3, 2012, 600, false}});
    Period other = MakePeriod(PeriodKind::TurboNights, DateTime(1, 3, 2012, 0, 0), DateTime(31, 3, 2012, 23, 59));
    other.kind = static_cast<PeriodKind>(2);
    ExpectMoments({other}, {{10, 3, 2012, 600, false}});
}

TEST(PeriodMembership, invalidDatesLieInNoPeriodAndInvalidPeriodsContainNothing) {
    const Period allMarch =
        MakePeriod(PeriodKind::TurboNights, DateTime(1, 3, 2012, 0, 0), DateTime(31, 3, 2012, 23, 59));
    // The valid 10 March moment shows that the period does match, so the other three are refused
    // for their dates.
    ExpectMoments(
        {allMarch},
        {{45, 13, 2012, 600, false}, {0, 0, 0, 600, false}, {-1, 3, 2012, 600, false}, {10, 3, 2012, 600, true}});
    // Month 13 or hour 24 from a hand-edited file: the period is kept but contains nothing,
    // and does not disturb the others.
    Period badMonth = allMarch;
    badMonth.dateTime2.month = 13;
    // 5 April at 10:00 would lie between these two dates if hour 24 were accepted.
    Period badHour = MakePeriod(PeriodKind::TurboButton, DateTime(1, 4, 2012, 24, 0), DateTime(30, 4, 2012, 10, 0));
    Period april = MakePeriod(PeriodKind::TurboButton, DateTime(2, 4, 2012, 10, 0), DateTime(2, 4, 2012, 11, 0));
    ExpectMoments({badMonth, badHour, april},
                  {{10, 3, 2012, 600, false}, {5, 4, 2012, 600, false}, {2, 4, 2012, 630, true}});
}

TEST(PeriodMembership, comparesMinutesOutsideTheDayAsTheyAre) {
    // On the first date only the start is compared, so 1570 passes as at least 1320. On the last
    // date only the end is compared, so -5 passes as below 360 and 1570 fails.
    ExpectMoments({MakePeriod(PeriodKind::TurboButton, DateTime(1, 3, 2012, 22, 0), DateTime(3, 3, 2012, 6, 0))},
                  {{1, 3, 2012, 1570, true}, {3, 3, 2012, -5, true}, {3, 3, 2012, 1570, false}});
}

TEST(PeriodMembership, answerDoesNotDependOnTheOrderOfThePeriods) {
    const Period a = MakePeriod(PeriodKind::TurboNights, DateTime(1, 3, 2012, 3, 0), DateTime(31, 3, 2012, 8, 0));
    const Period b = MakePeriod(PeriodKind::TurboButton, DateTime(10, 4, 2012, 22, 0), DateTime(11, 4, 2012, 2, 0));
    const std::initializer_list<Query> moments = {
        {5, 3, 2012, 200, true}, {10, 4, 2012, 1400, true}, {11, 4, 2012, 130, false}, {5, 4, 2012, 200, false}};
    ExpectMoments({a, b}, moments);
    ExpectMoments({b, a}, moments);
}

TEST(PeriodMembership, answersForTheListItWasBuiltFrom) {
    PeriodList periods{MakePeriod(PeriodKind::TurboNights, DateTime(1, 3, 2012, 3, 0), DateTime(31, 3, 2012, 8, 0))};
    const PeriodMembership before(periods);
    // The list now holds May instead of March, yet the object built earlier must keep answering
    // for March.
    periods.push_back(MakePeriod(PeriodKind::TurboNights, DateTime(1, 5, 2012, 3, 0), DateTime(31, 5, 2012, 8, 0)));
    periods.erase(periods.begin());

    // A count in progress goes on with the periods it began with; the next one sees the change.
    EXPECT_TRUE(before.IsInPeriods(200, 5, 3, 2012));
    EXPECT_FALSE(before.IsInPeriods(200, 5, 5, 2012));
    const PeriodMembership after(periods);
    EXPECT_FALSE(after.IsInPeriods(200, 5, 3, 2012));
    EXPECT_TRUE(after.IsInPeriods(200, 5, 5, 2012));
}

} // namespace
} // namespace korvid
