// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPersistentModelIndex>

class QAbstractItemView;

namespace korvid::ui {

// Keeps a list without a current line while the focus is elsewhere, and gives the line back when
// the focus returns. Qt's accessibility reports the current line as focused whether or not its
// list has the focus, so without this a screen reader heard two focused objects at every stop
// after the list. The selection is not touched, nor what the keys do once the focus is back.
//
// A change of the selection or of the current line while the list has no focus (a command that
// edits or deletes the selected line) wins over the line kept: the list then gets none back.
class UnfocusedListCursor : public QObject {
    Q_OBJECT

public:
    // Watches `list`, which owns this object from then on.
    explicit UnfocusedListCursor(QAbstractItemView* list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void putAway();
    void giveBack();
    void forget();

    QAbstractItemView* m_list;
    QPersistentModelIndex m_kept;
    bool m_puttingAway = false;
};

} // namespace korvid::ui
