#pragma once

#include "PlanSettings.h"
#include "TrafficTotals.h"

#include <QString>
#include <QWidget>

#include <memory>

class QChart;
class QChartView;
class QLabel;

namespace korvid::ui {

// What one drawing of the charts is made of: the sums of one scan, as its result text was made,
// and the plan the settings hold.
struct ChartNumbers {
    std::shared_ptr<const TrafficTotals> totals = std::make_shared<const TrafficTotals>();
    PlanSettings plan;
};

// The charts of one scan: the traffic day by day over the report's whole span, hour by hour of the
// day, the billing period against the plan's allowance when there is a plan, and the line with the
// three sums. The window shows this widget and the image export renders the same widget
// offscreen, so a saved picture is what the window shows.
class ChartPanel : public QWidget {
    Q_OBJECT

public:
    explicit ChartPanel(const ChartNumbers& numbers, QWidget* parent = nullptr);

    QChart* dayChart() const { return m_dayChart; }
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
    QWidget* DayChartView(const TrafficTotals& totals);
    QWidget* HourChartView(const TrafficTotals& totals);
    // Null without a plan's figures.
    QWidget* PlanChartView(const TrafficTotals& totals, const PlanSettings& plan);
    QLabel* NewLine(const QString& text, const char* name);
    QWidget* NewChartView(QChart* chart);

    QChart* m_dayChart = nullptr;
    QChart* m_hourChart = nullptr;
    QChart* m_planChart = nullptr;
    QLabel* m_withoutHourLine = nullptr;
    QLabel* m_planSummary = nullptr;
    QLabel* m_sumsLine = nullptr;
};

} // namespace korvid::ui
