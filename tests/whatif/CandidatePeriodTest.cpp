// SPDX-License-Identifier: GPL-3.0-or-later
#include "whatif/CandidatePeriod.h"

#include "periods/PeriodText.h"
#include "support/DayRows.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

// Checks how a candidate period is read from its stored text, and how one is built from two days
// and two hours. Accepted texts go through both ReadCandidatePeriod and ParseStoredPeriod, and the
// results are compared as stored text, so the two readers must agree. Refused texts must give the
// exact reason, which comes from one of two enums.
TEST(CandidatePeriod, readsWhatTheEditorWouldAccept) {
    // The edge cases accepted here are one-digit days, hours and minutes, a night window whose
    // start equals its end, a kind 0 period that ends at an earlier clock time on a later day, and
    // extra text after the last minute.
    for (const char* text : {"1;01.10.2026,30.11.2026;01:00,07:00", "0;01.03.2012,01.03.2012;14:00,16:30",
                             "1;1.10.2026,30.11.2026;1:0,7:0", "1;01.10.2026,01.10.2026;07:00,07:00",
                             "0;01.03.2012,03.03.2012;22:00,06:00", "1;01.10.2026,30.11.2026;23:59,23:59 anything"}) {
        SCOPED_TRACE(text);
        const auto read = ReadCandidatePeriod(text);
        // The assertion ends the test on a refusal, before std::get would throw.
        ASSERT_TRUE(std::holds_alternative<Period>(read));
        Period same = DefaultPeriod();
        ASSERT_TRUE(ParseStoredPeriod(text, same));
        EXPECT_EQ(PeriodStoredText(std::get<Period>(read)), PeriodStoredText(same));
    }
}

TEST(CandidatePeriod, refusesTextsThatAreNoPeriodToTry) {
    using Refusal = std::variant<CandidateRefusal, PeriodRefusal>;
    struct Case {
        const char* text;
        Refusal refusal;
    };
    // An impossible date such as 31.02 has no reason of its own and is refused as DateOrder. Times
    // of 22:00 to 06:00 are refused for kind 1, though the test above accepts them for kind 0 over
    // several days.
    const Case cases[] = {
        {"", CandidateRefusal::Unreadable},
        {"1;01.10.2026,30.11.2026;01:00", CandidateRefusal::Unreadable},
        {"12;01.10.2026,30.11.2026;01:00,07:00", CandidateRefusal::Unreadable},
        {"01:00-07:00", CandidateRefusal::Unreadable},
        {"2;01.10.2026,30.11.2026;01:00,07:00", CandidateRefusal::UnknownKind},
        {"1;01.10.2026,30.11.2026;24:00,07:00", PeriodRefusal::Hour1},
        {"1;01.10.2026,30.11.2026;01:60,07:00", PeriodRefusal::Minute1},
        {"1;01.10.2026,30.11.2026;01:00,24:00", PeriodRefusal::Hour2},
        {"1;01.10.2026,30.11.2026;01:00,07:99", PeriodRefusal::Minute2},
        {"1;30.11.2026,01.10.2026;01:00,07:00", PeriodRefusal::DateOrder},
        {"1;01.13.2026,30.11.2026;01:00,07:00", PeriodRefusal::DateOrder},
        {"1;31.02.2026,30.11.2026;01:00,07:00", PeriodRefusal::DateOrder},
        {"0;01.03.2012,01.03.2012;16:30,14:00", PeriodRefusal::SameDayTimeOrder},
        {"1;01.10.2026,30.11.2026;22:00,06:00", PeriodRefusal::NightTimeOrder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = ReadCandidatePeriod(c.text);
        // The expected value selects which enum to look for. The get_if test comes first in each
        // condition, so a result of another type fails the expectation instead of throwing from
        // std::get.
        if (const auto* refusal = std::get_if<CandidateRefusal>(&c.refusal))
            EXPECT_TRUE(std::get_if<CandidateRefusal>(&read) && std::get<CandidateRefusal>(read) == *refusal);
        else
            EXPECT_TRUE(std::get_if<PeriodRefusal>(&read) &&
                        std::get<PeriodRefusal>(read) == std::get<PeriodRefusal>(c.refusal));
    }
}

TEST(CandidatePeriod, aNightPeriodCoversTheDaysAtWholeHours) {
    // Whole hours become times with zero minutes, so 1 and 7 give 01:00 and 07:00, and both days
    // are kept as the ends. The result must also be a text the reader accepts.
    const Period night = NightPeriod(test::Day("2012.02.28"), test::Day("2012.03.04"), 1, 7);
    EXPECT_EQ(PeriodStoredText(night), "1;28.02.2012,04.03.2012;01:00,07:00");
    EXPECT_TRUE(std::holds_alternative<Period>(ReadCandidatePeriod(PeriodStoredText(night))));
}

} // namespace
} // namespace korvid
