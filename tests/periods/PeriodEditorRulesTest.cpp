// SPDX-License-Identifier: GPL-3.0-or-later
#include "periods/PeriodEditorRules.h"

#include "support/PeriodTestSupport.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

using test::DateTime;

// A field whose text was accepted, with the number read from it.
TimeFieldRead Valid(int value) {
    return {true, value};
}

// A field whose text was refused. It still carries the last number that was valid, which the
// checks must not take for the current one.
TimeFieldRead Invalid(int lastValid = 0) {
    return {false, lastValid};
}

TEST(ReadTimeField, takesOnlyDigitsThatMakeANumberInRange) {
    // Digits alone are accepted: a space, a sign or a letter anywhere refuses the whole text.
    // Leading zeros do no harm, so "007" is 7. The upper bound is included, and a number too long
    // for an int is refused like any other that is too large.
    const struct {
        std::string_view text;
        int last;
        std::optional<int> value;
    } cases[] = {
        {"07", kLastHour, 7},
        {"7", kLastHour, 7},
        {"0", kLastHour, 0},
        {"00", kLastMinute, 0},
        {"23", kLastHour, 23},
        {"24", kLastHour, std::nullopt},
        {"59", kLastMinute, 59},
        {"60", kLastMinute, std::nullopt},
        {"75", kLastMinute, std::nullopt},
        {"", kLastHour, std::nullopt},
        {" 7", kLastHour, std::nullopt},
        {"7 ", kLastHour, std::nullopt},
        {"-1", kLastHour, std::nullopt},
        {"+1", kLastHour, std::nullopt},
        {"1a", kLastHour, std::nullopt},
        {"007", kLastHour, 7},
        {"99999999999999999999999", kLastMinute, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadTimeField(c.text, c.last), c.value) << '"' << c.text << "\" up to " << c.last;
}

TEST(TimeFieldRead, invalidIsGreaterThanEveryBound) {
    EXPECT_TRUE(Invalid(5).Exceeds(kLastHour));
    // The 5 kept from before would be within any of these bounds. The invalid state decides, not
    // the number.
    EXPECT_TRUE(Invalid(5).Exceeds(1000000));
    EXPECT_FALSE(Valid(23).Exceeds(kLastHour));
    EXPECT_TRUE(Valid(24).Exceeds(kLastHour));
}

TEST(TimeFieldText, showsAtLeastTwoDigits) {
    EXPECT_EQ(TimeFieldText(7), "07");
    EXPECT_EQ(TimeFieldText(0), "00");
    EXPECT_EQ(TimeFieldText(23), "23");
    EXPECT_EQ(TimeFieldText(99), "99");
}

TEST(StepTimeField, wrapsAtBothEndsOfItsRange) {
    // Stepping past the last value goes to 0 and stepping below 0 goes to the last one. The hour
    // does not change when the minute wraps, as each field is stepped without knowing the other.
    const struct {
        int value;
        int delta;
        int last;
        int result;
    } cases[] = {
        {23, +1, kLastHour, 0},   {0, -1, kLastHour, 23},   {7, +1, kLastHour, 8},   {8, -1, kLastHour, 7},
        {59, +1, kLastMinute, 0}, {0, -1, kLastMinute, 59}, {22, +1, kLastHour, 23},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepTimeField(c.value, c.delta, c.last), c.result) << c.value << " by " << c.delta;
}

TEST(FillTime2, wrapsTheHoursLikeAClockAndCarriesTwentyMinutesIntoTheHour) {
    // Hours are taken modulo 24: 23:00 plus two is 25, which gives 01:00. Twenty minutes can carry
    // into the hour: 10:40 makes 60 minutes and so 11:00, and 23:45 makes 65, so the hour goes to
    // 0 and the minute to 5. Time 2 can thus end up before time 1, because no date is carried
    // along.
    const struct {
        Time2Fill fill;
        ClockTime time1;
        ClockTime time2;
    } cases[] = {
        {Time2Fill::Copy, {7, 5}, {7, 5}},
        {Time2Fill::Plus2Hours, {23, 0}, {1, 0}},
        {Time2Fill::Plus2Hours, {10, 30}, {12, 30}},
        {Time2Fill::Plus6Hours, {23, 0}, {5, 0}},
        {Time2Fill::Plus6Hours, {20, 15}, {2, 15}},
        {Time2Fill::Plus20Minutes, {10, 39}, {10, 59}},
        {Time2Fill::Plus20Minutes, {10, 40}, {11, 0}},
        {Time2Fill::Plus20Minutes, {23, 45}, {0, 5}},
        {Time2Fill::Plus20Minutes, {23, 39}, {23, 59}},
    };
    for (const auto& c : cases) {
        const ClockTime time2 = FillTime2(c.fill, c.time1);
        EXPECT_EQ(time2, c.time2) << static_cast<int>(c.fill) << " at " << c.time1.hour << ":" << c.time1.minute
                                  << " gave " << time2.hour << ":" << time2.minute;
    }
}

TEST(ReadClockTime, needsBothFieldsValid) {
    EXPECT_EQ(ReadClockTime(Valid(23), Valid(59)), (ClockTime{23, 59}));
    // The 4 from before must not be used in place of the refused text.
    EXPECT_FALSE(ReadClockTime(Invalid(4), Valid(0)));
    EXPECT_FALSE(ReadClockTime(Valid(4), Invalid(0)));
}

// Takes day, month, year as dates are read in these tests, while CalendarDate is built from year,
// month, day. Mixing up the two orders would still compile.
CalendarDate Date(int day, int month, int year) {
    return CalendarDate{year, month, day};
}

TEST(NextDay, rollsOverMonthsYearsAndLeapDays) {
    const struct {
        CalendarDate from;
        CalendarDate to;
    } cases[] = {
        {Date(31, 12, 2009), Date(1, 1, 2010)}, {Date(28, 2, 2008), Date(29, 2, 2008)},
        {Date(28, 2, 2009), Date(1, 3, 2009)},  {Date(15, 3, 2010), Date(16, 3, 2010)},
        {Date(28, 2, 2100), Date(1, 3, 2100)}, // no leap day in 2100
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextDay(c.from), c.to) << c.from.day << "." << c.from.month << "." << c.from.year;
}

TEST(NextDay, hasNoValueWithoutARealDateOrPastTheLastDay) {
    // This is the last day the calendar holds, so there is no next one.
    EXPECT_FALSE(NextDay(Date(31, 12, 30827)));
    EXPECT_FALSE(NextDay(Date(45, 13, 2012)));
    EXPECT_FALSE(NextDay(Date(29, 2, 2009)));
    // A date with nothing filled in is no real date and has no next day either.
    EXPECT_FALSE(NextDay(CalendarDate{}));
}

// An editor holding the given kind, dates and valid times.
EditedPeriod Edited(std::optional<PeriodKind> kind, CalendarDate date1, ClockTime time1, CalendarDate date2,
                    ClockTime time2) {
    // The order must follow the members of EditedPeriod: the kind, both dates, then hour and
    // minute of time 1 and of time 2.
    return {kind, date1, date2, Valid(time1.hour), Valid(time1.minute), Valid(time2.hour), Valid(time2.minute)};
}

TEST(CheckEditedPeriod, refusesInTheOrderOfTheChecksAndNamesOnlyTheFirst) {
    const CalendarDate day = Date(15, 3, 2010);
    const CalendarDate dayBefore = Date(14, 3, 2010);
    // Starts with the dates in the wrong order and time 1 after time 2. The steps below put field
    // errors on top and take them away again one by one, so that each refusal shows up only once
    // those checked before it are gone.
    EditedPeriod edited = Edited(PeriodKind::TurboButton, day, {10, 0}, dayBefore, {9, 0});

    // Hour 1 "24" and minute 2 "75" together, with the dates in the wrong order as well.
    edited.hour1 = Invalid(10);
    edited.minute2 = Invalid(0);
    EXPECT_EQ(CheckEditedPeriod(edited), PeriodRefusal::Hour1);
    edited.hour1 = Valid(10);
    EXPECT_EQ(CheckEditedPeriod(edited), PeriodRefusal::Minute2);
    // Minute 2 is still invalid here, which shows that minute 1 is checked first.
    edited.minute1 = Invalid(0);
    EXPECT_EQ(CheckEditedPeriod(edited), PeriodRefusal::Minute1);
    edited.minute1 = Valid(0);
    edited.minute2 = Valid(0);
    // The dates are still in the wrong order, so the answer shows that the fields are checked
    // before the dates.
    edited.hour2 = Invalid(9);
    EXPECT_EQ(CheckEditedPeriod(edited), PeriodRefusal::Hour2);
    edited.hour2 = Valid(9);
    EXPECT_EQ(CheckEditedPeriod(edited), PeriodRefusal::DateOrder);
    // With both dates equal the date order is fine, and 10:00 after 9:00 on the same day is what
    // remains to be refused.
    edited.date2 = day;
    EXPECT_EQ(CheckEditedPeriod(edited), PeriodRefusal::SameDayTimeOrder);
}

TEST(CheckEditedPeriod, acceptsOrRefusesByKindDatesAndTimes) {
    const CalendarDate march1 = Date(1, 3, 2010);
    const CalendarDate march15 = Date(15, 3, 2010);
    const CalendarDate march16 = Date(16, 3, 2010);
    const CalendarDate march31 = Date(31, 3, 2010);
    const std::optional<PeriodKind> button = PeriodKind::TurboButton;
    const std::optional<PeriodKind> nights = PeriodKind::TurboNights;
    const std::optional<PeriodKind> none;
    // A button period is one stretch from date 1 with time 1 to date 2 with time 2, so its times
    // are compared only on equal dates: 10:00 to 9:59 is refused on one day and accepted into the
    // next. For nights time 1 must not be after time 2 whatever the dates, so 23:00 to 7:00 is
    // refused. Equal times pass for both. With no kind selected, only the dates are compared.
    const struct {
        const char* what;
        EditedPeriod edited;
        std::optional<PeriodRefusal> refusal;
    } cases[] = {
        {"button ending a minute before it starts", Edited(button, march15, {10, 0}, march15, {9, 59}),
         PeriodRefusal::SameDayTimeOrder},
        {"the same with a day added to date 2", Edited(button, march15, {10, 0}, march16, {9, 59}), std::nullopt},
        {"button ending when it starts", Edited(button, march15, {10, 0}, march15, {10, 0}), std::nullopt},
        {"button over midnight", Edited(button, march15, {22, 0}, march16, {2, 0}), std::nullopt},
        {"button with date 1 after date 2", Edited(button, march16, {0, 0}, march15, {23, 59}),
         PeriodRefusal::DateOrder},
        {"nights crossing midnight", Edited(nights, march1, {23, 0}, march31, {7, 0}), PeriodRefusal::NightTimeOrder},
        {"nights from three to eight", Edited(nights, march1, {3, 0}, march31, {8, 0}), std::nullopt},
        {"nights on one date", Edited(nights, march15, {3, 0}, march15, {8, 0}), std::nullopt},
        {"nights with equal times", Edited(nights, march1, {3, 0}, march31, {3, 0}), std::nullopt},
        {"nights with date 1 after date 2", Edited(nights, march31, {3, 0}, march1, {8, 0}), PeriodRefusal::DateOrder},
        {"no kind: no time order", Edited(none, march15, {23, 0}, march15, {7, 0}), std::nullopt},
        {"no kind: still the date order", Edited(none, march16, {3, 0}, march15, {8, 0}), PeriodRefusal::DateOrder},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckEditedPeriod(c.edited), c.refusal) << c.what;
}

TEST(CheckEditedPeriod, refusesADateWithoutADayNumber) {
    // 31 February has no day number to compare, and this is refused as a wrong date order. The
    // second pair shows the same for date 1, whose year is earlier than that of date 2.
    EXPECT_EQ(CheckEditedPeriod(Edited(PeriodKind::TurboButton, Date(1, 3, 2010), {3, 0}, Date(31, 2, 2010), {8, 0})),
              PeriodRefusal::DateOrder);
    EXPECT_EQ(CheckEditedPeriod(Edited(PeriodKind::TurboNights, Date(45, 13, 2012), {3, 0}, Date(1, 3, 2013), {8, 0})),
              PeriodRefusal::DateOrder);
}

TEST(EditedPeriodValue, isTheDatesWithTheTimesOfTheFieldsAndTheSelectedKind) {
    // The kind selected in the editor wins over the one passed as the second argument, which
    // differs here on purpose.
    const EditedPeriod edited = Edited(PeriodKind::TurboNights, Date(1, 3, 2010), {23, 30}, Date(31, 3, 2010), {8, 15});

    EXPECT_EQ(EditedPeriodValue(edited, PeriodKind::TurboButton),
              test::MakePeriod(PeriodKind::TurboNights, DateTime(1, 3, 2010, 23, 30), DateTime(31, 3, 2010, 8, 15)));
}

TEST(EditedPeriodValue, keepsTheOpenedKindWhenNoKindIsSelected) {
    const EditedPeriod edited = Edited(std::nullopt, Date(1, 3, 2010), {3, 0}, Date(2, 3, 2010), {8, 0});
    // No selected kind is no reason for a refusal, so such a period can reach EditedPeriodValue.
    ASSERT_EQ(CheckEditedPeriod(edited), std::nullopt);
    // The value 7 stands for an opened period of a kind the editor does not offer. It must come
    // through unchanged and not be turned into one of the named kinds.
    EXPECT_EQ(static_cast<int>(EditedPeriodValue(edited, static_cast<PeriodKind>(7)).kind), 7);
}

TEST(RefusalMessage, namesEachCheck) {
    // The two time refusals start with the same words. Only the same-day one goes on to suggest
    // adding a day to date 2, which would resolve it for a button period. For nights a later date
    // would change nothing, as their times are compared on any dates.
    const struct {
        PeriodRefusal refusal;
        std::string_view message;
    } cases[] = {
        {PeriodRefusal::Hour1, "Неправильно: Часы1 > 23"},
        {PeriodRefusal::Minute1, "Неправильно: Минуты1 > 59"},
        {PeriodRefusal::Hour2, "Неправильно: Часы2 > 23"},
        {PeriodRefusal::Minute2, "Неправильно: Минуты2 > 59"},
        {PeriodRefusal::DateOrder, "Неправильно: Дата1 > Дата2"},
        {PeriodRefusal::SameDayTimeOrder, "Неправильно: Время1 > Время2.\nВозможно, к Дата2 надо добавить 1 день?"},
        {PeriodRefusal::NightTimeOrder, "Неправильно: Время1 > Время2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RefusalMessage(c.refusal), c.message);
}

} // namespace
} // namespace korvid
