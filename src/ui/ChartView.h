#pragma once

#include "ChartModel.h"
#include "DayGrouping.h"

#include <QString>
#include <QWidget>

#include <memory>

class QChart;
class QChartView;
class QLabel;

namespace korvid::ui {

// The charts of one scan drawn with Qt Charts: the traffic day by day over the report's whole
// span, hour by hour of the day, the billing period against the plan's allowance when there is a
// plan, and the line with the three sums. It only maps the model onto Qt's charts. The window shows
// this widget and the image export renders the same widget offscreen, so a saved picture is what
// the window shows.
class ChartView : public QWidget {
    Q_OBJECT

public:
    explicit ChartView(ChartModel model, QWidget* parent = nullptr);

    // By day, or by week or month when the span is too long for day bars of kMinBarPixels.
    QChart* dayChart() const { return m_dayChart; }
    DayGrouping dayGrouping() const { return m_dayGrouping; }
    // The history's billing periods ("По месяцам"); null without a history.
    QChart* monthsChart() const { return m_monthsChart; }
    // Every chart shown, for a caller that lays them out.
    QList<QChart*> charts() const;
    QChart* hourChart() const { return m_hourChart; }
    // Null without a plan.
    QChart* planChart() const { return m_planChart; }
    // The line under the hour chart about traffic without an hour; hidden when there is none.
    QLabel* withoutHourLine() const { return m_withoutHourLine; }
    // The plan's figures as korvid-count --plan gives them; null without a plan.
    QLabel* planSummary() const { return m_planSummary; }
    QLabel* sumsLine() const { return m_sumsLine; }

signals:
    // A bar under the pointer: what it stands for with both sides' values, or an empty text when
    // the pointer left it.
    void barHovered(const QString& text);

private:
    QChart* newStackedBarChart(const StackedBarChartModel& bars);
    QChart* newPlanChart(const PlanChartModel& plan);
    QChart* newMonthsChart(const MonthsChartModel& months);
    // Gives the day chart the grouping its plot's width calls for.
    void regroupDays(const QRectF& plot);
    const StackedBarChartModel& dayBars(DayGrouping grouping) const;
    QLabel* newLine(const QString& text, const char* name);
    QWidget* newChartView(QChart* chart);

    // Shared with the axes and bars, which read their labels and hover texts from it later.
    std::shared_ptr<const ChartModel> m_model;
    QChart* m_dayChart = nullptr;
    QChartView* m_dayChartView = nullptr;
    DayGrouping m_dayGrouping = DayGrouping::Days;
    int m_regroupedAtWidth = -1;
    QChart* m_monthsChart = nullptr;
    QChart* m_hourChart = nullptr;
    QChart* m_planChart = nullptr;
    QLabel* m_withoutHourLine = nullptr;
    QLabel* m_planSummary = nullptr;
    QLabel* m_sumsLine = nullptr;
};

} // namespace korvid::ui
