/*
 * Exercises the chart window through the main window: a test writes a report, and where needed a
 * settings file, starts the harness on it, opens the chart and compares series, axes, labels,
 * saved images and stored settings with worked figures. Reports are given in KB and the charts
 * hold MB, so expected values are the KB divided by 1024. Message boxes and file choosers answer
 * from presets, and an answer must be set before the click that asks for it. Their records are
 * shared by all tests, so they are emptied before each one.
 */
#include "MainWindowHarness.h"

#include "ChartView.h"
#include "ChartWindow.h"
#include "FileChooser.h"
#include "MessageBox.h"
#include "PlanForecast.h"
#include "PlanSummary.h"
#include "Unwritable.h"

#include <QAction>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStackedBarSeries>
#include <QTest>
#include <QValueAxis>
#include <QXmlStreamReader>

#include <cmath>
#include <filesystem>

using korvid::test::MainWindowHarness;
using korvid::ui::ChartWindow;
using korvid::ui::FileChooser;
using korvid::ui::MessageBox;
namespace fs = std::filesystem;

namespace {

// 1024 KB on 1 March at 08:00 inside the night period below, 64 KB on 4 March at 22:30 outside it.
const char* const kNightsSettings = "[Settings]\r\nIsPeriodsUsing=1\r\n[Periods]\r\n"
                                    "Period0=1;01.03.2012,31.03.2012;03:00,09:00\r\n";
// One entry before any time cell, one after a time past 23:59.
const char* const kWithoutHourReport = "<table><tr><td>02.03.2012</td><td>512 KB</td></tr>"
                                       "<tr><td>25:10:00</td><td>256 KB</td></tr>"
                                       "<tr><td>03.03.2012</td><td>10:15:00</td><td>128 KB</td></tr></table>";
// Holds no date at all, so a scan of it finds no day and the day chart gets no bars.
const char* const kNoDayReport = "<html>nothing here</html>";

// Copies the bar values into a list, so that one comparison checks both their number and their
// order.
QList<qreal> Values(const QBarSet* set) {
    QList<qreal> values;
    for (int i = 0; i < set->count(); ++i)
        values.append(set->at(i));
    return values;
}

// The cast is unchecked: it holds for the day and hour charts, whose first series is the stacked
// bars, and must not be used on the plan chart. In the result, set 0 is the traffic with a limit
// and set 1 the traffic without.
QList<QBarSet*> Sets(const QChart* chart) {
    return static_cast<const QStackedBarSeries*>(chart->series().constFirst())->barSets();
}

// Relies on the chart having a vertical axis and on the first one being a value axis; neither is
// checked here.
QValueAxis* ValueAxis(const QChart* chart) {
    return static_cast<QValueAxis*>(chart->axes(Qt::Vertical).constFirst());
}

// As with the value axis, the type is assumed: the day chart labels its places through categories
// set along a numeric axis.
QCategoryAxis* PlaceAxis(const QChart* chart) {
    return static_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).constFirst());
}

QList<qreal> Zeros(int count) {
    return QList<qreal>(count, 0.0);
}

// Finds the menu command by its visible text, so a change of wording must be made here as well.
// Returns null when there is none, which callers have to check before use.
QAction* ChartAction(const korvid::ui::MainWindow& window) {
    const auto actions = window.findChildren<QAction*>();
    for (QAction* action : actions)
        if (action->text() == QStringLiteral("График..."))
            return action;
    return nullptr;
}

// The tick step of a value axis is 1, 2 or 5 times a power of ten.
bool IsRoundStep(double step) {
    // Takes the largest power of ten not above the step. For 50, log10 is about 1.7, the floor 1
    // and the power 10, leaving 5; for 0.2 the power is 0.1, leaving 2. The step must be above
    // zero, since the logarithm is not defined otherwise.
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    const double mantissa = step / power;
    // The tolerance absorbs division error. A 10 is accepted too, because rounding in log10 can
    // put the floor one too low for an exact power of ten.
    return std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9 ||
           std::abs(mantissa - 10) < 1e-9;
}

} // namespace

class ChartWindowTest : public QObject {
    Q_OBJECT

    template <typename Control = QWidget> Control* Child(ChartWindow* window, const char* name) {
        // Gives null when no child has both this object name and this type, so a renamed control
        // shows up as a null pointer in the test using it.
        return window->findChild<Control*>(QLatin1String(name));
    }

    // Replaces a field's text as a user would. Characters go in one at a time, so the field can
    // refuse some of them, which setText() would not show. With an empty text the Delete alone
    // empties the field, and Return finishes the edit so that the window takes the value in.
    void TypeInto(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

private slots:
    void initTestCase() {
        Q_INIT_RESOURCE(korvid);
        // Switched on before the first window exists, because a real modal box or chooser would
        // wait for a user and halt the run.
        MessageBox::EnableAnsweringForTests();
        FileChooser::EnableAnsweringForTests();
    }
    void init() {
        // Throws away what an earlier test recorded. Tests that expect no message, or exactly two
        // questions, would otherwise count leftovers.
        MessageBox::TakeShown();
        FileChooser::TakeAsked();
    }

    void chartCommandIsEnabledExactlyWhenRenameIs() {
        MainWindowHarness harness;
        const std::string days = harness.Write("days.htm", korvid::test::kTwoDayReport);
        const std::string none = harness.Write("none.htm", kNoDayReport);
        harness.Start();
        QPushButton* chart = harness.Child<QPushButton>("chartButton");
        QVERIFY(chart);
        QCOMPARE(chart->text(), QStringLiteral("График..."));

        // The order matters: going from a report with days to one without and back checks both
        // changes of state, and the missing file comes last, straight after a good report.
        for (const std::string& report : {days, none, days, harness.dir().path().string() + "/missing.htm"}) {
            FileChooser::SetNextAnswer(QString::fromStdString(report));
            harness.Click("openButton");
            // Opening may report an error, as for the missing file; that is not the subject here,
            // so the record is dropped.
            MessageBox::TakeShown();
            // The two controls are compared with the rename button, not with a fixed state, so
            // this test ties them together without saying when rename itself is enabled.
            QCOMPARE(chart->isEnabled(), harness.RenameButton()->isEnabled());
            QVERIFY(ChartAction(harness.window()));
            QCOMPARE(ChartAction(harness.window())->isEnabled(), harness.RenameButton()->isEnabled());
        }
    }

    void chartButtonIsTheLastTabStop() {
        MainWindowHarness harness;
        harness.Start(harness.Write("days.htm", korvid::test::kTwoDayReport));
        QWidget* last = nullptr;
        // The focus chain is a ring, so the walk starts after the window and ends on coming back
        // to it. The last widget that accepts Tab wins.
        for (QWidget* widget = harness.window().nextInFocusChain(); widget != &harness.window();
             widget = widget->nextInFocusChain()) {
            // Tests the Tab bit instead of comparing the whole policy: StrongFocus contains it and
            // counts, ClickFocus does not.
            if (widget->focusPolicy() & Qt::TabFocus)
                last = widget;
        }
        QCOMPARE(last, harness.Child("chartButton"));
    }

    void seriesHoldTheSumsOfTheScanWithGapsAsZero() {
        MainWindowHarness harness;
        harness.WriteSettings(kNightsSettings);
        harness.Start(harness.Write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.OpenChart();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("График — march.htm"));

        const QChart* days = window->view()->dayChart();
        QCOMPARE(Sets(days).size(), 2);
        QCOMPARE(Sets(days)[0]->label(), QStringLiteral("с лимитом"));
        // Four places for 1 to 4 March, although only the first and last have traffic: 64 KB /
        // 1024 = 0.0625 on the 4th, and 1024 KB / 1024 = 1 on the 1st in the other set. These
        // fractions are exact in binary, so no tolerance is needed.
        QCOMPARE(Values(Sets(days)[0]), (QList<qreal>{0.0, 0.0, 0.0, 0.0625}));
        QCOMPARE(Values(Sets(days)[1]), (QList<qreal>{1.0, 0.0, 0.0, 0.0}));
        QVERIFY(Sets(days)[0]->color() != Sets(days)[1]->color());
        // Bars are centred on places 0 to 3, so the axis needs half a place more on either side to
        // show the outer bars whole.
        QCOMPARE(PlaceAxis(days)->min(), -0.5);
        QCOMPARE(PlaceAxis(days)->max(), 3.5);
        QCOMPARE(PlaceAxis(days)->categoriesLabels(), (QStringList{QStringLiteral("01.03"), QStringLiteral("02.03"),
                                                                   QStringLiteral("03.03"), QStringLiteral("04.03")}));

        const QChart* hours = window->view()->hourChart();
        QList<qreal> limited = Zeros(24);
        // The index is the hour of day: 22:30 falls into 22, and 08:00 into 8, inside the daily
        // span from 03:00 to 09:00.
        limited[22] = 0.0625;
        QList<qreal> unlimited = Zeros(24);
        unlimited[8] = 1.0;
        QCOMPARE(Values(Sets(hours)[0]), limited);
        QCOMPARE(Values(Sets(hours)[1]), unlimited);
        // isHidden() asks about the line itself, whereas isVisible() would also be false if a
        // parent were not shown.
        QVERIFY(window->view()->withoutHourLine()->isHidden());

        // Each unit is rounded on its own from the KB: 1088 / 1024 = 1.0625 is shown as 1.063, and
        // 64 KB is about 0.00006 GB, shown as 0.0001.
        QCOMPARE(window->view()->sumsLine()->text(),
                 QStringLiteral("Трафик с лимитом = 64 KB = 0.063 MB = 0.0001 GB;   "
                                "Трафик без лимита = 1024 KB = 1.000 MB = 0.0010 GB;   "
                                "Сумма = 1088 KB = 1.063 MB = 0.0010 GB"));
        // No plan stored: no third chart.
        QVERIFY(!window->view()->planChart());
        QVERIFY(Child<QLineEdit>(window, "planLimitEdit")->text().isEmpty());
        QVERIFY(Child<QLineEdit>(window, "billingDayEdit")->text().isEmpty());
    }

    void valueAxesTickAtRoundNumbers() {
        MainWindowHarness harness;
        // 306.6 MB on one day and 0.3 on another: no tick like "299.3".
        const char* report = "<table><tr><td>01.03.2012</td><td>08:00:00</td><td>313958 KB</td></tr>"
                             "<tr><td>02.03.2012</td><td>09:00:00</td><td>300 KB</td></tr></table>";
        harness.Start(harness.Write("round.htm", report));
        ChartWindow* window = harness.OpenChart();
        for (const QChart* chart : {window->view()->dayChart(), window->view()->hourChart()}) {
            const QValueAxis* axis = ValueAxis(chart);
            QCOMPARE(axis->min(), 0.0);
            QVERIFY(axis->max() >= 313958 / 1024.0);
            // The ticks include both ends, so the number of steps is one less: an axis from 0 to
            // 350 with 8 ticks has steps of 50. Dividing the maximum alone is right because the
            // minimum was just checked to be 0.
            QVERIFY2(IsRoundStep(axis->max() / (axis->tickCount() - 1)), qPrintable(QString::number(axis->max())));
        }
    }

    void crowdedDayLabelsAreThinnedButEveryDayKeepsItsBar() {
        MainWindowHarness harness;
        // 1 January to 31 March 2012, both ends with traffic.
        const char* report = "<table><tr><td>01.01.2012</td><td>08:00:00</td><td>10 KB</td></tr>"
                             "<tr><td>31.03.2012</td><td>09:00:00</td><td>20 KB</td></tr></table>";
        harness.Start(harness.Write("quarter.htm", report));
        ChartWindow* window = harness.OpenChart();
        const QChart* days = window->view()->dayChart();
        // 2012 is a leap year: 31 + 29 + 31 = 91 days, both ends included.
        QCOMPARE(Sets(days)[0]->count(), 91);
        const QStringList labels = PlaceAxis(days)->categoriesLabels();
        QVERIFY(labels.size() < 91);
        QCOMPARE(labels.first(), QStringLiteral("01.01"));
    }

    void hoveringABarShowsTheDayAndBothValues() {
        MainWindowHarness harness;
        harness.WriteSettings(kNightsSettings);
        harness.Start(harness.Write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.OpenChart();
        QLabel* hover = Child<QLabel>(window, "hoverText");

        // The signal is emitted directly, so the test does not depend on where the bar lies on
        // screen. Index 0 is the first day, and the text names both sets whichever of them is
        // hovered.
        emit Sets(window->view()->dayChart())[1]->hovered(true, 0);
        QCOMPARE(hover->text(), QStringLiteral("2012.03.01: с лимитом 0.000 MB, без лимита 1.000 MB"));
        emit Sets(window->view()->hourChart())[0]->hovered(true, 22);
        QCOMPARE(hover->text(), QStringLiteral("22:00–22:59: с лимитом 0.063 MB, без лимита 0.000 MB"));
        // A false state means the pointer left the bar, and the text must go even though the index
        // is still given.
        emit Sets(window->view()->hourChart())[0]->hovered(false, 22);
        QVERIFY(hover->text().isEmpty());
    }

    void trafficWithoutAnHourIsLeftOutOfTheHourChartAndNamed() {
        MainWindowHarness harness;
        harness.Start(harness.Write("odd.htm", kWithoutHourReport));
        ChartWindow* window = harness.OpenChart();
        QList<qreal> limited = Zeros(24);
        // Only the 128 KB at 10:15 have a usable hour: 128 / 1024 = 0.125. The 512 KB without a
        // time and the 256 KB at 25:10 make 768 KB, the 0.750 MB named in the line below the
        // chart.
        limited[10] = 0.125;
        QCOMPARE(Values(Sets(window->view()->hourChart())[0]), limited);
        QVERIFY(!window->view()->withoutHourLine()->isHidden());
        QVERIFY2(window->view()->withoutHourLine()->text().contains(QStringLiteral("с лимитом 0.750 MB")),
                 qPrintable(window->view()->withoutHourLine()->text()));
    }

    void aSecondScanReplacesTheChartsAndASecondPressRaisesTheSameWindow() {
        MainWindowHarness harness;
        harness.Start(harness.Write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.OpenChart();
        // Kept only to compare addresses after the next scan; it must not be followed then, since
        // the chart it points to has been replaced.
        const QChart* before = window->view()->dayChart();

        FileChooser::SetNextAnswer(QString::fromStdString(harness.Write("odd.htm", kWithoutHourReport)));
        harness.Click("openButton");
        QCOMPARE(window->windowTitle(), QStringLiteral("График — odd.htm"));
        QVERIFY(window->view()->dayChart() != before);
        // The entry at 25:10 has no date of its own and counts towards 2 March, the last date
        // before it: 512 + 256 = 768 KB, or 0.75 MB. 3 March has 128 KB.
        QCOMPARE(Values(Sets(window->view()->dayChart())[0]), (QList<qreal>{0.75, 0.125}));

        // A scan of a report without days shows it empty, as the result text does.
        FileChooser::SetNextAnswer(QString::fromStdString(harness.Write("none.htm", kNoDayReport)));
        harness.Click("openButton");
        QCOMPARE(Sets(window->view()->dayChart())[0]->count(), 0);

        // Goes back to the file written at the start, so the title must change again while the
        // window stays the same.
        FileChooser::SetNextAnswer(QString::fromStdString(harness.dir().path().string() + "/march.htm"));
        harness.Click("openButton");
        QCOMPARE(harness.OpenChart(), window);
        QCOMPARE(harness.window().findChildren<ChartWindow*>().size(), 1);
        QCOMPARE(window->windowTitle(), QStringLiteral("График — march.htm"));
    }

    void theChartWindowClosesWithTheMainWindow() {
        MainWindowHarness harness;
        harness.Start(harness.Write("march.htm", korvid::test::kTwoDayReport));
        // A QPointer turns null when its window is destroyed, so the check after closing cannot
        // touch a deleted object.
        QPointer<ChartWindow> window = harness.OpenChart();
        QVERIFY(window && window->isVisible());
        harness.Click("cancelButton");
        // Waits with the event loop running, since the window may go only once pending events are
        // handled. Being hidden and being destroyed both count as closed.
        QTRY_VERIFY(!window || !window->isVisible());
    }

    void savingWritesAPngOfTheWindowsSizeAndAnSvgThatParses() {
        MainWindowHarness harness;
        harness.Start(harness.Write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.OpenChart();
        window->resize(900, 700);
        const std::string png = (harness.dir().path() / "chart.png").string();
        // The ending is in upper case on purpose: the format must be recognised from it all the
        // same.
        const std::string svg = (harness.dir().path() / "chart.SVG").string();

        FileChooser::SetNextAnswer(QString::fromStdString(png));
        QTest::mouseClick(Child<QPushButton>(window, "saveButton"), Qt::LeftButton);
        FileChooser::SetNextAnswer(QString::fromStdString(svg));
        QTest::mouseClick(Child<QPushButton>(window, "saveButton"), Qt::LeftButton);

        QVERIFY(MessageBox::TakeShown().isEmpty());
        const QList<FileChooser::Request> asked = FileChooser::TakeAsked();
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].filters, (QStringList{QStringLiteral("PNG (*.png)"), QStringLiteral("SVG (*.svg)")}));
        // Despite its name, the field holds a full path here: the report's folder and name with
        // the ending changed, march.htm to march.png.
        QCOMPARE(asked[0].initialFolder, QString::fromStdString((harness.dir().path() / "march.png").string()));
        QImage image;
        QVERIFY(image.load(QString::fromStdString(png), "PNG"));
        // Compared with the window's actual size rather than 900 x 700, so the check still holds
        // if the window could not take exactly the size asked for.
        QCOMPARE(image.size(), window->size());

        QFile file(QString::fromStdString(svg));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QStringLiteral("svg"));
        // Reads to the end because the reader finds faults only as it reaches them. It also stops
        // at the first error, so hasError() afterwards tells a complete file from a broken one.
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }

    void aFailedSaveSaysWhyAndLeavesNoFile() {
        MainWindowHarness harness;
        harness.Start(harness.Write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.OpenChart();
        // Only this subfolder is locked, so the report and the settings beside it stay writable.
        // The lock is created after the harness and so destroyed before it, which gives the
        // permission back before the harness is torn down.
        const fs::path folder = harness.dir().path() / "locked";
        fs::create_directory(folder);
        korvid::test::Unwritable lock(folder.string());
        if (!lock.active())
            QSKIP("cannot make a folder unwritable here");
        const std::string target = (folder / "chart.png").string();
        // This folder can be written to, so the second save can fail only because of its ending.
        const std::string unknown = (harness.dir().path() / "chart.jpg").string();

        FileChooser::SetNextAnswer(QString::fromStdString(target));
        QTest::mouseClick(Child<QPushButton>(window, "saveButton"), Qt::LeftButton);
        FileChooser::SetNextAnswer(QString::fromStdString(unknown));
        QTest::mouseClick(Child<QPushButton>(window, "saveButton"), Qt::LeftButton);

        const QList<MessageBox::Shown> shown = MessageBox::TakeShown();
        QCOMPARE(shown.size(), 2);
        QVERIFY2(shown[0].text.startsWith(
                     QStringLiteral("Невозможно сохранить график в файл\n(%1):\n").arg(QString::fromStdString(target))),
                 qPrintable(shown[0].text));
        // The fixed wording around the path takes 39 characters, so a message more than 40 longer
        // than the path must carry further text.
        QVERIFY(shown[0].text.size() > QString::fromStdString(target).size() + 40); // the reason follows
        QVERIFY(shown[1].text.contains(QStringLiteral(".png или .svg")));
        // An empty folder also rules out a partial or temporary file under another name.
        QVERIFY(fs::is_empty(folder));
        QVERIFY(!fs::exists(unknown));
    }

    void planFieldsAreStoredAtOnceAndDrawTheBillingPeriod() {
        MainWindowHarness harness;
        harness.Start(harness.Write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.OpenChart();
        QLineEdit* limit = Child<QLineEdit>(window, "planLimitEdit");
        QLineEdit* billingDay = Child<QLineEdit>(window, "billingDayEdit");

        TypeInto(billingDay, QStringLiteral("3"));
        QVERIFY(harness.SettingsText().find("BillingDay=3") != std::string::npos);
        // A billing day alone is stored but makes no plan; the chart appears once there is an
        // allowance as well.
        QVERIFY(!window->view()->planChart());

        TypeInto(limit, QStringLiteral("1"));
        QVERIFY(harness.SettingsText().find("PlanLimitMB=1") != std::string::npos);
        QVERIFY(MessageBox::TakeShown().isEmpty());
        QVERIFY(window->view()->planChart());
        QCOMPARE(billingDay->text(), QStringLiteral("3"));

        // The same figures as the core gives korvid-count --plan.
        korvid::TrafficTotals totals;
        // Rebuilds the report's two entries by hand: 1024 KB on 1 March and 64 KB on 4 March. The
        // settings name no period here, so both are added with the same flag.
        korvid::VolumeEntry entry;
        entry.kilobytes = 1024;
        entry.dayKey = "2012.03.01";
        totals.Add(entry, false);
        entry.kilobytes = 64;
        entry.dayKey = "2012.03.04";
        totals.Add(entry, false);
        // The plan's values are those typed above: an allowance of 1 MB and billing day 3.
        const auto forecast = korvid::ForecastPlan(totals, korvid::PlanSettings{1, 3});
        QVERIFY(forecast);
        QStringList lines;
        for (const std::string& line : korvid::PlanSummaryLines(*forecast))
            lines.append(QString::fromStdString(line));
        QCOMPARE(window->view()->planSummary()->text(), lines.join('\n'));

        // Allowance, running sum and the dashed forecast to the period's end.
        const QList<QAbstractSeries*> series = window->view()->planChart()->series();
        QCOMPARE(series.size(), 3);

        // Emptied, the allowance means no plan: both fields empty, no third chart.
        TypeInto(limit, QString());
        // An empty field is stored as 0, and this also clears the billing day typed earlier.
        QVERIFY(harness.SettingsText().find("PlanLimitMB=0") != std::string::npos);
        QVERIFY(!window->view()->planChart());
        QVERIFY(billingDay->text().isEmpty());
    }

    void aStoredPlanFillsTheFieldsAndAFailedWriteIsShown() {
        MainWindowHarness harness;
        harness.WriteSettings("[Settings]\r\nPlanLimitMB=2048\r\nBillingDay=31\r\n");
        harness.Start(harness.Write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.OpenChart();
        QCOMPARE(Child<QLineEdit>(window, "planLimitEdit")->text(), QStringLiteral("2048"));
        QCOMPARE(Child<QLineEdit>(window, "billingDayEdit")->text(), QStringLiteral("31"));
        QVERIFY(window->view()->planChart());

        // Locked only after the window has read its settings. A locked folder refuses to create or
        // replace files but not to write into an existing one, so the test counts on saving doing
        // the former.
        korvid::test::Unwritable lock(harness.dir().path().string());
        if (!lock.active())
            QSKIP("cannot make a folder unwritable here");
        TypeInto(Child<QLineEdit>(window, "planLimitEdit"), QStringLiteral("4096"));
        QCOMPARE(MessageBox::LastText(), QStringLiteral("Не удалось сохранить настройки в файл\n(%1).")
                                             .arg(QString::fromStdString(harness.settingsPath())));
        // The change holds in the window all the same.
        QVERIFY(window->view()->planSummary()->text().contains(QStringLiteral("4096.000 MB")));
    }

    void closingTheWindowTakesInWhatWasTyped() {
        MainWindowHarness harness;
        harness.Start(harness.Write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.OpenChart();
        // The field can have real keyboard focus only in an active window, and the unfinished edit
        // below depends on it.
        window->activateWindow();
        QLineEdit* limit = Child<QLineEdit>(window, "planLimitEdit");
        limit->setFocus();
        // Typed without Return, so TypeInto() would not do here: closing the window has to finish
        // the edit and store the 700.
        QTest::keyClicks(limit, QStringLiteral("700"));
        window->close();
        QVERIFY(harness.SettingsText().find("PlanLimitMB=700") != std::string::npos);
    }

    void fieldsTakeOnlyWhatTheSettingsCanHold() {
        MainWindowHarness harness;
        harness.Start(harness.Write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.OpenChart();
        QLineEdit* limit = Child<QLineEdit>(window, "planLimitEdit");
        QLineEdit* billingDay = Child<QLineEdit>(window, "billingDayEdit");
        // The minus, the letter and the spaces are refused one by one while the digits around them
        // go in. More zeros are typed than the field holds, so the rest are dropped.
        TypeInto(limit, QStringLiteral("-5x1 000 0000000000000000"));
        QCOMPARE(limit->text(), QStringLiteral("510000000000000"));
        TypeInto(billingDay, QStringLiteral("0"));
        QVERIFY(billingDay->text().isEmpty());
        // The 3 is taken, but a following 2 would make 32, past the last day a month can have, so
        // it is refused and 3 remains. The single 0 above is refused in the same way.
        TypeInto(billingDay, QStringLiteral("32"));
        QCOMPARE(billingDay->text(), QStringLiteral("3"));
    }
};

QTEST_MAIN(ChartWindowTest)
#include "ChartWindowTest.moc"
