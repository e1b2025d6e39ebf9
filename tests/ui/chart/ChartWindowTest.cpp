// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainWindowHarness.h"

#include "chart/ChartTable.h"
#include "plan/PlanForecast.h"
#include "plan/PlanSummary.h"
#include "support/DayKeyText.h"
#include "support/Unwritable.h"
#include "support/WindowSuite.h"
#include "ui/chart/ChartPlot.h"
#include "ui/chart/ChartView.h"
#include "ui/chart/ChartWindow.h"
#include "ui/chart/NumberTable.h"
#include "ui/seams/FileChooser.h"
#include "ui/seams/MessageBox.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QClipboard>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScreen>
#include <QStackedBarSeries>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QValueAxis>
#include <QXmlStreamReader>

#include <cmath>
#include <cstring>
#include <filesystem>

using korvid::test::MainWindowHarness;
using korvid::ui::ChartPlot;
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
// A report with no table, so a scan of it finds no days. Opened after a proper report it empties
// the day chart and leaves a stored plan with no data.
const char* const kNoDayReport = "<html>nothing here</html>";

// Copies a set's values out in the order of their places, so that a whole set can be compared with
// one QCOMPARE and a missing or surplus place fails as well as a wrong number.
QList<qreal> Values(const QBarSet* set) {
    QList<qreal> values;
    for (int i = 0; i < set->count(); ++i)
        values.append(set->at(i));
    return values;
}

// The day and hour charts keep their bars in the first series: set 0 is the traffic counted
// against the limit, set 1 the traffic without it. The cast is unchecked, so the plan chart, whose
// series are lines, must not be passed here.
QList<QBarSet*> Sets(const QChart* chart) {
    return static_cast<const QStackedBarSeries*>(chart->series().constFirst())->barSets();
}

// Takes the first vertical axis with an unchecked cast, so the chart must have one and it must be
// a QValueAxis. That holds for the day, hour and plan charts alike.
QValueAxis* ValueAxis(const QChart* chart) {
    return static_cast<QValueAxis*>(chart->axes(Qt::Vertical).constFirst());
}

// The axis the places stand on, for a chart whose horizontal axis carries category labels. Place n
// is centred on the number n, so n places take the range from -0.5 to n - 0.5.
QCategoryAxis* PlaceAxis(const QChart* chart) {
    return static_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).constFirst());
}

// Where the pointer stands over the middle of a place's column, `height` of the plot's height down
// from its top.
QPoint PointOver(korvid::ui::ChartPlot* plot, double place, double height) {
    // Positions are worked out in three systems: the series' own values, the chart's coordinates
    // and the view's pixels. The chart must already be laid out, since its plot area is what the
    // place is measured against.
    QChart* chart = plot->chart();
    const QRectF area = chart->plotArea();
    // Only x is used from the mapped point, so the 0.0 given as its value does not matter. The
    // height comes from the plot area instead: 0.05 in a plot 400 high stands 20 below its top,
    // far above a low bar.
    const double x = chart->mapToPosition(QPointF(place, 0.0), chart->series().constFirst()).x();
    return plot->mapFromScene(chart->mapToScene(QPointF(x, area.top() + height * area.height())));
}

// The pointer moved to `position` over a chart, as the window system tells the chart.
void MovePointer(korvid::ui::ChartPlot* plot, QPoint position) {
    // A QGraphicsView takes its mouse events at the viewport, so the position is in the viewport's
    // coordinates and the event is sent there, not to the plot. No button is down, which makes it
    // a hover and not a drag.
    QMouseEvent move(QEvent::MouseMove, position, plot->viewport()->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(plot->viewport(), &move);
}

// The start of an expected row in which nearly every place is empty: a test takes 24 zeros for the
// hours and then sets the one hour that has traffic.
QList<qreal> Zeros(int count) {
    return QList<qreal>(count, 0.0);
}

// Finds the command by its exact text, which has no mnemonic sign, while the button's text begins
// with "&". Gives null when no action carries the text, so a caller checks the result before using
// it.
QAction* ChartAction(const korvid::ui::MainWindow& window) {
    const auto actions = window.findChildren<QAction*>();
    for (QAction* action : actions)
        if (action->text() == QStringLiteral("График..."))
            return action;
    return nullptr;
}

// The tick step of a value axis is 1, 2 or 5 times a power of ten.
bool IsRoundStep(double step) {
    // Splits the step into a power of ten and a factor: for 50 the logarithm is about 1.7, the
    // power 10 and the factor 5. A step of zero ends in a NaN, which fails every comparison, so
    // the answer is false.
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    const double mantissa = step / power;
    // The factor is compared with a tolerance because the division is not exact. The case of 10
    // belongs to a step whose logarithm comes out just below a whole number: the power is then ten
    // times too small, and 100 would give 10 instead of 1.
    return std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9 ||
           std::abs(mantissa - 10) < 1e-9;
}

} // namespace

// A typical test writes settings, starts its own harness on a report, opens the chart window and
// reads the view, the tables or the settings text. Settings are written before start(). The answer
// to a file dialog is set before the click that asks for it, because the click runs the whole save
// or opening, and messages are collected afterwards with MessageBox::takeShown().
class ChartWindowTest : public korvid::test::WindowSuite {
    Q_OBJECT

    template <typename Control = QWidget> Control* child(ChartWindow* window, const char* name) {
        // Looks a control up by its object name and type and gives null when there is none. The
        // names are thus part of what these tests depend on: renaming a control in the window
        // means renaming it here.
        return window->findChild<Control*>(QLatin1String(name));
    }

    // Replaces a field's text as a user would and ends with Return, which makes the window take
    // and store a valid value at once. Tests about text that is typed but not yet confirmed send
    // their keys themselves.
    void typeInto(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        // Delete empties the field even when the new text is empty. keyClicks() would then send no
        // key at all, and the old text would stay.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

private slots:
    // Compares the button and the menu action with the rename button instead of with fixed values,
    // so the rule under test is that the three change together, whatever the report.
    void chartCommandIsEnabledExactlyWhenRenameIs() {
        MainWindowHarness harness;
        const std::string days = harness.write("days.htm", korvid::test::kTwoDayReport);
        const std::string none = harness.write("none.htm", kNoDayReport);
        harness.start();
        QPushButton* chart = harness.child<QPushButton>("chartButton");
        QVERIFY(chart);
        QCOMPARE(chart->text(), QStringLiteral("&График..."));

        // The order takes the commands from a report with days to one without and back, and then
        // to a file that does not exist, so both directions of the change and a failed opening are
        // covered.
        for (const std::string& report : {days, none, days, harness.dir().path().string() + "/missing.htm"}) {
            FileChooser::setNextAnswer(QString::fromStdString(report));
            harness.click("openButton");
            // Takes away whatever message the opening brought up, as the missing file is one of
            // the cases. What it said is not the concern here.
            MessageBox::takeShown();
            QCOMPARE(chart->isEnabled(), harness.renameButton()->isEnabled());
            QVERIFY(ChartAction(harness.window()));
            QCOMPARE(ChartAction(harness.window())->isEnabled(), harness.renameButton()->isEnabled());
        }
    }

    void chartButtonIsTheLastTabStop() {
        MainWindowHarness harness;
        harness.start(harness.write("days.htm", korvid::test::kTwoDayReport));
        QWidget* last = nullptr;
        // The focus chain is a ring, so the walk starts after the window and ends when it comes
        // round to it. The last widget seen that accepts Tab is the last stop.
        for (QWidget* widget = harness.window().nextInFocusChain(); widget != &harness.window();
             widget = widget->nextInFocusChain()) {
            // A bit test, because policies such as Qt::StrongFocus contain TabFocus together with
            // other flags and would fail a comparison for equality.
            if (widget->focusPolicy() & Qt::TabFocus)
                last = widget;
        }
        QCOMPARE(last, harness.child("chartButton"));
    }

    void seriesHoldTheSumsOfTheScanWithGapsAsZero() {
        MainWindowHarness harness;
        harness.writeSettings(kNightsSettings);
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("График — march.htm"));

        const QChart* days = window->view()->dayChart();
        QCOMPARE(Sets(days).size(), 2);
        QCOMPARE(Sets(days)[0]->label(), QStringLiteral("с лимитом"));
        // One value per day from 1 to 4 March, in MB. The 64 KB of 4 March are 64 / 1024 = 0.0625
        // with the limit. The 1024 KB of 1 March fall at 08:00, inside the period from 03:00 to
        // 09:00, and count as 1.0 without it. The two days between have no entries but keep their
        // places as zeros.
        QCOMPARE(Values(Sets(days)[0]), (QList<qreal>{0.0, 0.0, 0.0, 0.0625}));
        QCOMPARE(Values(Sets(days)[1]), (QList<qreal>{1.0, 0.0, 0.0, 0.0}));
        QVERIFY(Sets(days)[0]->color() != Sets(days)[1]->color());
        // Four days stand at 0, 1, 2 and 3, and half a place is added at each end so that the
        // first and last bars are not cut.
        QCOMPARE(PlaceAxis(days)->min(), -0.5);
        QCOMPARE(PlaceAxis(days)->max(), 3.5);
        QCOMPARE(PlaceAxis(days)->categoriesLabels(), (QStringList{QStringLiteral("01.03"), QStringLiteral("02.03"),
                                                                   QStringLiteral("03.03"), QStringLiteral("04.03")}));

        const QChart* hours = window->view()->hourChart();
        QList<qreal> limited = Zeros(24);
        // The index is the hour of the entry: 22:30 falls in place 22, and 08:00 below in place 8.
        limited[22] = 0.0625;
        QList<qreal> unlimited = Zeros(24);
        unlimited[8] = 1.0;
        QCOMPARE(Values(Sets(hours)[0]), limited);
        QCOMPARE(Values(Sets(hours)[1]), unlimited);
        QVERIFY(window->view()->withoutHourLine()->isHidden());

        // The line separates some of its words with no-break spaces. They are turned into plain
        // ones so that the expected text can be typed normally. The figures are rounded: 0.0625 MB
        // reads 0.063, and 1088 KB / 1024 = 1.0625 reads 1.063.
        QCOMPARE(window->view()->sumsLine()->text().replace(QChar(0xa0), QLatin1Char(' ')),
                 QStringLiteral("Трафик с лимитом = 64 KB = 0.063 MB = 0.0001 GB;   "
                                "Трафик без лимита = 1024 KB = 1.000 MB = 0.0010 GB;   "
                                "Сумма = 1088 KB = 1.063 MB = 0.0010 GB"));
        // No plan stored: no third chart.
        QVERIFY(!window->view()->planChart());
        // Without a stored plan the allowance is empty, not "0", and the billing day shows its
        // default of 1.
        QVERIFY(child<QLineEdit>(window, "planLimitEdit")->text().isEmpty());
        QCOMPARE(child<QLineEdit>(window, "billingDayEdit")->text(), QStringLiteral("1"));
    }

    void valueAxesTickAtRoundNumbers() {
        MainWindowHarness harness;
        // 306.6 MB on one day and 0.3 on another: no tick like "299.3".
        const char* report = "<table><tr><td>01.03.2012</td><td>08:00:00</td><td>313958 KB</td></tr>"
                             "<tr><td>02.03.2012</td><td>09:00:00</td><td>300 KB</td></tr></table>";
        harness.start(harness.write("round.htm", report));
        ChartWindow* window = harness.openChart();
        // The two entries fall on different days and in different hours, so both charts have the
        // same tallest bar and the same bounds apply to each.
        for (const QChart* chart : {window->view()->dayChart(), window->view()->hourChart()}) {
            const QValueAxis* axis = ValueAxis(chart);
            QCOMPARE(axis->min(), 0.0);
            QVERIFY(axis->max() >= 313958 / 1024.0);
            // n ticks enclose n - 1 intervals, hence the subtraction: an axis up to 400 with 5
            // ticks has steps of 100. The tallest bar is 313958 / 1024, about 306.6 MB, and the
            // axis must reach at least that far.
            QVERIFY2(IsRoundStep(axis->max() / (axis->tickCount() - 1)), qPrintable(QString::number(axis->max())));
        }
    }

    void crowdedDayLabelsAreThinnedButEveryDayKeepsItsBar() {
        MainWindowHarness harness;
        // 1 January to 31 March 2012, both ends with traffic.
        const char* report = "<table><tr><td>01.01.2012</td><td>08:00:00</td><td>10 KB</td></tr>"
                             "<tr><td>31.03.2012</td><td>09:00:00</td><td>20 KB</td></tr></table>";
        harness.start(harness.write("quarter.htm", report));
        ChartWindow* window = harness.openChart();
        const QChart* days = window->view()->dayChart();
        // 2012 is a leap year, so January to March are 31 + 29 + 31 = 91 places. Each keeps its
        // value although only the two end days have traffic.
        QCOMPARE(Sets(days)[0]->count(), 91);
        const QStringList labels = PlaceAxis(days)->categoriesLabels();
        // There must be fewer labels than days, but how many depends on the thinning and is left
        // open. The first day's label has to be among them.
        QVERIFY(labels.size() < 91);
        QCOMPARE(labels.first(), QStringLiteral("01.01"));
    }

    void hoverAnywhereInAPlacesColumnShowsThatPlace_data() {
        QTest::addColumn<QString>("chart");
        // The place may lie off the centre of its column. A column reaches half a place to each
        // side, so 3.2 still belongs to place 3 and 1.4 to place 1.
        QTest::addColumn<double>("place");
        QTest::addColumn<double>("height"); // from the plot's top, as a part of its height
        QTest::addColumn<QString>("text");
        QTest::newRow("a day's bar") << "day" << 0.0 << 0.95 << "2012.03.01: с лимитом 0.000 MB, без лимита 1.000 MB";
        QTest::newRow("high above a bar a pixel high")
            << "day" << 3.2 << 0.05 << "2012.03.04: с лимитом 0.063 MB, без лимита 0.000 MB";
        QTest::newRow("a day in a gap") << "day" << 1.4 << 0.5 << "2012.03.02: с лимитом 0.000 MB, без лимита 0.000 MB";
        QTest::newRow("an hour") << "hour" << 22.0 << 0.5 << "22:00–22:59: с лимитом 0.063 MB, без лимита 0.000 MB";
        // 2 March has used nothing of the allowance yet, because the 1024 KB of the day before
        // fell in the night period and do not count against the plan.
        QTest::newRow("a day seen") << "plan" << 1.0 << 0.5 << "2012.03.02: израсходовано 0.000 MB из 1.000 MB";
        // Only 64 KB count against the plan: 0.0625 MB over four days is 0.015625 a day, and 31
        // days of it make 0.484 MB. Place 30 is 31 March, as places count from zero.
        QTest::newRow("a day to come") << "plan" << 30.0 << 0.5 << "2012.03.31: прогноз 0.484 MB из 1.000 MB";
    }
    void hoverAnywhereInAPlacesColumnShowsThatPlace() {
        QFETCH(QString, chart);
        QFETCH(double, place);
        QFETCH(double, height);
        QFETCH(QString, text);
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nIsPeriodsUsing=1\r\nPlanLimitMB=1\r\n[Periods]\r\n"
                              "Period0=1;01.03.2012,31.03.2012;03:00,09:00\r\n");
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        // The pointer's position is worked out from the plot area, so the window must be on screen
        // and laid out before PointOver() is called.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        ChartPlot* plot = chart == "day"    ? window->view()->dayPlot()
                          : chart == "hour" ? window->view()->hourPlot()
                                            : window->view()->planPlot();
        QLabel* hover = child<QLabel>(window, "hoverText");

        MovePointer(plot, PointOver(plot, place, height));

        QCOMPARE(hover->text(), text);
        // The highlight is the whole number nearest to the place, the same rounding that gives
        // each column its bounds. It is an optional, empty when the pointer is over no column.
        QCOMPARE(plot->highlighted(), std::optional<std::int64_t>(std::llround(place)));
        // Over the title, outside every column, nothing is shown.
        MovePointer(plot, QPoint(plot->viewport()->width() / 2, 3));
        QVERIFY(hover->text().isEmpty());
        QVERIFY(!plot->highlighted());
    }

    // Walks the day chart by keys alone and reads the outcome from the hover line, which the
    // keyboard shares with the pointer.
    void theKeyboardWalksThePlacesOfAFocusedChart() {
        MainWindowHarness harness;
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        ChartPlot* plot = window->view()->dayPlot();
        QLabel* hover = child<QLabel>(window, "hoverText");
        QVERIFY(plot->focusPolicy() & Qt::TabFocus);
        plot->setFocus();

        const auto press = [&](Qt::Key key) {
            QTest::keyClick(plot, key);
            // The hover text begins with the day as "2012.03.01", ten characters. The traffic
            // after it is left to the pointer's test.
            return hover->text().left(10);
        };
        // With nothing highlighted yet, the first Right enters at the first day instead of
        // stepping past it.
        QCOMPARE(press(Qt::Key_Right), QStringLiteral("2012.03.01"));
        QCOMPARE(press(Qt::Key_Right), QStringLiteral("2012.03.02"));
        QCOMPARE(press(Qt::Key_End), QStringLiteral("2012.03.04"));
        // At the last day Right stays where it is: the walk neither wraps round to the first day
        // nor drops the highlight.
        QCOMPARE(press(Qt::Key_Right), QStringLiteral("2012.03.04"));
        QCOMPARE(press(Qt::Key_Left), QStringLiteral("2012.03.03"));
        QCOMPARE(press(Qt::Key_Home), QStringLiteral("2012.03.01"));
        QCOMPARE(plot->highlighted(), std::optional<std::int64_t>(0));

        // Leaving the chart takes the highlight with it.
        child<QPushButton>(window, "saveButton")->setFocus();
        // The highlight and the hover line must go together. Text left behind would describe a
        // place that is no longer marked.
        QVERIFY(!plot->highlighted());
        QVERIFY(hover->text().isEmpty());
    }

    void tabVisitsTheViewsTheChartsThenTheFieldsAndTheButton() {
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nPlanLimitMB=1\r\n");
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        // The tab bar is taken, not the QTabWidget round it, because the bar is the widget that
        // takes the focus and changes the view with the arrow keys.
        QTabBar* views = child<QTabWidget>(window, "viewTabs")->tabBar();
        // The stops Tab visits in turn, from the tabs of the views on.
        const auto tabStops = [window, views] {
            QList<QWidget*> stops;
            QWidget* widget = views;
            do {
                // A widget with a focus proxy hands its focus on and is no stop of its own.
                // isVisibleTo() leaves out what is hidden inside the window, such as the page of
                // the view not chosen.
                if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && widget->isVisibleTo(window))
                    stops.append(widget);
                widget = widget->nextInFocusChain();
            } while (widget != views);
            return stops;
        };
        // The stops before and after the middle are the same in both views. Only the middle
        // changes, between the charts and the tables, so one function gives the order for either.
        const auto expected = [window, views](bool tables) {
            QList<QWidget*> stops{views};
            if (tables) {
                for (korvid::ui::NumberTable* table : window->tables()->tables())
                    stops.append(table);
            } else {
                for (ChartPlot* plot : window->view()->plots())
                    stops.append(plot);
            }
            for (const char* name : {"planLimitEdit", "billingDayEdit", "saveButton", "planNotifyCheck", "warnPercentEdit"})
                stops.append(window->findChild<QWidget*>(QLatin1String(name)));
            return stops;
        };
        // With a plan stored there are three charts: days, hours and the billing period. The
        // tables number three for the same reason.
        QCOMPARE(window->view()->plots().size(), 3);
        QCOMPARE(tabStops(), expected(false));

        // The charts drawn anew for another allowance keep their place in the order.
        typeInto(child<QLineEdit>(window, "planLimitEdit"), QStringLiteral("2"));
        // A new allowance draws the charts again. Widgets made anew would join the end of the
        // focus chain by default, so the order has to be set again after each drawing, and this
        // comparison fails if it is not.
        QCOMPARE(tabStops(), expected(false));

        // The keyboard turns to the tables, which take the charts' place.
        views->setFocus();
        // The right arrow on the focused tab bar chooses the next view, which here is the tables.
        QTest::keyClick(views, Qt::Key_Right);
        QCOMPARE(window->tables()->tables().size(), 3);
        QCOMPARE(tabStops(), expected(true));
        typeInto(child<QLineEdit>(window, "planLimitEdit"), QStringLiteral("3"));
        // The same check with the tables in front: typing an allowance must neither bring the
        // charts back among the stops nor move the tables behind the fields.
        QCOMPARE(tabStops(), expected(true));
    }

    void theWindowAndEachChartAreNamedForAssistiveTools() {
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nPlanLimitMB=1\r\n");
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
        QCOMPARE(accessible->role(), QAccessible::Window);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("График — march.htm"));
        QStringList names;
        for (ChartPlot* plot : window->view()->plots()) {
            QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(plot);
            // The role tells a screen reader that this is a chart, and the focusable state that
            // the keyboard can reach it. The names collected in this loop are compared as one
            // list, which checks their order too.
            QCOMPARE(chart->role(), QAccessible::Chart);
            QVERIFY(chart->state().focusable);
            names.append(chart->text(QAccessible::Name));
        }
        QCOMPARE(names,
                 (QStringList{QStringLiteral("По дням 2012.03.01 - 2012.03.04"), QStringLiteral("По часам суток"),
                              QStringLiteral("Расчётный период 2012.03.01 - 2012.03.31")}));
        // A table carries the name of the chart with the same numbers, so each table's name must
        // be found among those gathered from the charts.
        for (korvid::ui::NumberTable* table : window->tables()->tables())
            QVERIFY(names.contains(QAccessible::queryAccessibleInterface(table)->text(QAccessible::Name)));
    }

    void eachChartIsOneNamedObjectForAScreenReader() {
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nPlanLimitMB=1\r\n");
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        // Every object a screen reader can reach in the window, from the window down.
        QList<QObject*> reached;
        // A walk over the accessible tree with a list of nodes still to visit: the first is taken,
        // its object noted and its children appended, until the list is empty. The window itself
        // is the first object noted.
        QList<QAccessibleInterface*> open{QAccessible::queryAccessibleInterface(window)};
        while (!open.isEmpty()) {
            QAccessibleInterface* node = open.takeFirst();
            reached.append(node->object());
            for (int index = 0; index < node->childCount(); ++index)
                open.append(node->child(index));
        }

        const QList<ChartPlot*> plots = window->view()->plots();
        QCOMPARE(plots.size(), 3);
        for (ChartPlot* plot : plots) {
            // A chart has to satisfy two things at once: be reachable itself under a name, and
            // offer nothing below it. A chart that was merely missing from the tree would pass the
            // second alone.
            QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(plot);
            QVERIFY(!chart->text(QAccessible::Name).isEmpty());
            QVERIFY(reached.contains(plot));
            // Nothing inside it to stop at: not the viewport it is drawn in, nor its scroll bars.
            QCOMPARE(chart->childCount(), 0);
            // childAt() expects screen coordinates, hence the mapping. The middle of the plot is
            // where the viewport lies, so a null answer shows that pointing at the chart does not
            // lead inside it either.
            const QPoint middle = plot->mapToGlobal(plot->rect().center());
            QVERIFY(!chart->childAt(middle.x(), middle.y()));
            // The search goes down through all levels, so it covers the scroll bars and their
            // helpers as well as the viewport. A failure names the object that was reached.
            for (QObject* inside : plot->findChildren<QObject*>())
                QVERIFY2(!reached.contains(inside), qPrintable(inside->objectName()));
        }
    }

    // The change events themselves reach a screen reader's bridge only: the offscreen platform
    // has none, and without one Qt drops them before any handler a test could install. Through
    // AT-SPI each new text comes as one change of the status bar's name.
    void theHoverLineIsAStatusNamedByWhatItShows() {
        MainWindowHarness harness;
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        QLabel* hover = child<QLabel>(window, "hoverText");
        // The interface is fetched before any key is pressed and read again afterwards, so its
        // name has to follow the label's text and not be fixed when the interface is made.
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(hover);
        QCOMPARE(line->role(), QAccessible::StatusBar);
        ChartPlot* plot = window->view()->dayPlot();
        plot->setFocus();

        // The first Right enters at 1 March and the second goes on to 2 March, a day without
        // traffic, so the expected name shows zeros in both parts.
        QTest::keyClick(plot, Qt::Key_Right);
        QTest::keyClick(plot, Qt::Key_Right);

        QCOMPARE(line->text(QAccessible::Name), QStringLiteral("2012.03.02: с лимитом 0.000 MB, без лимита 0.000 MB"));
    }

    void theTableHoldsTheChartsNumbersAndCtrlCCopiesThem() {
        MainWindowHarness harness;
        harness.writeSettings(kNightsSettings);
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        QTabWidget* views = child<QTabWidget>(window, "viewTabs");
        QCOMPARE(views->tabText(1), QStringLiteral("Таблица"));
        // Index 1 is the tables' page. It must be in front for the table to be visible and to take
        // the focus and the keys below.
        views->setCurrentIndex(1);
        const QList<korvid::ui::NumberTable*> tables = window->tables()->tables();
        QCOMPARE(tables.size(), 2); // no plan: days and hours
        korvid::ui::NumberTable* days = tables[0];
        QVERIFY(days->isVisible());

        // Read as a screen reader reads it, cell by cell.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(days);
        QAccessibleTableInterface* cells = accessible->tableInterface();
        QVERIFY(cells);
        // One row for each of the four days and three columns: the date and the two kinds of
        // traffic. The headings are not counted as a row but read through columnDescription().
        QCOMPARE(cells->rowCount(), 4);
        QCOMPARE(cells->columnCount(), 3);
        QCOMPARE(cells->columnDescription(1), QStringLiteral("с лимитом, MB"));
        QCOMPARE(cells->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("2012.03.01"));
        QCOMPARE(cells->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("1.000"));
        // Row 3 is 4 March and column 1 the traffic with the limit: 64 KB are 0.0625 MB, shown
        // with three decimals as 0.063.
        QCOMPARE(cells->cellAt(3, 1)->text(QAccessible::Name), QStringLiteral("0.063"));

        days->setFocus();
        // Emptied first, so that text left by an earlier copy cannot pass for the result of this
        // one.
        QApplication::clipboard()->clear();
        QTest::keyClick(days, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(days, Qt::Key_C, Qt::ControlModifier);
        // With the whole table selected the headings go along as the first line. Cells are
        // separated by tabs and every line ends with a newline, the last one too.
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("Дата\tс лимитом, MB\tбез лимита, MB\n"
                                "2012.03.01\t0.000\t1.000\n2012.03.02\t0.000\t0.000\n"
                                "2012.03.03\t0.000\t0.000\n2012.03.04\t0.063\t0.000\n"));

        // Two cells of the last day, without the headers.
        days->clearSelection();
        // Plain Select adds a cell to the selection and leaves the others in it, so after both
        // calls two cells of the row are selected. A flag that clears first would leave only the
        // second.
        days->setCurrentCell(3, 0, QItemSelectionModel::Select);
        days->setCurrentCell(3, 1, QItemSelectionModel::Select);
        QTest::keyClick(days, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2012.03.04\t0.063\n"));
    }

    void theBillingPeriodsLinesDifferInColourAndStyle() {
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nPlanLimitMB=1\r\n");
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        const QChart* plan = window->view()->planChart();

        // Makes the legend draw each entry with its series' own line, so the dashes can be told
        // apart there as well as in the plot. The default markers would show the colour alone.
        QCOMPARE(plan->legend()->markerShape(), QLegend::MarkerShapeFromSeries);
        QList<QPen> pens;
        QStringList names;
        for (QAbstractSeries* series : plan->series()) {
            pens.append(static_cast<QLineSeries*>(series)->pen());
            names.append(series->name());
        }
        QCOMPARE(names,
                 (QStringList{QStringLiteral("израсходовано"), QStringLiteral("лимит"), QStringLiteral("прогноз")}));
        QCOMPARE(pens.size(), 3);
        // Compares each pair once: 0 with 1, 0 with 2 and 1 with 2. Colour and style must both
        // differ, so that the lines stay distinct for a reader who cannot rely on colour.
        for (int a = 0; a < 3; ++a) {
            for (int b = a + 1; b < 3; ++b) {
                QVERIFY(pens[a].color() != pens[b].color());
                QVERIFY(pens[a].style() != pens[b].style());
            }
        }
    }

    void aForecastFarAboveTheAllowanceIsWrittenWhereItsLineLeaves() {
        MainWindowHarness harness;
        // 1088 KB in four days: 8.234 MB by the month's end against 1 MB.
        harness.writeSettings("[Settings]\r\nPlanLimitMB=1\r\n");
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        const QValueAxis* axis = ValueAxis(window->view()->planChart());
        // The axis ends at 3 MB although the forecast reaches 8.234: without night periods all
        // 1088 KB count, 1.0625 MB / 4 days * 31 days = 8.234. Scaled to the forecast, the
        // allowance of 1 MB would lie near the bottom.
        QCOMPARE(axis->max(), 3.0);
        // The series come in the order spent, allowance, forecast, so index 2 is the forecast. Its
        // last point lies on the axis' top edge, where the line is cut, and not at its true value.
        const auto* forecast = static_cast<const QLineSeries*>(window->view()->planChart()->series().at(2));
        QCOMPARE(forecast->points().constLast().y(), 3.0);
        QGraphicsSimpleTextItem* mark = window->view()->forecastMark();
        QVERIFY(mark);
        QCOMPARE(mark->text(), QStringLiteral("прогноз: 8.234 MB"));
        // The mark's rectangle is taken from its own coordinates to its parent's before it is
        // compared with the plot area, which is in the chart's coordinates. All of the text must
        // lie inside the plot.
        QVERIFY(window->view()->planChart()->plotArea().contains(mark->mapRectToParent(mark->boundingRect())));
    }

    void axisNumbersArePlainAndLargeOnesInGigabytes() {
        MainWindowHarness harness;
        const char* report = "<table><tr><td>01.03.2012</td><td>08:00:00</td><td>104857600000000 KB</td></tr>"
                             "<tr><td>02.03.2012</td><td>09:00:00</td><td>300 KB</td></tr></table>";
        harness.start(harness.write("huge.htm", report));
        ChartWindow* window = harness.openChart();

        const QValueAxis* axis = ValueAxis(window->view()->dayChart());
        // 104857600000000 KB / 1048576 = 100000000 GB, so the axis turns to gigabytes and ends at
        // exactly 1.0e8.
        QCOMPARE(axis->titleText(), QStringLiteral("GB"));
        // "%.0f" writes the number out in digits. A format such as "%g" would turn it into an
        // exponent.
        QCOMPARE(axis->labelFormat(), QStringLiteral("%.0f"));
        QCOMPARE(axis->max(), 1.0e8);
        QCOMPARE(ValueAxis(window->view()->hourChart())->labelFormat(), QStringLiteral("%.0f"));
    }

    void trafficWithoutAnHourIsLeftOutOfTheHourChartAndNamed() {
        MainWindowHarness harness;
        harness.start(harness.write("odd.htm", kWithoutHourReport));
        ChartWindow* window = harness.openChart();
        QList<qreal> limited = Zeros(24);
        // Of the three entries only the 128 KB at 10:15 have a usable hour: 128 / 1024 = 0.125 MB
        // in place 10.
        limited[10] = 0.125;
        QCOMPARE(Values(Sets(window->view()->hourChart())[0]), limited);
        QVERIFY(!window->view()->withoutHourLine()->isHidden());
        // The 512 KB before any time and the 256 KB at 25:10 make 768 KB, which is 0.750 MB. The
        // line names that amount, so the hour chart's sum and the total can still be reconciled.
        QVERIFY2(window->view()->withoutHourLine()->text().contains(QStringLiteral("с лимитом 0.750 MB")),
                 qPrintable(window->view()->withoutHourLine()->text()));
    }

    void aSecondScanReplacesTheChartsAndASecondPressRaisesTheSameWindow() {
        MainWindowHarness harness;
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        // Kept only to compare addresses with the chart after the next scan. It must not be
        // dereferenced then, as the chart it points to has been replaced.
        const QChart* before = window->view()->dayChart();

        FileChooser::setNextAnswer(QString::fromStdString(harness.write("odd.htm", kWithoutHourReport)));
        harness.click("openButton");
        QCOMPARE(window->windowTitle(), QStringLiteral("График — odd.htm"));
        QVERIFY(window->view()->dayChart() != before);
        // Traffic without an hour still has its day: 2 March holds 512 + 256 KB = 0.75 MB and 3
        // March 128 KB = 0.125 MB. These are the entries the hour chart leaves out.
        QCOMPARE(Values(Sets(window->view()->dayChart())[0]), (QList<qreal>{0.75, 0.125}));

        // A scan of a report without days shows it empty, as the result text does.
        FileChooser::setNextAnswer(QString::fromStdString(harness.write("none.htm", kNoDayReport)));
        harness.click("openButton");
        // The sets stay in place but hold no values, so a chart of no days can be read like any
        // other.
        QCOMPARE(Sets(window->view()->dayChart())[0]->count(), 0);

        FileChooser::setNextAnswer(QString::fromStdString(harness.dir().path().string() + "/march.htm"));
        harness.click("openButton");
        // The window was never closed in between, so opening it again must give the same one. The
        // count on the next line also rules out a second window hidden behind it.
        QCOMPARE(harness.openChart(), window);
        QCOMPARE(harness.window().findChildren<ChartWindow*>().size(), 1);
        QCOMPARE(window->windowTitle(), QStringLiteral("График — march.htm"));
    }

    void theChartWindowClosesWithTheMainWindow() {
        MainWindowHarness harness;
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        // A QPointer turns null when the window is deleted. The check at the end accepts both
        // outcomes, deleted or merely hidden, and a plain pointer could not be read after a
        // deletion.
        QPointer<ChartWindow> window = harness.openChart();
        QVERIFY(window && window->isVisible());
        harness.click("cancelButton");
        QTRY_VERIFY(!window || !window->isVisible());
    }

    void savingWritesAPngOfTheWindowsSizeAndAnSvgThatParses() {
        MainWindowHarness harness;
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        window->resize(900, 700);
        const std::string png = (harness.dir().path() / "chart.png").string();
        // The extension is in capitals on purpose: the format is chosen from it without regard to
        // case.
        const std::string svg = (harness.dir().path() / "chart.SVG").string();

        FileChooser::setNextAnswer(QString::fromStdString(png));
        QTest::mouseClick(child<QPushButton>(window, "saveButton"), Qt::LeftButton);
        FileChooser::setNextAnswer(QString::fromStdString(svg));
        QTest::mouseClick(child<QPushButton>(window, "saveButton"), Qt::LeftButton);

        QVERIFY(MessageBox::takeShown().isEmpty());
        const QList<FileChooser::Request> asked = FileChooser::takeAsked();
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].filters, (QStringList{QStringLiteral("PNG (*.png)"), QStringLiteral("SVG (*.svg)")}));
        // Despite its name, the field holds a full path: the report's folder with the report's
        // name and the extension of the format offered first.
        QCOMPARE(asked[0].initialFolder, QString::fromStdString((harness.dir().path() / "march.png").string()));
        QImage image;
        QVERIFY(image.load(QString::fromStdString(png), "PNG"));
        // The picture has the size of the whole window as resized above, not of the area the
        // charts take in it.
        QCOMPARE(image.size(), window->size());

        QFile file(QString::fromStdString(svg));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QStringLiteral("svg"));
        // The reader notices a fault only when it gets there, so the file is read to its end
        // before hasError() is asked. An SVG cut short would pass a check of its first element
        // alone.
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }

    void theChosenTypeSuppliesTheExtensionOfANameWithout() {
        MainWindowHarness harness;
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        const fs::path folder = harness.dir().path();

        // The second argument is the index of the file type chosen in the dialog: 1 is SVG and 0
        // is PNG, in the order in which the window offers them.
        FileChooser::setNextAnswer(QString::fromStdString((folder / "chart5").string()), 1);
        QTest::mouseClick(child<QPushButton>(window, "saveButton"), Qt::LeftButton);
        FileChooser::setNextAnswer(QString::fromStdString((folder / "chart6").string()), 0);
        QTest::mouseClick(child<QPushButton>(window, "saveButton"), Qt::LeftButton);

        QVERIFY(MessageBox::takeShown().isEmpty());
        // Neither the bare name nor the name with the default type's extension may appear, so the
        // chosen type has to decide and no stray file is left.
        QVERIFY(!fs::exists(folder / "chart5") && !fs::exists(folder / "chart5.png"));
        QVERIFY(korvid::test::ReadFileBytes((folder / "chart5.svg").string()).find("<svg") != std::string::npos);
        QImage image;
        QVERIFY(image.load(QString::fromStdString((folder / "chart6.png").string()), "PNG"));
    }

    void aFailedSaveSaysWhyAndLeavesNoFile() {
        MainWindowHarness harness;
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        const fs::path folder = harness.dir().path() / "locked";
        fs::create_directory(folder);
        korvid::test::Unwritable lock(folder.string());
        // active() tells whether the lock took hold. Without it the save would simply succeed, so
        // the test is skipped instead of failing for a reason outside the window.
        if (!lock.active())
            QSKIP("cannot make a folder unwritable here");
        const std::string target = (folder / "chart.png").string();
        // This path lies in the writable folder, so what refuses it can only be the extension.
        const std::string unknown = (harness.dir().path() / "chart.jpg").string();

        FileChooser::setNextAnswer(QString::fromStdString(target));
        QTest::mouseClick(child<QPushButton>(window, "saveButton"), Qt::LeftButton);
        FileChooser::setNextAnswer(QString::fromStdString(unknown));
        QTest::mouseClick(child<QPushButton>(window, "saveButton"), Qt::LeftButton);

        const QList<MessageBox::Shown> shown = MessageBox::takeShown();
        QCOMPARE(shown.size(), 2);
        QVERIFY2(shown[0].text.startsWith(
                     QStringLiteral("Невозможно сохранить график в файл\n(%1):\n").arg(QString::fromStdString(target))),
                 qPrintable(shown[0].text));
        // The sentence around the path takes 39 characters: 36 before it and 3 after. A length of
        // more than the path plus 40 therefore needs at least two characters of reason.
        QVERIFY(shown[0].text.size() > QString::fromStdString(target).size() + 40); // the reason follows
        QVERIFY(shown[1].text.contains(QStringLiteral(".png или .svg")));
        // Empty means empty of everything, so a partly written or temporary file left behind would
        // fail here too.
        QVERIFY(fs::is_empty(folder));
        QVERIFY(!fs::exists(unknown));
    }

    void onTheTablesTabSaveWritesTheTablesAsCsv() {
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nPlanLimitMB=1\r\n");
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        QPushButton* save = child<QPushButton>(window, "saveButton");
        // The button's description follows the view in front: pictures while the charts are shown,
        // CSV once the tables are. It is read before and after the change of tab, and the tooltip
        // has to agree with it.
        QCOMPARE(save->accessibleDescription(), QStringLiteral("Сохраняет графики в файл PNG или SVG"));
        QTabBar* views = child<QTabWidget>(window, "viewTabs")->tabBar();
        QTest::mouseClick(views, Qt::LeftButton, {}, views->tabRect(1).center());
        QCOMPARE(save->accessibleDescription(), QStringLiteral("Сохраняет таблицы в файл CSV"));
        QCOMPARE(save->toolTip(), save->accessibleDescription());
        const fs::path folder = harness.dir().path();

        // A name typed without an extension gets ".csv".
        FileChooser::setNextAnswer(QString::fromStdString((folder / "tables").string()));
        QTest::mouseClick(save, Qt::LeftButton);

        const QList<FileChooser::Request> asked = FileChooser::takeAsked();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].title, QStringLiteral("Сохранить таблицы"));
        QCOMPARE(asked[0].filters, QStringList{QStringLiteral("Таблицы CSV (*.csv)")});
        QCOMPARE(asked[0].initialFolder, QString::fromStdString((folder / "march.csv").string()));
        QVERIFY(MessageBox::takeShown().isEmpty());
        QVERIFY(!fs::exists(folder / "tables"));
        const std::string csv = korvid::test::ReadFileBytes((folder / "tables.csv").string());
        // Compared with the text the core makes from the same model, so the file must match it to
        // the byte. The checks that follow pin down the form itself, which this comparison would
        // let change on both sides at once.
        QCOMPARE(csv, korvid::TablesCsvText(korvid::ChartTablesOf(window->view()->model())));
        // The tables shown, the billing period's among them.
        QVERIFY(csv.starts_with("По дням 2012.03.01 - 2012.03.04\nДата,\"с лимитом, MB\",\"без лимита, MB\"\n"));
        // A blank line separates the tables, and each begins with its own title.
        QVERIFY(csv.find("\n\nРасчётный период 2012.03.01 - 2012.03.31\n") != std::string::npos);

        // A file that cannot be written is named, with the reason.
        const fs::path locked = folder / "locked";
        fs::create_directory(locked);
        // Locks only the subfolder, after the first save has gone through, so the refusal concerns
        // this target and not the rest of the test's files.
        korvid::test::Unwritable lock(locked.string());
        if (!lock.active())
            QSKIP("cannot make a folder unwritable here");
        FileChooser::setNextAnswer(QString::fromStdString((locked / "tables.csv").string()));
        QTest::mouseClick(save, Qt::LeftButton);
        const QList<MessageBox::Shown> shown = MessageBox::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].text.startsWith(QStringLiteral("Невозможно сохранить таблицы в файл\n(%1):\n")
                                              .arg(QString::fromStdString((locked / "tables.csv").string()))),
                 qPrintable(shown[0].text));
        QVERIFY(fs::is_empty(locked));
    }

    void theSaveDialogOpensInTheFolderOfTheLastSave() {
        MainWindowHarness harness;
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        QPointer<ChartWindow> window = harness.openChart();
        const fs::path charts = harness.dir().path() / "charts";
        fs::create_directory(charts);
        QTabBar* views = child<QTabWidget>(window, "viewTabs")->tabBar();

        // The first save goes into another folder than the report's, which is what tells a
        // remembered folder from the default one. The later presses only need the path they offer,
        // so no answers are set for them.
        FileChooser::setNextAnswer(QString::fromStdString((charts / "one.png").string()));
        QTest::mouseClick(child<QPushButton>(window, "saveButton"), Qt::LeftButton);
        QTest::mouseClick(views, Qt::LeftButton, {}, views->tabRect(1).center());
        QTest::mouseClick(child<QPushButton>(window, "saveButton"), Qt::LeftButton);
        // A later opening of the window too.
        window->close();
        // Waits for the deletion. While the old window exists, opening the chart again would raise
        // it, and the folder would not be shown to outlive the window.
        QTRY_VERIFY(!window);
        window = harness.openChart();
        QTest::mouseClick(child<QPushButton>(window, "saveButton"), Qt::LeftButton);

        QStringList offered;
        for (const FileChooser::Request& request : FileChooser::takeAsked())
            offered.append(request.initialFolder);
        // The first offer is the report's folder. The second, from the tables' view, already has
        // the new folder, with the CSV name. The third comes from the reopened window, which
        // begins with the charts again and so offers PNG there.
        QCOMPARE(offered, (QStringList{QString::fromStdString((harness.dir().path() / "march.png").string()),
                                       QString::fromStdString((charts / "march.csv").string()),
                                       QString::fromStdString((charts / "march.png").string())}));
        QVERIFY(fs::exists(charts / "one.png"));
    }

    void planFieldsAreStoredAtOnceAndDrawTheBillingPeriod() {
        MainWindowHarness harness;
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        QLineEdit* limit = child<QLineEdit>(window, "planLimitEdit");
        QLineEdit* billingDay = child<QLineEdit>(window, "billingDayEdit");

        // The billing day is stored even though there is no allowance yet. On its own it makes no
        // plan, so no third chart appears.
        typeInto(billingDay, QStringLiteral("3"));
        QVERIFY(harness.settingsText().find("BillingDay=3") != std::string::npos);
        QVERIFY(!window->view()->planChart());

        typeInto(limit, QStringLiteral("1"));
        QVERIFY(harness.settingsText().find("PlanLimitMB=1") != std::string::npos);
        QVERIFY(MessageBox::takeShown().isEmpty());
        QVERIFY(window->view()->planChart());
        QCOMPARE(billingDay->text(), QStringLiteral("3"));

        // The same figures as the core gives korvid-count --plan.
        korvid::TrafficTotals totals;
        korvid::VolumeEntry entry;
        entry.kilobytes = 1024;
        // OnDay() gives back the entry with its day set, so it is assigned over the old one. The
        // same variable then serves for the second entry with another amount and day.
        entry = korvid::test::OnDay("2012.03.01", entry);
        totals.Add(entry, false);
        entry.kilobytes = 64;
        entry = korvid::test::OnDay("2012.03.04", entry);
        totals.Add(entry, false);
        // An allowance of 1 MB and billing day 3, the two values typed above. The comparison below
        // therefore covers how the fields reach the plan as well as how the summary is laid out.
        const auto forecast = korvid::ForecastPlan(totals, korvid::PlanSettings{1, 3});
        QVERIFY(forecast);
        QStringList lines;
        for (const std::string& line : korvid::PlanSummaryLines(*forecast))
            lines.append(QString::fromStdString(line));
        QCOMPARE(window->view()->planSummary()->text(), lines.join('\n'));

        // Allowance, running sum and the dashed forecast to the period's end.
        const QList<QAbstractSeries*> series = window->view()->planChart()->series();
        QCOMPARE(series.size(), 3);

        // Emptied, the allowance means no plan: no third chart.
        typeInto(limit, QString());
        // An empty allowance is stored as 0, so the file states that there is no limit instead of
        // losing the key.
        QVERIFY(harness.settingsText().find("PlanLimitMB=0") != std::string::npos);
        QVERIFY(!window->view()->planChart());
    }

    void aStoredPlanFillsTheFieldsAndAFailedWriteIsShown() {
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nPlanLimitMB=2048\r\nBillingDay=31\r\n");
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        QCOMPARE(child<QLineEdit>(window, "planLimitEdit")->text(), QStringLiteral("2048"));
        QCOMPARE(child<QLineEdit>(window, "billingDayEdit")->text(), QStringLiteral("31"));
        QVERIFY(window->view()->planChart());

        // The lock is set only once the window is open, so the stored plan has been read and drawn
        // and just the next write fails.
        korvid::test::Unwritable lock(harness.dir().path().string());
        if (!lock.active())
            QSKIP("cannot make a folder unwritable here");
        typeInto(child<QLineEdit>(window, "planLimitEdit"), QStringLiteral("4096"));
        // The last part is the system's own reason for the refusal, taken from the error number
        // the lock is expected to cause on this platform.
        QCOMPARE(MessageBox::lastText(),
                 QStringLiteral("Не удалось сохранить настройки в файл\n(%1).\n(%2)")
                     .arg(QString::fromStdString(harness.settingsPath()),
                          QString::fromLocal8Bit(std::strerror(korvid::test::Unwritable::Refusal()))));
        // The change holds in the window all the same.
        QVERIFY(window->view()->planSummary()->text().contains(QStringLiteral("4096.000 MB")));
    }

    void closingTheWindowTakesInWhatWasTyped() {
        MainWindowHarness harness;
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        window->activateWindow();
        QLineEdit* limit = child<QLineEdit>(window, "planLimitEdit");
        limit->setFocus();
        // Neither Return nor a change of focus follows, so closing is the only occasion left to
        // store the value. The field starts empty, as no plan is stored, and 700 is therefore its
        // whole text.
        QTest::keyClicks(limit, QStringLiteral("700"));
        window->close();
        QVERIFY(harness.settingsText().find("PlanLimitMB=700") != std::string::npos);
    }

    void aPlanOverAReportWithoutDaysSaysSoInItsPlace() {
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nPlanLimitMB=100\r\n");
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        // The window is opened on a report with days first, so what is tested is a change from a
        // drawn plan to one without data.
        FileChooser::setNextAnswer(QString::fromStdString(harness.write("none.htm", kNoDayReport)));

        harness.click("openButton");

        QVERIFY(!window->view()->planChart());
        // The summary remains although its chart is gone. With no allowance at all there is no
        // summary either, so the two cases can be told apart.
        QVERIFY(window->view()->planSummary());
        QCOMPARE(window->view()->planSummary()->text(), QStringLiteral("Нет данных для плана"));
    }

    void theRunningSumBeginsWhereTheReportBegins() {
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nPlanLimitMB=100\r\n");
        const char* report = "<table><tr><td>14.05.2012</td><td>08:00:00</td><td>1024 KB</td></tr>"
                             "<tr><td>16.05.2012</td><td>09:00:00</td><td>2048 KB</td></tr></table>";
        harness.start(harness.write("may.htm", report));
        ChartWindow* window = harness.openChart();

        const auto* used = static_cast<const QLineSeries*>(window->view()->planChart()->series().constFirst());
        // Places count from 1 May, where the period begins, so 14 May is place 13. The sum stays
        // at 1.0 over the 15th, which has no entry, and is 1 + 2 = 3.0 on the 16th. The days
        // before the report get no points, since zeros there would claim that nothing was used.
        QCOMPARE(used->points(), (QList<QPointF>{{13, 1.0}, {14, 1.0}, {15, 3.0}}));
        QVERIFY(window->view()->planSummary()->text().contains(QStringLiteral(
            "Данных за 01.05 - 13.05 нет: израсходовано не меньше, прогноз по среднему за 14.05 - 16.05")));
    }

    void theFirstOpeningFitsTheScreen() {
        MainWindowHarness harness;
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        const QRect screen = window->screen()->availableGeometry();
        // The sizes below suit this screen only. If the platform gives another one, the test stops
        // here with a plain reason.
        QCOMPARE(screen.size(), QSize(1280, 800));

        // frameGeometry() includes the title bar and borders, which geometry() leaves out, so the
        // whole window has to fit and not just its contents.
        QVERIFY2(screen.contains(window->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                          .arg(window->frameGeometry().x())
                                                                          .arg(window->frameGeometry().y())
                                                                          .arg(window->frameGeometry().width())
                                                                          .arg(window->frameGeometry().height())));
        QCOMPARE(window->width(), 1080);
        QVERIFY(window->height() >= window->minimumHeight());
        QVERIFY(window->minimumWidth() <= 1280 && window->minimumHeight() <= 760);

        // Below the minimum the window does not shrink.
        window->resize(300, 200);
        // A request for less than the minimum is raised to it in both directions: 300 by 200
        // becomes minimumSize().
        QCOMPARE(window->size(), window->minimumSize());
    }

    void itsPlaceSizeAndStateAreKeptForTheNextOpening() {
        MainWindowHarness harness;
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        QPointer<ChartWindow> window = harness.openChart();
        window->move(100, 50);
        window->resize(950, 650);
        // The position is read back rather than taken as 100, 50, because the window system may
        // place the window a little differently. The stored and restored values are compared with
        // this one.
        const QPoint at = window->pos();

        window->close();
        QTRY_VERIFY(!window);

        // The stored value is x, y, width, height and a flag for maximised, here 0. The line end
        // is part of the search, so nothing may follow the flag.
        QVERIFY2(harness.settingsText().find("ChartWindow=" + std::to_string(at.x()) + "," + std::to_string(at.y()) +
                                             ",950,650,0\r\n") != std::string::npos,
                 harness.settingsText().c_str());
        window = harness.openChart();
        QCOMPARE(window->pos(), at);
        QCOMPARE(window->size(), QSize(950, 650));

        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        window->close();
        QTRY_VERIFY(!window);
        // A maximised window stores its normal size, 950 by 650, with the flag 1. Storing the size
        // it fills the screen with would leave nothing to return to.
        QVERIFY(harness.settingsText().find(",950,650,1\r\n") != std::string::npos);
        window = harness.openChart();
        QVERIFY(window->isMaximized());
    }

    void aStoredPlaceOffEveryScreenOrUnreadableIsIgnored_data() {
        QTest::addColumn<QByteArray>("stored");
        // x = 3000 lies beyond a screen 1280 wide. The flag 1 shows that the value is dropped as a
        // whole: the window must not come up maximised either.
        QTest::newRow("on a screen since unplugged") << QByteArray("3000,100,950,650,1");
        // A value that is not five numbers separated by commas. It must lead to the same first
        // size as no value at all.
        QTest::newRow("not a place") << QByteArray("AdnQywADAAAAAABkAAAAKAAABDsAAALv");
    }
    void aStoredPlaceOffEveryScreenOrUnreadableIsIgnored() {
        QFETCH(QByteArray, stored);
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nChartWindow=" + stored.toStdString() + "\r\n");
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));

        ChartWindow* window = harness.openChart();

        QVERIFY(!window->isMaximized());
        // The width of a first opening, not the stored 950, so no part of the stored value has
        // been used.
        QCOMPARE(window->width(), 1080);
        QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    }

    void escAndCtrlWCloseTheWindow_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
    }
    void escAndCtrlWCloseTheWindow() {
        QFETCH(QKeySequence, keys);
        MainWindowHarness harness;
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        QPointer<ChartWindow> window = harness.openChart();
        window->activateWindow();
        // The window must be active before the keys are sent, because shortcuts work in the active
        // window only.
        QVERIFY(QTest::qWaitForWindowActive(window));

        // The keys go to the widget that has the focus, as they would from a real keyboard, so a
        // child that swallowed them would be noticed.
        QTest::keySequence(window->focusWidget(), keys);

        QTRY_VERIFY(!window);
        QVERIFY(harness.window().isVisible());
    }

    void enterOnAFocusedButtonPressesIt() {
        MainWindowHarness harness;
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        QPushButton* save = child<QPushButton>(window, "saveButton");
        save->setFocus();

        QTest::keyClick(save, Qt::Key_Return);

        // Counts the dialogs asked for: none would mean that Enter was ignored, two that it
        // pressed the button twice.
        QCOMPARE(FileChooser::takeAsked().size(), 1);
    }

    void refusedFieldsAreMarkedSaidAndNeverStored_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("problem");
        const QString notWhole = QStringLiteral("Лимит — целое число мегабайт, 0 — без лимита");
        const QString notADay = QStringLiteral("День начала периода — целое число от 1 до 31");
        QTest::newRow("a fraction") << "planLimitEdit"
                                    << "1.5" << notWhole;
        QTest::newRow("a negative allowance") << "planLimitEdit"
                                              << "-5" << notWhole;
        QTest::newRow("a unit") << "planLimitEdit"
                                << "1,5.5 GB" << notWhole;
        // 25 digits do not fit in a 64-bit integer, whose largest value has 19. The field must
        // still call the number too large, not say that it is no whole number.
        QTest::newRow("25 nines") << "planLimitEdit" << QString(25, QLatin1Char('9'))
                                  << QStringLiteral("Лимит — не больше 100000000 мегабайт");
        // Eleven nines fit in 64 bits, so this row reaches the comparison with the largest
        // allowance, 100000000, without any overflow.
        QTest::newRow("beyond any plan") << "planLimitEdit" << QString(11, QLatin1Char('9'))
                                         << QStringLiteral("Лимит — не больше 100000000 мегабайт");
        QTest::newRow("day 32") << "billingDayEdit"
                                << "32" << notADay;
        QTest::newRow("day 0") << "billingDayEdit"
                               << "0" << notADay;
        // An empty day is refused, while an empty allowance is accepted and means no limit.
        QTest::newRow("no day") << "billingDayEdit"
                                << "" << notADay;
    }
    void refusedFieldsAreMarkedSaidAndNeverStored() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nPlanLimitMB=100\r\nBillingDay=5\r\n");
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        QLineEdit* edit = child<QLineEdit>(window, field.toLatin1().constData());
        QLabel* line = child<QLabel>(window, "planProblem");
        // The settings and the summary are noted before typing. Comparing with them afterwards
        // shows that a refused value reaches neither the file nor the plan.
        const std::string stored = harness.settingsText();
        const QString summary = window->view()->planSummary()->text();

        // typeInto() ends with Return and the next line takes the focus away, so both occasions on
        // which a field is stored have passed.
        typeInto(edit, typed);
        child<QPushButton>(window, "saveButton")->setFocus();

        // The refused text stays as it was typed, so that it can be corrected. The window does not
        // put the stored value back.
        QCOMPARE(edit->text(), typed);
        QVERIFY(!line->isHidden());
        QCOMPARE(line->text(), problem);
        QCOMPARE(edit->accessibleDescription(), problem);
        // The field's background differs from the window's usual one. Only the difference is
        // checked, not the colour, so a change of theme does not matter.
        QVERIFY(edit->palette().color(QPalette::Base) != window->palette().color(QPalette::Base));
        QCOMPARE(harness.settingsText(), stored);
        QCOMPARE(window->view()->planSummary()->text(), summary);

        // Mended, the field is taken and the mark goes.
        typeInto(edit, QStringLiteral("7"));
        // 7 is valid in either field and differs from both stored values, 100 and 5, so one text
        // serves every row and must change the file.
        QVERIFY(line->isHidden());
        QVERIFY(edit->accessibleDescription().isEmpty());
        QVERIFY(harness.settingsText() != stored);
        QVERIFY(MessageBox::takeShown().isEmpty());
    }

    void bothPlanFieldsCountAsTypedAndAreStoredWhenLeft_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("summaryStart"); // empty: no plan shown
        QTest::addColumn<QString>("stored");
        // The report ends on the fourth day of a period of 31, and its 1088 KB are 1.0625 MB,
        // shown as 1.063. The whole settings text is given, so a change to the other key would
        // fail too.
        QTest::newRow("an allowance") << "planLimitEdit"
                                      << "200"
                                      << "Расчётный период: 2012.03.01 - 2012.03.31 (день 4 из 31)\n"
                                         "Израсходовано: 1.063 MB из 200.000 MB"
                                      << "[Settings]\r\nPlanLimitMB=200\r\nBillingDay=1\r\n";
        // With billing day 3 the period holding the report's last day, 4 March, runs from 3 March
        // to 2 April.
        QTest::newRow("a billing day") << "billingDayEdit"
                                       << "3"
                                       << "Расчётный период: 2012.03.03 - 2012.04.02"
                                       << "[Settings]\r\nPlanLimitMB=100\r\nBillingDay=3\r\n";
        // The field shows "нет лимита", and the plan goes with it.
        QTest::newRow("the allowance cleared") << "planLimitEdit"
                                               << ""
                                               << ""
                                               << "[Settings]\r\nPlanLimitMB=0\r\nBillingDay=1\r\n";
    }
    void bothPlanFieldsCountAsTypedAndAreStoredWhenLeft() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, summaryStart);
        QFETCH(QString, stored);
        MainWindowHarness harness;
        const std::string settings = "[Settings]\r\nPlanLimitMB=100\r\nBillingDay=1\r\n";
        harness.writeSettings(settings);
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        window->activateWindow();
        QLineEdit* edit = child<QLineEdit>(window, field.toLatin1().constData());
        edit->setFocus();
        edit->selectAll();
        // The keys are sent here directly because typeInto() would add Return and so store the
        // value. The test needs the moment when the text is counted but not yet stored.
        QTest::keyClick(edit, Qt::Key_Delete);

        QTest::keyClicks(edit, typed);

        // Counted at once, with no Enter.
        if (summaryStart.isEmpty()) {
            // Clearing the allowance takes away the chart and the summary together, and the
            // placeholder then says in the field itself that there is no limit.
            QVERIFY(!window->view()->planChart());
            QVERIFY(!window->view()->planSummary());
            QCOMPARE(edit->placeholderText(), QStringLiteral("нет лимита"));
        } else {
            QVERIFY(window->view()->planChart());
            const QString summary = window->view()->planSummary()->text();
            // Only the beginning is compared, since further lines of the summary follow that no
            // row describes.
            QVERIFY2(summary.startsWith(summaryStart), qPrintable(summary));
        }
        // The file is still as it was written at the start: typing changes what is shown, and only
        // leaving the field changes what is stored.
        QCOMPARE(harness.settingsText(), settings);
        // Stored once the field is left.
        child<QPushButton>(window, "saveButton")->setFocus();
        QCOMPARE(QString::fromStdString(harness.settingsText()), stored);
        QVERIFY(MessageBox::takeShown().isEmpty());
    }

    void clearingTheAllowanceKeepsTheBillingDay() {
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nPlanLimitMB=100\r\nBillingDay=15\r\n");
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        QLineEdit* limit = child<QLineEdit>(window, "planLimitEdit");
        QLineEdit* billingDay = child<QLineEdit>(window, "billingDayEdit");

        typeInto(limit, QString());
        QVERIFY(!window->view()->planChart());
        // The day must survive while there is no allowance, because the next allowance typed is
        // reckoned with it.
        QCOMPARE(billingDay->text(), QStringLiteral("15"));
        typeInto(limit, QStringLiteral("200"));

        QCOMPARE(harness.settingsText(), std::string("[Settings]\r\nPlanLimitMB=200\r\nBillingDay=15\r\n"));
        // The report ends on 4 March, before the 15th, so the period in force is the one that
        // began on 15 February.
        QVERIFY(window->view()->planSummary()->text().startsWith(QStringLiteral("Расчётный период: 2012.02.15")));
        // A later opening shows the day without an allowance too.
        typeInto(limit, QStringLiteral("0"));
        // The window is deleted after it closes and `window` is then left dangling. The QPointer
        // is what can be watched for it, and `window` is used again only after it has been set
        // anew.
        QPointer<ChartWindow> closed = window;
        window->close();
        QTRY_VERIFY(!closed);
        window = harness.openChart();
        // A stored 0 comes back as an empty field, the same as when no allowance was ever stored,
        // while the day beside it keeps its 15.
        QVERIFY(child<QLineEdit>(window, "planLimitEdit")->text().isEmpty());
        QCOMPARE(child<QLineEdit>(window, "billingDayEdit")->text(), QStringLiteral("15"));
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots as
// tests. As the class with Q_OBJECT stands in a .cpp file, its moc output has to be included after
// it.
QTEST_MAIN(ChartWindowTest)
#include "ChartWindowTest.moc"
