// SPDX-License-Identifier: GPL-3.0-or-later
// The window that won the claim lets it go as soon as it closes, while its last work goes on.
#include "support/MainWindowHarness.h"
#include "support/WindowSuite.h"

#include "app/instance/ClaimedWindow.h"
#include "app/instance/InstanceLock.h"
#include "history/HistoryStore.h"
#include "settings/SettingsLocation.h"
#include "support/HistoryLockHolder.h"

#include <QTimer>

#include <filesystem>
#include <unistd.h>

using korvid::app::InstanceLock;
using korvid::app::InstanceLockPath;
using korvid::test::MainWindowHarness;

class ClaimedWindowTest : public korvid::test::WindowSuite {
    Q_OBJECT

private slots:
    void theClaimIsLetGoOnceTheWindowClosesWhileItsHistoryStillWaits() {
        MainWindowHarness harness;
        harness.useHistory();
        const std::string march = harness.write("march.htm", korvid::test::kTwoDayReport);
        std::filesystem::create_directories(std::filesystem::path(harness.historyPath()).parent_path());
        {
            auto opened = korvid::HistoryStore::OpenForWriting(harness.historyPath());
            QVERIFY(std::holds_alternative<korvid::HistoryStore>(opened));
        }
        // Another process holds the history, so the window's add waits as long as it is let.
        const korvid::test::HistoryLockHolder other(harness.historyPath(), "BEGIN EXCLUSIVE");
        QVERIFY(other.held());

        const korvid::SettingsFile settings{harness.settingsPath(), false};
        korvid::app::WindowClaim claim = korvid::app::ClaimWindow(settings, march, false);
        QVERIFY(claim.runWindow && claim.instance);
        korvid::ui::MainWindow window(settings, korvid::SettingsFile{harness.historyPath(), false});
        const auto lockNow = [&] {
            return InstanceLock(InstanceLockPath(settings.path), static_cast<unsigned>(::geteuid())).state();
        };
        InstanceLock::State whileOpen = InstanceLock::State::Unavailable;
        QTimer::singleShot(200, &window, [&] {
            whileOpen = lockNow();
            window.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        });
        korvid::app::RunClaimedWindow(claim, window, settings, march);
        QCOMPARE(whileOpen, InstanceLock::State::HeldElsewhere);
        // The window is closed but not gone, and its add still waits for the other process.
        QCOMPARE(lockNow(), InstanceLock::State::Held);
    }
};

QTEST_MAIN(ClaimedWindowTest)
#include "ClaimedWindowTest.moc"
