// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainWindowHarness.h"

#include "periods/PeriodMembership.h"
#include "periods/PeriodText.h"
#include "report/TrafficCount.h"
#include "settings/SettingsStore.h"
#include "support/TestLanguage.h"
#include "support/WindowSuite.h"
#include "ui/common/DialogUnits.h"
#include "ui/main/WindowTexts.h"
#include "ui/seams/FileChooser.h"
#include "ui/seams/MessageBox.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <filesystem>

using korvid::test::MainWindowHarness;
using korvid::test::PeriodEditorAnswers;
using korvid::ui::FileChooser;
using korvid::ui::MainWindow;
using korvid::ui::MessageBox;

// Runs the main window through a harness with temporary files and compares what the user would see
// with what the report, the settings and the command line call for. A typical test writes its
// files first, starts the window, then reads the caption, path box, result box and message boxes.
// Settings must be in place before the start, because the window shows them from the beginning.
// Two tests depend on a preloaded library that disturbs reading and skip themselves without it;
// the last one runs the window's own modal loop in place of the harness start.
class MainWindowTest : public korvid::test::WindowSuite {
    Q_OBJECT

private slots:
    // Chosen once before any test or data function runs, because the data rows below already hold
    // translated texts.
    void initTestCase() { korvid::test::UseLanguageOfTestRun(); }

    void showsEveryControlOfTheFormWithItsText_data() {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("visible");
        // The form's text in the language of the run, as the window's own translation gives it.
        const auto form = [](const char* text) { return QCoreApplication::translate("MainWindow", text); };
        // Rows are visible unless they say otherwise; the hidden ones are the OK button and two
        // notices, which a start without a report must not show.
        const auto row = [](const char* name, const char* objectName, const char* kind, const QString& text,
                            bool visible = true) {
            QTest::newRow(name) << QString(objectName) << QString(kind) << text << visible;
        };
        row("info text", "infoLabel", "QLabel", korvid::ui::ExplanatoryText());
        row("drop hint", "dropHintLabel", "QLabel", form("(HTML файл можно бросить на ярлык или окно программы)"));
        row("rename", "renameButton", "QPushButton", form("&Переименовать по дате"));
        row("path box", "pathEdit", "QLineEdit", "");
        row("open", "openButton", "QPushButton", form("&Открыть"));
        row("ok", "okButton", "QPushButton", form("OK"), false);
        row("ad text", "adLabel", "QLabel", korvid::ui::AdText());
        row("ad link", "adLink", "korvid::ui::HyperLink", korvid::ui::AdUrl());
        row("operator link", "operatorLink", "korvid::ui::HyperLink", korvid::ui::OperatorUrl());
        row("cancel", "cancelButton", "QPushButton", form("Cancel"));
        row("result box", "resultEdit", "QPlainTextEdit", "");
        row("no sessions notice", "noSessionsLabel", "QLabel",
            form("В файле нет ни одного сеанса передачи данных: похоже, это не детализация счёта."), false);
        // The label carries the version on its second line, so this row has to change together
        // with it.
        row("product", "productLabel", "QLabel", "Korvid\n2.1");
        row("switch", "usePeriodsCheck", "QCheckBox", form("Отделить &трафик за периоды:"));
        // The leading space belongs to the text. A translation is looked up by the exact source
        // string, so dropping it here would miss the entry.
        row("periods hint", "periodsHintLabel", "QLabel", form(" (Для услуг Турбо-кнопка и Турбо-ночи)"));
        row("not counted note", "periodsNotCountedLabel", "QLabel", form("Новый период не учтён: отметьте флажок"),
            false);
        row("period list", "periodList", "QListView", "");
        row("add", "addPeriodButton", "QPushButton", form("&Добавить период"));
        row("edit", "editPeriodButton", "QPushButton", form("&Изменить период"));
        row("delete", "deletePeriodButton", "QPushButton", form("&Удалить период"));
        row("chart", "chartButton", "QPushButton", form("&График..."));
    }
    void showsEveryControlOfTheFormWithItsText() {
        QFETCH(QString, objectName);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(bool, visible);
        MainWindowHarness harness;
        MainWindow& window = harness.start();

        QWidget* control = harness.child(objectName);

        QVERIFY(control);
        // The class name must match exactly; a subclass with its own Q_OBJECT would fail even
        // though a cast to the base succeeds.
        QCOMPARE(control->metaObject()->className(), kind);
        // Labels, buttons and line edits have a "text" property. The period list has none, so
        // property() gives an invalid value that turns into the empty string its row expects.
        QString shown = control->property("text").toString();
        if (auto* box = qobject_cast<QPlainTextEdit*>(control))
            shown = box->toPlainText();
        QCOMPARE(shown, text);
        QCOMPARE(control->isVisible(), visible);
        // Holds for direct children of the window, whose geometry is in the window's own
        // coordinates.
        QVERIFY(window.rect().contains(control->geometry()));
        // Every text fits its control: nothing the user must read is cut off.
        if (auto* label = qobject_cast<QLabel*>(control); label && !label->wordWrap())
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(text));
        // A wrapped label can grow downwards only, so its height at the given width is checked
        // instead of its width.
        if (auto* label = qobject_cast<QLabel*>(control); label && label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(text));
        // The measured text still contains the "&" that is not drawn, so the limit is slightly
        // stricter than what the user sees.
        if (auto* button = qobject_cast<QAbstractButton*>(control); button && visible)
            QVERIFY2(button->fontMetrics().horizontalAdvance(text) < button->width(), qPrintable(text));
    }

    void isAFixedSizeWindowOfTheFormsProportions() {
        MainWindowHarness harness;
        MainWindow& window = harness.start();

        QCOMPARE(window.windowTitle(), QString("Korvid"));
        // Equal minimum and maximum sizes are what keeps the user from resizing the window.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        // The size is 320 by 345 dialog units converted with the window's font, so the expected
        // pixels follow the font of the machine.
        const QSize expected = korvid::ui::DialogUnits(window.font()).toPixels(QRect(0, 0, 320, 345)).size();
        QCOMPARE(window.size(), expected);
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        // As the default button, Open answers the Enter key.
        QVERIFY(harness.openButton()->isDefault());
        // Each size must come from an image of its own in the icon; availableSizes does not list
        // sizes that would be made by scaling.
        const QList<QSize> iconSizes = window.windowIcon().availableSizes();
        for (const int size : {16, 24, 32, 48})
            QVERIFY2(iconSizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }

    void tabOrderFollowsTheForm() {
        MainWindowHarness harness;
        MainWindow& window = harness.start();

        QStringList order;
        // The focus chain is a ring, so the walk starts after the window and ends on coming back
        // to it.
        for (QWidget* widget = window.nextInFocusChain(); widget != &window; widget = widget->nextInFocusChain()) {
            // The form's own controls, not the parts Qt builds them of.
            const QString name = widget->objectName();
            // Only the focus policy is asked, not whether the control is enabled or shown. That is
            // why the disabled Rename button and the hidden OK button both appear in the expected
            // order.
            if (!name.isEmpty() && !name.startsWith("qt_") && (widget->focusPolicy() & Qt::TabFocus))
                order.append(name);
        }

        const QStringList expected{"renameButton",    "pathEdit",         "openButton",         "okButton",
                                   "cancelButton",    "resultEdit",       "usePeriodsCheck",    "periodList",
                                   "addPeriodButton", "editPeriodButton", "deletePeriodButton", "chartButton"};
        QCOMPARE(order, expected);
    }

    void startsWithoutAReport() {
        MainWindowHarness harness;
        MainWindow& window = harness.start();

        QCOMPARE(harness.caption(), QString("Korvid"));
        QCOMPARE(harness.pathBox(), QString());
        QCOMPARE(harness.resultBox(), QString());
        // Renaming goes by the dates of a report, and there is none yet.
        QVERIFY(!harness.renameButton()->isEnabled());
        QVERIFY(window.acceptDrops());
        QVERIFY(MessageBox::takeShown().isEmpty());
    }

    void startsWithTheReportOfTheCommandLine_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("renameEnabled");
        QTest::newRow("two days") << QByteArray(korvid::test::kTwoDayReport) << korvid::test::TwoDayResult() << true;
        // A date without a volume counts as no session: totals are zero and renaming stays off.
        // The "one 0 KB cell" row has zero totals as well, but its day is counted and renaming is
        // on.
        QTest::newRow("no volume cell") << QByteArray("<html><td>01.03.2012</td></html>") << korvid::test::ZeroResult()
                                        << false;
        // The length is given because the text begins with a zero byte, at which a plain C string
        // would end. The 13 bytes are three binary ones, two opening tags of four each, and "</".
        QTest::newRow("not a report") << QByteArray("\0\xff\xfe<td><TD></td", 13) << korvid::test::ZeroResult()
                                      << false;
        QTest::newRow("one 0 KB cell") << QByteArray("<td>05.03.2012</td><td>0 KB</td>")
                                       << QStringLiteral("Трафик с лимитом = 0 KB = 0.000 MB = 0.0000 GB\n"
                                                         "2012.03.05 : 0.000 MB\n\n-------------------------\n\n"
                                                         "Трафик без лимита = 0 KB = 0.000 MB = 0.0000 GB\n\n"
                                                         "-------------------------\n\n"
                                                         "Сумма = 0 KB = 0.000 MB = 0.0000 GB\n")
                                       << true;
    }
    void startsWithTheReportOfTheCommandLine() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, result);
        QFETCH(bool, renameEnabled);
        MainWindowHarness harness;
        // toStdString of a QByteArray keeps embedded zero bytes, so the file gets the row's bytes
        // in full.
        const std::string report = harness.write("march.htm", bytes.toStdString());

        harness.start(report);

        QCOMPARE(harness.caption(), QString("Korvid - march.htm"));
        QCOMPARE(harness.pathBox(), QString::fromStdString(report));
        QCOMPARE(harness.resultBox(), result);
        QCOMPARE(harness.renameButton()->isEnabled(), renameEnabled);
        QVERIFY(MessageBox::takeShown().isEmpty());
    }

    void captionShowsTheFileNameExactly_data() {
        // Qt treats "[*]" in a window title as the place of the modified mark and removes it from
        // an unmodified window; a doubled one stands for a literal "[*]". The rows cover single,
        // double and triple runs, since odd and even counts are treated differently, and a lone
        // bracket that is no mark at all.
        QTest::addColumn<QString>("name");
        QTest::newRow("the modified mark") << "a[*].htm";
        QTest::newRow("the mark twice") << "[*][*]b.htm";
        QTest::newRow("the mark three times") << "c[*][*][*]";
        QTest::newRow("a bracket alone") << "d[*.htm";
    }
    void captionShowsTheFileNameExactly() {
        QFETCH(QString, name);
        MainWindowHarness harness;
        const std::string report = harness.write(name.toStdString(), korvid::test::kTwoDayReport);

        harness.start(report);

        // The expected name is the file's own, with no doubling: any escaping done for Qt must be
        // gone from what is shown.
        QCOMPARE(harness.caption(), "Korvid - " + name);
        QCOMPARE(harness.pathBox(), QString::fromStdString(report));
    }

    void reportThatCannotBeOpenedIsSaidSoAndShowsNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error");
        QTest::newRow("missing") << "gone.htm" << ENOENT;
        QTest::newRow("a folder") << "folder.htm" << EISDIR;
        // The trailing separator leaves no file name after it, yet the answer must be the same as
        // for the folder itself.
        QTest::newRow("path ends in a separator") << "folder.htm/" << EISDIR;
    }
    void reportThatCannotBeOpenedIsSaidSoAndShowsNothing() {
        QFETCH(QString, name);
        QFETCH(int, error);
        MainWindowHarness harness;
        // Made for every row, so the "missing" row differs from the others by the name it asks for
        // and not by the surroundings.
        std::filesystem::create_directory(harness.dir().path() / "folder.htm");
        const std::string report = (harness.dir().path() / name.toStdString()).string();

        harness.start(report);

        // Zero totals would read as an empty report; the window stays as it was before.
        QCOMPARE(harness.caption(), QStringLiteral("Korvid"));
        QCOMPARE(harness.pathBox(), QString());
        QCOMPARE(harness.resultBox(), QString());
        QVERIFY(!harness.renameButton()->isEnabled());
        const auto shown = MessageBox::takeShown();
        QCOMPARE(shown.size(), 1);
        // Both values go into one arg call, which fills the places in a single pass; a "%1" inside
        // the path would not be replaced again. The reason comes from qt_error_string, so it
        // matches in whatever language the run uses.
        QCOMPARE(shown[0].text, QStringLiteral("Невозможно открыть файл\n(%1).\n(%2)")
                                    .arg(QString::fromStdString(report), qt_error_string(error)));
        QCOMPARE(shown[0].buttons, MessageBox::Buttons::Ok);
        QCOMPARE(shown[0].icon, MessageBox::Icon::Exclamation);
    }

    void namesARelativeReportInFullWhenItCannotBeOpened() {
        MainWindowHarness harness;
        // The current folder belongs to the whole process, so it is remembered here and put back
        // before the check, which may leave the function early.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(harness.dir().path().string()));

        // A bare name, as typed on a command line; the message has to show the folder it was
        // looked for in.
        harness.start("gone.htm");

        QDir::setCurrent(previous);
        QCOMPARE(MessageBox::lastText(),
                 QStringLiteral("Невозможно открыть файл\n(%1/gone.htm).\n(%2)")
                     .arg(QString::fromStdString(harness.dir().path().string()), qt_error_string(ENOENT)));
    }

    // The two-day report over and over, three blocks of reading long.
    static std::string reportOfThreeBlocks() {
        std::string bytes;
        // Whole copies are added until the size is reached, so the text never ends inside a report
        // and may run a little past the third block.
        while (bytes.size() < 3 * korvid::ReportScanner::kReadSize)
            bytes += korvid::test::kTwoDayReport;
        return bytes;
    }

    // Its own CTest entry runs it with a library preloaded that makes reading a file of this name
    // fail part way, as a failing disk does.
    void aReadErrorPartWayShowsTheOpenMessageAndNoTotals_data() {
        QTest::addColumn<bool>("afterAReport"); // a good report is shown when the failing one is opened
        QTest::newRow("at start") << false;
        QTest::newRow("after a report") << true;
    }
    void aReadErrorPartWayShowsTheOpenMessageAndNoTotals() {
        QFETCH(bool, afterAReport);
        // An unset variable reads as empty, so an ordinary run skips here instead of failing for
        // want of the read error.
        if (qEnvironmentVariable("KORVID_FAIL_READ_NAME") != QLatin1String("failing-report.htm"))
            QSKIP("reads fail only under main_window_read_error_tests");
        MainWindowHarness harness;
        const std::string report = harness.write("failing-report.htm", reportOfThreeBlocks());
        // The two rows differ in what is on show beforehand: a good report that must survive the
        // failure, or an empty window that must stay empty.
        harness.start(afterAReport ? std::optional(harness.write("march.htm", korvid::test::kTwoDayReport))
                                   : std::nullopt);

        // Opened after the start in both rows, so the failing read meets a window that is already
        // up.
        harness.window().openReport(report);

        // The entries read before the error are not the report's: none of them is shown.
        QCOMPARE(harness.resultBox(), afterAReport ? korvid::test::TwoDayResult() : QString());
        QCOMPARE(harness.caption(), afterAReport ? QString("Korvid - march.htm") : QString("Korvid"));
        // The button follows the report still shown, not the one that failed: on after a good
        // report, off without one.
        QCOMPARE(harness.renameButton()->isEnabled(), afterAReport);
        QCOMPARE(MessageBox::lastText(), QStringLiteral("Невозможно открыть файл\n(%1).\n(%2)")
                                             .arg(QString::fromStdString(report), qt_error_string(EIO)));
    }

    // Its own CTest entry runs it with a library preloaded that cuts a file of this name short part
    // way through its reading, as another program rewriting the report would.
    void aReportChangedWhileItIsReadShowsTheOpenMessageAndNothingOfIt() {
        // The same variable as in the read error test, with another file name, so each of the two
        // runs only under its own entry.
        if (qEnvironmentVariable("KORVID_FAIL_READ_NAME") != QLatin1String("changing-report.htm"))
            QSKIP("reports change only under main_window_changed_report_tests");
        MainWindowHarness harness;
        const std::string report = harness.write("changing-report.htm", reportOfThreeBlocks());
        // A good report comes first, so that "nothing of it is shown" can be told from a window
        // that was merely blank.
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));

        harness.window().openReport(report);

        // Neither the totals of what was read before the change nor those of the new file.
        QCOMPARE(harness.resultBox(), korvid::test::TwoDayResult());
        QCOMPARE(harness.caption(), QString("Korvid - march.htm"));
        // There is no system error behind this failure, so the reason in the brackets is the
        // program's own text.
        QCOMPARE(MessageBox::lastText(), QStringLiteral("Невозможно открыть файл\n(%1).\n(файл изменился, пока его читали)")
                                             .arg(QString::fromStdString(report)));
    }

    void showsTheStoredSwitchAndPeriodsAndScansWithThem() {
        MainWindowHarness harness;
        // Copied before the start, because the switch and the periods are expected to be on show
        // as soon as the window is.
        std::filesystem::copy_file(KORVID_TEST_DATA_DIR "/ui/switch-two-periods.ini", harness.settingsPath());
        const std::string report = harness.write("march.htm", korvid::test::kTwoDayReport);
        // Loaded separately from the window, so the expected values come from the file and need no
        // change here if the file is edited.
        korvid::StoredSettings stored = korvid::SettingsStore(harness.settingsPath()).Load();

        harness.start(report);

        QCOMPARE(harness.child<QCheckBox>("usePeriodsCheck")->isChecked(), stored.usePeriods);
        // The sizes are compared first; a mismatch ends the test before the loop can index a line
        // that does not exist.
        QCOMPARE(harness.periodLines().size(), static_cast<qsizetype>(stored.periods.size()));
        for (std::size_t i = 0; i < stored.periods.size(); ++i)
            QCOMPARE(harness.periodLines()[static_cast<qsizetype>(i)],
                     QString::fromStdString(PeriodDisplayText(stored.periods[i])));
        korvid::PeriodMembership membership(stored.periods);
        // Counts the same report without the window, with the stored switch and periods, to get
        // the totals the result box must show.
        const korvid::TrafficCount count = korvid::CountReportTraffic(report, stored.usePeriods, membership);
        // ResultText ends its lines with CR LF, while the text box gives plain line feeds, so the
        // expected text is brought to the same form.
        QCOMPARE(harness.resultBox(), QString::fromStdString(count.totals.ResultText()).replace("\r\n", "\n"));
    }

    void everyCommandHasAnAccessKeyOfItsOwn() {
        MainWindowHarness harness;
        // A report with days is needed for the Rename button to be enabled.
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        harness.window().activateWindow();
        // Shortcuts are delivered to the active window, so the keys below would be lost before
        // this wait is over.
        QVERIFY(QTest::qWaitForWindowActive(&harness.window()));
        harness.clickLine(0);
        // Alt and the letter underlined in the text, as the window's language has it.
        const QStringList commands = {"renameButton",     "openButton",         "usePeriodsCheck", "addPeriodButton",
                                      "editPeriodButton", "deletePeriodButton", "chartButton"};
        QList<QKeySequence> keys;
        for (const QString& name : commands) {
            // mnemonic takes the letter after "&" and joins it with Alt, so "&Открыть" gives
            // Alt+О. A text without the mark gives an empty sequence, which the next line refuses.
            const QKeySequence key = QKeySequence::mnemonic(harness.child<QAbstractButton>(name)->text());
            QVERIFY2(!key.isEmpty(), qPrintable(name));
            // Two commands with one key would make it ambiguous, and pressing it would then press
            // neither button.
            QVERIFY2(!keys.contains(key), qPrintable(name + " shares " + key.toString()));
            keys.append(key);
        }

        // Pressed, the key does what a click does.
        PeriodEditorAnswers editor;
        // The key is read from the button's text at run time, so the test holds in each language
        // the window is translated to.
        const QKeySequence add = QKeySequence::mnemonic(harness.child<QAbstractButton>("addPeriodButton")->text());
        // The key code is sent directly, since it may be a Cyrillic letter: for "&Добавить период"
        // it is the code of Д together with Alt.
        QTest::sendKeyEvent(QTest::Click, &harness.window(), Qt::Key(add[0].key()), QString(),
                            add[0].keyboardModifiers());
        // A key animates the button's press, and the click comes once the press has shown.
        QTRY_VERIFY(!harness.child<QAbstractButton>("addPeriodButton")->isDown());
        QCOMPARE(editor.opened().size(), size_t(1));
        const QKeySequence open = QKeySequence::mnemonic(harness.openButton()->text());
        QTest::sendKeyEvent(QTest::Click, &harness.window(), Qt::Key(open[0].key()), QString(),
                            open[0].keyboardModifiers());
        QTRY_VERIFY(!harness.openButton()->isDown());
        // One question from the chooser means the key opened the file dialog once and not twice.
        QCOMPARE(FileChooser::takeAsked().size(), 1);
    }

    void closingEndsTheWindowAndWritesNothing_data() {
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("settingsExist");
        // `how` picks the way out: 0 the Cancel button, 1 Esc, 2 closing the window, 3 Ctrl+Q.
        QTest::newRow("Cancel, settings file present") << 0 << true;
        QTest::newRow("Esc, settings file present") << 1 << true;
        QTest::newRow("close box, settings file present") << 2 << true;
        QTest::newRow("Cancel, no settings file") << 0 << false;
        QTest::newRow("Ctrl+Q, settings file present") << 3 << true;
    }
    void closingEndsTheWindowAndWritesNothing() {
        QFETCH(int, how);
        QFETCH(bool, settingsExist);
        MainWindowHarness harness;
        if (settingsExist)
            std::filesystem::copy_file(KORVID_TEST_DATA_DIR "/ui/switch-two-periods.ini", harness.settingsPath());
        // Taken before the start, so that writing at the start would be noticed as well as writing
        // at the close.
        const std::string settingsBefore = korvid::test::ReadFileBytes(harness.settingsPath());
        const std::string report = harness.write("march.htm", korvid::test::kTwoDayReport);
        MainWindow& window = harness.start(report);

        if (how == 0)
            QTest::mouseClick(harness.child<QPushButton>("cancelButton"), Qt::LeftButton);
        else if (how == 1)
            QTest::keyClick(&window, Qt::Key_Escape);
        else if (how == 2)
            window.close();
        else {
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            // Sent to the period list and not to the window, so the shortcut has to work while a
            // child control receives the keys.
            QTest::keyClick(harness.periodListBox(), Qt::Key_Q, Qt::ControlModifier);
        }

        QVERIFY(!window.isVisible());
        // Every way of closing must end in the same result, since callers of a dialog see nothing
        // else of how it was left.
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QVERIFY(MessageBox::takeShown().isEmpty());
        // Checked apart from the bytes: with no settings file at first, even creating an empty one
        // counts as writing.
        QCOMPARE(std::filesystem::exists(harness.settingsPath()), settingsExist);
        QCOMPARE(korvid::test::ReadFileBytes(harness.settingsPath()), settingsBefore);
        QCOMPARE(korvid::test::ReadFileBytes(report), std::string(korvid::test::kTwoDayReport));
    }

    void runsModallyWithTheFocusOnTheFirstEnabledTabStop_data() {
        QTest::addColumn<bool>("withReport");
        QTest::addColumn<QString>("focused");
        // Rename is first in the tab order but disabled without a report, so the focus falls to
        // the path box, the next one.
        QTest::newRow("no report: rename disabled") << false << QString("pathEdit");
        QTest::newRow("report with days") << true << QString("renameButton");
    }
    void runsModallyWithTheFocusOnTheFirstEnabledTabStop() {
        QFETCH(bool, withReport);
        QFETCH(QString, focused);
        MainWindowHarness harness;
        // Built here and not by harness.start, because the test needs run(), which does not return
        // until the window is closed.
        MainWindow window(korvid::SettingsFile{harness.settingsPath(), false}, std::nullopt);
        // An empty path stands for starting without a report.
        const std::string report = withReport ? harness.write("march.htm", korvid::test::kTwoDayReport) : "";
        QString focusedName;
        // Queued before run() and fired once its event loop turns, when the window already has its
        // focus. The reject() is what ends the loop; without it run() would never return.
        QTimer::singleShot(0, &window, [&] {
            focusedName = window.focusWidget() ? window.focusWidget()->objectName() : QString();
            window.reject();
        });

        QCOMPARE(window.run(report), int(QDialog::Rejected));

        // Compared after the loop and not inside the timer, where a failed check would leave the
        // lambda before reject() and keep the window open.
        QCOMPARE(focusedName, focused);
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
