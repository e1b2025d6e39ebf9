// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PlanNoticeText.h"

#include "settings/SettingsStore.h"
#include "settings/StoredSwitch.h"
#include "support/CalendarDayOf.h"
#include "support/TempDir.h"
#include "support/Unwritable.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

using test::Day;

// Checks two settings behind the plan warning: the switch that turns it on or off, and the record
// of the last warning sent, a day and a plan state kept as one text. The text conversions are
// tried first on their own, then through SettingsStore on a real file in a temporary folder. There
// each value is stored, compared byte for byte in the file and loaded again. The last test makes
// the file unwritable and expects the stores to report failure and leave its content alone.
TEST(PlanNoticeText, aStoredNumberThatReadsAsZeroTurnsTheDesktopWarningOff) {
    struct Case {
        std::optional<std::string_view> text;
        bool notify;
    };
    const Case cases[] = {{"0", false}, {" 0 ", false}, {"00", false}, {"-0", false}, {"no", false},
                          {"1", true},  {"", true},     {"  ", true},  {"2x", true},  {std::nullopt, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? std::string(*c.text) : "absent");
        EXPECT_EQ(StoredSwitchOnByDefault(c.text), c.notify);
    }
}

// Writing and reading must be inverses, or a stored notice would not compare equal to the one that
// was sent.
TEST(PlanNoticeText, theWarningSentReadsBackAndNothingElseReads) {
    for (const PlanNotified notified :
         {PlanNotified{Day("2026.10.15"), PlanState::Warning}, PlanNotified{Day("2012.02.29"), PlanState::Over},
          PlanNotified{Day("1601.01.01"), PlanState::Ok}}) {
        const std::string text = PlanNotifiedText(notified);
        EXPECT_EQ(PlanNotifiedOfText(text), notified) << text;
    }
    EXPECT_EQ(PlanNotifiedText({Day("2026.10.15"), PlanState::Warning}), "2026.10.15,warning");
    // Reading allows blanks around both parts, though writing puts none.
    EXPECT_EQ(PlanNotifiedOfText(" 2026.10.15 , over "), (PlanNotified{Day("2026.10.15"), PlanState::Over}));
    // The state name is case-sensitive, the month needs two digits, and a well-formed date must
    // also exist: 2026.02.30 is refused.
    for (const char* bad : {"", ",", "2026.10.15", "2026.10.15,", ",over", "2026.10.15;over", "2026.10.15,Over",
                            "2026.10.15,warning,over", "2026.1.15,over", "2026.02.30,over", "2026.13.01,over",
                            "15.10.2026,over", "2026.10.15x,over", "0012.03.01,over"}) {
        EXPECT_FALSE(PlanNotifiedOfText(bad)) << bad;
    }
}

TEST(PlanNoticeText, bothAreStoredAsTheirOwnLinesAndLoaded) {
    test::TempDir dir;
    const std::string path = dir.Write("Korvid.ini", "; mine\r\n[Settings]\r\nIsPeriodsUsing=1\r\n");
    const SettingsStore store(path);
    EXPECT_TRUE(store.Load().planNotify);
    // With no line in the file, planNotified is empty rather than some default day.
    EXPECT_FALSE(store.Load().planNotified);

    EXPECT_FALSE(store.StorePlanNotify(false));
    EXPECT_FALSE(store.StorePlanNotified({Day("2026.10.15"), PlanState::Warning}));
    EXPECT_EQ(test::ReadFileBytes(path), "; mine\r\n[Settings]\r\nIsPeriodsUsing=1\r\nPlanNotify=0\r\n"
                                         "PlanNotified=2026.10.15,warning\r\n");
    const StoredSettings loaded = store.Load();
    EXPECT_FALSE(loaded.planNotify);
    EXPECT_EQ(loaded.planNotified, (PlanNotified{Day("2026.10.15"), PlanState::Warning}));
    EXPECT_TRUE(loaded.usePeriods);

    EXPECT_FALSE(store.StorePlanNotify(true));
    EXPECT_FALSE(store.StorePlanNotified({Day("2026.10.15"), PlanState::Over}));
    // The second round replaces both values in their lines instead of adding new ones.
    EXPECT_EQ(test::ReadFileBytes(path), "; mine\r\n[Settings]\r\nIsPeriodsUsing=1\r\nPlanNotify=1\r\n"
                                         "PlanNotified=2026.10.15,over\r\n");

    // Text that is no notice loads the same as none stored.
    const std::string odd = dir.Write("odd.ini", "[Settings]\nPlanNotified=yesterday\n");
    EXPECT_FALSE(SettingsStore(odd).Load().planNotified);
}

TEST(PlanNoticeText, aFailedWriteLeavesTheFileAsItWas) {
    test::TempDir dir;
    const std::string path = dir.Write("Korvid.ini", "[Settings]\r\nPlanNotify=1\r\n");
    // Declared after the folder, so it is destroyed before the folder is.
    test::Unwritable lock(path);
    if (!lock.active())
        GTEST_SKIP() << "cannot make a file unwritable here (root without the immutable attribute)";
    const SettingsStore store(path);
    EXPECT_TRUE(store.StorePlanNotify(false));
    EXPECT_TRUE(store.StorePlanNotified({Day("2026.10.15"), PlanState::Over}));
    EXPECT_EQ(test::ReadFileBytes(path), "[Settings]\r\nPlanNotify=1\r\n");
}

} // namespace
} // namespace korvid
