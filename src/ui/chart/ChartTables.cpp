// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/ChartTables.h"

#include "chart/ChartTable.h"
#include "ui/chart/NumberTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace korvid::ui {

// Lays out one column per table that ChartTablesOf makes from the model, all with equal stretch,
// and keeps the tables in m_tables in that left-to-right order.
ChartTables::ChartTables(const ChartModel& model, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chartTables"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6);
    for (ChartTable& chartTable : ChartTablesOf(model)) {
        auto* column = new QVBoxLayout;
        auto* caption = new QLabel(QString::fromStdString(chartTable.name), this);
        // QLabel would otherwise guess the format, and a name that looks like markup would be
        // rendered instead of shown as written.
        caption->setTextFormat(Qt::PlainText);
        caption->setWordWrap(true);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        // As wide as its table, and wrapped there: a long name does not widen the column.
        QSizePolicy policy = caption->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        caption->setSizePolicy(policy);
        // The caption has to be built first: chartTable gives up its contents here, its name
        // included.
        auto* table = new NumberTable(std::move(chartTable), this);
        caption->setBuddy(table);
        column->addWidget(caption);
        // Only the table stretches, so spare height goes to its rows and not to the caption.
        column->addWidget(table, 1);
        row->addLayout(column, 1);
        m_tables.append(table);
    }
}

} // namespace korvid::ui
