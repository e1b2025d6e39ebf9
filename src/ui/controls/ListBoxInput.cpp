// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/ListBoxInput.h"

#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>

#include <algorithm>

namespace korvid::ui {

ListBoxInput::ListBoxInput(QListView* listBox) : QObject(listBox), m_listBox(listBox), m_viewport(listBox->viewport()) {
    listBox->installEventFilter(this);
    m_viewport->installEventFilter(this);
}

// Current and the only line selected, as a click makes it.
void ListBoxInput::setCurrentRow(int row) {
    m_listBox->selectionModel()->setCurrentIndex(m_listBox->model()->index(row, 0),
                                                 QItemSelectionModel::ClearAndSelect);
}

bool ListBoxInput::selectOnMoveKey(int key) {
    const int count = m_listBox->model()->rowCount();
    if (count == 0 || !m_listBox->selectionModel()->selectedIndexes().isEmpty())
        return false;
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Home:
    case Qt::Key_PageUp:
        setCurrentRow(0);
        return true;
    case Qt::Key_End:
        setCurrentRow(count - 1);
        return true;
    case Qt::Key_PageDown: {
        // The list's own page step, counted from the first line as if it were the one selected.
        m_listBox->selectionModel()->setCurrentIndex(m_listBox->model()->index(0, 0), QItemSelectionModel::NoUpdate);
        QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        static_cast<QObject*>(m_listBox)->event(&pageDown); // past the filters, this one included
        if (m_listBox->selectionModel()->selectedIndexes().isEmpty())
            setCurrentRow(std::max(0, m_listBox->currentIndex().row()));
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
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return QObject::eventFilter(watched, event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            emit enterPressed();
            return true;
        }
        if (key->key() == Qt::Key_Delete) {
            emit deletePressed();
            return true;
        }
        if (selectOnMoveKey(key->key()))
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
