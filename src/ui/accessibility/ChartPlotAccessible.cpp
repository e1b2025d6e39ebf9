// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/ChartPlotAccessible.h"

#include "ui/chart/ChartPlot.h"

namespace korvid::ui {

// Gives the widget the chart role and answers each question about children with none (0, null or
// -1); the four overrides must agree, or a client could still reach the viewport.
ChartPlotAccessible::ChartPlotAccessible(ChartPlot* plot) : QAccessibleWidget(plot, QAccessible::Chart) {}

int ChartPlotAccessible::childCount() const {
    return 0;
}

QAccessibleInterface* ChartPlotAccessible::child(int /*index*/) const {
    return nullptr;
}

int ChartPlotAccessible::indexOfChild(const QAccessibleInterface* /*child*/) const {
    return -1;
}

QAccessibleInterface* ChartPlotAccessible::childAt(int /*x*/, int /*y*/) const {
    return nullptr;
}

} // namespace korvid::ui
