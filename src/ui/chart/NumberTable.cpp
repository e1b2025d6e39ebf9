// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/NumberTable.h"

#include "ui/chart/UnitUnderHeader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

namespace korvid::ui {

NumberTable::NumberTable(ChartTable table, QWidget* parent)
    : QTableWidget(static_cast<int>(table.rows.size()), static_cast<int>(table.headers.size()), parent),
      m_table(std::move(table)) {
    setAccessibleName(QString::fromStdString(m_table.name));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    setHorizontalHeader(new UnitUnderHeader(this));
    // Rows as high as their text needs, so that a screenful holds most of a month.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QStringList headers;
    for (const std::string& header : m_table.headers)
        headers.append(QString::fromStdString(header));
    setHorizontalHeaderLabels(headers);
    for (std::size_t row = 0; row < m_table.rows.size(); ++row) {
        const std::vector<std::string>& cells = m_table.rows[row];
        for (std::size_t column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[column]));
            // Numbers line up on the right, as a spreadsheet puts them; the first column names the row.
            item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            setItem(static_cast<int>(row), static_cast<int>(column), item);
        }
    }
    // Every column as wide as its heading and its widest number, and the table as wide as its
    // columns: a page too narrow for the tables side by side scrolls sideways as a whole, rather
    // than each table cutting its columns off.
    resizeColumnsToContents();
    for (int column = 0; column < columnCount(); ++column)
        m_columnsWidth += columnWidth(column);
    horizontalHeader()->setStretchLastSection(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QSize NumberTable::minimumSizeHint() const {
    return {wholeWidth(), QTableWidget::minimumSizeHint().height()};
}

QSize NumberTable::sizeHint() const {
    return {wholeWidth(), QTableWidget::sizeHint().height()};
}

int NumberTable::wholeWidth() const {
    return m_columnsWidth + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

QString NumberTable::selectionText() const {
    std::vector<TableCell> cells;
    const QModelIndexList selected = selectedIndexes();
    for (const QModelIndex& index : selected)
        cells.push_back({static_cast<std::size_t>(index.row()), static_cast<std::size_t>(index.column())});
    return QString::fromStdString(SelectionText(m_table, cells));
}

void NumberTable::keyPressEvent(QKeyEvent* event) {
    // Qt's own copy takes the current cell alone.
    if (event->matches(QKeySequence::Copy)) {
        const QString text = selectionText();
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

} // namespace korvid::ui
