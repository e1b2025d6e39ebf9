// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/UnfocusedListCursor.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>

#include <utility>

namespace korvid::ui {

// Moves the list's current index into m_kept on FocusOut and back on FocusIn, unless forget() has
// emptied m_kept in between. The signals come from the selection model the list has now, so the
// list needs its model before this object is made.
UnfocusedListCursor::UnfocusedListCursor(QAbstractItemView* list) : QObject(list), m_list(list) {
    list->installEventFilter(this);
    QItemSelectionModel* selection = list->selectionModel();
    connect(selection, &QItemSelectionModel::selectionChanged, this, &UnfocusedListCursor::forget);
    connect(selection, &QItemSelectionModel::currentChanged, this, &UnfocusedListCursor::forget);
}

void UnfocusedListCursor::putAway() {
    const QModelIndex current = m_list->currentIndex();
    if (!current.isValid())
        return;
    // Clearing the current index emits currentChanged, which runs forget() at once; the flag marks
    // the change as this object's own.
    m_puttingAway = true;
    m_list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    m_puttingAway = false;
    m_kept = current;
}

void UnfocusedListCursor::giveBack() {
    // Emptied first, so a line is given back at most once. If its row was removed meanwhile, the
    // persistent index is invalid and nothing is restored.
    const QModelIndex kept = std::exchange(m_kept, QPersistentModelIndex());
    if (kept.isValid() && !m_list->currentIndex().isValid())
        m_list->selectionModel()->setCurrentIndex(kept, QItemSelectionModel::NoUpdate);
}

void UnfocusedListCursor::forget() {
    if (!m_puttingAway)
        m_kept = QPersistentModelIndex();
}

bool UnfocusedListCursor::eventFilter(QObject* watched, QEvent* event) {
    // A list being destroyed may still lose the focus, and is no list by then.
    const bool focusEvent = event->type() == QEvent::FocusOut || event->type() == QEvent::FocusIn;
    if (focusEvent && watched == m_list && qobject_cast<QAbstractItemView*>(watched)) {
        if (event->type() == QEvent::FocusOut)
            putAway();
        else
            giveBack();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace korvid::ui
