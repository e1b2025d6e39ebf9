// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's state beside its chart: in words, in the state's colour, and the daily budget.
#include "support/MainWindowHarness.h"
#include "ui/chart/ChartView.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

using korvid::test::MainWindowHarness;

class PlanStateViewTest : public QObject {
    Q_OBJECT

private slots:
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
        QList<QColor> colours;
        for (const Case& c : cases) {
            MainWindowHarness harness;
            harness.writeSettings("[Settings]\r\nPlanLimitMB=1\r\n");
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
            QVERIFY(
                window->view()->planBudget()->text().endsWith(QStringLiteral(" в день до конца периода (10 дней)")));
        }
        QVERIFY(colours[0] != colours[1] && colours[1] != colours[2] && colours[0] != colours[2]);
    }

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
