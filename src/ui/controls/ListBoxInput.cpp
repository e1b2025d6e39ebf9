// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/ListBoxInput.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

namespace korvid::ui {

ListBoxInput::ListBoxInput(QListWidget* listBox)
    : QObject(listBox), m_listBox(listBox), m_viewport(listBox->viewport()) {
    listBox->installEventFilter(this);
    m_viewport->installEventFilter(this);
}

bool ListBoxInput::selectOnMoveKey(int key) {
    const int count = m_listBox->count();
    if (count == 0 || !m_listBox->selectionModel()->selectedIndexes().isEmpty())
        return false;
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Home:
    case Qt::Key_PageUp:
        m_listBox->setCurrentRow(0);
        return true;
    case Qt::Key_End:
        m_listBox->setCurrentRow(count - 1);
        return true;
    case Qt::Key_PageDown: {
        // The list's own page step, counted from the first line as if it were the one selected.
        m_listBox->selectionModel()->setCurrentIndex(m_listBox->model()->index(0, 0), QItemSelectionModel::NoUpdate);
        QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        static_cast<QObject*>(m_listBox)->event(&pageDown); // past the filters, this one included
        if (m_listBox->selectionModel()->selectedIndexes().isEmpty())
            m_listBox->setCurrentRow(m_listBox->currentRow() < 0 ? 0 : m_listBox->currentRow());
        return true;
    }
    default:
        return false;
    }
}

bool ListBoxInput::eventFilter(QObject* watched, QEvent* event) {
    // The type first: a list being destroyed still sends events, and is no list by then.
    if (event->type() == QEvent::KeyPress && watched == m_listBox) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && selectOnMoveKey(key->key()))
            return true;
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == m_viewport) {
        // The press before it has already selected the line under the pointer, if there is one.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            emit doubleClicked();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace korvid::ui
