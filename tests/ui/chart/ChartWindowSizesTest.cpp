// SPDX-License-Identifier: GPL-3.0-or-later
// The chart window at the sizes it is used at: its first size, its smallest and maximised, with the
// desktop's usual font and a larger one. Whatever the size, every chart stays readable and every
// table shows its columns whole.
#include "support/MainWindowHarness.h"
#include "support/WindowSuite.h"

#include "ui/chart/ChartPlot.h"
#include "ui/chart/ChartTables.h"
#include "ui/chart/ChartView.h"
#include "ui/chart/NumberTable.h"
#include "ui/seams/MessageBox.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QValueAxis>

using korvid::test::MainWindowHarness;
using korvid::ui::ChartPlot;
using korvid::ui::ChartWindow;
using korvid::ui::MessageBox;

namespace {

// One session in April 2012, so that the history's months chart has two periods to show.
const char* const kAprilReport = "<table><tr><td>10.04.2012</td><td>12:00:00</td><td>1024 KB</td></tr></table>";
// A plan whose billing period (15 February to 14 March) begins before the report does, so that its
// summary has a line about the days without data as well.
const char* const kPlanSettings = "[Settings]\r\nPlanLimitMB=3072\r\nBillingDay=15\r\n";

// The texts a chart shows, as Qt Charts lays them out: the title, the legend, the axes' labels and
// titles. A text that has no room is left out or elided by the chart.
QStringList ShownTexts(const QChart* chart) {
    QStringList texts;
    const QList<QGraphicsItem*> items = chart->scene()->items();
    for (const QGraphicsItem* item : items) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text && text->isVisible() && !text->toPlainText().isEmpty())
            texts.append(text->toPlainText());
    }
    return texts;
}

// The labels its value axis shows at its left.
QStringList ValueLabels(const QChart* chart) {
    const auto* axis = static_cast<const QValueAxis*>(chart->axes(Qt::Vertical).constFirst());
    const QRectF plot = chart->mapToScene(chart->plotArea()).boundingRect();
    QStringList labels;
    const QList<QGraphicsItem*> items = chart->scene()->items();
    for (const QGraphicsItem* item : items) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->toPlainText() == axis->titleText())
            continue;
        const QRectF at = text->sceneBoundingRect();
        if (at.right() <= plot.left() + 1 && at.center().y() >= plot.top() - at.height() &&
            at.center().y() <= plot.bottom() + at.height())
            labels.append(text->toPlainText());
    }
    return labels;
}

// What keeps a chart from being read at its size: labels of its value axis left out, or a text
// elided; empty when there is none.
QString WhatIsUnreadable(const ChartPlot* plot) {
    const QChart* chart = plot->chart();
    const auto* axis = static_cast<const QValueAxis*>(chart->axes(Qt::Vertical).constFirst());
    const QStringList labels = ValueLabels(chart);
    if (labels.size() != axis->tickCount())
        return QStringLiteral("%1: %2 of %3 value labels (%4) in a plot %5 high")
            .arg(chart->title())
            .arg(labels.size())
            .arg(axis->tickCount())
            .arg(labels.join(QLatin1Char(' ')))
            .arg(chart->plotArea().height());
    for (const QString& text : ShownTexts(chart)) {
        if (text.contains(QStringLiteral("...")) || text.contains(QChar(0x2026)))
            return QStringLiteral("%1: elided text %2").arg(chart->title(), text);
    }
    return {};
}

// The chart window on March's report with a plan, over a history of April and March: every chart
// it draws, and the plan's summary on seven lines. Null when the history did not answer.
ChartWindow* OpenOnTwoReports(MainWindowHarness& harness) {
    harness.useHistory();
    harness.writeSettings(kPlanSettings);
    const std::string march = harness.write("march.htm", korvid::test::kTwoDayReport);
    const std::string april = harness.write("april.htm", kAprilReport);
    harness.start();
    if (!harness.andWaitForHistory([&] { harness.window().openReport(april); }) ||
        !harness.andWaitForHistory([&] { harness.window().openReport(march); }))
        return nullptr;
    return harness.openChart();
}

enum class Size { First, Smallest, Maximised };

void Resize(ChartWindow* window, Size size) {
    if (size == Size::Maximised) {
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        return;
    }
    window->showNormal();
    window->resize(size == Size::Smallest ? window->minimumSize() : QSize(1080, 779));
}

} // namespace

class ChartWindowSizesTest : public korvid::test::WindowSuite {
    Q_OBJECT

private slots:
    void everyChartKeepsItsAxisReadableAndThePlanItsLines_data() {
        QTest::addColumn<Size>("size");
        QTest::addColumn<double>("fontScale");
        QTest::newRow("first size") << Size::First << 1.0;
        QTest::newRow("smallest") << Size::Smallest << 1.0;
        QTest::newRow("maximised") << Size::Maximised << 1.0;
        QTest::newRow("first size, larger font") << Size::First << 1.25;
        QTest::newRow("smallest, larger font") << Size::Smallest << 1.25;
    }
    void everyChartKeepsItsAxisReadableAndThePlanItsLines() {
        QFETCH(Size, size);
        QFETCH(double, fontScale);
        const QFont usual = QApplication::font();
        QFont font = usual;
        font.setPointSizeF(usual.pointSizeF() * fontScale);
        QApplication::setFont(font);
        const auto restore = qScopeGuard([&] { QApplication::setFont(usual); });
        MainWindowHarness harness;
        ChartWindow* window = OpenOnTwoReports(harness);
        QVERIFY(window);
        QVERIFY(window->view()->monthsChart());
        QVERIFY(window->view()->planChart());
        const QString summary = window->view()->planSummary()->text();
        QVERIFY2(summary.count(QLatin1Char('\n')) >= 6, qPrintable(summary));

        Resize(window, size);

        for (const ChartPlot* plot : window->view()->plots())
            QTRY_VERIFY2(WhatIsUnreadable(plot).isEmpty(), qPrintable(WhatIsUnreadable(plot)));
        // The summary is shown whole, every line of it.
        const QLabel* lines = window->view()->planSummary();
        QVERIFY2(
            lines->height() >= lines->heightForWidth(lines->width()),
            qPrintable(QStringLiteral("%1 for %2").arg(lines->height()).arg(lines->heightForWidth(lines->width()))));
    }

    void everyTableShowsItsColumnsWholeAndThePageScrollsSideways_data() {
        QTest::addColumn<Size>("size");
        QTest::newRow("smallest") << Size::Smallest;
        QTest::newRow("maximised") << Size::Maximised;
    }
    void everyTableShowsItsColumnsWholeAndThePageScrollsSideways() {
        QFETCH(Size, size);
        MainWindowHarness harness;
        ChartWindow* window = OpenOnTwoReports(harness);
        QVERIFY(window);
        window->findChild<QTabWidget*>(QStringLiteral("viewTabs"))->setCurrentIndex(1);
        Resize(window, size);
        QCoreApplication::processEvents();

        const QList<korvid::ui::NumberTable*>& tables = window->tables()->tables();
        QCOMPARE(tables.size(), 4);
        int together = 0;
        for (const korvid::ui::NumberTable* table : tables) {
            QHeaderView* header = table->horizontalHeader();
            for (int column = 0; column < table->columnCount(); ++column) {
                // The widest cell's width, public where the table's own class hides it.
                const int cells = static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(column);
                const int needed = std::max(cells, header->sectionSizeHint(column));
                QVERIFY2(header->sectionSize(column) >= needed, qPrintable(QStringLiteral("%1, column %2: %3 of %4")
                                                                               .arg(table->accessibleName())
                                                                               .arg(column)
                                                                               .arg(header->sectionSize(column))
                                                                               .arg(needed)));
            }
            // Nothing of the table lies beyond its own edge.
            QVERIFY(header->length() <= table->viewport()->width());
            QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
            together += table->width();
        }
        // What the window cannot show side by side, its page scrolls to.
        const auto* page = window->findChild<QScrollArea*>(QStringLiteral("tableScroll"));
        const bool tooNarrow = together > page->viewport()->width();
        QCOMPARE(page->horizontalScrollBar()->maximum() > 0, tooNarrow);
        if (size == Size::Smallest)
            QVERIFY(tooNarrow);
    }

    void aLineAboutARefusedFieldMovesNothingInTheWindow() {
        MainWindowHarness harness;
        harness.writeSettings(kPlanSettings);
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        Resize(window, Size::Smallest);
        auto* limit = window->findChild<QLineEdit*>(QStringLiteral("planLimitEdit"));
        auto* day = window->findChild<QLineEdit*>(QStringLiteral("billingDayEdit"));
        const QLabel* problem = window->findChild<QLabel*>(QStringLiteral("planProblem"));
        const QList<const QWidget*> parts{window->findChild<QTabWidget*>(QStringLiteral("viewTabs")), limit, day,
                                          window->findChild<QPushButton*>(QStringLiteral("saveButton")),
                                          window->findChild<QLabel*>(QStringLiteral("historyLine"))};
        const auto places = [&] {
            window->layout()->activate();
            QList<QRect> rects;
            for (const QWidget* part : parts)
                rects.append(part->geometry());
            return rects;
        };
        const QList<QRect> before = places();

        limit->setFocus();
        limit->selectAll();
        QTest::keyClicks(limit, QStringLiteral("1.5"));
        QVERIFY(problem->isVisible());
        QCOMPARE(places(), before);
        day->setFocus();
        day->selectAll();
        QTest::keyClicks(day, QStringLiteral("40"));
        QCOMPARE(problem->text().count(QLatin1Char('\n')), 1);
        // Both lines are read whole in the place kept for them.
        QVERIFY(problem->height() >= problem->heightForWidth(problem->width()));
        QCOMPARE(places(), before);
        day->selectAll();
        QTest::keyClicks(day, QStringLiteral("5"));
        limit->selectAll();
        QTest::keyClicks(limit, QStringLiteral("10"));
        QVERIFY(!problem->isVisible());
        QCOMPARE(places(), before);
    }
};

QTEST_MAIN(ChartWindowSizesTest)
#include "ChartWindowSizesTest.moc"
