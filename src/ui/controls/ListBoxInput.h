// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QListView;
class QWidget;

namespace korvid::ui {

// Gives a single-selection list the keyboard and mouse of a Windows list box, which users of the
// window expect:
// - with no line selected, a move key selects a line (Down, Up, Home and PageUp the first, End
//   the last, PageDown the line a page below the first) instead of only moving an unseen cursor;
// - a double-click anywhere in the list is reported, also one below the last line or on an empty
//   list, so that the handler can answer it by the selection as it stands;
// - Enter and Delete typed in the list are reported, for the commands on the selected line;
//   Enter then presses no default button of the window.
class ListBoxInput : public QObject {
    Q_OBJECT

public:
    // Watches `listBox`, which owns this object from then on.
    explicit ListBoxInput(QListView* listBox);

signals:
    // A double-click of the left button in the list; the line under it, if any, is selected.
    void doubleClicked();
    // Enter (the keypad's too) or Delete typed in the list, without Ctrl, Alt or Shift.
    void enterPressed();
    void deletePressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool selectOnMoveKey(int key);

    void setCurrentRow(int row);

    QListView* m_listBox;
    QWidget* m_viewport;
};

} // namespace korvid::ui
