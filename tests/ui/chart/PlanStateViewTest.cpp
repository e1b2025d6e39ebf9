// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's state beside its chart: in words, in the state's colour, and the daily budget.
#include "support/MainWindowHarness.h"
#include "support/WindowSuite.h"
#include "ui/chart/ChartView.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using korvid::test::MainWindowHarness;

// Checks how the chart window shows a traffic plan: the state label, the daily budget and the
// field for the warning share. A test writes the settings, starts the main window on a small
// report, opens the chart and reads the labels through the window's view. That order matters,
// because the limit has to be in the settings before the start. Nothing is shared between tests,
// as each builds its own harness.
class PlanStateViewTest : public korvid::test::WindowSuite {
    Q_OBJECT

private slots:
    // Runs one report per state, with only the traffic of the last row changing. With a limit of 1
    // MB, which is 1024 KB, 850 KB gives 850 / 1024 = 83 %, above the default warning share of 80,
    // and 1024 KB is exactly 100 %, which already counts as exhausted.
    void theStateIsSaidInWordsAndMarkedInItsColour() {
        struct Case {
            int kb;
            QString words;
        };
        // 1 MB allowed in March 2012, seen from the 1st to the 21st.
        const Case cases[] = {
            {10, QStringLiteral("В норме")},
            {850, QStringLiteral("Внимание: израсходовано 83 % лимита")},
            {1024, QStringLiteral("Лимит исчерпан")},
        };
        // Colours are copied out by value because the harness, and the labels with it, is gone at
        // the end of each pass.
        QList<QColor> colours;
        for (const Case& c : cases) {
            MainWindowHarness harness;
            harness.writeSettings("[Settings]\r\nPlanLimitMB=1\r\n");
            // The row of 0 KB on the 1st adds no traffic but makes the data begin with the month;
            // the row on the 21st carries the whole amount.
            const std::string report = harness.write(
                "march.htm", "<table><tr><td>01.03.2012</td><td>08:00:00</td><td>0 KB</td></tr><tr><td>21.03.2012"
                             "</td><td>09:00:00</td><td>" +
                                 std::to_string(c.kb) + " KB</td></tr></table>");
            harness.start(report);
            korvid::ui::ChartWindow* window = harness.openChart();
            QVERIFY(window);
            const QLabel* state = window->view()->planState();
            QVERIFY(state);
            QCOMPARE(state->text(), c.words);
            QVERIFY(state->isVisible());
            // A screen reader reads the words; the colour is only a mark beside them.
            QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(state));
            QVERIFY(readable);
            QCOMPARE(readable->text(QAccessible::Name), c.words);
            colours.append(state->palette().color(QPalette::WindowText));
            QVERIFY(window->view()->planBudget()->text().startsWith(QStringLiteral("Можно тратить: ")));
            // The day of the last row is not counted: from the 21st, the 22nd to the 31st of March
            // remain, which is 10 days. The budget line is expected in all three states, the
            // exhausted one included.
            QVERIFY(
                window->view()->planBudget()->text().endsWith(QStringLiteral(" в день до конца периода (10 дней)")));
        }
        // Three entries are certain here, since a failed check inside the loop leaves the test.
        // All three pairs are compared, so no two states may share a colour.
        QVERIFY(colours[0] != colours[1] && colours[1] != colours[2] && colours[0] != colours[2]);
    }

    // Follows 650 KB of 1024 KB, 63 % once the fraction is dropped, through three shares: the
    // default 80 leaves it normal, 60 turns it into a warning, and 0 is refused so that 60 goes on
    // counting.
    void theWarningShareCountsAsTypedAndIsStoredOnceLeftUnlessRefused() {
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nPlanLimitMB=1\r\n");
        harness.start(harness.write("march.htm",
                                    "<table><tr><td>01.03.2012</td><td>08:00:00</td><td>0 KB</td></tr>"
                                    "<tr><td>21.03.2012</td><td>09:00:00</td><td>650 KB</td></tr></table>"));
        korvid::ui::ChartWindow* window = harness.openChart();
        auto* share = window->findChild<QLineEdit*>(QStringLiteral("warnPercentEdit"));
        QVERIFY(share);
        QCOMPARE(share->text(), QStringLiteral("80"));
        QCOMPARE(window->view()->planState()->text(), QStringLiteral("В норме")); // 63 %
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(share);
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Внимание с, %:"));

        share->setFocus();
        share->selectAll();
        // The old text is selected first, so the typed digits replace it. The state is compared
        // before Return is pressed, which shows that typing alone changes it.
        QTest::keyClicks(share, QStringLiteral("60"));
        QCOMPARE(window->view()->planState()->text(), QStringLiteral("Внимание: израсходовано 63 % лимита"));
        QTest::keyClick(share, Qt::Key_Return);
        // The line ending is part of the search, so a longer number beginning with 60 would not
        // match.
        QVERIFY(harness.settingsText().find("PlanWarnPercent=60\r\n") != std::string::npos);

        // Refused: marked with its reason, the stored share counts and stays stored.
        share->selectAll();
        QTest::keyClicks(share, QStringLiteral("0"));
        QTest::keyClick(share, Qt::Key_Return);
        const QLabel* problem = window->findChild<QLabel*>(QStringLiteral("planProblem"));
        QCOMPARE(problem->text(), QStringLiteral("Предупреждать — с доли от 1 до 100 % лимита"));
        // The reason is also the field's accessible description, so it reaches a screen reader and
        // not just the eye.
        QCOMPARE(share->accessibleDescription(), problem->text());
        QCOMPARE(window->view()->planState()->text(), QStringLiteral("Внимание: израсходовано 63 % лимита"));
        QVERIFY(harness.settingsText().find("PlanWarnPercent=60\r\n") != std::string::npos);
        QVERIFY(harness.settingsText().find("PlanWarnPercent=0") == std::string::npos);
    }

    void theSummarysPartsStandTogetherAtTheHeightOfTheirText() {
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nPlanLimitMB=1\r\n");
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        korvid::ui::ChartWindow* window = harness.openChart();
        // Narrow first, then wide: the lines wrapped while narrow do not keep their height.
        window->resize(window->minimumSize());
        QCoreApplication::processEvents();
        window->resize(1280, 760);
        QCoreApplication::processEvents();
        const korvid::ui::ChartView* view = window->view();
        for (const QLabel* part : {view->planState(), view->planSummary(), view->planBudget()}) {
            // Only explicit line breaks are counted, and one line of slack is allowed: a label
            // with a single line may be at most two line spacings high. Height left over from
            // wrapping in the narrow window would exceed that.
            const int lines = static_cast<int>(part->text().count(QLatin1Char('\n'))) + 1;
            QVERIFY2(part->height() <= (lines + 1) * part->fontMetrics().lineSpacing(), qPrintable(part->objectName()));
        }
        QVERIFY(view->planSummary()->geometry().top() - view->planState()->geometry().bottom() <
                2 * view->planState()->fontMetrics().lineSpacing());
    }

    // A limit of 0 means no plan. The view then returns null for the state and the budget instead
    // of empty labels, so code that uses these pointers has to check them first.
    void withoutPlanFiguresThereIsNoState() {
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nPlanLimitMB=0\r\n");
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        korvid::ui::ChartWindow* window = harness.openChart();
        QVERIFY(window);
        QVERIFY(!window->view()->planState());
        QVERIFY(!window->view()->planBudget());
    }
};

QTEST_MAIN(PlanStateViewTest)
#include "PlanStateViewTest.moc"
