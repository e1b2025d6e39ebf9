// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainWindowHarness.h"
#include "support/WindowSuite.h"

#include "ui/seams/FileChooser.h"
#include "ui/seams/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <filesystem>

using korvid::test::MainWindowHarness;
using korvid::test::ReadFileBytes;
using korvid::test::TwoDayResult;
using korvid::test::ZeroResult;
using korvid::ui::FileChooser;
using korvid::ui::MainWindow;
using korvid::ui::MessageBox;
namespace fs = std::filesystem;

namespace {

// The names in a folder, sorted.
QStringList Entries(const fs::path& folder) {
    // Tests compare the whole list, so a leftover or an unexpected extra file shows up as well as
    // a missing one.
    QStringList names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.append(QString::fromStdString(entry.path().filename().string()));
    // directory_iterator promises no order, so without sorting a comparison could depend on the
    // file system.
    names.sort();
    return names;
}

// Converts from UTF-8, so it suits paths that are compared as text. A name with other bytes has to
// stay a std::string.
QString Path(const std::string& path) {
    return QString::fromStdString(path);
}

// What a file manager hands over: a drag entering the window, then the drop.
struct DropOutcome {
    // Both answers are kept because a file manager asks twice: whether the drag may enter, and
    // whether the drop was taken.
    bool enterAccepted;
    bool dropAccepted;
};

// Sends the events to the window itself. The enter has to come first, since Qt passes the drop on
// to the widget that accepted the enter. The drop is sent even after a refused enter, so that a
// test can check both answers.
DropOutcome Drop(MainWindow& window, QMimeData& data) {
    const QPoint where(window.width() / 2, window.height() / 2);
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QDropEvent drop(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    return {enter.isAccepted(), drop.isAccepted()};
}

// The same, on the child under the pointer: the drag enters it, moves over it and drops there.
DropOutcome DropOn(QWidget* target, QMimeData& data) {
    // The middle of the child, in the child's own coordinates.
    const QPoint where(target->width() / 2, target->height() / 2);
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A real drag moves before it drops, and text widgets handle moves themselves, so a control
    // that refuses or takes over the drag at this step is caught too.
    QDragMoveEvent move(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return {enter.isAccepted(), drop.isAccepted()};
}

// The child a drop test aims at, by the name of the control a user sees.
QWidget* DropTarget(const MainWindowHarness& harness, const QString& name) {
    // The result box and the period list are scroll areas. The widget under the pointer is their
    // viewport, so the events have to start there and not at the outer frame.
    if (name == "result box")
        return harness.child<QPlainTextEdit>("resultEdit")->viewport();
    if (name == "path box")
        return harness.child<QLineEdit>("pathEdit");
    if (name == "period list")
        return harness.periodListBox()->viewport();
    if (name == "switch")
        return harness.usePeriodsBox();
    // DropOn() uses its target without a check, so a new name in a data table needs a branch here
    // first.
    return nullptr;
}

// An item that starts with "/" becomes a file URL and anything else is parsed as an address. That
// lets a data table mix report paths and web addresses in one list, with their order kept.
QList<QUrl> Urls(const QStringList& items) {
    QList<QUrl> urls;
    for (const QString& item : items)
        urls.append(item.startsWith('/') ? QUrl::fromLocalFile(item) : QUrl(item));
    return urls;
}

// %1 takes the full path of the wanted new name, not that of the report. The system's reason
// follows on a line of its own, which the rename test appends.
const QString kExistsMessage = QStringLiteral("Невозможно переименовать файл.\nЛибо файл с таким именем уже "
                                              "существует\n(%1),\nлибо диск защищен от записи.");

} // namespace

// Each test drives a main window through its controls, events or slots and compares what the user
// sees: caption, path box, totals and the state of the rename button. FileChooser and MessageBox
// stand in for the modal dialogs. An answer is set before the action that asks for it, and the
// questions and messages are taken afterwards. Taking them empties the record, so a later check
// sees only what came after.
class ReportFileCommandsTest : public korvid::test::WindowSuite {
    Q_OBJECT

private slots:
    void openProcessesTheChosenReport() {
        MainWindowHarness harness;
        const std::string report = harness.write("march.htm", korvid::test::kTwoDayReport);
        harness.start();
        // The answer must be waiting before the click, because the click handler asks for it right
        // away.
        FileChooser::setNextAnswer(Path(report));

        QTest::mouseClick(harness.openButton(), Qt::LeftButton);

        const auto asked = FileChooser::takeAsked();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].initialFolder, QString("."));
        QCOMPARE(asked[0].filters, QStringList({"HTML Files (*.htm*)", "All (*.*)"}));
        // The caption shows only the file name while the path box holds the whole path.
        QCOMPARE(harness.caption(), QString("Korvid - march.htm"));
        QCOMPARE(harness.pathBox(), Path(report));
        QCOMPARE(harness.resultBox(), TwoDayResult());
        QVERIFY(harness.renameButton()->isEnabled());
    }

    void openStartsInThePathBoxOnceAReportIsLoaded_data() {
        QTest::addColumn<bool>("withReport");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("initialFolder"); // "<report>" stands for the report's path
        QTest::newRow("no report") << false << QString() << ".";
        // A path typed with no report loaded is not used: the dialog still starts in the current
        // folder.
        QTest::newRow("no report, a path typed") << false << "/somewhere"
                                                 << ".";
        QTest::newRow("report") << true << QString() << "<report>";
        // The typed keys land behind the path already in the box, so "/somewhere" gives the
        // report's path followed by "/somewhere". This shows that the dialog starts from the box's
        // present text and not from the path of the loaded report.
        QTest::newRow("report, a path typed") << true << "/somewhere"
                                              << "<report>/somewhere";
    }
    void openStartsInThePathBoxOnceAReportIsLoaded() {
        QFETCH(bool, withReport);
        QFETCH(QString, typed);
        QFETCH(QString, initialFolder);
        MainWindowHarness harness;
        const std::string report = harness.write("march.htm", korvid::test::kTwoDayReport);
        // With std::nullopt the window starts without a report, which leaves the path box empty.
        harness.start(withReport ? std::optional(report) : std::nullopt);
        auto* pathBox = harness.child<QLineEdit>("pathEdit");
        QTest::keyClicks(pathBox, typed);

        QTest::mouseClick(harness.openButton(), Qt::LeftButton);

        const auto asked = FileChooser::takeAsked();
        QCOMPARE(asked.size(), 1);
        // Rows without the placeholder are left as they are by the replacement, so "." is compared
        // literally.
        QCOMPARE(asked[0].initialFolder, initialFolder.replace("<report>", Path(report)));
    }

    void cancelledOpenChangesNothing() {
        MainWindowHarness harness;
        const std::string report = harness.write("march.htm", korvid::test::kTwoDayReport);
        harness.start(report);
        // Text typed before the dialog makes a cancel that resets the path box visible.
        QTest::keyClicks(harness.child<QLineEdit>("pathEdit"), "/typed");
        // std::nullopt is the answer of a user who cancels, as opposed to a chosen path.
        FileChooser::setNextAnswer(std::nullopt);

        QTest::mouseClick(harness.openButton(), Qt::LeftButton);

        QCOMPARE(FileChooser::takeAsked().size(), 1);
        QCOMPARE(harness.caption(), QString("Korvid - march.htm"));
        QCOMPARE(harness.pathBox(), Path(report) + "/typed");
        QCOMPARE(harness.resultBox(), TwoDayResult());
        QVERIFY(harness.renameButton()->isEnabled());
    }

    // Enter does not load the typed path. It only brings up the dialog, so the caption and the
    // totals stay as they are without a report.
    void enterInThePathBoxOpensTheFileDialog() {
        MainWindowHarness harness;
        harness.start();
        auto* pathBox = harness.child<QLineEdit>("pathEdit");
        QTest::keyClicks(pathBox, "/typed/march.htm");

        QTest::keyClick(pathBox, Qt::Key_Return);

        QCOMPARE(FileChooser::takeAsked().size(), 1);
        QCOMPARE(harness.caption(), QString("Korvid"));
        QCOMPARE(harness.resultBox(), QString());
    }

    void ctrlOOpensTheFileDialogWhereverTheFocusIs_data() {
        // The names are the object names of the controls, by which the harness finds the widget
        // that gets the key.
        QTest::addColumn<QString>("control");
        QTest::newRow("result box") << QString("resultEdit");
        QTest::newRow("path box") << QString("pathEdit");
        QTest::newRow("period list") << QString("periodList");
        QTest::newRow("switch") << QString("usePeriodsCheck");
    }
    void ctrlOOpensTheFileDialogWhereverTheFocusIs() {
        QFETCH(QString, control);
        MainWindowHarness harness;
        const std::string report = harness.write("march.htm", korvid::test::kTwoDayReport);
        harness.start();
        harness.window().activateWindow();
        // Qt matches a shortcut only in the active window, so the key must not be sent before the
        // window is active.
        QVERIFY(QTest::qWaitForWindowActive(&harness.window()));
        FileChooser::setNextAnswer(QString::fromStdString(report));

        QTest::keyClick(harness.child(control), Qt::Key_O, Qt::ControlModifier);

        QCOMPARE(FileChooser::takeAsked().size(), 1);
        QCOMPARE(harness.resultBox(), TwoDayResult());
    }

    // Every file dropped is opened in turn (and goes into the history): the last one is shown.
    void dropShowsTheLastLocalFile_data() {
        QTest::addColumn<QStringList>("items"); // "<first>" and "<second>" stand for two reports
        // The report whose totals are checked comes last here. The two rows below put a web
        // address before and after it, so an address must neither stop the drop nor count as the
        // last file.
        QTest::newRow("two files") << QStringList{"<second>", "<first>"};
        QTest::newRow("a web address, then a file") << QStringList{"https://example.org/x.htm", "<first>"};
        QTest::newRow("a file, then a web address") << QStringList{"<first>", "https://example.org/x.htm"};
    }
    void dropShowsTheLastLocalFile() {
        QFETCH(QStringList, items);
        MainWindowHarness harness;
        const std::string first = harness.write("first.htm", korvid::test::kTwoDayReport);
        // Another day and another volume than in the first report, so the totals tell which of the
        // two files is shown.
        const std::string second = harness.write("second.htm", "<td>01.01.2013</td><td>5 KB</td>");
        MainWindow& window = harness.start();
        // The data table is built before the harness has a folder, so the real paths can be put in
        // only here.
        items.replaceInStrings("<first>", Path(first));
        items.replaceInStrings("<second>", Path(second));
        QMimeData data;
        data.setUrls(Urls(items));

        const DropOutcome outcome = Drop(window, data);

        QVERIFY(outcome.enterAccepted);
        QVERIFY(outcome.dropAccepted);
        QCOMPARE(harness.caption(), QString("Korvid - first.htm"));
        QCOMPARE(harness.pathBox(), Path(first));
        QCOMPARE(harness.resultBox(), TwoDayResult());
        QVERIFY(harness.renameButton()->isEnabled());
    }

    void dropOnAnyControlOpensTheFiles_data() {
        QTest::addColumn<QString>("target");
        // A text box takes dropped text by itself. With the address offered as text too, it could
        // insert that text instead of letting the window open the files.
        QTest::addColumn<bool>("withText"); // file managers offer the address as text too
        // Four controls with and without the text give eight rows.
        for (const char* target : {"result box", "path box", "period list", "switch"}) {
            QTest::addRow("%s", target) << QString(target) << false;
            QTest::addRow("%s, address also as text", target) << QString(target) << true;
        }
    }
    void dropOnAnyControlOpensTheFiles() {
        QFETCH(QString, target);
        QFETCH(bool, withText);
        MainWindowHarness harness;
        const std::string first = harness.write("first.htm", korvid::test::kTwoDayReport);
        const std::string second = harness.write("second.htm", "<td>01.01.2013</td><td>5 KB</td>");
        harness.start();
        QMimeData data;
        // The second report is put first in the list, so the window must go through both files to
        // end with first.htm.
        data.setUrls({QUrl::fromLocalFile(Path(second)), QUrl::fromLocalFile(Path(first))});
        if (withText)
            data.setText(QUrl::fromLocalFile(Path(first)).toString());

        const DropOutcome outcome = DropOn(DropTarget(harness, target), data);

        QVERIFY(outcome.enterAccepted);
        QVERIFY(outcome.dropAccepted);
        QCOMPARE(harness.caption(), QString("Korvid - first.htm"));
        QCOMPARE(harness.pathBox(), Path(first));
        QCOMPARE(harness.resultBox(), TwoDayResult());
        QVERIFY(harness.renameButton()->isEnabled());
    }

    // The counterpart of the file drops above: without any URL the path box keeps its usual
    // handling of text. Even a text that looks like a report's path opens nothing.
    void textDroppedIntoThePathBoxStaysText() {
        MainWindowHarness harness;
        harness.start();
        QMimeData data;
        data.setText("/tmp/march.htm");

        const DropOutcome outcome = DropOn(harness.child<QLineEdit>("pathEdit"), data);

        QVERIFY(outcome.dropAccepted);
        QCOMPARE(harness.pathBox(), QString("/tmp/march.htm"));
        QCOMPARE(harness.caption(), QString("Korvid"));
        QCOMPARE(harness.resultBox(), QString());
    }

    void enterInTheResultBoxPressesOpen_data() {
        // Key and modifiers travel as int and are cast back at the key click, so the columns need
        // no enum types.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        // The keypad's Enter is a key code of its own and carries the keypad modifier, so a check
        // for Return alone would miss it.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void enterInTheResultBoxPressesOpen() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        MainWindowHarness harness;
        const std::string report = harness.write("march.htm", korvid::test::kTwoDayReport);
        harness.start(report);
        auto* resultBox = harness.child<QPlainTextEdit>("resultEdit");

        QTest::keyClick(resultBox, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        // The unchanged totals show that the key did not also put a line break into the box.
        QCOMPARE(FileChooser::takeAsked().size(), 1);
        QCOMPARE(harness.resultBox(), TwoDayResult());
    }

    void dropOfAnythingButALocalFileIsIgnored_data() {
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<QString>("text");
        // On the window itself a dropped text is refused, although the path box accepts the same
        // text.
        QTest::newRow("text") << QStringList{} << "/tmp/march.htm";
        QTest::newRow("web address") << QStringList{"https://example.org/march.htm"} << QString();
        QTest::newRow("no items") << QStringList{} << QString();
    }
    void dropOfAnythingButALocalFileIsIgnored() {
        QFETCH(QStringList, urls);
        QFETCH(QString, text);
        MainWindowHarness harness;
        const std::string report = harness.write("march.htm", korvid::test::kTwoDayReport);
        MainWindow& window = harness.start(report);
        QMimeData data;
        // Each format is set only when the row has a value for it, so "no items" sends data with
        // no format at all and not one with an empty list.
        if (!urls.isEmpty())
            data.setUrls(Urls(urls));
        if (!text.isEmpty())
            data.setText(text);

        const DropOutcome outcome = Drop(window, data);

        // The drag is refused as it enters, so the user is not offered a drop that would then do
        // nothing.
        QVERIFY(!outcome.enterAccepted);
        QVERIFY(!outcome.dropAccepted);
        QCOMPARE(harness.caption(), QString("Korvid - march.htm"));
        QCOMPARE(harness.pathBox(), Path(report));
        QCOMPARE(harness.resultBox(), TwoDayResult());
    }

    void nextScanReplacesTypedResultTextAndTheRenameState() {
        MainWindowHarness harness;
        const std::string report = harness.write("march.htm", korvid::test::kTwoDayReport);
        const std::string empty = harness.write("empty.htm", "<html></html>");
        MainWindow& window = harness.start(report);
        auto* resultBox = harness.child<QPlainTextEdit>("resultEdit");
        QTest::keyClicks(resultBox, "typed over the totals");
        // Confirms that the typing reached the box; otherwise the comparison after the next scan
        // would prove nothing.
        QVERIFY(harness.resultBox() != TwoDayResult());

        // The same file is dropped again: it must be scanned and shown anew, even though its path
        // has not changed.
        QMimeData again;
        again.setUrls({QUrl::fromLocalFile(Path(report))});
        Drop(window, again);
        QCOMPARE(harness.resultBox(), TwoDayResult());
        QVERIFY(harness.renameButton()->isEnabled());

        // A file without any dated session gives no name to rename it to, so the button that was
        // on for the previous report has to go off.
        QMimeData other;
        other.setUrls({QUrl::fromLocalFile(Path(empty))});
        Drop(window, other);
        QCOMPARE(harness.caption(), QString("Korvid - empty.htm"));
        QCOMPARE(harness.resultBox(), ZeroResult());
        QVERIFY(!harness.renameButton()->isEnabled());
    }

    // The counter prints the same zero totals; the window adds a line that says why they are zero.
    void aFileWithoutSessionsSaysSoBesideItsZeroTotals_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("way");
        // A date and a time in running text are not table cells, so they make no session.
        QTest::newRow("a news page, dropped") << QByteArray("<html><body><h1>Новости</h1><p>01.03.2012, 12:00: "
                                                            "ничего не случилось.</p></body></html>")
                                              << "drop";
        QTest::newRow("an empty file, chosen") << QByteArray() << "open";
        // The date and time cells look right, but the third cell is a sum of money and not a
        // volume.
        QTest::newRow("another site's table, handed over")
            << QByteArray("<table><tr><td>01.03.2012</td><td>12:00:00</td><td>150 руб.</td></tr></table>")
            << "handed over";
        // The length is given because the bytes begin with a zero, where a C string would already
        // end.
        QTest::newRow("bytes of no text, chosen") << QByteArray("\0\xff\xfe<td><TD></td", 13) << "open";
    }
    void aFileWithoutSessionsSaysSoBesideItsZeroTotals() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, way);
        MainWindowHarness harness;
        const std::string report = harness.write("march.htm", korvid::test::kTwoDayReport);
        const std::string page = harness.write("page.html", bytes.toStdString());
        // The window starts with a real report, so the zero totals and the notice must replace
        // something. The notice has to be hidden until then.
        MainWindow& window = harness.start(report);
        auto* notice = harness.child<QLabel>("noSessionsLabel");
        auto* resultBox = harness.child<QPlainTextEdit>("resultEdit");
        QVERIFY(notice && !notice->isVisible());

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(Path(page))});
        // The same page can arrive in three ways, and all of them must end in the same state.
        if (way == "drop") {
            Drop(window, data);
        } else if (way == "open") {
            FileChooser::setNextAnswer(Path(page));
            QTest::mouseClick(harness.openButton(), Qt::LeftButton);
        } else {
            window.takeHandedOverReport(page);
        }

        const QString said =
            QStringLiteral("В файле нет ни одного сеанса передачи данных: похоже, это не детализация счёта.");
        // The notice stands in the window; there is no box for the user to close.
        QVERIFY(MessageBox::takeShown().isEmpty());
        QCOMPARE(harness.caption(), QString("Korvid - page.html"));
        QCOMPARE(harness.resultBox(), ZeroResult());
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), said);
        // The label must lie inside the window and be at least as wide as its text asks for, or
        // the sentence would be cut off.
        QVERIFY(window.rect().contains(notice->geometry()));
        QVERIFY2(notice->sizeHint().width() <= notice->width(), qPrintable(said));
        // Where a screen reader finds it: with the figures it explains.
        QCOMPARE(resultBox->accessibleDescription(), said);

        // A file that cannot be opened changes nothing of it; the next report takes it away.
        window.openReport(page + ".gone");
        // Takes away the message about the file that could not be opened, since this test is only
        // about the notice.
        MessageBox::takeShown();
        QVERIFY(notice->isVisible());
        // A report with sessions clears both the label and the accessible description, so a screen
        // reader does not go on reading the old explanation.
        window.openReport(report);
        QVERIFY(!notice->isVisible());
        QCOMPARE(resultBox->accessibleDescription(), QString());
    }

    void aFailedOpenKeepsTheReportItsFiguresAndTitles_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("name"); // of the file that cannot be opened
        // The system error is part of the expected text, so a missing file and a folder must be
        // told apart in the message.
        QTest::addColumn<int>("error");
        // Three ways to open, each with a missing file and with a folder, give six rows.
        for (const char* way : {"handed over", "open", "drop"}) {
            QTest::addRow("%s, missing", way) << QString(way) << "missing.html" << ENOENT;
            QTest::addRow("%s, a folder", way) << QString(way) << "folder.html" << EISDIR;
        }
    }
    void aFailedOpenKeepsTheReportItsFiguresAndTitles() {
        QFETCH(QString, way);
        QFETCH(QString, name);
        QFETCH(int, error);
        MainWindowHarness harness;
        const std::string report = harness.write("march.htm", korvid::test::kTwoDayReport);
        // Only the folder is created; missing.html never is. The folder has a report's extension,
        // so its name alone gives no hint of the failure.
        fs::create_directory(harness.dir().path() / "folder.html");
        const std::string failing = (harness.dir().path() / name.toStdString()).string();
        MainWindow& window = harness.start(report);
        korvid::ui::ChartWindow* chart = harness.openChart();
        QVERIFY(chart);
        // The chart's title and sums are noted before the failure, to show that an open chart
        // window is not reset either.
        const QString chartTitle = chart->windowTitle();
        const QString chartSums = chart->view()->sumsLine()->text();

        QMimeData data;
        if (way == "handed over") {
            window.takeHandedOverReport(failing);
        } else if (way == "open") {
            FileChooser::setNextAnswer(Path(failing));
            QTest::mouseClick(harness.openButton(), Qt::LeftButton);
        } else {
            data.setUrls({QUrl::fromLocalFile(Path(failing))});
            Drop(window, data);
        }

        // Exactly one message is expected, whichever way the file came.
        const auto shown = MessageBox::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text,
                 QStringLiteral("Невозможно открыть файл\n(%1).\n(%2)").arg(Path(failing), qt_error_string(error)));
        QCOMPARE(harness.caption(), QString("Korvid - march.htm"));
        QCOMPARE(harness.pathBox(), Path(report));
        QCOMPARE(harness.resultBox(), TwoDayResult());
        QVERIFY(harness.renameButton()->isEnabled());
        QVERIFY(harness.child<QPushButton>("chartButton")->isEnabled());
        QCOMPARE(chart->windowTitle(), chartTitle);
        QCOMPARE(chart->view()->sumsLine()->text(), chartSums);

        // The report kept is the one a rename acts on.
        QTest::mouseClick(harness.renameButton(), Qt::LeftButton);
        QVERIFY(MessageBox::takeShown().isEmpty());
        QVERIFY(fs::exists(harness.dir().path() / "2012.03.01 - 2012.03.04.html"));
    }

    void renameGivesTheReportItsDaySpan() {
        MainWindowHarness harness;
        const std::string report = harness.write("march.htm", korvid::test::kTwoDayReport);
        harness.start(report);
        // The new name is the first and the last day of the report, year first, joined by " - ".
        // It ends in .html even though the report was a .htm file.
        const std::string renamed = (harness.dir().path() / "2012.03.01 - 2012.03.04.html").string();

        QTest::mouseClick(harness.renameButton(), Qt::LeftButton);

        QVERIFY(MessageBox::takeShown().isEmpty());
        QVERIFY(!fs::exists(report));
        // The renamed file is compared byte for byte: a rename moves the report and rewrites
        // nothing in it.
        QCOMPARE(ReadFileBytes(renamed), std::string(korvid::test::kTwoDayReport));
        QCOMPARE(harness.caption(), QString("Korvid - 2012.03.01 - 2012.03.04.html"));
        // Caption and path box must follow the file to its new name, since the old path no longer
        // exists.
        QCOMPARE(harness.pathBox(), Path(renamed));
        QCOMPARE(harness.resultBox(), TwoDayResult());
        QVERIFY(harness.renameButton()->isEnabled());
    }

    void renameThatCannotBeMadeSaysSoAndChangesNothing_data() {
        // Decides how the rename is made to fail: the new name is taken, or the report itself has
        // vanished.
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<QString>("reason"); // Qt's texts are English here: the test loads no translation
        QTest::newRow("a file of the new name exists") << true << "File exists";
        QTest::newRow("the report is gone since its scan") << false << "No such file or directory";
    }
    void renameThatCannotBeMadeSaysSoAndChangesNothing() {
        QFETCH(bool, targetExists);
        QFETCH(QString, reason);
        MainWindowHarness harness;
        const std::string report = harness.write("march.htm", korvid::test::kTwoDayReport);
        const std::string target = (harness.dir().path() / "2012.03.01 - 2012.03.04.html").string();
        harness.start(report);
        // Both obstacles are put in place only after the scan, so the window still knows the days
        // and keeps the button on. The failure shows up in the rename itself.
        if (targetExists)
            harness.write("2012.03.01 - 2012.03.04.html", "an older file of that name");
        else
            fs::remove(report);

        QTest::mouseClick(harness.renameButton(), Qt::LeftButton);

        const auto shown = MessageBox::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, kExistsMessage.arg(Path(target)) + "\n(" + reason + ")");
        QCOMPARE(shown[0].buttons, MessageBox::Buttons::Ok);
        QCOMPARE(shown[0].icon, MessageBox::Icon::Exclamation);
        QCOMPARE(harness.caption(), QString("Korvid - march.htm"));
        QCOMPARE(harness.pathBox(), Path(report));
        QCOMPARE(harness.resultBox(), TwoDayResult());
        // The button stays on, so the user can try again once the obstacle is gone.
        QVERIFY(harness.renameButton()->isEnabled());
        if (targetExists) {
            QCOMPARE(ReadFileBytes(report), std::string(korvid::test::kTwoDayReport));
            // The older file must keep its content. A plain rename on a POSIX system would replace
            // it without a word, so the existing name has to be noticed.
            QCOMPARE(ReadFileBytes(target), std::string("an older file of that name"));
        } else {
            QVERIFY(!fs::exists(target));
        }
    }

    // The wanted name exists here too, but it is the report itself. That gets a message of its own
    // instead of the one about a file in the way.
    void renameOfAReportThatHasItsNameAlreadySaysSo() {
        MainWindowHarness harness;
        const std::string report = harness.write("2012.03.01 - 2012.03.04.html", korvid::test::kTwoDayReport);
        harness.start(report);

        QTest::mouseClick(harness.renameButton(), Qt::LeftButton);

        // The text is read before takeShown(), which empties the record.
        QCOMPARE(MessageBox::lastText(), QString("Файл уже называется «2012.03.01 - 2012.03.04.html»."));
        QCOMPARE(MessageBox::takeShown().size(), 1);
        QCOMPARE(ReadFileBytes(report), std::string(korvid::test::kTwoDayReport));
        QCOMPARE(harness.pathBox(), Path(report));
        QVERIFY(harness.renameButton()->isEnabled());
    }

    void renamesAReportWithoutFolderInTheCurrentFolder() {
        MainWindowHarness harness;
        harness.write("march.htm", korvid::test::kTwoDayReport);
        const QString previous = QDir::currentPath();
        // The relative name given to the window is looked up in the current folder, so the folder
        // must be changed before the start and stay so until the rename is done.
        QDir::setCurrent(Path(harness.dir().path().string()));
        harness.start("march.htm");

        QTest::mouseClick(harness.renameButton(), Qt::LeftButton);

        // The folder is put back before the checks, because a failed check leaves the test at once
        // and later tests would run in the wrong folder.
        QDir::setCurrent(previous);
        QVERIFY(MessageBox::takeShown().isEmpty());
        QCOMPARE(harness.caption(), QString("Korvid - 2012.03.01 - 2012.03.04.html"));
        // The path stays relative: a report opened without a folder gets no folder by being
        // renamed.
        QCOMPARE(harness.pathBox(), QString("2012.03.01 - 2012.03.04.html"));
        QVERIFY(!fs::exists(harness.dir().path() / "march.htm"));
        QCOMPARE(ReadFileBytes((harness.dir().path() / "2012.03.01 - 2012.03.04.html").string()),
                 std::string(korvid::test::kTwoDayReport));
    }

    // Volume cells before any date cell count, but give no day to name the file after: the button
    // stays off, and a rename asked for all the same changes nothing. One dated day is enough.
    void aReportWithoutADatedDayIsNotRenamed() {
        MainWindowHarness harness;
        const std::string undated =
            harness.write("undated.htm", "<table><tr><td>12:00:00</td><td>1024 KB</td></tr></table>");
        MainWindow& window = harness.start(undated);
        // The row has a time and a volume but no date, and its 1024 KB still count towards the
        // total.
        QVERIFY(harness.resultBox().startsWith(QStringLiteral("Трафик с лимитом = 1024 KB")));
        QVERIFY(!harness.renameButton()->isEnabled());

        // A disabled button ignores clicks, so the slot is called by name. This shows that the
        // slot itself guards against a report without days and does not rely on the button.
        QVERIFY(QMetaObject::invokeMethod(&window, "onRenameClicked"));

        QVERIFY(MessageBox::takeShown().isEmpty());
        // The folder still holds just the one file, under its old name.
        QCOMPARE(Entries(harness.dir().path()), QStringList{QStringLiteral("undated.htm")});
        QCOMPARE(harness.caption(), QString("Korvid - undated.htm"));

        // The first row has no date and the second one does. The day of the second is enough to
        // name the file, so the undated volume does not keep the button off.
        const std::string mixed = harness.write(
            "mixed.htm",
            "<table><tr><td>1 KB</td></tr><tr><td>04.03.2012</td><td>22:30:00</td><td>64 KB</td></tr></table>");
        harness.start(mixed);
        QVERIFY(harness.renameButton()->isEnabled());
    }

    // Only "/" separates folders: a backslash or a colon in a report's name is part of it, in the
    // caption and in what the rename replaces.
    void aBackslashOrAColonIsPartOfTheReportsName_data() {
        QTest::addColumn<QString>("name");
        // The C++ literal stands for the name x\y.html, with a single backslash.
        QTest::newRow("backslash") << "x\\y.html";
        QTest::newRow("drive letter") << "C:march.htm";
    }
    void aBackslashOrAColonIsPartOfTheReportsName() {
        QFETCH(QString, name);
        MainWindowHarness harness;
        const std::string report = harness.write(name.toStdString(), korvid::test::kTwoDayReport);
        harness.start(report);
        QCOMPARE(harness.caption(), QStringLiteral("Korvid - ") + name);

        QTest::mouseClick(harness.renameButton(), Qt::LeftButton);

        QVERIFY(MessageBox::takeShown().isEmpty());
        // The full listing catches a name that was split. If the backslash counted as a separator,
        // the new file would be called "x\" followed by the days, and with the colon it would
        // begin with "C:".
        QCOMPARE(Entries(harness.dir().path()), (QStringList{QStringLiteral("2012.03.01 - 2012.03.04.html")}));
        QCOMPARE(harness.caption(), QString("Korvid - 2012.03.01 - 2012.03.04.html"));
    }

    void renamesAReportWhoseNameIsNotUtf8() {
        MainWindowHarness harness;
        // The bytes FF and FE never occur in UTF-8, so this name does not survive a conversion to
        // QString and back. The window gets it as a std::string and has to rename by those bytes.
        const std::string report = harness.write("\xff\xfe.htm", korvid::test::kTwoDayReport);
        harness.start(report);
        QCOMPARE(harness.resultBox(), TwoDayResult());

        QTest::mouseClick(harness.renameButton(), Qt::LeftButton);

        QVERIFY(MessageBox::takeShown().isEmpty());
        // Looks for the old file by its original bytes, since a converted name would be missing in
        // any case.
        QVERIFY(!fs::exists(report));
        QCOMPARE(ReadFileBytes((harness.dir().path() / "2012.03.01 - 2012.03.04.html").string()),
                 std::string(korvid::test::kTwoDayReport));
    }
};

QTEST_MAIN(ReportFileCommandsTest)
#include "ReportFileCommandsTest.moc"
