// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/ChartModel.h"
#include "chart/DayGrouping.h"

#include <QString>
#include <QWidget>

#include <memory>

class QChart;
class QBoxLayout;
class QVBoxLayout;
class QGraphicsSimpleTextItem;
class QLabel;

namespace korvid::ui {

class ChartPlot;

// The charts of one scan drawn with Qt Charts: the traffic day by day over the report's whole
// span, hour by hour of the day, the billing period against the plan's allowance when there is a
// plan, and the line with the three sums. It only maps the model onto Qt's charts. The window shows
// this widget and the image export renders the same widget offscreen, so a saved picture is what
// the window shows.
class ChartView : public QWidget {
    Q_OBJECT

public:
    explicit ChartView(ChartModel model, QWidget* parent = nullptr);

    const ChartModel& model() const { return *m_model; }
    // By day, or by week or month when the span is too long for day bars of kMinBarPixels; null,
    // as the hour chart and the sums line are, when no report is shown.
    QChart* dayChart() const;
    DayGrouping dayGrouping() const { return m_dayGrouping; }
    // The history's billing periods ("По месяцам"); null without a history.
    QChart* monthsChart() const;
    QChart* hourChart() const;
    // Null without a plan.
    QChart* planChart() const;
    ChartPlot* dayPlot() const { return m_dayPlot; }
    ChartPlot* hourPlot() const { return m_hourPlot; }
    ChartPlot* planPlot() const { return m_planPlot; }
    ChartPlot* monthsPlot() const { return m_monthsPlot; }
    // Every chart shown, top to bottom and left to right, as the keyboard visits them.
    QList<ChartPlot*> plots() const;
    // The forecast's value where its line leaves the plan chart; null when it stays inside.
    QGraphicsSimpleTextItem* forecastMark() const { return m_forecastMark; }
    // The line under the hour chart about traffic without an hour; hidden when there is none.
    QLabel* withoutHourLine() const { return m_withoutHourLine; }
    // The plan's figures as korvid-count --plan gives them, or "Нет данных для плана" when a plan is
    // set but the report has no day; null without a plan.
    QLabel* planSummary() const { return m_planSummary; }
    // Above the summary, the plan's state in words and in its colour; under it, the daily budget.
    // Null without plan figures.
    QLabel* planState() const { return m_planState; }
    QLabel* planBudget() const { return m_planBudget; }
    QLabel* sumsLine() const { return m_sumsLine; }

signals:
    // A place under the pointer or walked to by the keyboard: what it stands for with its values,
    // or an empty text when none is any more.
    void barHovered(const QString& text);

protected:
    // Gives the plan's summary its share of the new width.
    void resizeEvent(QResizeEvent* event) override;
    // A line under or beside the charts takes the height its text needs at its width.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showHistoryAlone(QVBoxLayout* layout);
    ChartPlot* newStackedBarPlot(const StackedBarChartModel& bars);
    ChartPlot* newPlanPlot(const PlanChartModel& plan);
    ChartPlot* newPlot(QChart* chart, const std::vector<std::string>& placeTexts, const std::string& name);
    ChartPlot* newMonthsPlot(const MonthsChartModel& months);
    ChartPlot* newDayPlot(DayGrouping grouping);
    // Gives the day chart the grouping its plot's width calls for.
    void regroupDays(const QRectF& plot);
    QLabel* newLine(const QString& text, const char* name);

    // Shared with the axes, which read their labels from it later.
    std::shared_ptr<const ChartModel> m_model;
    ChartPlot* m_dayPlot = nullptr;
    QBoxLayout* m_dayRow = nullptr;
    DayGrouping m_dayGrouping = DayGrouping::Days;
    int m_regroupedAtWidth = -1;
    ChartPlot* m_monthsPlot = nullptr;
    ChartPlot* m_hourPlot = nullptr;
    ChartPlot* m_planPlot = nullptr;
    QGraphicsSimpleTextItem* m_forecastMark = nullptr;
    QLabel* m_withoutHourLine = nullptr;
    QLabel* m_planSummary = nullptr;
    QLabel* m_planState = nullptr;
    QLabel* m_planBudget = nullptr;
    int m_summaryWidth = 0; // its longest line's
    QLabel* m_sumsLine = nullptr;
};

} // namespace korvid::ui
