// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace korvid::ui {

class ChartPlot;

// A chart as assistive tools see it: one object, a chart named by what it shows and its span. The
// widgets a chart is drawn in (its viewport and the scroll bars it never shows) are not objects of
// their own, which a screen reader would stop at, unnamed, inside the chart.
class ChartPlotAccessible : public QAccessibleWidget {
public:
    explicit ChartPlotAccessible(ChartPlot* plot);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
};

} // namespace korvid::ui
