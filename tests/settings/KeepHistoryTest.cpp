// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/KeepHistoryText.h"

#include "settings/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace korvid {
namespace {

TEST(KeepHistory, onlyAStoredZeroTurnsTheHistoryOff) {
    struct Case {
        std::optional<std::string_view> text;
        bool keep;
    };
    const Case cases[] = {
        {"0", false},
        {" 0\t", false},
        {"1", true},
        {std::nullopt, true},
        {"", true},
        {"00", true},
        {"-0", true},
        {"false", true},
        {"no", true},
        {"0x", true},
        {"2", true},
        {"+0", true},
        {std::string_view("0\0", 2), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? "\"" + std::string(*c.text) + "\"" : "absent");
        EXPECT_EQ(StoredKeepHistory(c.text), c.keep);
    }
}

TEST(KeepHistory, isOnByDefaultAndStoredAsItsOwnLine) {
    test::TempDir dir;
    const std::string path = dir.Write("Korvid.ini", "; mine\r\n[Settings]\r\nIsPeriodsUsing=1\r\n[Other]\r\nx=y\r\n");
    const SettingsStore store(path);
    EXPECT_TRUE(store.Load().keepHistory);
    EXPECT_TRUE(SettingsStore((dir.path() / "missing.ini").string()).Load().keepHistory);

    EXPECT_FALSE(store.StoreKeepHistory(false));
    EXPECT_EQ(test::ReadFileBytes(path),
              "; mine\r\n[Settings]\r\nIsPeriodsUsing=1\r\nKeepHistory=0\r\n[Other]\r\nx=y\r\n");
    EXPECT_FALSE(store.Load().keepHistory);
    EXPECT_TRUE(store.Load().usePeriods);

    EXPECT_FALSE(store.StoreKeepHistory(true));
    EXPECT_TRUE(store.Load().keepHistory);
    EXPECT_NE(test::ReadFileBytes(path).find("KeepHistory=1\r\n"), std::string::npos);
}

} // namespace
} // namespace korvid
