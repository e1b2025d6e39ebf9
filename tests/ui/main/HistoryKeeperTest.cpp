// SPDX-License-Identifier: GPL-3.0-or-later
// The window's history while another process holds it: a closed window ends at once and gives up
// its adds, and they are made at the next start; until then the history line names them.
#include "support/MainWindowHarness.h"

#include "history/HistoryLine.h"
#include "history/PendingAdds.h"
#include "history/SqliteConnection.h"
#include "support/HistoryLockHolder.h"
#include "support/WindowSuite.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>

using korvid::PendingAdds;
using korvid::test::HistoryLockHolder;
using korvid::test::MainWindowHarness;
using korvid::ui::HistoryKeeper;
namespace fs = std::filesystem;

namespace {

using Reports = std::vector<std::string>;

// Exercises how reports get into the history when the file is locked by another process or
// damaged, and what the window tells about it. Adds that cannot be made go to a pending file
// beside the settings, and the tests follow them from there into the history once the lock is
// gone. Two tests drive a HistoryKeeper directly, taking its answers as snapshots from the updated
// signal; the first goes through the whole window. A history is prepared with MakeHistory before
// any lock is taken, and RecordedPaths reads the outcome back from the file itself.
const char* const kLaterReport = "<table><tr><td>05.03.2012</td><td>09:00:00</td><td>2048 KB</td></tr></table>";
const char* const kEarlierReport = "<table><tr><td>20.02.2012</td><td>11:00:00</td><td>512 KB</td></tr></table>";

// The paths of the reports the history at `path` recorded, oldest first.
Reports RecordedPaths(const std::string& path) {
    auto opened = korvid::HistoryStore::OpenForReading(path);
    // A text instead of an empty list, so that a file which cannot be opened is not mistaken for a
    // history without reports.
    if (!std::holds_alternative<korvid::HistoryStore>(opened))
        return {"(not a history)"};
    Reports paths;
    for (const korvid::RecordedReport& report : std::get<korvid::HistoryStore>(opened).Reports().reports)
        paths.push_back(report.path);
    return paths;
}

// A history of one report, for another process to hold.
void MakeHistory(const std::string& path, const std::string& report) {
    fs::create_directories(fs::path(path).parent_path());
    auto opened = korvid::HistoryStore::OpenForWriting(path);
    // A failure here returns from this helper alone: the test is marked failed, but its caller
    // still goes on to the next line.
    QVERIFY(std::holds_alternative<korvid::HistoryStore>(opened));
    QVERIFY(!std::get<korvid::HistoryStore>(opened).AddReport(report).error);
}

// Runs `act` and gives the first snapshot emitted after it, or null if none comes within 30
// seconds. Callers check for null before using the result.
std::shared_ptr<const korvid::HistorySnapshot> NextSnapshot(HistoryKeeper& keeper, const std::function<void()>& act) {
    // The spy must exist before `act` runs, or an update emitted during the call would be missed.
    QSignalSpy updated(&keeper, &HistoryKeeper::updated);
    act();
    if (!updated.wait(30000))
        return nullptr;
    return updated.takeFirst().at(0).value<std::shared_ptr<const korvid::HistorySnapshot>>();
}

} // namespace

class HistoryKeeperTest : public korvid::test::WindowSuite {
    Q_OBJECT

private slots:
    void aClosedWindowEndsAtOnceAndItsAddsAreMadeAtTheNextStart() {
        MainWindowHarness harness;
        harness.useHistory();
        const std::string earlier = harness.write("earlier.htm", kEarlierReport);
        const std::string march = harness.write("march.htm", korvid::test::kTwoDayReport);
        const std::string later = harness.write("later.htm", kLaterReport);
        const std::string pending = PendingAdds::PathBeside(harness.settingsPath());
        MakeHistory(harness.historyPath(), earlier);
        const std::string before = korvid::test::ReadFileBytes(harness.historyPath());

        {
            // Another process holds the history past any wait of the window's.
            const HistoryLockHolder other(harness.historyPath(), "BEGIN EXCLUSIVE");
            QVERIFY(other.held());
            harness.start(march);
            // A second report while the first cannot be added, so that two adds are waiting when
            // the window closes.
            harness.window().takeHandedOverReport(later);
            QElapsedTimer closing;
            // The clock covers both the Cancel click and the stop, so a wait in either one counts
            // against the limit.
            closing.start();
            harness.click(QStringLiteral("cancelButton"));
            harness.stop();
            // About the grace the adds have; a minute for each add before.
            QVERIFY2(closing.elapsed() < 5000, qPrintable(QString::number(closing.elapsed())));
            QCOMPARE(korvid::test::ReadFileBytes(harness.historyPath()), before);
            // Both adds are listed in the order they were asked for, which is the order in which
            // the next start makes them.
            QCOMPARE(PendingAdds::Load(pending), (Reports{march, later}));
        }

        // The next start adds them first, then what it is asked.
        harness.start();
        // This report is already in the history, so the total must stay at three; the wait ends
        // when the history has answered.
        QVERIFY(harness.andWaitForHistory([&] { harness.window().openReport(earlier); }));
        QCOMPARE(RecordedPaths(harness.historyPath()), (Reports{earlier, march, later}));
        // The pending file must go once its adds are made, or a later start would find them listed
        // again.
        QVERIFY(!fs::exists(pending));
        const QString line = harness.openChart()->findChild<QLabel*>(QStringLiteral("historyLine"))->text();
        QCOMPARE(line, QStringLiteral("История: 3 отчёта, 2012.02.20 - 2012.03.05."));
    }

    void reportsKeptOutAtTheStartWaitAndTheLineNamesThem() {
        const korvid::test::TempDir dir;
        const std::string history = (dir.path() / "history.sqlite").string();
        const std::string pending = (dir.path() / "Korvid.history.pending").string();
        const std::string earlier = dir.Write("earlier.htm", kEarlierReport);
        const std::string march = dir.Write("march.htm", korvid::test::kTwoDayReport);
        MakeHistory(history, earlier);
        // Written before the keeper is built, as though an earlier run had left this add behind.
        QVERIFY(!PendingAdds::Save(pending, {march}, false));

        // Another process changes the history when the window starts: it can be read, not written.
        auto other = std::make_unique<HistoryLockHolder>(history, "BEGIN IMMEDIATE");
        QVERIFY(other->held());
        HistoryKeeper keeper(korvid::SettingsFile{history, false}, korvid::SettingsFile{pending, false});
        {
            const auto snapshot = NextSnapshot(keeper, [&] { keeper.reread(1, earlier, false, {}); });
            QVERIFY(snapshot);
            QCOMPARE(snapshot->waitingReports, Reports{march});
            // The snapshot holds the full path, while the line shows just the file name,
            // "march.htm".
            QCOMPARE(QString::fromStdString(korvid::HistoryLineText(true, snapshot.get())),
                     QStringLiteral("История: 1 отчёт, 2012.02.20 - 2012.02.20. Ждут добавления в историю: "
                                    "«march.htm»."));
            QCOMPARE(PendingAdds::Load(pending), Reports{march});
        }
        // Frees the history in the middle of the test; this is why the holder is kept by pointer
        // and not as a plain local.
        other.reset();

        // Opened again, it goes in, and nothing waits any more.
        const auto snapshot = NextSnapshot(keeper, [&] { keeper.remember(2, march, false, {}); });
        QVERIFY(snapshot);
        QVERIFY(snapshot->waitingReports.empty());
        QVERIFY(!snapshot->lastAddError);
        QCOMPARE(RecordedPaths(history), (Reports{earlier, march}));
        // With the add made, the pending file is gone too, not merely left empty.
        QVERIFY(!fs::exists(pending));
    }

    void aDamagedHistoryIsMovedAsideAndANewOneBeginsInItsPlace() {
        const korvid::test::TempDir dir;
        const std::string history = (dir.path() / "history.sqlite").string();
        const std::string march = dir.Write("march.htm", korvid::test::kTwoDayReport);
        MakeHistory(history, march);
        {
            auto opened = korvid::SqliteConnection::Open(history, korvid::SqliteConnection::Mode::ReadWrite);
            // The file stays a readable SQLite database with altered rows, so the damage has to be
            // noticed from its contents. The inner scope closes this connection before the bytes
            // are read below.
            QVERIFY(!std::get<korvid::SqliteConnection>(opened).Execute("UPDATE session SET times = 0"));
        }
        const std::string damaged = korvid::test::ReadFileBytes(history);
        HistoryKeeper keeper(korvid::SettingsFile{history, false},
                             korvid::SettingsFile{(dir.path() / "Korvid.history.pending").string(), false});

        auto snapshot = NextSnapshot(keeper, [&] { keeper.remember(1, march, false, {}); });
        QVERIFY(snapshot && snapshot->reading.error && snapshot->lastAddError);
        QCOMPARE(snapshot->reading.error->kind, korvid::HistoryError::Kind::Damaged);
        QCOMPARE(snapshot->lastAddError->kind, korvid::HistoryError::Kind::Damaged);
        // A refused add must leave the damaged file exactly as it was, since it is about to be set
        // aside for keeping.
        QCOMPARE(korvid::test::ReadFileBytes(history), damaged);

        snapshot = NextSnapshot(keeper, [&] { keeper.startNewHistory(2, false, {}); });
        QVERIFY(snapshot && snapshot->movedAside && !snapshot->movedAside->error);
        // Checks the beginning of the name only, as what follows ".damaged-" is not fixed by this
        // test.
        QVERIFY2(snapshot->movedAside->movedTo.starts_with(history + ".damaged-"),
                 snapshot->movedAside->movedTo.c_str());
        QCOMPARE(korvid::test::ReadFileBytes(snapshot->movedAside->movedTo), damaged);
        QVERIFY(!snapshot->reading.error && snapshot->reading.reports.empty() && !snapshot->lastAddError);
        // Starting anew moves the old file and creates none in its place; the file appears with
        // the next add.
        QVERIFY(!fs::exists(history));

        snapshot = NextSnapshot(keeper, [&] { keeper.remember(3, march, false, {}); });
        QVERIFY(snapshot && !snapshot->lastAddError && snapshot->holdsReport);
        QCOMPARE(RecordedPaths(history), Reports{march});
    }
};

QTEST_MAIN(HistoryKeeperTest)
#include "HistoryKeeperTest.moc"
