// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainWindowHarness.h"

#include "support/PeriodTestSupport.h"
#include "support/WindowSuite.h"
#include "translation/ProgramTranslation.h"
#include "ui/chart/ChartView.h"
#include "ui/period/PeriodDialog.h"
#include "ui/seams/MessageBox.h"

#include <QBarSet>
#include <QChart>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedBarSeries>

#include <filesystem>

using korvid::test::MainWindowHarness;
using korvid::test::TakeShownTexts;
using korvid::ui::MessageBox;

// What an English reader sees: the forms, the result text, the period lines and the messages in the
// embedded English translation. Whether the texts fit is checked by the window tests' English runs.
class EnglishTextsTest : public korvid::test::WindowSuite {
    Q_OBJECT

private slots:
    // Runs once before the first test, and the language set here stays in force for the whole
    // class. Both roles are needed: with Message alone the result text and the period lines would
    // stay Russian.
    void initTestCase() {
        using namespace korvid::translation;
        QVERIFY(UseProgramLanguage(QStringLiteral("en"),
                                   {korvid::text::TextRole::Message, korvid::text::TextRole::Result}));
    }

    void theMainWindowsFormIsEnglish() {
        MainWindowHarness harness;
        harness.start();

        // text() returns the caption with its & shortcut marker, so these comparisons also pin
        // which letter the English caption uses as its shortcut.
        QCOMPARE(harness.renameButton()->text(), QString("&Rename by date"));
        QCOMPARE(harness.openButton()->text(), QString("&Open"));
        QCOMPARE(harness.usePeriodsBox()->text(), QString("&Separate the traffic of periods:"));
        QCOMPARE(harness.child<QPushButton>("addPeriodButton")->text(), QString("&Add a period"));
        QCOMPARE(harness.child<QPushButton>("chartButton")->text(), QString("C&hart..."));
        QVERIFY(harness.child<QLabel>("infoLabel")->text().startsWith("Korvid counts the traffic"));
        // The build's default advertisement; one a build sets is shown as written.
        QVERIFY(!harness.child<QLabel>("adLabel")->text().startsWith(QStringLiteral("Разработчики Korvid делают")));
        QCOMPARE(harness.child<QPlainTextEdit>("resultEdit")->accessibleName(), QString("Result"));
    }

    // The settings file is put in place before start(), so the window comes up with both periods
    // already listed.
    void theResultAndThePeriodLinesAreEnglish() {
        MainWindowHarness harness;
        std::filesystem::copy_file(KORVID_TEST_DATA_DIR "/ui/switch-two-periods.ini", harness.settingsPath());
        const std::string report = harness.write("march.htm", korvid::test::kTwoDayReport);

        harness.start(report);

        // The two kinds are written differently: a button period runs from one moment to another,
        // a night period gives a range of days and, after the bar, the hours that hold on each of
        // them.
        QCOMPARE(harness.periodLines(), QStringList({"Turbo Button 01.03.2012 14:00 - 01.03.2012 16:30",
                                                     "Turbo Nights 01.03.2012 - 31.03.2012 | 03:00 - 08:00"}));
        const QString result = harness.resultBox();
        // The report's cells add up to 1024 + 64 = 1088 KB. Divided by 1024 that is 1.0625, shown
        // as 1.063 MB, and divided again about 0.00104, shown as 0.0010 GB.
        QVERIFY2(result.startsWith("Counted traffic = 1088 KB = 1.063 MB = 0.0010 GB\n"), qPrintable(result));
        // Both cells are counted and none is free: 22:30:00 lies outside both periods, and
        // 08:00:00 falls exactly on the end of the night hours.
        QVERIFY2(result.contains("\nFree traffic = 0 KB = 0.000 MB = 0.0000 GB\n"), qPrintable(result));
        QVERIFY2(result.endsWith("\nTotal = 1088 KB = 1.063 MB = 0.0010 GB\n"), qPrintable(result));
    }

    void theWindowsMessagesAreEnglish() {
        MainWindowHarness harness;
        std::filesystem::copy_file(KORVID_TEST_DATA_DIR "/ui/switch-two-periods.ini", harness.settingsPath());
        harness.start();

        // Nothing has been selected since the start, so Enter on the list has no period to act on.
        QTest::keyClick(harness.periodListBox(), Qt::Key_Return);

        // Comparing the whole list also proves that exactly one message came up.
        QCOMPARE(TakeShownTexts(), QStringList{"No period is selected."});
    }

    void theChartWindowIsEnglishAndItsFieldsFit() {
        MainWindowHarness harness;
        // The plan is written before start(): an allowance of 1 MB gives the plan chart its
        // allowance line, and billing day 1 makes the billing period a calendar month.
        harness.writeSettings("[Settings]\r\nPlanLimitMB=1\r\nBillingDay=1\r\n");
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));

        korvid::ui::ChartWindow* window = harness.openChart();

        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QString("Chart — march.htm"));
        const QChart* days = window->view()->dayChart();
        QCOMPARE(days->title(), QString("By day: 2012.03.01 - 2012.03.04"));
        // The cast is unchecked, so the stacked bars must stay the first series of the day chart.
        // Within them the counted set comes before the free one.
        const auto* bars = static_cast<const QStackedBarSeries*>(days->series().constFirst());
        QCOMPARE(bars->barSets()[0]->label(), QString("counted"));
        QCOMPARE(bars->barSets()[1]->label(), QString("free"));
        QCOMPARE(window->view()->hourChart()->title(), QString("By hour of the day"));
        QStringList lines;
        for (const QAbstractSeries* line : window->view()->planChart()->series())
            lines.append(line->name());
        // Sorted because only the names matter here, not the order in which the chart adds its
        // lines.
        lines.sort();
        QCOMPARE(lines, QStringList({"allowance", "forecast", "used"}));
        // The last day with data is 4 March, which is day 4 of a period of 31 days that starts on
        // the 1st.
        QVERIFY(
            window->view()->planSummary()->text().startsWith("Billing period: 2012.03.01 - 2012.03.31 (day 4 of 31)"));
        QVERIFY(window->view()->sumsLine()->text().startsWith("Counted"));
        // Widgets are found by object name, which does not change with the language as their texts
        // do.
        const auto* limitLabel = window->findChild<QLabel*>("planLimitLabel");
        const auto* dayLabel = window->findChild<QLabel*>("billingDayLabel");
        QCOMPARE(limitLabel->text(), QString("Allowance, MB:"));
        QCOMPARE(dayLabel->text(), QString("Billing day:"));
        // sizeHint() is the width the label needs for its text. If it exceeds the width the layout
        // gave, the English text would be cut off.
        for (const QLabel* label : {limitLabel, dayLabel})
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
    }

    void theChartWindowRefusesAPlanFieldInEnglish() {
        MainWindowHarness harness;
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        korvid::ui::ChartWindow* window = harness.openChart();
        auto* limit = window->findChild<QLineEdit*>("planLimitEdit");
        auto* day = window->findChild<QLineEdit*>("billingDayEdit");

        limit->setFocus();
        // Eleven nines make 99999999999, far above the limit of 100000000.
        QTest::keyClicks(limit, QString(11, QLatin1Char('9')));
        day->setFocus();
        // Selecting first makes the typed 32 replace what the field holds instead of joining it.
        // 32 is the first number past the last valid day.
        day->selectAll();
        QTest::keyClicks(day, "32");

        // Both refusals stand at the same time, one to a line, with the allowance first whichever
        // field was typed in last.
        QCOMPARE(window->findChild<QLabel*>("planProblem")->text(),
                 QString("The allowance is at most 100000000 megabytes\nThe billing day is a whole number from 1 to 31"));
        // The text replaced here was too large. 1.5 is refused for another reason, not being
        // whole, and the field's own accessible description must follow that change.
        limit->selectAll();
        QTest::keyClicks(limit, "1.5");
        QCOMPARE(limit->accessibleDescription(), QString("The allowance is a whole number of megabytes, 0 for none"));
    }

    void thePeriodEditorIsEnglishAndRefusesInEnglish() {
        korvid::Period period =
            korvid::test::MakePeriod(korvid::PeriodKind::TurboButton, korvid::test::DateTime(1, 3, 2012, 14, 0),
                                     korvid::test::DateTime(1, 3, 2012, 16, 30));
        korvid::ui::PeriodDialog dialog(period);
        dialog.show();

        QCOMPARE(dialog.windowTitle(), QString("Period"));
        QCOMPARE(dialog.findChild<QGroupBox*>("kindGroup")->title(), QString("Kind of period"));
        QCOMPARE(dialog.findChild<QRadioButton*>("turboButtonRadio")->text(), QString("Turbo Button (from T1 to T2)"));
        QCOMPARE(dialog.findChild<QAbstractButton*>("copyPlus1DayButton")->text(), QString("Copy+1d"));
        QStringList labels;
        // Every label in the dialog is collected, so one added later without being listed here
        // fails the test, translated or not. Sorting removes the dependence on creation order.
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            labels.append(label->text());
        labels.sort();
        QCOMPARE(labels, QStringList({"Date 1:", "Date 2:", "Time 1:", "Time 2:"}));

        auto* hour2 = dialog.findChild<QLineEdit*>("hour2Edit");
        hour2->selectAll();
        // 24 is the smallest hour that must be refused, since the hours end at 23. The click on OK
        // is what brings up the message.
        QTest::keyClicks(hour2, "24");
        QTest::mouseClick(dialog.findChild<QAbstractButton*>("okButton"), Qt::LeftButton);

        QCOMPARE(TakeShownTexts(), QStringList{"Wrong: Hours2 > 23"});
    }
};

QTEST_MAIN(EnglishTextsTest)
#include "EnglishTextsTest.moc"
