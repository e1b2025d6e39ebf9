// SPDX-License-Identifier: GPL-3.0-or-later
#include "periods/PeriodText.h"

#include "support/PeriodTestSupport.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

using test::DateTime;
using test::MakePeriod;

// Checks the two texts made from a Period, the one displayed and the one stored, and the parser
// that reads the stored one. The two constants, one of each kind, serve as shared samples: their
// texts are compared literally, and the last test sends both through PeriodStoredText and
// ParseStoredPeriod and back. The parser writes into a Period given by the caller and reports
// success as a bool.
const Period kAfternoon =
    MakePeriod(PeriodKind::TurboButton, DateTime(1, 3, 2012, 14, 0), DateTime(1, 3, 2012, 16, 30));
const Period kNights = MakePeriod(PeriodKind::TurboNights, DateTime(1, 3, 2012, 3, 0), DateTime(31, 3, 2012, 8, 0));

TEST(PeriodText, showsBothKindsAsTheListBoxDoes) {
    EXPECT_EQ(PeriodDisplayText(kAfternoon), "Турбо-кнопка 01.03.2012 14:00 - 01.03.2012 16:30");
    EXPECT_EQ(PeriodDisplayText(kNights), "Турбо-ночи 01.03.2012 - 31.03.2012 | 03:00 - 08:00");
    // Years are padded to four digits but never cut, so 987 becomes 0987 and 12345 stays whole.
    EXPECT_EQ(
        PeriodDisplayText(MakePeriod(PeriodKind::TurboButton, DateTime(5, 6, 987, 7, 5), DateTime(5, 6, 12345, 7, 5))),
        "Турбо-кнопка 05.06.0987 07:05 - 05.06.12345 07:05");
}

TEST(PeriodText, storesBothKindsAsTheSettingsFileHoldsThem) {
    EXPECT_EQ(PeriodStoredText(kAfternoon), "0;01.03.2012,01.03.2012;14:00,16:30");
    EXPECT_EQ(PeriodStoredText(kNights), "1;01.03.2012,31.03.2012;03:00,08:00");
}

TEST(PeriodText, unknownKindIsListedEmptyAndStoredWithItsNumber) {
    Period other = kNights;
    other.kind = static_cast<PeriodKind>(2);
    EXPECT_EQ(PeriodDisplayText(other), "");
    EXPECT_EQ(PeriodStoredText(other), "2;01.03.2012,31.03.2012;03:00,08:00");
    // The kind is written as a decimal number of whatever length, although the parser accepts only
    // a single digit there.
    other.kind = static_cast<PeriodKind>(255);
    EXPECT_EQ(PeriodStoredText(other).substr(0, 4), "255;");
}

TEST(ParseStoredPeriod, readsPaddedAndUnpaddedFormsAlike) {
    Period padded;
    Period unpadded;
    ASSERT_TRUE(ParseStoredPeriod("1;01.03.2012,31.03.2012;03:00,08:00", padded));
    ASSERT_TRUE(ParseStoredPeriod("1;1.3.2012,31.3.2012;3:0,8:0", unpadded));
    EXPECT_EQ(padded.dateTime1, unpadded.dateTime1);
    EXPECT_EQ(padded.dateTime2, unpadded.dateTime2);
    EXPECT_EQ(padded.kind, PeriodKind::TurboNights);
    EXPECT_EQ(PeriodDisplayText(padded), PeriodDisplayText(kNights));
}

TEST(ParseStoredPeriod, replacesTheWholePeriodOrNothingOfIt) {
    // The starting values differ from the numbers in the refused text, so a parser that wrote
    // fields before noticing the missing second time would be caught.
    Period period = MakePeriod(PeriodKind::TurboNights, DateTime(5, 6, 2020, 7, 8), DateTime(9, 10, 2021, 11, 12));
    const Period before = period;
    ASSERT_FALSE(ParseStoredPeriod("0;01.03.2012,01.03.2012;14:00", period));
    EXPECT_EQ(period, before);

    ASSERT_TRUE(ParseStoredPeriod("0;01.03.2012,02.03.2012;14:00,16:30", period));
    EXPECT_EQ(period, MakePeriod(PeriodKind::TurboButton, DateTime(1, 3, 2012, 14, 0), DateTime(2, 3, 2012, 16, 30)));
}

TEST(ParseStoredPeriod, refusesTextsThatDoNotGiveElevenNumbers) {
    // The eleven numbers are the kind, three for each of two dates and two for each of two times.
    // In "12;" the kind takes one digit, and the 2 then stands where the separator must be.
    const char* refused[] = {
        "1;01.03.2012,31.03.2012;03:00",           // nine numbers
        "0;01.03.2012,01.03.2012",                 // dates only
        "12;01.03.2012,01.03.2012;14:00,16:30",    // two-digit kind
        "1 ;01.03.2012,31.03.2012;03:00,08:00",    // blank before a separator
        "-1;01.03.2012,31.03.2012;03:00,08:00",    // the sign takes the kind's only digit
        "\"1;01.03.2012,31.03.2012;03:00,08:00\"", // quoted
        "",
        "garbage",
    };
    for (const char* text : refused) {
        Period period;
        EXPECT_FALSE(ParseStoredPeriod(text, period)) << text;
    }
}

TEST(ParseStoredPeriod, takesUncheckedValuesAndIgnoresTrailingText) {
    Period period;
    // Parsing checks the form only, not the ranges, so month 99 is stored as read.
    // PeriodMembership is what makes a period with an impossible date contain nothing.
    ASSERT_TRUE(ParseStoredPeriod("9;99.99.9999,99.99.9999;99:99,99:99 and more", period));
    EXPECT_EQ(static_cast<int>(period.kind), 9);
    EXPECT_EQ(period.dateTime1.month, 99);
    EXPECT_EQ(period.dateTime2.hour, 99);
    // A sign is accepted where the value is not negative: +1 reads as 1 and -0 as 0.
    ASSERT_TRUE(ParseStoredPeriod("1;+1.03.2012,31.03.2012;-0:00,08:00", period));
    EXPECT_EQ(period.dateTime1.day, 1);
}

TEST(ParseStoredPeriod, refusesNegativeNumbersThatCouldNotBeStoredBack) {
    // "-8" reads as 4294967288; stored as "65528" it would never read again.
    for (const char* text : {"1;01.03.2012,31.03.2012;03:00,-8:00", "0;01.-3.2012,31.03.2012;03:00,18:00",
                             "0;01.03.-123,31.03.2012;03:00,18:00"}) {
        // The three texts put the negative number in an hour, a month and a year. The stored 65528
        // is 65536 - 8, what remains of the value in 16 bits.
        Period period;
        EXPECT_FALSE(ParseStoredPeriod(text, period)) << text;
    }
}

TEST(ParseStoredPeriod, readsBackWhatItStores) {
    for (const Period& period : {kAfternoon, kNights}) {
        Period back;
        // Parsing has to succeed before the comparison, since a refused text would leave the new
        // Period unfilled.
        ASSERT_TRUE(ParseStoredPeriod(PeriodStoredText(period), back));
        EXPECT_EQ(PeriodStoredText(back), PeriodStoredText(period));
    }
}

} // namespace
} // namespace korvid
