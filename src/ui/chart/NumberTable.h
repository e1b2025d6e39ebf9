// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/ChartTable.h"

#include <QTableWidget>

namespace korvid::ui {

// One chart's numbers as a table that a screen reader reads cell by cell. Ctrl+C copies the
// selection as tab-separated text, which a spreadsheet pastes into its cells.
class NumberTable : public QTableWidget {
    Q_OBJECT

public:
    NumberTable(ChartTable table, QWidget* parent);

    // The numbers it shows.
    const ChartTable& table() const { return m_table; }
    // The text Ctrl+C puts on the clipboard.
    QString selectionText() const;

    // As wide as every column's heading and widest cell, with room for the vertical scroll bar.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int wholeWidth() const;

    ChartTable m_table;
    int m_columnsWidth = 0; // the columns' own widths, before the last one stretches
};

} // namespace korvid::ui
