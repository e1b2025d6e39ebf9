// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/Period.h"

#include <QAbstractListModel>

#include <cstddef>

namespace korvid::ui {

// The main window's periods, the one list of them: row i is period i, shown as its list text.
// The list commands change the periods here, and the view follows.
class PeriodListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit PeriodListModel(QObject* parent = nullptr);

    const PeriodList& periods() const { return m_periods; }

    void append(const Period& period);
    void replace(std::size_t index, const Period& period);
    // The later periods move up by one.
    void remove(std::size_t index);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    PeriodList m_periods;
};

} // namespace korvid::ui
