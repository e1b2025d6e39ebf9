// SPDX-License-Identifier: GPL-3.0-or-later
// The report history in the windows: every scan added on a worker thread, and what the chart window
// shows and changes of it.
#include "support/MainWindowHarness.h"

#include "chart/ChartModel.h"
#include "history/HistoryStore.h"
#include "plan/PlanForecast.h"
#include "plan/PlanSummary.h"
#include "report/TrafficCount.h"
#include "support/DayKeyText.h"
#include "support/WindowSuite.h"
#include "ui/chart/ChartView.h"
#include "ui/seams/FileChooser.h"
#include "ui/seams/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QDate>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLabel>
#include <QMimeData>
#include <QScopeGuard>
#include <QStackedBarSeries>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QUrl>
#include <QXYSeries>

#include <filesystem>

using korvid::test::MainWindowHarness;
using korvid::ui::ChartWindow;
using korvid::ui::FileChooser;
using korvid::ui::MessageBox;
namespace fs = std::filesystem;

namespace {

// Two sessions on 5 and 6 March 2012: after kTwoDayReport in the same billing period.
const char* const kLaterReport = "<table>"
                                 "<tr><td>05.03.2012</td><td>09:00:00</td><td>2048 KB</td></tr>"
                                 "<tr><td>06.03.2012</td><td>10:00:00</td><td>512 KB</td></tr>"
                                 "</table>";
// One session in April 2012, a second billing period.
const char* const kAprilReport = "<table><tr><td>10.04.2012</td><td>12:00:00</td><td>1024 KB</td></tr></table>";

// The paths of the reports the history at `path` recorded, oldest first.
QStringList RecordedPaths(const std::string& path) {
    // Opening gives either a store or some other outcome held in the same variant, so the kind has
    // to be tested before std::get, which would throw on the wrong one.
    auto opened = korvid::HistoryStore::OpenForReading(path);
    // The marker is one entry that no expected list of paths contains. A file that can't be opened
    // therefore fails a comparison, even one with an empty QStringList, which stands for a
    // readable history without reports.
    if (!std::holds_alternative<korvid::HistoryStore>(opened))
        return {QStringLiteral("(not a history)")};
    QStringList paths;
    for (const korvid::RecordedReport& report : std::get<korvid::HistoryStore>(opened).Reports().reports)
        paths.append(QString::fromStdString(report.path));
    return paths;
}

// Gives the absolute form that the history is expected to have recorded, so a test can compare its
// own file names with RecordedPaths(). A relative path is completed from the current folder;
// symbolic links are not resolved.
QString Path(const std::string& path) {
    return QString::fromStdString(fs::absolute(path).string());
}

// Looks the label up by object name on each call, so the text is the one shown at that moment. The
// result isn't tested for null: the label has to exist under that name.
QString HistoryLine(ChartWindow* window) {
    return window->findChild<QLabel*>(QStringLiteral("historyLine"))->text();
}

// Searches the window's children, nested ones included, by object name and type. It gives null if
// the name is absent or belongs to another type. The default QWidget serves where the type doesn't
// matter, as for the page that ShowHistoryTab() looks up.
template <typename Control = QWidget> Control* Part(ChartWindow* window, const char* name) {
    return window->findChild<Control*>(QLatin1String(name));
}

// Shows the chart window's tab "История", as a click on it does.
void ShowHistoryTab(ChartWindow* window) {
    // The tab is found through its page, not by a fixed number, so reordering the tabs doesn't
    // break this. "historyArea" must be the page itself: for a widget nested deeper, indexOf()
    // gives -1 and there is no tab rectangle to click.
    auto* views = Part<QTabWidget>(window, "viewTabs");
    QTest::mouseClick(views->tabBar(), Qt::LeftButton, {},
                      views->tabBar()->tabRect(views->indexOf(Part(window, "historyArea"))).center());
}

// The rows of the list of recorded reports, as it shows them.
QList<QStringList> ListedReports(ChartWindow* window) {
    // Reads the text cell by cell, so every cell needs an item; item() is null for a cell that was
    // never filled. The outer list follows the rows on screen, which lets a test check the order
    // as well.
    const auto* list = Part<QTableWidget>(window, "reportsTable");
    QList<QStringList> rows;
    for (int row = 0; row < list->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column)
            cells.append(list->item(row, column)->text());
        rows.append(cells);
    }
    return rows;
}

void ClickListedReport(ChartWindow* window, int row) {
    // The click goes to the viewport, since visualItemRect() is in the viewport's coordinates and
    // not the table's. The row must exist and be laid out, so call ShowHistoryTab() first.
    auto* list = Part<QTableWidget>(window, "reportsTable");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, 0)).center());
}

// The plan's lines of `report` alone, as korvid-count --plan prints them.
QStringList OwnPlanLines(const std::string& report, const korvid::PlanSettings& plan) {
    // An empty list of periods means that nothing from other reports can influence the count. That
    // makes the result the yardstick for what the chart window should say when the history adds
    // nothing.
    korvid::PeriodList none;
    korvid::PeriodMembership membership(none);
    const korvid::TrafficCount count = korvid::CountReportTraffic(report, false, membership);
    QStringList lines;
    // The forecast is dereferenced without a test, so callers must pass a plan and a report for
    // which one exists, such as a limit of 1 MB and a report with sessions.
    for (const std::string& line : korvid::PlanSummaryLines(*korvid::ForecastPlan(count.totals, plan)))
        lines.append(QString::fromStdString(line));
    return lines;
}

} // namespace

// Tests of the history through the real windows. Those that use MainWindowHarness follow one
// order: useHistory(), then the settings and report files, then start(). History work finishes
// after the call that asked for it, so a test waits for the keeper's updated signal, or stops the
// harness, before it reads the file back with RecordedPaths(). Qt Test runs the private slots in
// the order they are declared.
class HistoryWindowTest : public korvid::test::WindowSuite {
    Q_OBJECT

private slots:
    // Separates the two moments of a scan: what is true as soon as openReport() returns, and what
    // is true once updated has come.
    void everyReportScannedIsAddedInTheBackgroundAndTheResultDoesNotWait() {
        MainWindowHarness harness;
        harness.useHistory();
        const std::string march = harness.write("march.htm", korvid::test::kTwoDayReport);
        const std::string later = harness.write("later.htm", kLaterReport);
        harness.start();

        // The spy has to exist before the report is opened, or an update could pass uncounted and
        // the wait below would run to its end.
        QSignalSpy updated(harness.keeper(), &korvid::ui::HistoryKeeper::updated);
        harness.window().openReport(march);
        // The result is in the box before the history has said anything.
        QCOMPARE(harness.resultBox(), korvid::test::TwoDayResult());
        // Still zero here: the add was not completed inside openReport(), so the result box didn't
        // have to wait for it.
        QCOMPARE(updated.count(), 0);
        // Returns as soon as the signal comes; the 30 seconds are only the limit after which the
        // test fails.
        QVERIFY(updated.wait(30000));
        QCOMPARE(RecordedPaths(harness.historyPath()), QStringList{Path(march)});
        // Made for the user alone, as the settings' folder is.
        QCOMPARE(fs::status(fs::path(harness.historyPath()).parent_path()).permissions(), fs::perms::owner_all);

        // A report handed over by a later start, and one renamed: the renamed file is the same
        // content, so the history keeps it once.
        QVERIFY(harness.andWaitForHistory([&] { harness.window().takeHandedOverReport(later); }));
        // The expected list still holds the path from before the renaming: the entry keeps the
        // name under which the content was first recorded.
        QVERIFY(harness.andWaitForHistory([&] { harness.click(QStringLiteral("renameButton")); }));
        QCOMPARE(RecordedPaths(harness.historyPath()), (QStringList{Path(march), Path(later)}));
        QVERIFY(MessageBox::takeShown().isEmpty());
    }

    // Covers two ways of handing over several files at once, the open dialog and a drop. In both,
    // the files are taken in the order given, the last stays on show and each one causes its own
    // update.
    void openAndADropTakeSeveralReportsAndShowTheLast() {
        MainWindowHarness harness;
        harness.useHistory();
        const std::string march = harness.write("march.htm", korvid::test::kTwoDayReport);
        const std::string later = harness.write("later.htm", kLaterReport);
        const std::string april = harness.write("april.htm", kAprilReport);
        harness.start();
        QSignalSpy updated(harness.keeper(), &korvid::ui::HistoryKeeper::updated);

        // The answer is laid down before the click, because the chooser asks for it while the
        // click is being handled.
        FileChooser::setNextAnswers({Path(march), Path(later)});
        harness.click("openButton");

        QCOMPARE(harness.caption(), QStringLiteral("Korvid - later.htm"));
        // One update for each of the two files. Only then is the history file complete enough to
        // read.
        QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 2, 30000);
        QCOMPARE(RecordedPaths(harness.historyPath()), (QStringList{Path(march), Path(later)}));

        // The events below keep only a pointer to this object, so it must outlive both of them.
        QMimeData dropped;
        dropped.setUrls({QUrl::fromLocalFile(Path(april)), QUrl::fromLocalFile(Path(march))});
        // A drop is preceded by an enter event, in which the window decides whether to accept the
        // data; sending both in this order imitates a real drag. sendEvent() delivers at once, so
        // the caption can be checked straight afterwards.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&harness.window(), &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&harness.window(), &drop);

        QCOMPARE(harness.caption(), QStringLiteral("Korvid - march.htm"));
        // The spy has counted since the start: 2 from the dialog plus 2 from the drop. The march
        // report reports an update too, although its content was already there and adds no entry.
        QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 4, 30000);
        // The report added again is its own content: the history records it once.
        QCOMPARE(RecordedPaths(harness.historyPath()), (QStringList{Path(march), Path(later), Path(april)}));
        QVERIFY(MessageBox::takeShown().isEmpty());
    }
    // Puts a foreign file where the history belongs, then checks three things: the main window
    // works as usual, the file keeps its bytes, and the reason is given only in the chart window.
    void aFailedAddChangesNothingInTheMainWindowAndTheChartWindowSaysWhy() {
        MainWindowHarness harness;
        harness.useHistory();
        fs::create_directories(fs::path(harness.historyPath()).parent_path());
        const std::string notOurs = "Another program's notes, not a database and not Korvid's history.\n";
        // The name relative to the harness must lead to the same file as historyPath(), through
        // which the bytes are read back below. It is written before start() so that the first add
        // already meets it.
        harness.write("data/korvid/history.sqlite", notOurs);
        const std::string march = harness.write("march.htm", korvid::test::kTwoDayReport);
        harness.start();

        // The wait succeeds although the add fails: updated is sent for a failure as well, so a
        // test can't take the signal alone as proof that something was recorded.
        QVERIFY(harness.andWaitForHistory([&] { harness.window().openReport(march); }));
        QCOMPARE(harness.resultBox(), korvid::test::TwoDayResult());
        QVERIFY(harness.renameButton()->isEnabled());
        QVERIFY(MessageBox::takeShown().isEmpty());
        // Compared byte by byte, since even a header written by the database library would have
        // changed someone else's file.
        QCOMPARE(korvid::test::ReadFileBytes(harness.historyPath()), notOurs);

        ChartWindow* chart = harness.openChart();
        QVERIFY(chart);
        const QString line = HistoryLine(chart);
        // Said once: the add failed for what the line says of the file.
        QCOMPARE(line, QStringLiteral("История недоступна: «%1» — не файл истории Korvid; он оставлен как есть.")
                           .arg(QString::fromStdString(harness.historyPath())));
        // Without the history, the window's plan and charts are the report's own.
        QVERIFY(!chart->view()->monthsChart());
    }

    // Follows the check box from off to on and back. Each click must reach the settings file at
    // once, while switching off must keep what the history already holds.
    void theCheckBoxIsStoredAndWithTheHistoryOffNothingIsAdded() {
        MainWindowHarness harness;
        harness.useHistory();
        // Written before start(), so the window comes up with the history already off and the
        // report passed to start() is not recorded.
        harness.writeSettings("[Settings]\r\nKeepHistory=0\r\n");
        const std::string march = harness.write("march.htm", korvid::test::kTwoDayReport);
        const std::string later = harness.write("later.htm", kLaterReport);
        harness.start(march);
        ChartWindow* chart = harness.openChart();
        auto* keep = chart->findChild<QCheckBox*>(QStringLiteral("keepHistoryCheck"));
        QCOMPARE(keep->text(), QStringLiteral("Хранить историю отчётов"));
        QVERIFY(!keep->isChecked());
        QCOMPARE(HistoryLine(chart), QStringLiteral("История отчётов не хранится."));

        // Turned on, the shown report goes in at once.
        QVERIFY(harness.andWaitForHistory([&] { QTest::mouseClick(keep, Qt::LeftButton); }));
        QCOMPARE(harness.settingsText(), std::string("[Settings]\r\nKeepHistory=1\r\n"));
        QCOMPARE(RecordedPaths(harness.historyPath()), QStringList{Path(march)});
        QCOMPARE(HistoryLine(chart), QStringLiteral("История: 1 отчёт, 2012.03.01 - 2012.03.04."));

        // The settings are compared with no wait in between: storing the choice is part of the
        // click, unlike the work on the history file.
        QTest::mouseClick(keep, Qt::LeftButton);
        QCOMPARE(harness.settingsText(), std::string("[Settings]\r\nKeepHistory=0\r\n"));
        // There is no update to wait for here, as none should come. Stopping the harness first
        // gives an unwanted add the time to land in the file, where the comparison below would
        // show it.
        harness.window().openReport(later);
        harness.stop(); // waits for any work the window asked of the history
        QCOMPARE(RecordedPaths(harness.historyPath()), QStringList{Path(march)});
    }

    // Follows a damaged file from the message to recovery: the old file is moved aside with its
    // bytes intact, a new history takes its place and the open chart window catches up by itself.
    void aDamagedHistoryIsSaidOnceAndANewOneStartsBesideItsFile() {
        MainWindowHarness harness;
        harness.useHistory();
        fs::create_directories(fs::path(harness.historyPath()).parent_path());
        // Repeatable noise with byte values from 0 to 250. It starts with 13, then (7919 + 13) %
        // 251 = 151, so it lacks the text "SQLite format 3" with which an SQLite database begins.
        std::string noise(8192, '\0');
        for (std::size_t i = 0; i < noise.size(); ++i)
            noise[i] = static_cast<char>((i * 7919 + 13) % 251);
        harness.write("data/korvid/history.sqlite", noise);
        const std::string march = harness.write("march.htm", korvid::test::kTwoDayReport);
        harness.start();
        QVERIFY(harness.andWaitForHistory([&] { harness.window().openReport(march); }));
        ChartWindow* chart = harness.openChart();
        QPushButton* anew = Part<QPushButton>(chart, "newHistoryButton");

        // One line, in the window's language, naming the file once.
        const QString line = HistoryLine(chart);
        QCOMPARE(line.count(QString::fromStdString(harness.historyPath())), 1);
        // An English word here would mean that the database library's own error text had slipped
        // into the Russian line.
        QVERIFY2(!line.contains(QStringLiteral("database")), qPrintable(line));
        QVERIFY2(line.endsWith(QStringLiteral("он оставлен как есть.")), qPrintable(line));
        QVERIFY(anew->isVisible());
        QCOMPARE(anew->text(), QStringLiteral("Начать новую историю"));
        QVERIFY(!Part<QPushButton>(chart, "clearHistoryButton")->isEnabled());

        // A fresh spy, so the update caused by the failed add above isn't counted among the two
        // expected from the button.
        QSignalSpy updated(harness.keeper(), &korvid::ui::HistoryKeeper::updated);
        QTest::mouseClick(anew, Qt::LeftButton);
        // Put aside, then the shown report added to the new history.
        QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 2, 30000);

        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        // The name put aside is the full history path with ".damaged-" and the day as yyyy-MM-dd
        // appended, which keeps the file in the same folder.
        const std::string aside = harness.historyPath() + ".damaged-" + today.toStdString();
        QCOMPARE(korvid::test::ReadFileBytes(aside), noise);
        QCOMPARE(RecordedPaths(harness.historyPath()), QStringList{Path(march)});
        const QList<MessageBox::Shown> told = MessageBox::takeShown();
        // Exactly one box for the whole recovery, and an informational one: it has to tell the
        // user where the old file went.
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].icon, MessageBox::Icon::Information);
        QVERIFY2(told[0].text.contains(QString::fromStdString(aside)), qPrintable(told[0].text));
        QCOMPARE(HistoryLine(chart), QStringLiteral("История: 1 отчёт, 2012.03.01 - 2012.03.04."));
        // The button is offered only while the history can't be used. Together with the months
        // chart this shows that the window was refreshed without being reopened.
        QVERIFY(!anew->isVisible());
        QVERIFY(chart->view()->monthsChart());
    }
    void clearingAsksFirstAndEmptiesTheHistoryOnlyOnYes() {
        MainWindowHarness harness;
        harness.useHistory();
        const std::string march = harness.write("march.htm", korvid::test::kTwoDayReport);
        harness.start();
        QVERIFY(harness.andWaitForHistory([&] { harness.window().openReport(march); }));
        ChartWindow* chart = harness.openChart();
        auto* clear = chart->findChild<QPushButton*>(QStringLiteral("clearHistoryButton"));
        QCOMPARE(clear->text(), QStringLiteral("Очистить историю..."));

        // Set before the click, since the question is put and answered while the click is handled.
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        QTest::mouseClick(clear, Qt::LeftButton);
        // Taking the list also empties it, so the count after the second click covers only the
        // second question.
        const QList<MessageBox::Shown> asked = MessageBox::takeShown();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].buttons, MessageBox::Buttons::YesNo);
        QVERIFY2(asked[0].text.contains(QString::fromStdString(harness.historyPath())), qPrintable(asked[0].text));
        QCOMPARE(RecordedPaths(harness.historyPath()), QStringList{Path(march)});

        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        // After Yes the file is emptied as history work, so the test waits for the update before
        // reading it.
        QVERIFY(harness.andWaitForHistory([&] { QTest::mouseClick(clear, Qt::LeftButton); }));
        QCOMPARE(MessageBox::takeShown().size(), 1);
        // An empty list proves that the file still opens as a history; a file that didn't would
        // give the marker from RecordedPaths().
        QCOMPARE(RecordedPaths(harness.historyPath()), QStringList());
        QCOMPARE(HistoryLine(chart), QStringLiteral("История пуста."));
        QVERIFY(!chart->view()->monthsChart());
        // The file itself stays, as korvid-count --forget-all leaves it.
        QVERIFY(fs::exists(harness.historyPath()));
    }

    // Forgets the reports one after the other: first the one that is not on show, then the one
    // that is. The plan's text must stay the same after the first and lose its history line after
    // the second.
    void theHistoryTabListsTheReportsAndForgetsTheSelectedOneAfterAsking() {
        MainWindowHarness harness;
        harness.useHistory();
        // A limit is set so that there is a plan, whose last line tells how many reports of the
        // history were counted.
        harness.writeSettings("[Settings]\r\nPlanLimitMB=100\r\n");
        const std::string march = harness.write("march.htm", korvid::test::kTwoDayReport);
        const std::string april = harness.write("april.htm", kAprilReport);
        harness.start();
        // April is added before March on purpose. The list must then follow the order of adding
        // and not the dates, and March, opened last, is the report on show.
        QVERIFY(harness.andWaitForHistory([&] { harness.window().openReport(april); }));
        QVERIFY(harness.andWaitForHistory([&] { harness.window().openReport(march); }));
        ChartWindow* chart = harness.openChart();
        ShowHistoryTab(chart);
        QPushButton* forget = Part<QPushButton>(chart, "forgetReportButton");
        QCOMPARE(forget->text(), QStringLiteral("Забыть отчёт..."));

        const QList<QStringList> listed = ListedReports(chart);
        QCOMPARE(listed.size(), 2);
        // Only the first three columns have predictable text; the fourth depends on the clock.
        QCOMPARE(listed[0].mid(0, 3), (QStringList{Path(april), QStringLiteral("2012.04.10 - 2012.04.10"), "1"}));
        QCOMPARE(listed[1].mid(0, 3), (QStringList{Path(march), QStringLiteral("2012.03.01 - 2012.03.04"), "2"}));
        // When it was added, to the minute, as korvid-count --reports says.
        QCOMPARE(listed[1][3].size(), qsizetype(16));
        QVERIFY(!forget->isEnabled());
        // One report and not two, though the history holds both: April falls in another billing
        // period than the March report on show.
        QVERIFY(chart->view()->planSummary()->text().endsWith(QStringLiteral("Учтены сеансы из 1 отчёта истории")));

        // Forgotten only on Yes.
        ClickListedReport(chart, 0);
        QVERIFY(forget->isEnabled());
        // A refusal must leave both entries in place. The question has to name the file, so the
        // user can see which row is meant.
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        QTest::mouseClick(forget, Qt::LeftButton);
        const QList<MessageBox::Shown> asked = MessageBox::takeShown();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].buttons, MessageBox::Buttons::YesNo);
        QVERIFY2(asked[0].text.contains(Path(april)), qPrintable(asked[0].text));
        QCOMPARE(RecordedPaths(harness.historyPath()), (QStringList{Path(april), Path(march)}));

        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        QVERIFY(harness.andWaitForHistory([&] { QTest::mouseClick(forget, Qt::LeftButton); }));
        QCOMPARE(MessageBox::takeShown().size(), 1);
        QCOMPARE(RecordedPaths(harness.historyPath()), QStringList{Path(march)});
        QCOMPARE(ListedReports(chart).size(), 1);
        QCOMPARE(HistoryLine(chart), QStringLiteral("История: 1 отчёт, 2012.03.01 - 2012.03.04."));
        // Nothing else is selected in its place, and the shown report still counts the history.
        QVERIFY(!forget->isEnabled());
        // The count was 1 before as well, since April never contributed to the plan for March.
        QVERIFY(chart->view()->planSummary()->text().endsWith(QStringLiteral("Учтены сеансы из 1 отчёта истории")));

        // The shown report forgotten, its plan is its own again.
        ClickListedReport(chart, 0);
        // Row 0 is now the March report, because the list closed up when April was removed.
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        QVERIFY(harness.andWaitForHistory([&] { QTest::mouseClick(forget, Qt::LeftButton); }));
        QCOMPARE(RecordedPaths(harness.historyPath()), QStringList());
        const QString summary = chart->view()->planSummary()->text();
        QVERIFY2(!summary.contains(QStringLiteral("Учтены сеансы")), qPrintable(summary));
        // Forgetting removes the entry from the history; the user's report file stays on disk.
        QVERIFY(fs::exists(march));
    }
    // With a single report recorded, counting through the history and counting the report alone
    // must give the same lines. The one difference allowed is the closing line that names the
    // history.
    void aHistoryOfOneReportGivesTheReportsOwnPlan() {
        MainWindowHarness harness;
        harness.useHistory();
        harness.writeSettings("[Settings]\r\nPlanLimitMB=1\r\nBillingDay=1\r\n");
        const std::string march = harness.write("march.htm", korvid::test::kTwoDayReport);
        harness.start();
        QVERIFY(harness.andWaitForHistory([&] { harness.window().openReport(march); }));
        ChartWindow* chart = harness.openChart();

        // These values must match the settings written above, a limit of 1 MB and billing day 1.
        // The report's 1088 KB are 1.0625 MB, so this is also a plan already used up.
        const QStringList own = OwnPlanLines(march, korvid::PlanSettings{1, 1});
        QCOMPARE(chart->view()->planSummary()->text(),
                 (own + QStringList{QStringLiteral("Учтены сеансы из 1 отчёта истории")}).join('\n'));
        QCOMPARE(HistoryLine(chart), QStringLiteral("История: 1 отчёт, 2012.03.01 - 2012.03.04."));
    }

    // Opens a second report of the same billing period while the chart window is up, and looks at
    // the plan twice: before the history has taken the report in, and after.
    void thePlanFillsTheDaysAReportLacksFromEarlierReports() {
        MainWindowHarness harness;
        harness.useHistory();
        harness.writeSettings("[Settings]\r\nPlanLimitMB=100\r\nBillingDay=1\r\n");
        const std::string march = harness.write("march.htm", korvid::test::kTwoDayReport);
        const std::string later = harness.write("later.htm", kLaterReport);
        harness.start();
        QVERIFY(harness.andWaitForHistory([&] { harness.window().openReport(march); }));
        ChartWindow* chart = harness.openChart();

        harness.window().openReport(later);
        // Until the history holds it, the plan is the report's own: from 5 March, days before unseen.
        QVERIFY(chart->view()->planSummary()->text().contains(QStringLiteral("Данных за 01.03 - 04.03 нет")));
        // The add was already requested by openReport() above, so the action is empty and only the
        // wait is wanted.
        QVERIFY(harness.andWaitForHistory([] {}));
        const QString summary = chart->view()->planSummary()->text();
        // 1 March to 6 March are all seen now, and every session of them counts: 1088 + 2560 KB.
        QVERIFY2(!summary.contains(QStringLiteral("Данных за")), qPrintable(summary));
        // The last session is on 6 March and the period starts on 1 March, which makes it day 6 of
        // March's 31.
        QVERIFY2(summary.contains(QStringLiteral("(день 6 из 31)")), qPrintable(summary));
        // 1088 + 2048 + 512 = 3648 KB, and 3648 / 1024 = 3.5625 MB, shown rounded to three places.
        QVERIFY2(summary.contains(QStringLiteral("Израсходовано: 3.563 MB из 100.000 MB")), qPrintable(summary));
        QVERIFY2(summary.endsWith(QStringLiteral("Учтены сеансы из 2 отчётов истории")), qPrintable(summary));
        // The cast relies on the running total being the first series of the plan chart. It needs
        // one point for each day from 1 to 6 March; the first is 1.0 because 1 March has 1024 KB
        // and the axis counts in MB.
        const QList<QPointF> running =
            static_cast<QXYSeries*>(chart->view()->planChart()->series().constFirst())->points();
        QCOMPARE(running.size(), 6);
        QCOMPARE(running.constFirst().y(), 1.0);
    }

    void theMonthsTitleStaysWholeInTheSmallestWindow() {
        MainWindowHarness harness;
        harness.useHistory();
        const std::string march = harness.write("march.htm", korvid::test::kTwoDayReport);
        const std::string april = harness.write("april.htm", kAprilReport);
        harness.start();
        QVERIFY(harness.andWaitForHistory([&] { harness.window().openReport(march); }));
        QVERIFY(harness.andWaitForHistory([&] { harness.window().openReport(april); }));
        // A desktop's larger font, as under X where the title was cut at this size.
        const QFont usual = QApplication::font();
        QFont larger = usual;
        larger.setPointSizeF(usual.pointSizeF() * 1.25);
        // The font is changed before the chart window is opened, so the window is built and its
        // minimum size worked out with the larger one.
        QApplication::setFont(larger);
        // A failing QVERIFY returns from the function at once, so the font is put back by a guard.
        // Without it the larger font would leak into the tests that follow.
        const auto restore = qScopeGuard([&] { QApplication::setFont(usual); });
        ChartWindow* chart = harness.openChart();

        // The smallest size the window allows is the worst case for the title; any wider window
        // leaves it more room.
        chart->resize(chart->minimumSize());
        const QChart* months = chart->view()->monthsChart();
        QVERIFY(months);
        // The room the chart leaves its title: its width less its own margins.
        qreal left = 0, top = 0, right = 0, bottom = 0;
        // Two sets of margins narrow the title: those of the chart's layout, read here, and the
        // chart's own margins(). Both are subtracted on the left and right; top and bottom are
        // only filled in because the call needs them.
        months->layout()->getContentsMargins(&left, &top, &right, &bottom);
        const qreal room = months->size().width() - left - right - months->margins().left() - months->margins().right();
        // Measured with the title's own font, which need not be the application's.
        const qreal title = QFontMetricsF(months->titleFont()).horizontalAdvance(months->title());
        QTRY_VERIFY2(room >= title, qPrintable(QStringLiteral("%1 for a title of %2").arg(room).arg(title)));
    }

    void theMonthsChartShowsEveryBillingPeriodOfTheHistory() {
        MainWindowHarness harness;
        harness.useHistory();
        harness.writeSettings("[Settings]\r\nPlanLimitMB=3\r\n");
        const std::string march = harness.write("march.htm", korvid::test::kTwoDayReport);
        const std::string april = harness.write("april.htm", kAprilReport);
        harness.start();
        QVERIFY(harness.andWaitForHistory([&] { harness.window().openReport(march); }));
        QVERIFY(harness.andWaitForHistory([&] { harness.window().openReport(april); }));
        ChartWindow* chart = harness.openChart();

        const QChart* months = chart->view()->monthsChart();
        QVERIFY(months);
        // The title spans whole billing periods, hence 30 April, while the history line below ends
        // with the last session on 10 April.
        QCOMPARE(months->title(), QStringLiteral("По месяцам: 2012.03.01 - 2012.04.30"));
        // The casts depend on the order of the series: the bars come first and the allowance last.
        // A series added before or after them would make these casts wrong.
        const auto* bars = static_cast<const QStackedBarSeries*>(months->series().constFirst());
        // One bar for each period, in MB: March has 1088 / 1024 = 1.0625 and April 1024 / 1024 =
        // 1.
        QCOMPARE(bars->barSets()[0]->at(0), 1088.0 / 1024);
        QCOMPARE(bars->barSets()[0]->at(1), 1.0);
        // The allowance as a level line over both periods.
        const auto* allowance = static_cast<const QXYSeries*>(months->series().constLast());
        QCOMPARE(allowance->name(), QStringLiteral("лимит"));
        QCOMPARE(allowance->points().constFirst().y(), 3.0);
        QCOMPARE(HistoryLine(chart), QStringLiteral("История: 2 отчёта, 2012.03.01 - 2012.04.10."));
    }

    // Builds the view directly from totals, without the harness or a history, because only the
    // width and the span of days decide the grouping here.
    void aLongSpanIsDrawnByWeekOrByMonthAndItsTitleSaysSo() {
        korvid::TrafficTotals totals;
        // Three days are enough: the first and last fix a span of two years, 365 + 365 = 730 days,
        // and nearly all the days between are empty.
        for (const char* key : {"2010.01.01", "2010.06.15", "2011.12.31"}) {
            korvid::VolumeEntry entry;
            entry = korvid::test::OnDay(key, entry);
            entry.kilobytes = 1024;
            totals.Add(entry, false);
        }
        struct Case {
            int width;
            korvid::DayGrouping grouping;
            const char* title;
        };
        // The wider the view, the finer the grouping. At 3900 pixels each of 730 days gets about
        // 5; at 1280 that would be under 2, but 105 weeks get about 12; at 400 even weeks would
        // get under 4, while 24 months get about 16.
        const Case cases[] = {
            {1280, korvid::DayGrouping::Weeks, "По неделям: 2010.01.01 - 2011.12.31"},
            {400, korvid::DayGrouping::Months, "По календарным месяцам: 2010.01.01 - 2011.12.31"},
            {3900, korvid::DayGrouping::Days, "По дням: 2010.01.01 - 2011.12.31"},
        };
        for (const Case& c : cases) {
            korvid::ui::ChartView view(korvid::ChartModelOf(totals, korvid::PlanSettings{}));
            // Lets show() run the layout and resize handling without a window appearing on the
            // desktop.
            view.setAttribute(Qt::WA_DontShowOnScreen);
            view.resize(c.width, 800);
            view.show();
            // Retried, as the grouping may settle only once the events after show() have been
            // handled.
            QTRY_COMPARE(view.dayGrouping(), c.grouping);
            QCOMPARE(view.dayChart()->title(), QString::fromUtf8(c.title));
            const auto* bars = static_cast<const QStackedBarSeries*>(view.dayChart()->series().constFirst());
            // Empty stretches keep their bars, so the counts follow from the span: 730 days, 24
            // months, and 105 weeks because 104 full weeks cover only 728 days.
            QCOMPARE(bars->barSets()[0]->count(), c.grouping == korvid::DayGrouping::Weeks    ? 105
                                                  : c.grouping == korvid::DayGrouping::Months ? 24
                                                                                              : 730);
        }
    }

    void afterARestartTheChartWindowOpensOnTheHistoryAlone() {
        MainWindowHarness harness;
        harness.useHistory();
        const std::string march = harness.write("march.htm", korvid::test::kTwoDayReport);
        const std::string april = harness.write("april.htm", kAprilReport);
        harness.start();
        QVERIFY(harness.andWaitForHistory([&] { harness.window().openReport(march); }));
        QVERIFY(harness.andWaitForHistory([&] { harness.window().openReport(april); }));
        // Ends the first run with both reports recorded. The start() that follows is given no
        // report, so whatever the windows show must come from the file.
        harness.stop();

        harness.start();
        QVERIFY(harness.child<QPushButton>("chartButton")->isEnabled());
        QAction* menuEntry = nullptr;
        // The entry is found by its visible text. If none matches, the pointer stays null and the
        // check after the loop fails instead of dereferencing it.
        for (QAction* action : harness.window().findChildren<QAction*>()) {
            if (action->text() == QStringLiteral("График..."))
                menuEntry = action;
        }
        QVERIFY(menuEntry && menuEntry->isEnabled());
        // Opening it reads the history, which may answer before the click is done with.
        QSignalSpy read(harness.keeper(), &korvid::ui::HistoryKeeper::updated);
        ChartWindow* chart = harness.openChart();
        QTRY_COMPARE_WITH_TIMEOUT(read.count(), 1, 30000);

        QCOMPARE(chart->windowTitle(), QStringLiteral("График — история отчётов"));
        QCOMPARE(HistoryLine(chart), QStringLiteral("История: 2 отчёта, 2012.03.01 - 2012.04.10."));
        // Only the months chart can be drawn from the history alone; charts by day need a report
        // on show.
        QCOMPARE(chart->view()->plots().size(), 1);
        QVERIFY(chart->view()->monthsChart());
        QVERIFY(!chart->view()->dayChart());
        QCOMPARE(chart->tables()->tables().size(), 1);
        QCOMPARE(ListedReports(chart).size(), 2);

        // A report opened then brings its own charts.
        harness.window().openReport(march);
        // Checked on the same window pointer and without waiting: opening a report changes the
        // chart window in place, before the history answers.
        QVERIFY(chart->view()->dayChart());
        QCOMPARE(chart->windowTitle(), QStringLiteral("График — march.htm"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included after it
// because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same
// translation unit.
QTEST_MAIN(HistoryWindowTest)
#include "HistoryWindowTest.moc"
