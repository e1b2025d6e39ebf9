// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PlanSettingsText.h"

#include "settings/SettingsStore.h"
#include "support/TempDir.h"
#include "support/Unwritable.h"

#include <gtest/gtest.h>

#include <string>

namespace korvid {
namespace {

// Covers the three numbers of a data plan: the limit in megabytes, the day the billing period
// starts and the percentage at which to warn. Each can arrive in two ways, and the tests keep them
// apart: text from the settings file falls back silently to a default, while text typed into a
// field is either taken or refused with a message for the user. Further tests send the values
// through SettingsStore and compare the file's bytes, to show that other lines survive, that
// out-of-range values are replaced before they are written, and that failed writes are reported.
TEST(PlanSettings, readsTheStoredAllowanceAsAWholeNumberOfMegabytes) {
    struct Case {
        std::optional<std::string_view> text;
        std::int64_t limitMb;
    };
    // The whole text must be one number, apart from blanks around it and a leading plus. Anything
    // else, or a value outside 0 to kMaxPlanLimitMb, reads as 0, which means no plan; an oversized
    // value is not cut down to the maximum.
    const Case cases[] = {
        {"2048", 2048},
        {"  512 ", 512},
        {"+10", 10},
        {"0", 0},
        {"007", 7},
        {"100000000", kMaxPlanLimitMb},
        {"100000001", 0}, // beyond any plan
        {"99999999999", 0},
        {"9007199254740991", 0},
        {"9007199254740992", 0},
        {"99999999999999999999999999", 0},
        {"-1", 0},
        {"-9223372036854775808", 0},
        {"", 0},
        {std::nullopt, 0},
        {"abc", 0},
        {"100MB", 0}, // not the 100 a reader of leading digits would make of it
        {"1e3", 0},
        {"1 000", 0},
        {"0x10", 0},
        {"+", 0},
        {"1.5", 0},
        {std::string_view("1\0", 2), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? "\"" + std::string(*c.text) + "\"" : "absent");
        EXPECT_EQ(StoredPlanLimitMb(c.text), c.limitMb);
    }
    // Pins the constant itself, since the case above that uses it would follow any change, while
    // the refusal message spells the number out.
    EXPECT_EQ(kMaxPlanLimitMb, 100000000);
}

// The result holds either the number or the reason as a string, and comparing variants checks
// which of the two it is as well as the content.
TEST(PlanSettings, aTypedFieldIsTakenAsItStandsOrRefusedWithTheReason) {
    const std::string notWhole = "Лимит — целое число мегабайт, 0 — без лимита";
    const std::string tooLarge = "Лимит — не больше 100000000 мегабайт";
    const std::string notADay = "День начала периода — целое число от 1 до 31";
    struct LimitCase {
        std::string_view typed;
        std::variant<std::int64_t, std::string> result;
    };
    // Shape decides the message before size does: "1e3" and "-5" are not whole numbers of
    // megabytes, while a run of digits of any length beyond the maximum is too large.
    const LimitCase limits[] = {
        {"1024", std::int64_t{1024}},
        {" 7 ", std::int64_t{7}},
        {"0", std::int64_t{0}},
        {"", std::int64_t{0}}, // cleared: no plan
        {"  ", std::int64_t{0}},
        {"100000000", kMaxPlanLimitMb},
        // Each of these was once stored as something else.
        {"1.5", notWhole},
        {"-5", notWhole},
        {"1,5.5 GB", notWhole},
        {"9999999999999999999999999", tooLarge},
        {"9007199254740992", tooLarge},
        {"9007199254740991", tooLarge},
        {"99999999999", tooLarge},
        {"100000001", tooLarge},
        {"1e3", notWhole},
        {"1 000", notWhole},
    };
    for (const LimitCase& c : limits) {
        SCOPED_TRACE("\"" + std::string(c.typed) + "\"");
        EXPECT_EQ(PlanLimitMbOfField(c.typed), c.result);
    }
    struct DayCase {
        std::string_view typed;
        std::variant<int, std::string> result;
    };
    // Unlike the limit, an empty day is refused, because there is no day that could stand for
    // none. 4294967311 is 2^32 + 15 and would pass as 15 if it were cut to 32 bits.
    const DayCase days[] = {
        {"1", 1},      {"31", 31},      {" 15", 15},      {"32", notADay},         {"0", notADay},
        {"", notADay}, {"-3", notADay}, {"3.5", notADay}, {"4294967311", notADay},
    };
    for (const DayCase& c : days) {
        SCOPED_TRACE("\"" + std::string(c.typed) + "\"");
        EXPECT_EQ(BillingDayOfField(c.typed), c.result);
    }
}

// An unusable day becomes 1 and is not moved to the nearest valid one: 32 gives 1, not 31.
TEST(PlanSettings, aBillingDayOutsideOneToThirtyOneIsTheFirst) {
    struct Case {
        std::optional<std::string_view> text;
        int day;
    };
    const Case cases[] = {
        {"15", 15}, {"1", 1},          {"31", 31}, {" 29\t", 29}, {"0", 1},          {"32", 1}, {"-5", 1},
        {"", 1},    {std::nullopt, 1}, {"x", 1},   {"15th", 1},   {"4294967311", 1}, // 2^32 + 15: no wrapping into
                                                                                     // range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? "\"" + std::string(*c.text) + "\"" : "absent");
        EXPECT_EQ(StoredBillingDay(c.text), c.day);
    }
}

TEST(PlanSettings, theWarningShareIsAWholePercentFromOneToAHundred) {
    struct Case {
        std::optional<std::string_view> text;
        int stored;                  // what the settings file's value means
        std::optional<int> typed;    // what a typed field is taken as; none: refused
    };
    // Each row puts one text through both readers. Where the stored reading falls back to 80, the
    // typed one must refuse, so "101" gives 80 from the file but a message from the field.
    const Case cases[] = {
        {"80", 80, 80},
        {" 75 ", 75, 75},
        {"+1", 1, 1},
        {"100", 100, 100},
        {"0100", 100, 100},
        {"0", 80, std::nullopt},
        {"101", 80, std::nullopt},
        {"-5", 80, std::nullopt},
        {"99999999999999999999", 80, std::nullopt},
        {"83.5", 80, std::nullopt},
        {"50%", 80, std::nullopt},
        {"", 80, std::nullopt},
        {std::nullopt, 80, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? "\"" + std::string(*c.text) + "\"" : "absent");
        EXPECT_EQ(StoredWarnPercent(c.text), c.stored);
        // Only a stored value can be absent, so the typed check is left out before the optional is
        // dereferenced.
        if (!c.text)
            continue;
        const auto typed = WarnPercentOfField(*c.text);
        // std::get throws if the variant holds the other alternative, so a wrong kind of answer
        // fails the test too.
        if (c.typed)
            EXPECT_EQ(std::get<int>(typed), *c.typed);
        else
            EXPECT_EQ(std::get<std::string>(typed), "Предупреждать — с доли от 1 до 100 % лимита");
    }
}

TEST(PlanSettings, theWarningShareIsStoredAsItsOwnLine) {
    test::TempDir dir;
    const std::string path = dir.Write("Korvid.ini", "; mine\r\n[Settings]\r\nPlanLimitMB=300\r\n[Periods]\r\n");
    const SettingsStore store(path);
    EXPECT_EQ(store.Load().plan.warnPercent, kDefaultWarnPercent);
    EXPECT_FALSE(store.StorePlanWarnPercent(65));
    EXPECT_EQ(test::ReadFileBytes(path), "; mine\r\n[Settings]\r\nPlanLimitMB=300\r\nPlanWarnPercent=65\r\n[Periods]\r\n");
    // The day was never stored, so it loads as 1 beside the limit from the file and the new share.
    EXPECT_EQ(store.Load().plan, (PlanSettings{300, 1, 65}));
    // A share that cannot be one is stored as what it would read as.
    EXPECT_FALSE(store.StorePlanWarnPercent(0));
    // Storing 0 puts 80 in the file, so the fallback is written out and not merely applied on
    // reading.
    EXPECT_EQ(store.Load().plan.warnPercent, kDefaultWarnPercent);
    EXPECT_NE(test::ReadFileBytes(path).find("PlanWarnPercent=80\r\n"), std::string::npos);
}

TEST(PlanSettings, loadsWithTheOtherKeysAndWritesOnlyItsOwnLines) {
    test::TempDir dir;
    // The limit's key is indented, in lower case and has a quoted value, to show that loading
    // accepts all three.
    const std::string original = "; my settings\r\n[Settings]\r\nIsPeriodsUsing=1\r\n  planlimitmb = \"300\" \r\n"
                                 "[Periods]\r\nPeriod0=1;01.03.2012,31.03.2012;03:00,08:00\r\n";
    const std::string path = dir.Write("Korvid.ini", original);
    const SettingsStore store(path);

    StoredSettings loaded = store.Load();
    EXPECT_TRUE(loaded.usePeriods);
    EXPECT_EQ(loaded.periods.size(), 1u);
    EXPECT_EQ(loaded.plan, (PlanSettings{300, 1}));

    EXPECT_FALSE(store.StorePlanLimitMb(2048));
    EXPECT_FALSE(store.StoreBillingDay(15));
    // The existing line keeps its indent, its spelling of the key and its trailing blank, and only
    // the value changes, losing its quotes. The missing BillingDay is added at the end of
    // [Settings], before [Periods].
    EXPECT_EQ(test::ReadFileBytes(path), "; my settings\r\n[Settings]\r\nIsPeriodsUsing=1\r\n  planlimitmb = 2048 \r\n"
                                         "BillingDay=15\r\n"
                                         "[Periods]\r\nPeriod0=1;01.03.2012,31.03.2012;03:00,08:00\r\n");
    EXPECT_EQ(store.Load().plan, (PlanSettings{2048, 15}));

    // What cannot mean a plan is stored as what it would read as.
    EXPECT_FALSE(store.StorePlanLimitMb(-7));
    EXPECT_FALSE(store.StoreBillingDay(40));
    EXPECT_EQ(store.Load().plan, (PlanSettings{0, 1}));
    EXPECT_FALSE(store.Load().plan.HasPlan());
    // A number too large for a plan is capped at the maximum when stored, whereas the same digits
    // found in the file would read as 0.
    EXPECT_FALSE(store.StorePlanLimitMb(INT64_MAX));
    EXPECT_EQ(store.Load().plan.limitMb, kMaxPlanLimitMb);
}

TEST(PlanSettings, oddStoredValuesMeanNoPlanAndTheFirstDay) {
    test::TempDir dir;
    // One text serves both keys, so each value must give both fallbacks at once: limit 0 and day
    // 1.
    for (const char* value : {"-100", "huge99999999999999999999", "abc", "", "\"\"", "18446744073709551616"}) {
        SCOPED_TRACE(value);
        const std::string path =
            dir.Write("Korvid.ini", std::string("[Settings]\nPlanLimitMB=") + value + "\nBillingDay=" + value + "\n");
        EXPECT_EQ(SettingsStore(path).Load().plan, (PlanSettings{0, 1}));
    }
}

TEST(PlanSettings, aFailedWriteSaysWhichFileAndWhy) {
    test::TempDir dir;
    // The folder is never created, so the file cannot be opened for writing, and storing does not
    // create the folder either.
    const std::string path = (dir.path() / "missing-folder" / "Korvid.ini").string();
    const SettingsStore store(path);
    for (const SettingsWriteResult& result :
         {store.StorePlanLimitMb(100), store.StoreBillingDay(5), store.StorePlanWarnPercent(50)}) {
        // An assertion that stops the test, because the next lines dereference the result.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->path, path);
        EXPECT_FALSE(result->reason.empty());
    }

    const std::string lockedPath = dir.Write("Korvid.ini", "[Settings]\r\nPlanLimitMB=1\r\n");
    test::Unwritable lock(lockedPath);
    if (!lock.active())
        GTEST_SKIP() << "cannot make a file unwritable here (root without the immutable attribute)";
    const SettingsStore locked(lockedPath);
    EXPECT_TRUE(locked.StorePlanLimitMb(100));
    EXPECT_TRUE(locked.StoreBillingDay(5));
    EXPECT_TRUE(locked.StorePlanWarnPercent(50));
    // None of the three refused writes may have shortened or partly changed the file.
    EXPECT_EQ(test::ReadFileBytes(lockedPath), "[Settings]\r\nPlanLimitMB=1\r\n");
}

} // namespace
} // namespace korvid
