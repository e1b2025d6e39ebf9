// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/WindowPlacement.h"

#include "settings/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

// Checks how a window's place is turned into text and back, how it is fitted to the screens at
// hand, and how it is kept in the settings file. The text holds x, y, width, height and a
// maximised flag of 0 or 1; text in any other form gives no placement, which the fitting step
// treats like a first opening. The last test takes the same value through SettingsStore and back.
TEST(WindowPlacement, readsItsOwnFormAndNothingElse) {
    struct Case {
        // A string_view with a given length can hold the NUL of the last case, which a C string
        // would cut off, leaving a valid text.
        std::string_view text;
        std::optional<WindowPlacement> placement;
    };
    // Blanks round a number and a negative position are accepted, but width and height must be
    // above zero, and there is an upper bound, as 2000000 is refused. A number too large for an
    // int must be refused too, not wrapped.
    const Case cases[] = {
        {"100,40,1080,720,0", WindowPlacement{{100, 40, 1080, 720}, false}},
        {" -1280 , 0,800,600,1", WindowPlacement{{-1280, 0, 800, 600}, true}},
        {"0,0,1,1,0", WindowPlacement{{0, 0, 1, 1}, false}},
        {"", std::nullopt},
        {"100,40,1080,720", std::nullopt},
        {"100,40,1080,720,0,5", std::nullopt},
        {"100,40,0,720,0", std::nullopt},
        {"100,40,1080,-720,0", std::nullopt},
        {"100,40,1080,720,2", std::nullopt},
        {"100,40,1080,720,", std::nullopt},
        {"1e3,40,1080,720,0", std::nullopt},
        {"99999999999,40,1080,720,0", std::nullopt},
        {"100,40,2000000,720,0", std::nullopt},
        // Qt's own saved geometry, base64: not this form.
        {"AdnQywADAAAAAABkAAAAKAAABDsAAALv", std::nullopt},
        {std::string_view("1,2,3,4,0\0", 10), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(WindowPlacementOfText(c.text), c.placement);
    }
    const WindowPlacement placement{{-5, 7, 640, 480}, true};
    EXPECT_EQ(WindowPlacementText(placement), "-5,7,640,480,1");
    EXPECT_EQ(WindowPlacementOfText(WindowPlacementText(placement)), placement);
}

// The frame is added to the window's size, so the laptop leaves 1270 by 740. The preferred 1080 by
// 800 becomes 1080 by 740, centred at x = (1280 - 1090) / 2 = 95 and y = 0.
TEST(WindowPlacement, aWindowOpensOnAScreenAndFitsIt) {
    const WindowSize preferred{1080, 800};
    const WindowSize minimum{900, 600};
    const WindowSize frame{10, 30};
    const ScreenRect laptop{0, 0, 1280, 770}; // 1280×800 less a panel of 30
    const ScreenRect right{1280, 0, 1920, 1080};
    struct Case {
        const char* name;
        std::optional<WindowPlacement> stored;
        std::vector<ScreenRect> screens;
        WindowPlacement placed;
    };
    // A stored place is kept if enough of it is on a screen, and is then shifted to fit: x 800
    // becomes 1280 - 1010 = 270 and y 400 becomes 770 - 680 = 90. If it is dropped, its maximised
    // flag goes too. The minimum size wins over fitting the screen.
    const Case cases[] = {
        // 800 high with its frame does not fit 770: fitted and centred.
        {"first opening", std::nullopt, {laptop}, {{95, 0, 1080, 740}, false}},
        {"first opening on a large screen", std::nullopt, {right}, {{1695, 125, 1080, 800}, false}},
        {"stored", WindowPlacement{{50, 20, 1000, 650}, false}, {laptop}, {{50, 20, 1000, 650}, false}},
        {"stored maximised", WindowPlacement{{50, 20, 1000, 650}, true}, {laptop}, {{50, 20, 1000, 650}, true}},
        {"stored on the second screen",
         WindowPlacement{{1400, 100, 1500, 900}, false},
         {laptop, right},
         {{1400, 100, 1500, 900}, false}},
        // The second screen was unplugged: the place is ignored.
        {"stored off every screen",
         WindowPlacement{{2000, 100, 1500, 900}, true},
         {laptop},
         {{95, 0, 1080, 740}, false}},
        {"only a sliver on the screen",
         WindowPlacement{{1250, 100, 1000, 650}, false},
         {laptop},
         {{95, 0, 1080, 740}, false}},
        // Half on it: kept, moved within the screen.
        {"half on the screen", WindowPlacement{{800, 400, 1000, 650}, false}, {laptop}, {{270, 90, 1000, 650}, false}},
        {"larger than the screen", WindowPlacement{{0, 0, 3000, 2000}, false}, {laptop}, {{0, 0, 1270, 740}, false}},
        {"smaller than the minimum", WindowPlacement{{10, 10, 300, 200}, false}, {laptop}, {{10, 10, 900, 600}, false}},
        {"a screen smaller than the minimum", std::nullopt, {{0, 0, 800, 600}}, {{0, 0, 900, 600}, false}},
        {"no screen known", std::nullopt, {}, {{0, 0, 1080, 800}, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaceWindow(c.stored, preferred, minimum, frame, c.screens), c.placed);
    }
}

TEST(WindowPlacement, isStoredOnItsOwnLineAndABadValueIsIgnored) {
    test::TempDir dir;
    const std::string path = dir.Write("Korvid.ini", "; mine\r\n[Settings]\r\nIsPeriodsUsing=1\r\n");
    const SettingsStore store(path);
    EXPECT_FALSE(store.Load().chartWindow);

    EXPECT_FALSE(store.StoreChartWindow({{10, 20, 1000, 700}, true}));

    // The new key joins the end of the existing section, with the file's own line ends.
    EXPECT_EQ(test::ReadFileBytes(path),
              "; mine\r\n[Settings]\r\nIsPeriodsUsing=1\r\nChartWindow=10,20,1000,700,1\r\n");
    EXPECT_EQ(store.Load().chartWindow, (WindowPlacement{{10, 20, 1000, 700}, true}));
    // A bad placement must not spoil its neighbours, so BillingDay, on the line before it, still
    // has to load as 5.
    for (const char* bad : {"", "garbage", "10,20,0,0,0", "AdnQywADAAAAAABkAAAAKAAABDsAAALv"}) {
        SCOPED_TRACE(bad);
        const std::string badPath =
            dir.Write("bad.ini", std::string("[Settings]\nBillingDay=5\nChartWindow=") + bad + "\n");
        const StoredSettings loaded = SettingsStore(badPath).Load();
        EXPECT_FALSE(loaded.chartWindow);
        EXPECT_EQ(loaded.plan.billingDay, 5);
    }
}

} // namespace
} // namespace korvid
