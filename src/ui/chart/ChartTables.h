// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/ChartModel.h"

#include <QList>
#include <QWidget>

namespace korvid::ui {

class NumberTable;

// The "Таблица" view of the chart window: the numbers of each chart in a table of its own, under
// the chart's name, side by side in the order the charts are drawn.
class ChartTables : public QWidget {
    Q_OBJECT

public:
    explicit ChartTables(const ChartModel& model, QWidget* parent = nullptr);

    const QList<NumberTable*>& tables() const { return m_tables; }

private:
    QList<NumberTable*> m_tables;
};

} // namespace korvid::ui
