// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainWindowHarness.h"

#include "settings/SettingsStore.h"
#include "support/Unwritable.h"
#include "support/WindowSuite.h"
#include "ui/period/PeriodDialog.h"
#include "ui/seams/FileChooser.h"
#include "ui/seams/MessageBox.h"

#include "ui/chart/ChartView.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

using korvid::Period;
using korvid::PeriodKind;
using korvid::test::MainWindowHarness;
using korvid::test::PeriodEditorAnswers;
using korvid::test::ReadFileBytes;
using korvid::test::StoredPeriod;
using korvid::test::TakeShownTexts;
using korvid::test::TempDir;
using korvid::ui::FileChooser;
using korvid::ui::MainWindow;
using korvid::ui::MessageBox;
using korvid::ui::PeriodDialog;
namespace fs = std::filesystem;

namespace {

// Three periods as stored, with the lines the list box shows for them.
const char* const kAfternoon = "0;01.03.2012,01.03.2012;14:00,16:30";
// The leading digit is the kind: 0 shows as a Turbo-button line, 1 as a Turbo-nights line. The two
// dates follow, then the two times. For a night the times belong to the date range as a whole, so
// the line shows both dates first and the hours after the bar.
const char* const kNights = "1;01.03.2012,31.03.2012;03:00,08:00";
// A Turbo-button period pairs each time with its own date. This one runs without a break from
// 05.03 22:00 to 07.03 06:00, so an end hour smaller than the start hour is valid here.
const char* const kEvening = "0;05.03.2012,07.03.2012;22:00,06:00";
const QString kAfternoonLine = QStringLiteral("Турбо-кнопка 01.03.2012 14:00 - 01.03.2012 16:30");
const QString kNightsLine = QStringLiteral("Турбо-ночи 01.03.2012 - 31.03.2012 | 03:00 - 08:00");
const QString kEveningLine = QStringLiteral("Турбо-кнопка 05.03.2012 22:00 - 07.03.2012 06:00");

// What the editor answers in these tests: one night from 22:00 to 23:00 on the second day of the
// two-day report.
const char* const kLateNight = "1;04.03.2012,04.03.2012;22:00,23:00";
const QString kLateNightLine = QStringLiteral("Турбо-ночи 04.03.2012 - 04.03.2012 | 22:00 - 23:00");
// The result box for kTwoDayReport split by the late night.
const QString kLateNightSplit = QStringLiteral("Трафик с лимитом = 1024 KB = 1.000 MB = 0.0010 GB\n"
                                               "2012.03.01 : 1.000 MB\n\n-------------------------\n\n"
                                               "Трафик без лимита = 64 KB = 0.063 MB = 0.0001 GB\n"
                                               "2012.03.04 : 0.063 MB\n\n-------------------------\n\n"
                                               "Сумма = 1088 KB = 1.063 MB = 0.0010 GB\n");

// Korvid.ini as the program writes it: the switch, then the periods as keys Period0, Period1, ...
QByteArray Settings(const char* usePeriods, const QList<const char*>& periods) {
    // The tests compare whole files byte for byte with this text, so the CRLF line ends and the
    // order of the two sections matter. An empty list still leaves the [Periods] header, which is
    // what the file holds after its only period was deleted.
    QByteArray text = QByteArray("[Settings]\r\nIsPeriodsUsing=") + usePeriods + "\r\n[Periods]\r\n";
    // Keys are numbered from 0 without a gap, because loading stops at the first missing number.
    for (qsizetype i = 0; i < periods.size(); ++i)
        text += "Period" + QByteArray::number(i) + "=" + periods[i] + "\r\n";
    return text;
}

const QByteArray kThreePeriods = Settings("1", {kAfternoon, kNights, kEvening});

// A file that is replaced by a new one gets another inode even if the bytes are equal, so the
// number shows a rewrite that a comparison of contents would miss.
ino_t InodeOf(const std::string& path) {
    struct stat status {};
    // A missing file gives 0. Two looks at a path where nothing exists therefore compare equal,
    // which lets the tests also show that no file was created.
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// The settings file before a command, to see afterwards that the command did not touch it: not
// even rewritten with the same bytes.
struct FileState {
    // Take the state after the clicks that prepare a test and before the command under test; a
    // second object built from the same path afterwards is compared with it.
    explicit FileState(const std::string& path)
        : exists(fs::exists(path)), bytes(korvid::test::ReadFileBytes(path)), inode(InodeOf(path)) {}
    // The defaulted comparison covers all the members, so a field added to the struct takes part
    // in the check without further work.
    bool operator==(const FileState&) const = default;

    bool exists;
    std::string bytes;
    ino_t inode;
};

// Turns a period back into the text of its key, so that a record handed to the editor can be
// compared with constants such as kNights in one step instead of field by field.
QString StoredText(const Period& period) {
    return QString::fromStdString(PeriodStoredText(period));
}

// The ways the switch changes.
enum class Toggle { Click, SpaceBar, AccessibleAction, SetChecked };

const QString kNoneSelected = QStringLiteral("Период не выбран.");

// The line is inserted as the list shows it. For a period of an unknown kind it is empty, and the
// question then has nothing between its quotation marks.
QString DeleteQuestion(const QString& line) {
    return QStringLiteral("Вы действительно хотите удалить период\n \"%1\" ?").arg(line);
}

// The box of a write that did not reach the file, its last line the system's reason.
QString NotStored(const std::string& path, int code) {
    // Both values go in through one arg() call, which fills the two places in a single pass. With
    // two chained calls, a path that contains "%2" would be taken for the second place. strerror()
    // answers in the locale's encoding, hence fromLocal8Bit().
    return QStringLiteral("Не удалось сохранить настройки в файл\n(%1).\n(%2)")
        .arg(QString::fromStdString(path), QString::fromLocal8Bit(std::strerror(code)));
}

} // namespace

// The macro specialises a Qt template and so has to stand outside every namespace, after the enum
// is complete. The unnamed namespace above leaves Toggle reachable here. The "how" column of the
// switch test carries its values through this meta type.
Q_DECLARE_METATYPE(Toggle)

class PeriodListCommandsTest : public korvid::test::WindowSuite {
    Q_OBJECT

private slots:
    // Qt Test runs a slot named like a test plus _data first and then the test once for each row.
    // QFETCH finds a column by the name of its variable, so the column strings, the variable names
    // and the types must agree.
    void addAppendsTheAcceptedPeriodAndStoresItsKey_data() {
        QTest::addColumn<QByteArray>("settings"); // empty: no settings file
        QTest::addColumn<int>("selected");        // the line selected before, -1 for none
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("stored");
        // The new file holds only the [Periods] section: adding a period writes that period's key
        // and does not store the switch along with it.
        QTest::newRow("first period creates the file") << QByteArray() << -1 << QStringList{kLateNightLine}
                                                       << QByteArray("[Periods]\r\nPeriod0=") + kLateNight + "\r\n";
        // Two periods occupy Period0 and Period1, so the new one becomes Period2. The switch line
        // and the two older keys keep their bytes.
        QTest::newRow("after two, line 0 stays selected")
            << Settings("1", {kAfternoon, kNights}) << 0 << QStringList{kAfternoonLine, kNightsLine, kLateNightLine}
            << Settings("1", {kAfternoon, kNights, kLateNight});
        // Loading stopped at the missing Period1, so the new period takes that key and the
        // unloaded Period2 stays as it was.
        QTest::newRow("a gap in the stored keys")
            << QByteArray("[Periods]\r\nPeriod0=") + kAfternoon + "\r\nPeriod2=" + kEvening + "\r\n"
            << -1 << QStringList{kAfternoonLine, kLateNightLine}
            << QByteArray("[Periods]\r\nPeriod0=") + kAfternoon + "\r\nPeriod2=" + kEvening +
                   "\r\nPeriod1=" + kLateNight + "\r\n";
    }
    // Checks one Add from end to end: what the editor was opened with, then the list, the
    // selection, the bytes of the file and the message boxes.
    void addAppendsTheAcceptedPeriodAndStoresItsKey() {
        QFETCH(QByteArray, settings);
        QFETCH(int, selected);
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, stored);
        MainWindowHarness harness;
        // An empty column means that the file is absent, which is a different case from an
        // existing file without content.
        if (!settings.isEmpty())
            harness.writeSettings(settings.toStdString());
        // The settings have to be in place before this call, since the window shows the periods
        // that it loaded from them.
        harness.start();
        if (selected >= 0)
            harness.clickLine(selected);
        PeriodEditorAnswers editor;
        // The answer is queued before the click because the command asks the editor and finishes
        // its work before click() returns.
        editor.accept(StoredPeriod(kLateNight));

        harness.click("addPeriodButton");

        // The editor starts from a new Turbo-button period from now to now.
        QCOMPARE(editor.opened().size(), size_t(1));
        // A failed comparison leaves the test function at once, so index 0 is read only after the
        // size check above has proved that a period was recorded.
        QCOMPARE(editor.opened()[0].kind, PeriodKind::TurboButton);
        // The two moments are compared with each other and not with the clock, so the check does
        // not depend on a minute passing between the click and this line.
        QCOMPARE(editor.opened()[0].dateTime1, editor.opened()[0].dateTime2);
        QCOMPARE(harness.periodLines(), lines);
        // Adding neither selects the new line nor drops the old selection; with -1 the list must
        // still have none.
        QCOMPARE(harness.selectedLines(), selected >= 0 ? QList<int>{selected} : QList<int>{});
        QCOMPARE(QByteArray::fromStdString(harness.settingsText()), stored);
        QVERIFY(TakeShownTexts().isEmpty());
    }

    void aNewPeriodStartsOnTheShownReportsLastDay_data() {
        QTest::addColumn<QByteArray>("report"); // empty: none opened
        QTest::addColumn<QDate>("day");
        // Without a report there is no day to take over, and the new period starts today.
        QTest::newRow("no report") << QByteArray() << QDate::currentDate();
        QTest::newRow("a report of two days") << QByteArray(korvid::test::kTwoDayReport) << QDate(2012, 3, 4);
        // The later day stands in the first row: of 28.02.2013 and 03.01.2013 the expected start
        // is 28.02.2013. The last day is thus the greatest date and not the date of the last row.
        QTest::newRow("its days out of order")
            << QByteArray("<table><tr><td>28.02.2013</td><td>10:00:00</td><td>5 KB</td></tr>"
                          "<tr><td>03.01.2013</td><td>10:00:00</td><td>5 KB</td></tr></table>")
            << QDate(2013, 2, 28);
        // The row has a time and a volume but no date, so an opened report alone is not enough and
        // today is used again.
        QTest::newRow("a report without a date")
            << QByteArray("<table><tr><td>10:00:00</td><td>5 KB</td></tr></table>") << QDate::currentDate();
    }
    void aNewPeriodStartsOnTheShownReportsLastDay() {
        QFETCH(QByteArray, report);
        QFETCH(QDate, day);
        MainWindowHarness harness;
        harness.start();
        // The report is opened in the running window, so the day has to come from the report shown
        // at the time of the click and not from something fixed at the start.
        if (!report.isEmpty())
            harness.window().openReport(harness.write("report.htm", report.toStdString()));
        // No answer is queued, as this test looks only at the period with which the editor was
        // opened.
        PeriodEditorAnswers editor;

        harness.click("addPeriodButton");

        QCOMPARE(editor.opened().size(), size_t(1));
        const korvid::Moment start = editor.opened()[0].dateTime1;
        // Only the date is compared; the table of rows says nothing about the hour at which the
        // new period starts.
        QCOMPARE(QDate(start.year, start.month, start.day), day);
        // Start and end are the same moment, also when the day comes from a report.
        QCOMPARE(editor.opened()[0].dateTime2, start);
    }

    void cancelledAddChangesNothing_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::newRow("no settings file") << QByteArray();
        QTest::newRow("three periods") << kThreePeriods;
    }
    // Takes the lines, the selection and the file before the command and expects each of them
    // unchanged after the editor was cancelled. In the row without a settings file this also shows
    // that none was created.
    void cancelledAddChangesNothing() {
        QFETCH(QByteArray, settings);
        MainWindowHarness harness;
        if (!settings.isEmpty())
            harness.writeSettings(settings.toStdString());
        harness.start();
        // The row with three periods selects a line so that losing the selection would be noticed;
        // an empty list has no line to click.
        if (harness.periodListBox()->model()->rowCount() > 0)
            harness.clickLine(1);
        const QStringList lines = harness.periodLines();
        const QList<int> selected = harness.selectedLines();
        // Taken after the click on the line, so that only the effect of Add lies between the two
        // states.
        const FileState before(harness.settingsPath());
        PeriodEditorAnswers editor;
        editor.cancel();

        harness.click("addPeriodButton");

        QCOMPARE(editor.opened().size(), size_t(1));
        QCOMPARE(harness.periodLines(), lines);
        QCOMPARE(harness.selectedLines(), selected);
        QVERIFY(FileState(harness.settingsPath()) == before);
        QVERIFY(TakeShownTexts().isEmpty());
    }

    void acceptedEditReplacesTheLineAndRewritesOnlyItsKey_data() {
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("selectedFirst");
        QTest::addColumn<int>("line");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("stored");
        // The late night takes the place of the nights under Period1. Period0 and Period2 are
        // expected with the same bytes as before, so an edit does not renumber anything.
        QTest::newRow("Edit on line 1") << false << 1 << 1 << QStringList{kAfternoonLine, kLateNightLine, kEveningLine}
                                        << Settings("1", {kAfternoon, kLateNight, kEvening});
        QTest::newRow("Edit on the last line")
            << false << 2 << 2 << QStringList{kAfternoonLine, kNightsLine, kLateNightLine}
            << Settings("1", {kAfternoon, kNights, kLateNight});
        QTest::newRow("double-click on line 0 while line 2 is selected")
            << true << 2 << 0 << QStringList{kLateNightLine, kNightsLine, kEveningLine}
            << Settings("1", {kLateNight, kNights, kEvening});
    }
    // Runs the same edit through the button or through a double-click and expects the same
    // outcome: the record of that line was opened, its line and key replaced, and the selection
    // dropped.
    void acceptedEditReplacesTheLineAndRewritesOnlyItsKey() {
        QFETCH(bool, doubleClick);
        QFETCH(int, selectedFirst);
        QFETCH(int, line);
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, stored);
        MainWindowHarness harness;
        harness.writeSettings(kThreePeriods.toStdString());
        harness.start();
        // For the button this selects the line to edit; for the double-click it selects a
        // different one, to show that it plays no part.
        harness.clickLine(selectedFirst);
        PeriodEditorAnswers editor;
        editor.accept(StoredPeriod(kLateNight));

        if (doubleClick)
            harness.doubleClickLine(line);
        else
            harness.click("editPeriodButton");

        QCOMPARE(editor.opened().size(), size_t(1));
        const char* const before[] = {kAfternoon, kNights, kEvening};
        // The array follows the order of kThreePeriods, so the line number picks the record the
        // editor must have received. This ties the list lines to the right records.
        QCOMPARE(StoredText(editor.opened()[0]), QString(before[line]));
        QCOMPARE(harness.periodLines(), lines);
        // An accepted edit takes the selection off. A cancelled edit and an accepted Add both
        // leave it, as the other tests here show.
        QCOMPARE(harness.selectedLines(), QList<int>{});
        QCOMPARE(QByteArray::fromStdString(harness.settingsText()), stored);
        QVERIFY(TakeShownTexts().isEmpty());

        // No line is selected any more: Edit and Delete are off until one is.
        QVERIFY(!harness.child<QPushButton>("editPeriodButton")->isEnabled());
        QVERIFY(!harness.child<QPushButton>("deletePeriodButton")->isEnabled());
        // A click on a disabled button has no effect: no box appears and the count of opened
        // editors below stays at 1. The keys in the list behave differently and do show a message.
        harness.click("editPeriodButton");
        QVERIFY(TakeShownTexts().isEmpty());
        QCOMPARE(editor.opened().size(), size_t(1));
    }

    void cancelledEditKeepsTheRecordTheLineAndTheSelection() {
        MainWindowHarness harness;
        harness.writeSettings(kThreePeriods.toStdString());
        harness.start();
        harness.clickLine(1);
        const FileState before(harness.settingsPath());
        PeriodEditorAnswers editor;
        editor.cancel();
        // One answer for each of the two Edit clicks below.
        editor.cancel();

        harness.click("editPeriodButton");

        QCOMPARE(harness.periodLines(), QStringList({kAfternoonLine, kNightsLine, kEveningLine}));
        QCOMPARE(harness.selectedLines(), QList<int>{1});
        QVERIFY(FileState(harness.settingsPath()) == before);
        QVERIFY(TakeShownTexts().isEmpty());
        // The next Edit opens on the record as it was.
        harness.click("editPeriodButton");
        QCOMPARE(editor.opened().size(), size_t(2));
        QCOMPARE(StoredText(editor.opened()[1]), QString(kNights));
    }

    void editAndDeleteWithoutASelectedLineAreOffAndTheirKeysSayNoneIsSelected_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key"); // the same command from the list
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("unselectLine1"); // select line 1, then take the selection off with Ctrl+click
        // The key column has the type int, and a row value must have exactly the type of its
        // column. The enumerators are therefore turned into int here and back into Qt::Key at the
        // point of use.
        const int enter = Qt::Key_Return;
        const int del = Qt::Key_Delete;
        QTest::newRow("Edit, empty list") << QString("editPeriodButton") << enter << QByteArray() << false;
        QTest::newRow("Delete, empty list") << QString("deletePeriodButton") << del << QByteArray() << false;
        QTest::newRow("Edit, three lines, none selected")
            << QString("editPeriodButton") << enter << kThreePeriods << false;
        QTest::newRow("Delete, three lines, none selected")
            << QString("deletePeriodButton") << del << kThreePeriods << false;
        QTest::newRow("Edit, selection taken off line 1")
            << QString("editPeriodButton") << enter << kThreePeriods << true;
        QTest::newRow("Delete, selection taken off line 1")
            << QString("deletePeriodButton") << del << kThreePeriods << true;
    }
    // The same command is tried by two ways. The button is off and stays silent, while the key in
    // the list answers with a message box; neither may open the editor or change the list or the
    // file.
    void editAndDeleteWithoutASelectedLineAreOffAndTheirKeysSayNoneIsSelected() {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QByteArray, settings);
        QFETCH(bool, unselectLine1);
        MainWindowHarness harness;
        if (!settings.isEmpty())
            harness.writeSettings(settings.toStdString());
        harness.start();
        QListView* list = harness.periodListBox();
        if (unselectLine1) {
            harness.clickLine(1);
            QVERIFY(harness.child<QPushButton>(button)->isEnabled());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, harness.linePoint(1));
            // The focus frame stays on the line, the selection does not.
            QCOMPARE(list->currentIndex().row(), 1);
        }
        const QStringList lines = harness.periodLines();
        const FileState before(harness.settingsPath());
        PeriodEditorAnswers editor;
        // An accepted answer is waiting on purpose: if the editor did open, the list and the file
        // would change and the checks below would fail.
        editor.accept(StoredPeriod(kLateNight));

        QVERIFY(!harness.child<QPushButton>(button)->isEnabled());
        harness.click(button);
        QVERIFY(TakeShownTexts().isEmpty());
        // The event is sent straight to the list, so the key reaches it whatever widget has the
        // focus.
        QTest::keyClick(list, Qt::Key(key));

        // The boxes themselves are taken here, and not just their texts, because the buttons and
        // the icon are checked too.
        const auto shown = MessageBox::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, kNoneSelected);
        QCOMPARE(shown[0].buttons, MessageBox::Buttons::Ok);
        QCOMPARE(shown[0].icon, MessageBox::Icon::Exclamation);
        QVERIFY(editor.opened().empty());
        QCOMPARE(harness.periodLines(), lines);
        QVERIFY(FileState(harness.settingsPath()) == before);
        QVERIFY(FileChooser::takeAsked().isEmpty()); // Enter pressed no default button
    }

    void doubleClickWithoutASelectedLineSaysNoneIsSelected_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::newRow("empty list") << QByteArray();
        QTest::newRow("below the last of three lines") << kThreePeriods;
    }
    // A double-click where there is no line must report the missing selection once and leave the
    // editor closed.
    void doubleClickWithoutASelectedLineSaysNoneIsSelected() {
        QFETCH(QByteArray, settings);
        MainWindowHarness harness;
        if (!settings.isEmpty())
            harness.writeSettings(settings.toStdString());
        harness.start();
        QListView* list = harness.periodListBox();
        // The middle of the width and two pixels above the lower edge: a place that the last of
        // three lines does not reach. The check below makes sure of it, since on a line the test
        // would examine another case.
        const QPoint below(list->viewport()->width() / 2, list->viewport()->height() - 2);
        QVERIFY(!list->indexAt(below).isValid());
        const FileState before(harness.settingsPath());
        PeriodEditorAnswers editor;
        editor.accept(StoredPeriod(kLateNight));

        // A double-click arrives together with single presses and releases. The whole series is
        // sent, and the single box expected below shows that the plain clicks in it say nothing.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, below);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, below);

        const auto shown = MessageBox::takeShown();
        // Exactly one box: neither the clicks before the double-click nor a second handler may add
        // another.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, kNoneSelected);
        QVERIFY(editor.opened().empty());
        QVERIFY(FileState(harness.settingsPath()) == before);
    }

    void moveKeyWithNoLineSelectedSelectsOne_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("selected");
        const QByteArray one = Settings("1", {kNights});
        QTest::newRow("one line, Down") << one << int(Qt::Key_Down) << 0;
        QTest::newRow("one line, Up") << one << int(Qt::Key_Up) << 0;
        QTest::newRow("one line, Home") << one << int(Qt::Key_Home) << 0;
        QTest::newRow("one line, End") << one << int(Qt::Key_End) << 0;
        QTest::newRow("one line, PageUp") << one << int(Qt::Key_PageUp) << 0;
        QTest::newRow("one line, PageDown") << one << int(Qt::Key_PageDown) << 0;
        QTest::newRow("three lines, Down") << kThreePeriods << int(Qt::Key_Down) << 0;
        // Up selects the first line just as Down does; it does not wrap round to the last one.
        QTest::newRow("three lines, Up") << kThreePeriods << int(Qt::Key_Up) << 0;
        QTest::newRow("three lines, End") << kThreePeriods << int(Qt::Key_End) << 2;
        QTest::newRow("three lines, PageDown") << kThreePeriods << int(Qt::Key_PageDown) << 2;
    }
    // Covers the moment when the list has just received the focus and nothing is selected. One key
    // press has to produce a real selection, which the Edit click then confirms by opening the
    // matching record.
    void moveKeyWithNoLineSelectedSelectsOne() {
        QFETCH(QByteArray, settings);
        QFETCH(int, key);
        QFETCH(int, selected);
        MainWindowHarness harness;
        harness.writeSettings(settings.toStdString());
        MainWindow& window = harness.start();
        window.activateWindow();
        // The focus takes effect only in an active window, and activation is answered by the
        // window system later, hence the wait before setFocus().
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QListView* list = harness.periodListBox();
        list->setFocus(Qt::TabFocusReason);
        // Receiving the focus must not select a line by itself; otherwise the key press below
        // would start from a selection and the test would prove nothing.
        QVERIFY(harness.selectedLines().isEmpty());
        PeriodEditorAnswers editor;

        QTest::keyClick(list, Qt::Key(key));

        QCOMPARE(harness.selectedLines(), QList<int>{selected});
        // A line that only looked selected would give the message that none is selected. No box
        // and one opened editor show that the command sees the selection as well.
        harness.click("editPeriodButton");
        QVERIFY(MessageBox::takeShown().isEmpty());
        QCOMPARE(editor.opened().size(), std::size_t(1));
        // The number of lines tells which settings the row used, so the expected record can be
        // looked up by the selected line.
        const QStringList stored =
            harness.periodLines().size() == 1 ? QStringList{kNights} : QStringList{kAfternoon, kNights, kEvening};
        QCOMPARE(StoredText(editor.opened()[0]), stored[selected]);
    }

    void moveKeyWithALineSelectedMovesFromIt() {
        MainWindowHarness harness;
        harness.writeSettings(kThreePeriods.toStdString());
        harness.start();
        harness.clickLine(0);

        QTest::keyClick(harness.periodListBox(), Qt::Key_Down);

        QCOMPARE(harness.selectedLines(), QList<int>{1});
    }

    void deleteAsksWithTheLineAndStoresTheRemainingPeriods_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("stored"); // empty: the file is not touched
        // The gap is closed: the evening moves from Period2 to Period1. If it kept its old number,
        // the next start would stop at the missing Period1 and not load it.
        QTest::newRow("middle of three, Yes")
            << kThreePeriods << 1 << true << kNightsLine << QStringList{kAfternoonLine, kEveningLine}
            << Settings("1", {kAfternoon, kEvening});
        QTest::newRow("middle of three, No") << kThreePeriods << 1 << false << kNightsLine
                                             << QStringList{kAfternoonLine, kNightsLine, kEveningLine} << QByteArray();
        QTest::newRow("first of three, Yes")
            << kThreePeriods << 0 << true << kAfternoonLine << QStringList{kNightsLine, kEveningLine}
            << Settings("1", {kNights, kEvening});
        QTest::newRow("last of three, Yes")
            << kThreePeriods << 2 << true << kEveningLine << QStringList{kAfternoonLine, kNightsLine}
            << Settings("1", {kAfternoon, kNights});
        // The switch stays at 0 and the empty [Periods] section remains in the file.
        QTest::newRow("the only period, Yes")
            << Settings("0", {kNights}) << 0 << true << kNightsLine << QStringList{} << Settings("0", {});
        // A hand-edited kind digit loads, and its line is empty; it can still be deleted.
        QTest::newRow("a period of an unknown kind, Yes")
            << Settings("1", {"7;01.03.2012,31.03.2012;03:00,08:00", kNights}) << 0 << true << QString()
            << QStringList{kNightsLine} << Settings("1", {kNights});
    }
    // One run covers both answers. With Yes the line, its key and the selection go; with No all of
    // them stay and the file is not touched.
    void deleteAsksWithTheLineAndStoresTheRemainingPeriods() {
        QFETCH(QByteArray, settings);
        QFETCH(int, line);
        QFETCH(bool, yes);
        QFETCH(QString, asked);
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, stored);
        MainWindowHarness harness;
        harness.writeSettings(settings.toStdString());
        harness.start();
        harness.clickLine(line);
        const FileState before(harness.settingsPath());
        // Must be set before the click, because the question is asked and answered while the click
        // is being handled.
        MessageBox::setNextAnswer(yes ? MessageBox::Answer::Yes : MessageBox::Answer::No);

        harness.click("deletePeriodButton");

        const auto shown = MessageBox::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, DeleteQuestion(asked));
        QCOMPARE(shown[0].buttons, MessageBox::Buttons::YesNo);
        QCOMPARE(shown[0].icon, MessageBox::Icon::Exclamation);
        QCOMPARE(harness.periodLines(), lines);
        // After Yes no neighbouring line is selected in place of the deleted one, so a second
        // Delete cannot hit the next period by accident.
        QCOMPARE(harness.selectedLines(), yes ? QList<int>{} : QList<int>{line});
        // For No the full file state is compared, so even a rewrite with equal content would show
        // through the inode.
        if (stored.isEmpty())
            QVERIFY(FileState(harness.settingsPath()) == before);
        else
            QCOMPARE(QByteArray::fromStdString(harness.settingsText()), stored);
    }

    void enterAndDeleteInTheListActOnTheSelectedLine_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("yes"); // the answer to Delete's question
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Enter edits") << int(Qt::Key_Return) << false
                                     << QStringList{kAfternoonLine, kLateNightLine, kEveningLine};
        // The keypad sends a different key code and a modifier along with it; both Enter keys have
        // to reach the same command.
        QTest::newRow("keypad Enter edits")
            << int(Qt::Key_Enter) << false << QStringList{kAfternoonLine, kLateNightLine, kEveningLine};
        QTest::newRow("Delete, Yes") << int(Qt::Key_Delete) << true << QStringList{kAfternoonLine, kEveningLine};
        QTest::newRow("Delete, No") << int(Qt::Key_Delete) << false
                                    << QStringList{kAfternoonLine, kNightsLine, kEveningLine};
    }
    void enterAndDeleteInTheListActOnTheSelectedLine() {
        QFETCH(int, key);
        QFETCH(bool, yes);
        QFETCH(QStringList, lines);
        MainWindowHarness harness;
        harness.writeSettings(kThreePeriods.toStdString());
        harness.start();
        harness.clickLine(1);
        QVERIFY(harness.child<QPushButton>("editPeriodButton")->isEnabled());
        QVERIFY(harness.child<QPushButton>("deletePeriodButton")->isEnabled());
        PeriodEditorAnswers editor;
        editor.accept(StoredPeriod(kLateNight));
        // Set for the Enter rows too, where no question is expected and the answer has no effect.
        MessageBox::setNextAnswer(yes ? MessageBox::Answer::Yes : MessageBox::Answer::No);

        QTest::keyClick(harness.periodListBox(), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

        const bool edits = key != Qt::Key_Delete;
        // In the Delete rows the waiting editor answer must stay unused, which shows that the two
        // keys are not mixed up.
        QCOMPARE(editor.opened().size(), size_t(edits ? 1 : 0));
        // Delete asks once and names the selected line; an edit shows no box at all.
        QCOMPARE(TakeShownTexts(), edits ? QStringList{} : QStringList{DeleteQuestion(kNightsLine)});
        QCOMPARE(harness.periodLines(), lines);
        QVERIFY(FileChooser::takeAsked().isEmpty()); // Enter pressed no default button
    }

    // Follows the note through a whole sequence of commands in one window: off and added, added
    // again, switched on, switched off, added once more. The order matters, since the last step
    // relies on the switch having been on in between.
    void aPeriodAddedWhileTheSwitchIsOffSaysItIsNotCountedOnce() {
        MainWindowHarness harness;
        harness.writeSettings(Settings("0", {kNights}).toStdString());
        harness.start();
        auto* note = harness.child<QLabel>("periodsNotCountedLabel");
        auto* hint = harness.child<QLabel>("periodsHintLabel");
        QVERIFY(!note->isVisible());
        QVERIFY(hint->isVisible());
        PeriodEditorAnswers editor;
        // Enough accepted answers for the three Add clicks that follow.
        for (int i = 0; i < 4; ++i)
            editor.accept(StoredPeriod(kLateNight));

        // The note and the hint take turns: while one is visible the other is not.
        harness.click("addPeriodButton");
        QVERIFY(note->isVisible());
        QVERIFY(!hint->isVisible());
        // The switch carries the same words as its accessible description, so a screen reader that
        // stops at the box tells what the visible note says. The description has to be emptied
        // together with the note.
        QCOMPARE(harness.usePeriodsBox()->accessibleDescription(), note->text());
        harness.click("addPeriodButton");
        QVERIFY(note->isVisible());

        // Once the switch is on, the new periods count: the note gives way to the hint, for good.
        harness.click("usePeriodsCheck");
        QVERIFY(!note->isVisible());
        QVERIFY(hint->isVisible());
        QVERIFY(harness.usePeriodsBox()->accessibleDescription().isEmpty());
        // The switch is off again and a period is added, the same situation as at the first Add,
        // yet the note must not come back.
        harness.click("usePeriodsCheck");
        harness.click("addPeriodButton");
        QVERIFY(!note->isVisible());
        // One loaded period and three added ones. The count shows that the last Add did take place
        // and that the note is missing for another reason.
        QCOMPARE(harness.periodLines().size(), 4);
    }

    // The same Add with the switch on: the period counts from the beginning, so the hint keeps its
    // place.
    void aPeriodAddedWhileTheSwitchIsOnSaysNothing() {
        MainWindowHarness harness;
        harness.writeSettings(Settings("1", {kNights}).toStdString());
        harness.start();
        PeriodEditorAnswers editor;
        editor.accept(StoredPeriod(kLateNight));

        harness.click("addPeriodButton");

        QVERIFY(!harness.child<QLabel>("periodsNotCountedLabel")->isVisible());
        QVERIFY(harness.child<QLabel>("periodsHintLabel")->isVisible());
    }

    void deletedRecordsAreGoneFromTheList() {
        MainWindowHarness harness;
        harness.writeSettings(kThreePeriods.toStdString());
        harness.start();
        PeriodEditorAnswers editor;
        // One cancelled answer for the Edit click and one for the double-click, so that neither
        // changes the list between the two.
        editor.cancel();
        editor.cancel();

        harness.clickLine(0);
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        harness.click("deletePeriodButton");
        harness.clickLine(1);
        harness.click("editPeriodButton");
        harness.doubleClickLine(0);

        // Each line still opens the record it shows.
        QCOMPARE(editor.opened().size(), size_t(2));
        QCOMPARE(StoredText(editor.opened()[0]), QString(kEvening));
        QCOMPARE(StoredText(editor.opened()[1]), QString(kNights));
    }

    void switchStoresEachChangeAndLeavesTheResult_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<Toggle>("how");
        QTest::addColumn<QByteArray>("afterFirst");
        QTest::addColumn<QByteArray>("afterSecond");
        QTest::newRow("on, cleared and set again")
            << Settings("1", {kAfternoon, kNights}) << Toggle::Click << Settings("0", {kAfternoon, kNights})
            << Settings("1", {kAfternoon, kNights});
        // Only the switch is written: the new file gets a [Settings] section and no [Periods]
        // section. The second change then replaces the value that is already there.
        QTest::newRow("no settings file, set and cleared")
            << QByteArray() << Toggle::Click << QByteArray("[Settings]\r\nIsPeriodsUsing=1\r\n")
            << QByteArray("[Settings]\r\nIsPeriodsUsing=0\r\n");
        QTest::newRow("by key") << Settings("0", {kNights}) << Toggle::SpaceBar << Settings("1", {kNights})
                                << Settings("0", {kNights});
        // A screen reader toggles the box without a click, and so may the program.
        QTest::newRow("by an assistive tool") << Settings("0", {kNights}) << Toggle::AccessibleAction
                                              << Settings("1", {kNights}) << Settings("0", {kNights});
        QTest::newRow("by the program") << Settings("1", {kNights}) << Toggle::SetChecked << Settings("0", {kNights})
                                        << Settings("1", {kNights});
        // A value the program did not write reads as on; only the value itself is replaced.
        QTest::newRow("hand-written -1") << QByteArray("[settings]\r\n  isperiodsusing = -1 \r\n") << Toggle::Click
                                         << QByteArray("[settings]\r\n  isperiodsusing = 0 \r\n")
                                         << QByteArray("[settings]\r\n  isperiodsusing = 1 \r\n");
    }
    // Changes the switch twice, in one of several ways, and checks the file after each change. Two
    // changes lead back to the start, so the result box must show the same text as before.
    void switchStoresEachChangeAndLeavesTheResult() {
        QFETCH(QByteArray, settings);
        QFETCH(Toggle, how);
        QFETCH(QByteArray, afterFirst);
        QFETCH(QByteArray, afterSecond);
        MainWindowHarness harness;
        if (!settings.isEmpty())
            harness.writeSettings(settings.toStdString());
        const std::string report = harness.write("march.htm", korvid::test::kTwoDayReport);
        harness.start(report);
        QCheckBox* box = harness.usePeriodsBox();
        // The rows do not list the first state; it is read from the box. Stored 1 and -1 give on,
        // stored 0 and a missing file give off.
        const bool wasOn = box->isChecked();
        const QString result = harness.resultBox();
        // The QVERIFY lines inside return only from this lambda. The checks after each toggle()
        // still run and compare the state of the box.
        const auto toggle = [&] {
            switch (how) {
            case Toggle::Click:
                harness.click("usePeriodsCheck");
                break;
            case Toggle::SpaceBar:
                box->setFocus();
                QTest::keyClick(box, Qt::Key_Space);
                break;
            case Toggle::AccessibleAction: {
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
                QVERIFY(accessible && accessible->actionInterface());
                // doAction() ignores a name it does not know, so the test first makes sure that
                // the box offers the toggle action.
                QVERIFY(
                    accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
                accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
                break;
            }
            case Toggle::SetChecked:
                // setChecked() emits toggled() but not clicked(). The row passes only if storing
                // depends on the change of state and not on a click.
                box->setChecked(!box->isChecked());
                break;
            }
        };

        toggle();
        QCOMPARE(box->isChecked(), !wasOn);
        QCOMPARE(QByteArray::fromStdString(harness.settingsText()), afterFirst);
        toggle();
        QCOMPARE(box->isChecked(), wasOn);
        QCOMPARE(QByteArray::fromStdString(harness.settingsText()), afterSecond);

        QCOMPARE(harness.resultBox(), result);
        // With the switch off or on, the list and Add remain usable: periods can be prepared while
        // they do not count.
        QVERIFY(harness.periodListBox()->isEnabled());
        QVERIFY(harness.child("addPeriodButton")->isEnabled());
        QVERIFY(TakeShownTexts().isEmpty());
    }

    void failedSettingsWriteIsToldOnceAndTheChangeHolds_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("lockFolder"); // the folder instead of the file
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("switchOn");
        const QStringList three{kAfternoonLine, kNightsLine, kEveningLine};
        QTest::newRow("Add, read-only file")
            << QString("addPeriodButton") << false << (three + QStringList{kLateNightLine}) << true;
        QTest::newRow("Add, read-only folder")
            << QString("addPeriodButton") << true << (three + QStringList{kLateNightLine}) << true;
        QTest::newRow("Edit line 1, read-only file")
            << QString("editPeriodButton") << false << QStringList{kAfternoonLine, kLateNightLine, kEveningLine}
            << true;
        QTest::newRow("Delete line 1, read-only file")
            << QString("deletePeriodButton") << false << QStringList{kAfternoonLine, kEveningLine} << true;
        // The switch was on and is expected off: the change holds in the window although it did
        // not reach the file.
        QTest::newRow("switch, read-only file") << QString("usePeriodsCheck") << false << three << false;
        QTest::newRow("switch, read-only folder") << QString("usePeriodsCheck") << true << three << false;
    }
    // Makes the write fail and checks both sides: the window keeps the new state, while the file
    // and its folder stay exactly as they were.
    void failedSettingsWriteIsToldOnceAndTheChangeHolds() {
        QFETCH(QString, button);
        QFETCH(bool, lockFolder);
        QFETCH(QStringList, lines);
        QFETCH(bool, switchOn);
        MainWindowHarness harness;
        harness.writeSettings(kThreePeriods.toStdString());
        harness.start();
        harness.clickLine(1);
        const FileState before(harness.settingsPath());
        // The lock covers either the file or the folder around it; each of them must be enough to
        // refuse the write. It is declared after harness and therefore destroyed before it. The
        // state above is taken earlier, so the lock itself is not part of the comparison.
        korvid::test::Unwritable lock(lockFolder ? harness.dir().path().string() : harness.settingsPath());
        // An account that can write in spite of the lock would see no failure, so the test is
        // skipped there and does not report a false result.
        if (!lock.active())
            QSKIP("cannot make a file unwritable here (root without the immutable attribute)");
        PeriodEditorAnswers editor;
        editor.accept(StoredPeriod(kLateNight));
        if (button == "deletePeriodButton")
            MessageBox::setNextAnswer(MessageBox::Answer::Yes);

        harness.click(button);

        // One box for one failed command. For Delete the question comes first and the failure
        // second, since the write is tried only after Yes; hence the prepend below.
        QStringList expected{NotStored(harness.settingsPath(), korvid::test::Unwritable::Refusal())};
        if (button == "deletePeriodButton")
            expected.prepend(DeleteQuestion(kNightsLine));
        QCOMPARE(TakeShownTexts(), expected);
        QCOMPARE(harness.periodLines(), lines);
        QCOMPARE(harness.usePeriodsBox()->isChecked(), switchOn);
        QVERIFY(FileState(harness.settingsPath()) == before);
        // The folder must hold the settings file and nothing else, so a failed write may not leave
        // a temporary file behind.
        QCOMPARE(std::distance(fs::directory_iterator(harness.dir().path()), fs::directory_iterator()), 1);
    }

    // A settings file that is there but cannot be read: the window says so and why once it is on
    // screen, shows the defaults, and every change is refused with the same reason, the file left as
    // it was.
    void anUnreadableSettingsFileIsToldAndNeverWritten_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        // The reasons come in two forms: a fixed text for things that are not a regular file, and
        // the system's text for an error code.
        QTest::newRow("folder") << "folder" << "Is a directory";
        QTest::newRow("FIFO") << "FIFO" << "not a regular file";
        QTest::newRow("too large") << "too large" << QString::fromLocal8Bit(std::strerror(EFBIG));
        QTest::newRow("mode 000") << "mode 000" << QString::fromLocal8Bit(std::strerror(EACCES));
    }
    // Builds something unreadable at the settings path, starts the window, and compares the path's
    // data before and after a refused change.
    void anUnreadableSettingsFileIsToldAndNeverWritten() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // File modes do not stop root, so the file would simply be read and the expected message
        // would not come.
        if (kind == "mode 000" && ::geteuid() == 0)
            QSKIP("root reads a file of mode 000");
        MainWindowHarness harness;
        const std::string path = harness.settingsPath();
        if (kind == "folder") {
            fs::create_directory(path);
        } else if (kind == "FIFO") {
            // Opening a FIFO for reading normally blocks until a writer appears, and there is none
            // here. The row therefore also shows that the window does not hang on such a file.
            QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
        } else {
            harness.writeSettings(kThreePeriods.toStdString());
            // One byte above the limit is already refused. resize_file() extends the file without
            // real content, so its beginning still holds valid periods that must not be shown.
            if (kind == "too large")
                fs::resize_file(path, korvid::SettingsStore::kMaxFileSize + 1);
            else
                fs::permissions(path, fs::perms::none);
        }
        // FileState is not used here because it reads the content, which these files do not allow.
        // lstat() needs only the folder entry and works for each kind.
        struct stat before {};
        QCOMPARE(::lstat(path.c_str(), &before), 0);

        harness.start();
        // Nothing is said during the start itself. The message comes when the event loop runs,
        // which the next line lets it do once.
        QCOMPARE(TakeShownTexts(), QStringList{});
        QCoreApplication::processEvents();

        const QString shownPath = QString::fromStdString(path);
        QCOMPARE(TakeShownTexts(),
                 QStringList{QStringLiteral("Невозможно прочитать файл настроек\n(%1).\n(%2)\n"
                                            "Показаны настройки по умолчанию; их изменения не будут сохранены.")
                                 .arg(shownPath, reason)});
        // Defaults mean switch off and no periods, also in the rows whose file holds three periods
        // with the switch on.
        QVERIFY(!harness.usePeriodsBox()->isChecked());
        QCOMPARE(harness.periodLines(), QStringList{});

        // The earlier texts were taken already, so the single text expected here belongs to this
        // click and must give the same reason again.
        harness.click("usePeriodsCheck");
        QCOMPARE(TakeShownTexts(), QStringList{QStringLiteral("Не удалось сохранить настройки в файл\n(%1).\n(%2)")
                                                   .arg(shownPath, reason)});
        struct stat after {};
        QCOMPARE(::lstat(path.c_str(), &after), 0);
        // Same inode, mode and size: the object was neither replaced nor changed in its
        // permissions nor written with another length.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(std::distance(fs::directory_iterator(harness.dir().path()), fs::directory_iterator()), 1);
    }

    // Also when the file was moved, deleted or written over since it was read: the figures of what
    // was read, split as the switch and the periods now say, without a word and without reading it
    // again.
    void eachCommandSplitsTheShownReportAtOnce_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("split"); // the late night's 64 KB shown "без лимита" afterwards
        QTest::addColumn<QString>("fate"); // of the report file after it was opened
        // Every command is combined with every fate of the file, because none of the results may
        // depend on what happened to the file after it was read.
        for (const char* fate : {"in place", "deleted", "moved", "written over"}) {
            // The two periods present at the start do not touch the sessions of the report, so the
            // result is unsplit until the late night is added.
            QTest::addRow("add, %s", fate) << Settings("1", {kAfternoon, kNights}) << "addPeriodButton" << true << fate;
            QTest::addRow("edit, %s", fate) << Settings("1", {kAfternoon}) << "editPeriodButton" << true << fate;
            QTest::addRow("delete, %s", fate) << Settings("1", {kLateNight}) << "deletePeriodButton" << false << fate;
            QTest::addRow("switch on, %s", fate) << Settings("0", {kLateNight}) << "usePeriodsCheck" << true << fate;
            QTest::addRow("switch off, %s", fate) << Settings("1", {kLateNight}) << "usePeriodsCheck" << false << fate;
        }
    }
    // The report is read once at the start. Its file is then changed according to the row, and the
    // command has to produce the new split from what the window kept.
    void eachCommandSplitsTheShownReportAtOnce() {
        QFETCH(QByteArray, settings);
        QFETCH(QString, button);
        QFETCH(bool, split);
        QFETCH(QString, fate);
        MainWindowHarness harness;
        harness.writeSettings(settings.toStdString());
        const std::string report = harness.write("march.htm", korvid::test::kTwoDayReport);
        harness.start(report);
        korvid::ui::ChartWindow* chart = harness.openChart();
        const QString before = harness.resultBox();
        // Each command turns the split into its opposite, so a row that ends split has to begin
        // with the plain result and the other way round. Without this check a command that did
        // nothing could pass.
        QCOMPARE(before == korvid::test::TwoDayResult(), split);
        // Happens after the report was opened. The new content of "written over" has another date
        // and only 5 KB, so reading the file again would give clearly different figures.
        if (fate == "deleted")
            fs::remove(report);
        else if (fate == "moved")
            fs::rename(report, harness.dir().path() / "elsewhere.htm");
        else if (fate == "written over")
            harness.write("march.htm", "<td>01.01.2013</td><td>5 KB</td>");
        PeriodEditorAnswers editor;
        editor.accept(StoredPeriod(kLateNight));
        // Edit and Delete need a selected line; Add and the switch do not.
        if (button != "addPeriodButton" && button != "usePeriodsCheck")
            harness.clickLine(0);
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);

        harness.click(button);

        // With the split, 64 KB of the total 1088 KB leave the limited part and 1024 KB remain.
        // The MB values are rounded to three places: 64 / 1024 = 0.0625 is shown as 0.063 and 1088
        // / 1024 = 1.0625 as 1.063.
        QCOMPARE(harness.resultBox(), split ? kLateNightSplit : korvid::test::TwoDayResult());
        // The chart window follows the new split too.
        const QString sums = chart->view()->sumsLine()->text().replace(QChar(0xa0), QLatin1Char(' '));
        QVERIFY2(sums.contains(split ? QStringLiteral("Трафик без лимита = 64 KB")
                                     : QStringLiteral("Трафик без лимита = 0 KB")),
                 qPrintable(sums));
        // The path and the rename button stay as they were even when the file has been moved or
        // deleted, since the window did not look at it again.
        QCOMPARE(harness.pathBox(), QString::fromStdString(report));
        QVERIFY(harness.renameButton()->isEnabled());
        // Nothing is said of the file; only a deletion asks first.
        QCOMPARE(TakeShownTexts(),
                 button == "deletePeriodButton" ? QStringList{DeleteQuestion(kLateNightLine)} : QStringList());

        // Off and on again: back and forth between the two splits of what was read.
        harness.click("usePeriodsCheck");
        harness.click("usePeriodsCheck");
        QCOMPARE(harness.resultBox(), split ? kLateNightSplit : korvid::test::TwoDayResult());
    }

    // A report with more sessions than the window keeps is read again for each new split; once it
    // cannot be read, the result box says so in place of figures of another split.
    void aReportTooLargeToKeepIsReadAgainAndSaysWhenItIsGone() {
        MainWindowHarness harness;
        harness.writeSettings(Settings("0", {kLateNight}).toStdString());
        const std::string report = harness.write("march.htm", korvid::test::kTwoDayReport);
        MainWindow& window = harness.start();
        // Has to be set before the report is opened. A limit of 0 bytes makes even this small
        // report too large to keep.
        window.setKeptSessionBytes(0);
        window.openReport(report);
        harness.openChart();
        // Changed while the window still shows the old figures, so the next split tells whether
        // the file was read again.
        harness.write("march.htm", "<td>01.01.2013</td><td>5 KB</td>");

        harness.click("usePeriodsCheck");

        // Read again: what the file holds now.
        QVERIFY2(harness.resultBox().startsWith(QStringLiteral("Трафик с лимитом = 5 KB")),
                 qPrintable(harness.resultBox()));
        fs::remove(report);

        harness.click("usePeriodsCheck");

        // The reason appears in the result box and not in a message box. It replaces the figures,
        // which belonged to the previous state of the switch.
        QCOMPARE(harness.resultBox(), QStringLiteral("Файл отчёта больше недоступен: %1\n(%2)")
                                          .arg(QString::fromStdString(report), qt_error_string(ENOENT)));
        QVERIFY(TakeShownTexts().isEmpty());
        // The path and the caption still name the report, so it can be tried again from the same
        // place; only the commands that need the file or its figures are off.
        QCOMPARE(harness.pathBox(), QString::fromStdString(report));
        QCOMPARE(harness.caption(), QString("Korvid - march.htm"));
        QVERIFY(!harness.renameButton()->isEnabled());
        QVERIFY(!harness.child<QPushButton>("chartButton")->isEnabled());
        // The chart window showed the split that no longer holds.
        QCoreApplication::processEvents();
        // findChild() also finds hidden windows, so this passes only when the chart window has
        // been destroyed. Pending events are run first to let that happen.
        QVERIFY(!window.findChild<korvid::ui::ChartWindow*>());

        // Back in its place, it counts again.
        harness.write("march.htm", korvid::test::kTwoDayReport);
        // This click turns the switch on again, which is why the split result is expected and not
        // the plain one.
        harness.click("usePeriodsCheck");
        QCOMPARE(harness.resultBox(), kLateNightSplit);
        QVERIFY(harness.renameButton()->isEnabled());
    }

    // An accepted Add without a report has nothing to split: the result and the path stay empty
    // and no message appears.
    void withoutAReportTheCommandsScanNothing() {
        MainWindowHarness harness;
        harness.start();
        PeriodEditorAnswers editor;
        editor.accept(StoredPeriod(kLateNight));

        harness.click("addPeriodButton");

        QVERIFY(harness.resultBox().isEmpty());
        QVERIFY(harness.pathBox().isEmpty());
        QVERIFY(TakeShownTexts().isEmpty());
    }

    void runsTheRealEditorModally_data() {
        QTest::addColumn<bool>("edit"); // Edit of line 0 instead of Add
        QTest::newRow("Add: nights 03:00 to 08:00, OK") << false;
        QTest::newRow("Edit: a refused OK, then Cancel") << true;
    }
    // No prepared answers are used here, so the click opens the real dialog and does not return
    // until it is closed. A timer operates the dialog from within its own event loop.
    void runsTheRealEditorModally() {
        QFETCH(bool, edit);
        MainWindowHarness harness;
        harness.writeSettings(Settings("1", {kAfternoon}).toStdString());
        harness.start();
        if (edit)
            harness.clickLine(0);
        const FileState before(harness.settingsPath());
        bool ran = false;
        bool hadParent = false;
        QStringList editorMessages;
        // Must be queued before the click. The click blocks in the modal dialog, whose event loop
        // then fires the timer.
        QTimer::singleShot(0, [&] {
            // If another widget or none is modal, the lambda leaves and ran stays false, which the
            // check after the click reports.
            auto* editor = qobject_cast<PeriodDialog*>(QApplication::activeModalWidget());
            if (!editor)
                return;
            ran = true;
            hadParent = editor->parentWidget() == &harness.window();
            // The radio buttons and the push buttons share the base class QAbstractButton, so one
            // helper finds both by name.
            const auto click = [editor](const char* name) {
                QTest::mouseClick(editor->findChild<QAbstractButton*>(QLatin1String(name)), Qt::LeftButton);
            };
            if (edit) {
                auto* hour1 = editor->findChild<QLineEdit*>(QStringLiteral("hour1Edit"));
                // The hour from the edited period is cleared first; otherwise the typed digits
                // would be added to it. The value 24 is one above the greatest valid hour and has
                // to be refused.
                hour1->selectAll();
                QTest::keyClick(hour1, Qt::Key_Delete);
                QTest::keyClicks(hour1, "24");
                click("turboNightsRadio");
                click("okButton");
                // The refused OK leaves the dialog open, which is why Cancel is still needed. The
                // texts are taken here so that the final check sees only what appears afterwards.
                editorMessages = TakeShownTexts();
                click("cancelButton");
            } else {
                click("turboNightsRadio");
                click("nightPresetButton");
                click("copyPlus1DayButton");
                click("okButton");
            }
        });

        harness.click(edit ? "editPeriodButton" : "addPeriodButton");

        QVERIFY(ran);
        QVERIFY(hadParent);
        // The main window may count as modal itself; what must not remain is the dialog.
        QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == &harness.window());
        if (edit) {
            QCOMPARE(editorMessages, QStringList{QStringLiteral("Неправильно: Часы1 > 23")});
            QCOMPARE(harness.periodLines(), QStringList{kAfternoonLine});
            QCOMPARE(harness.selectedLines(), QList<int>{0});
            QVERIFY(FileState(harness.settingsPath()) == before);
        } else {
            // A separate store reads the file anew, so this checks what was really written and not
            // what the window holds in memory.
            const korvid::StoredSettings stored = korvid::SettingsStore(harness.settingsPath()).Load();
            QCOMPARE(stored.periods.size(), size_t(2));
            const Period& added = stored.periods[1];
            QCOMPARE(added.kind, PeriodKind::TurboNights);
            // The dates depend on the day of the run, so only the end of the text is compared: the
            // semicolon, two times of five characters and the comma make 12.
            QCOMPARE(StoredText(added).right(12), QString(";03:00,08:00"));
            // The line is derived from the period that was loaded, for the same reason.
            QCOMPARE(harness.periodLines(),
                     QStringList({kAfternoonLine, QString::fromStdString(PeriodDisplayText(added))}));
        }
        QVERIFY(TakeShownTexts().isEmpty());
    }

    // An installed window finds no Korvid.ini beside it: the first added period goes to the user's
    // configuration folder, made then and for the user alone, and the next start finds it there.
    void withoutAFileBesideTheProgramAnAddedPeriodIsStoredUnderXdgConfigHome() {
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/Korvid.ini");
        // A file in that place would be used in preference to the user's folder, and the test
        // would then write to it.
        if (QFile::exists(beside))
            QSKIP("a Korvid.ini stands beside the test program");
        TempDir config;
        const QByteArray oldXdg = qgetenv("XDG_CONFIG_HOME");
        // qgetenv() gives an empty result both for an unset variable and for an empty one. The
        // separate question allows the exact state to be put back.
        const bool hadXdg = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path().string()));
        // The guard runs on every way out of the function, including the early return of a failed
        // check, so later tests find the environment as it was.
        const auto restore = qScopeGuard([&] {
            if (hadXdg)
                qputenv("XDG_CONFIG_HOME", oldXdg);
            else
                qunsetenv("XDG_CONFIG_HOME");
        });
        const fs::path folder = config.path() / "korvid";
        PeriodEditorAnswers editor;
        editor.accept(StoredPeriod(kLateNight));

        {
            // The window is built directly and not through the harness, so it looks for its
            // settings file on its own. The inner block ends its life before the second window
            // starts.
            MainWindow window;
            window.show();
            // Starting alone must not create the folder; only the first stored period does.
            QVERIFY(!fs::exists(folder));
            QTest::mouseClick(window.findChild<QPushButton*>("addPeriodButton"), Qt::LeftButton);
        }

        QVERIFY(TakeShownTexts().isEmpty());
        // owner_all is mode 0700: full access for the user and none for the group or others.
        QCOMPARE(fs::status(folder).permissions(), fs::perms::owner_all);
        QCOMPARE(QByteArray::fromStdString(ReadFileBytes((folder / "Korvid.ini").string())),
                 QByteArray("[Periods]\r\nPeriod0=") + kLateNight + "\r\n");
        // The variable still points to the temporary folder, so this second window has to find the
        // period by the same search as an ordinary next start.
        MainWindow restarted;
        restarted.show();
        const auto* list = restarted.findChild<QListView*>("periodList");
        QCOMPARE(list->model()->rowCount(), 1);
        QCOMPARE(list->model()->index(0, 0).data().toString(), kLateNightLine);
    }
};

// Creates main() with an application object and runs the slots of the class. The class is declared
// in a .cpp file, so its moc output has to be included below, after the full definition.
QTEST_MAIN(PeriodListCommandsTest)
#include "PeriodListCommandsTest.moc"
