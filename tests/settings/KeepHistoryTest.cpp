// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StoredSwitch.h"

#include "settings/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace korvid {
namespace {

// Read as the switch is: a number, 0 off; a text without a number in front reads as 0.
TEST(KeepHistory, aStoredNumberThatIsZeroTurnsTheHistoryOff) {
    // A missing value or one of blanks only leaves the switch on. Other text counts by the number
    // it starts with: "1 0" reads as 1 and stays on, "0x" reads as 0 and goes off, and twenty
    // nines are still not zero.
    struct Case {
        std::optional<std::string_view> text;
        bool keep;
    };
    const Case cases[] = {
        {"0", false},
        {" 0\t", false},
        {"00", false},
        {"-0", false},
        {"+0", false},
        {"0x", false},
        {std::string_view("0\0", 2), false},
        {"no", false},
        {"false", false},
        {"yes", false},
        {"1", true},
        {"2", true},
        {"-1", true},
        {" 01", true},
        {"1 0", true},
        {"99999999999999999999", true},
        {std::nullopt, true},
        {"", true},
        {" \t", true},
    };
    for (const Case& c : cases) {
        // An absent value gets its own label, because dereferencing an empty optional is
        // undefined.
        SCOPED_TRACE(c.text ? "\"" + std::string(*c.text) + "\"" : "absent");
        EXPECT_EQ(StoredSwitchOnByDefault(c.text), c.keep);
    }
}

// The same text gives the history and the switch the same answer.
TEST(KeepHistory, readsAsTheSwitchReads) {
    test::TempDir dir;
    // Both keys get the same raw text and the two loaded flags are compared with each other, so
    // this holds whatever a given text means.
    for (const char* value : {"00", "-0", "no", "false", "1", "07", " 3x"}) {
        SCOPED_TRACE(value);
        const std::string path = dir.Write("Korvid.ini", std::string("[Settings]\r\nIsPeriodsUsing=") + value +
                                                             "\r\nKeepHistory=" + value + "\r\n");
        const StoredSettings stored = SettingsStore(path).Load();
        EXPECT_EQ(stored.keepHistory, stored.usePeriods);
    }
}

TEST(KeepHistory, isOnByDefaultAndStoredAsItsOwnLine) {
    test::TempDir dir;
    const std::string path = dir.Write("Korvid.ini", "; mine\r\n[Settings]\r\nIsPeriodsUsing=1\r\n[Other]\r\nx=y\r\n");
    const SettingsStore store(path);
    EXPECT_TRUE(store.Load().keepHistory);
    // A settings file that does not exist loads the default too.
    EXPECT_TRUE(SettingsStore((dir.path() / "missing.ini").string()).Load().keepHistory);

    // The store calls return something that tests true on failure, so EXPECT_FALSE here means the
    // write succeeded.
    EXPECT_FALSE(store.StoreKeepHistory(false));
    // The new line goes to the end of [Settings], ahead of [Other], and the rest of the bytes stay
    // as they were.
    EXPECT_EQ(test::ReadFileBytes(path),
              "; mine\r\n[Settings]\r\nIsPeriodsUsing=1\r\nKeepHistory=0\r\n[Other]\r\nx=y\r\n");
    EXPECT_FALSE(store.Load().keepHistory);
    EXPECT_TRUE(store.Load().usePeriods);

    EXPECT_FALSE(store.StoreKeepHistory(true));
    EXPECT_TRUE(store.Load().keepHistory);
    // Load() alone would not prove this write, since a lost line also reads as on.
    EXPECT_NE(test::ReadFileBytes(path).find("KeepHistory=1\r\n"), std::string::npos);
}

} // namespace
} // namespace korvid
