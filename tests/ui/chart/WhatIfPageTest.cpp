// SPDX-License-Identifier: GPL-3.0-or-later
// The "Что если" tab of the chart window: the best night windows of the open report or of the
// history, a period tried in the period editor, and a window added to the period list.
#include "ui/chart/WhatIfPage.h"
#include "periods/PeriodText.h"
#include "support/MainWindowHarness.h"
#include "support/ReportHtml.h"
#include "support/WindowSuite.h"
#include "ui/chart/NumberTable.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

using korvid::test::MainWindowHarness;
using korvid::test::PeriodEditorAnswers;
using korvid::ui::ChartWindow;
using korvid::ui::WhatIfPage;

namespace {

// The report that all five tests open, built once before main runs. The expected figures below
// depend on its rows, so a change to them means working those figures out again.
const std::string kAutumn = korvid::test::ReportHtml(korvid::test::AutumnRows());

// Copies the row texts from top to bottom, so that a single comparison covers the number of
// windows, their order and their wording.
QStringList Lines(const QListWidget* list) {
    QStringList lines;
    for (int row = 0; row < list->count(); ++row)
        lines.append(list->item(row)->text());
    return lines;
}

// The cell must hold an item, because QTableWidget::item returns null for one that doesn't. The
// tests compare rowCount before they read cells.
QString Cell(const QTableWidget* table, int row, int column) {
    return table->item(row, column)->text();
}

// Opens the tab as a user does, with the keyboard from the tabs, and waits for its count.
WhatIfPage* OpenWhatIf(ChartWindow* window) {
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("viewTabs"));
    // The spy is connected before the tab is switched. Its wait succeeds only on a signal that
    // arrives while it is waiting, so the count has to finish through the event loop after the tab
    // is shown.
    QSignalSpy counted(window->whatIf(), &WhatIfPage::counted);
    tabs->tabBar()->setFocus();
    // Each Right key moves one tab on. The bound on the index ends the loop at the last tab, so a
    // page that is never reached gives null below instead of an endless loop.
    while (tabs->currentWidget() != window->whatIf() && tabs->currentIndex() < tabs->count() - 1)
        QTest::keyClick(tabs->tabBar(), Qt::Key_Right);
    if (tabs->currentWidget() != window->whatIf() || !counted.wait(30000))
        return nullptr;
    return window->whatIf();
}

} // namespace

// Drives the tab through the real chart window, by keyboard, and compares what it shows with
// figures known for one fixed report. Each test builds its own harness, starts the window, and
// gets the page from OpenWhatIf, which returns only once the first count is done, or null on
// failure. Later actions that start a new count are followed by a spy on the counted signal,
// created before the key press. Amounts are in MB with three decimals, cut off and not rounded.
class WhatIfPageTest : public korvid::test::WindowSuite {
    Q_OBJECT

private slots:
    // With billing day 15, data from 1 October to 1 December touches three periods, starting on 15
    // September, 15 October and 15 November. The averages divide by 3: 6.875 / 3 = 2.2916…, shown
    // as 2.291.
    void theBestWindowsOfTheReportAndWhatEachMovesByBillingPeriod() {
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nBillingDay=15\r\n");
        harness.start(harness.write("autumn.htm", kAutumn));
        WhatIfPage* page = OpenWhatIf(harness.openChart());
        QVERIFY(page);
        const auto* list = page->findChild<QListWidget*>(QStringLiteral("bestWindowsList"));
        // The same figures as korvid-count --best-night 6 gives.
        QCOMPARE(Lines(list), (QStringList{
                                  QStringLiteral("02:00 - 08:00: 6.875 MB, в среднем 2.291 MB за расчётный период"),
                                  QStringLiteral("03:00 - 09:00: 6.250 MB, в среднем 2.083 MB за расчётный период"),
                                  QStringLiteral("01:00 - 07:00: 5.875 MB, в среднем 1.958 MB за расчётный период"),
                              }));
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("sourceLine"))->text(),
                 QStringLiteral("По сеансам отчёта за 2026.10.01 - 2026.12.01, расчётных периодов: 3"));
        const korvid::ui::NumberTable* table = page->windowsTable();
        QVERIFY(table);
        // One row for each of the three billing periods, then the total, which repeats the 6.875
        // MB of the first window in the list.
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(Cell(table, 0, 0), QStringLiteral("2026.09.15 - 2026.10.14"));
        QCOMPARE(Cell(table, 0, 1), QStringLiteral("2.000")); // 07:00 on the 1st; 01:00 is before the window
        QCOMPARE(Cell(table, 3, 1), QStringLiteral("6.875"));
        // A screen reader reads it cell by cell, as the other tables.
        QAccessibleInterface* readable =
            QAccessible::queryAccessibleInterface(const_cast<korvid::ui::NumberTable*>(table));
        QVERIFY(readable && readable->tableInterface());
        QCOMPARE(readable->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("2.000"));

        // Another length is read off the same count at once.
        auto* hours = page->findChild<QSpinBox*>(QStringLiteral("nightHoursSpin"));
        hours->setFocus();
        hours->selectAll();
        QTest::keyClicks(hours, QStringLiteral("23"));
        QCOMPARE(hours->value(), 23);
        // Compared without waiting for the signal, since the list has to change as the number is
        // typed. The average again divides by the three periods: 7.875 / 3 = 2.625.
        QCOMPARE(Lines(list),
                 (QStringList{QStringLiteral("00:00 - 23:00: 7.875 MB, в среднем 2.625 MB за расчётный период")}));
        QVERIFY(!page->counting());
    }

    // The nights from 03:00 to 08:00 are already declared in the settings, and the period tried
    // runs from 01:00 to 07:00. The two overlap from 03:00 to 07:00, so the test shows that
    // traffic already held by a declared night is left out of the gain.
    void aPeriodTriedInTheEditorShowsWhatItWouldHaveMoved() {
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nBillingDay=15\r\nIsPeriodsUsing=1\r\n"
                              "[Periods]\r\nPeriod0=1;01.10.2026,30.11.2026;03:00,08:00\r\n");
        harness.start(harness.write("autumn.htm", kAutumn));
        WhatIfPage* page = OpenWhatIf(harness.openChart());
        QVERIFY(page);
        PeriodEditorAnswers editor;
        // The answer is prepared before the button is pressed, because the press is what opens the
        // editor.
        editor.accept(korvid::test::StoredPeriod("1;01.10.2026,30.11.2026;01:00,07:00"));
        QSignalSpy counted(page, &WhatIfPage::counted);
        auto* check = page->findChild<QPushButton*>(QStringLiteral("checkButton"));
        check->setFocus();
        QTest::keyClick(check, Qt::Key_Space);
        QVERIFY(counted.wait(30000));
        // The editor opened on the chosen window over the data's days: the best of the sessions
        // the declared nights leave with the allowance, 01:00, 02:00 and 02:00 (a tie goes to 00:00).
        QCOMPARE(editor.opened().size(), 1u);
        // This is what the editor was opened with, not the answer given to it. Its dates run to 1
        // December, the last day of the data, and not to 30 November, where the declared period
        // ends.
        QCOMPARE(korvid::PeriodStoredText(editor.opened()[0]), std::string("1;01.10.2026,01.12.2026;00:00,06:00"));
        const korvid::ui::NumberTable* tried = page->candidateTable();
        QVERIFY(tried);
        // What the declared nights hold already is not moved again: as korvid-count --what-if.
        QCOMPARE(tried->rowCount(), 4);
        QCOMPARE(Cell(tried, 0, 1), QStringLiteral("1.000"));
        QCOMPARE(Cell(tried, 0, 3), QStringLiteral("1.000"));
        QCOMPARE(Cell(tried, 1, 3), QStringLiteral("0.500"));
        // The last row is the total: the first two periods give 1.000 + 0.500 = 1.500, so the
        // third adds nothing.
        QCOMPARE(Cell(tried, 3, 3), QStringLiteral("1.500"));
    }

    void aChosenWindowIsAddedAsAPeriodStoredAndCountedAtOnce() {
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nBillingDay=15\r\nIsPeriodsUsing=1\r\n");
        harness.start(harness.write("autumn.htm", kAutumn));
        ChartWindow* window = harness.openChart();
        WhatIfPage* page = OpenWhatIf(window);
        QVERIFY(page);
        auto* list = page->findChild<QListWidget*>(QStringLiteral("bestWindowsList"));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down); // the second best, 03:00 - 09:00
        // Created before the button is pressed, so that the recount caused by the new period is
        // the one waited for.
        QSignalSpy counted(page, &WhatIfPage::counted);
        auto* add = page->findChild<QPushButton*>(QStringLiteral("addButton"));
        QTest::keyClick(add, Qt::Key_Space);
        QCOMPARE(harness.periodLines(),
                 (QStringList{QStringLiteral("Турбо-ночи 01.10.2026 - 01.12.2026 | 03:00 - 09:00")}));
        // No period was stored before, so the new one takes number 0. Its dates are the first and
        // last day of the data.
        QVERIFY(harness.settingsText().find("Period0=1;01.10.2026,01.12.2026;03:00,09:00\r\n") != std::string::npos);
        // Counted at once: the window's figures and the tab's, now that the nights are declared.
        QVERIFY(harness.resultBox().contains(QStringLiteral("Трафик без лимита = 6400 KB")));
        QVERIFY(counted.wait(30000));
        // Traffic in the declared nights no longer counts as a gain, so another window leads. Its
        // 1.625 MB is what remains of the 7.875 MB found between 00:00 and 23:00 after 6.250 MB is
        // taken away.
        QCOMPARE(Lines(list).first(),
                 QStringLiteral("00:00 - 06:00: 1.625 MB, в среднем 0.541 MB за расчётный период"));
    }

    // Two reports are opened one after the other, and the tab has to cover both, although the one
    // opened last begins only on 1 October.
    void withTheHistoryTheTabCountsTheHistorysSessions() {
        MainWindowHarness harness;
        harness.useHistory();
        harness.writeSettings("[Settings]\r\nBillingDay=15\r\n");
        harness.start();
        const std::string september = harness.write(
            "september.htm", "<table><tr><td>20.09.2026</td><td>04:00:00</td><td>1024 KB</td></tr></table>");
        // Each opening is waited for before the next step, so both reports are in the history when
        // the tab counts.
        QVERIFY(harness.andWaitForHistory([&] { harness.window().openReport(september); }));
        QVERIFY(harness.andWaitForHistory([&] { harness.window().openReport(harness.write("autumn.htm", kAutumn)); }));
        WhatIfPage* page = OpenWhatIf(harness.openChart());
        QVERIFY(page);
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("sourceLine"))->text(),
                 QStringLiteral("По сеансам истории за 2026.09.20 - 2026.12.01, расчётных периодов: 3"));
        const auto* list = page->findChild<QListWidget*>(QStringLiteral("bestWindowsList"));
        // The September session adds 1024 KB, or 1 MB, at 04:00, inside this window: 6.875 + 1.000
        // = 7.875. The 20th of September lies in the period that starts on the 15th, so the number
        // of periods stays 3 and the average is 2.625.
        QCOMPARE(list->item(0)->text(),
                 QStringLiteral("02:00 - 08:00: 7.875 MB, в среднем 2.625 MB за расчётный период"));
    }

    void theTabIsReachedAndWalkedByKeyboard() {
        MainWindowHarness harness;
        harness.start(harness.write("autumn.htm", kAutumn));
        WhatIfPage* page = OpenWhatIf(harness.openChart());
        QVERIFY(page);
        QList<QWidget*> stops;
        QWidget* widget = page->findChild<QSpinBox*>(QStringLiteral("nightHoursSpin"));
        for (int i = 0; i < 4; ++i) {
            stops.append(widget);
            // Walks the focus chain as the Tab key would, passing over widgets that don't take
            // Tab, are hidden, or hand their focus to another. The line edit inside a spin box is
            // of the last kind and would otherwise appear as a stop of its own.
            do
                widget = widget->nextInFocusChain();
            while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible() || widget->focusProxy());
        }
        QStringList names;
        for (QWidget* stop : stops)
            names.append(stop->objectName());
        // Names are compared as one list, so a missing, extra or misplaced stop within these four
        // fails the test and shows the order found.
        QCOMPARE(names, (QStringList{QStringLiteral("nightHoursSpin"), QStringLiteral("bestWindowsList"),
                                     QStringLiteral("checkButton"), QStringLiteral("addButton")}));
        // The fields read as their labels say.
        for (const char* name : {"nightHoursSpin", "bestWindowsList"}) {
            QWidget* field = page->findChild<QWidget*>(QLatin1String(name));
            // Only requires that some name is given, not a particular wording. The spin box and
            // the list have no caption of their own, unlike the two buttons.
            QVERIFY(!QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name).isEmpty());
        }
    }
};

QTEST_MAIN(WhatIfPageTest)
#include "WhatIfPageTest.moc"
