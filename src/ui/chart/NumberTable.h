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

    // The text Ctrl+C puts on the clipboard.
    QString selectionText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ChartTable m_table;
};

} // namespace korvid::ui
