// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/PeriodListModel.h"

#include "periods/PeriodText.h"

namespace korvid::ui {

// Keeps the periods in a flat list and announces each change, so that attached views and their
// selections stay in step with it.
PeriodListModel::PeriodListModel(QObject* parent) : QAbstractListModel(parent) {}

void PeriodListModel::append(const Period& period) {
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_periods.push_back(period);
    endInsertRows();
}

// An index past the end throws from at() before anything is announced.
void PeriodListModel::replace(std::size_t index, const Period& period) {
    m_periods.at(index) = period;
    const QModelIndex changed = this->index(static_cast<int>(index));
    emit dataChanged(changed, changed);
}

void PeriodListModel::remove(std::size_t index) {
    const int row = static_cast<int>(index);
    // The rows are announced before the erase, while the old numbering still holds; index must
    // name an existing period.
    beginRemoveRows(QModelIndex(), row, row);
    m_periods.erase(m_periods.begin() + row);
    endRemoveRows();
}

int PeriodListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_periods.size());
}

QVariant PeriodListModel::data(const QModelIndex& index, int role) const {
    // Checks the row against rowCount() as well, so the lookup below stays inside the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    if (role != Qt::DisplayRole)
        return QVariant();
    return QString::fromStdString(PeriodDisplayText(m_periods[static_cast<std::size_t>(index.row())]));
}

} // namespace korvid::ui
