// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/PeriodEditorRules.h"

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace korvid::ui {

// A pair of small arrows beside an edit that holds a number from 0 to a maximum: the up-down
// control of the Windows dialogs, which Qt lacks. A step moves the number by one and wraps at the
// ends of the range; the arrows step on a click (and repeat while held down), and so do the Up
// and Down keys typed into the edit. A click on an arrow puts the focus into the edit, with its
// text selected. Whatever it writes into the edit has two digits ("07");
// text the user types is left exactly as typed.
//
// The control remembers its position: the last valid number the edit held. Reading the edit makes
// a valid number the new position; a step from text that is not a valid number starts from it.
class SpinButton : public QWidget {
    Q_OBJECT

public:
    explicit SpinButton(QWidget* parent = nullptr);

    // Attaches the control to `buddy`: it moves to the buddy's right edge, which narrows to make
    // room, and takes over the Up and Down keys typed into it. Its arrows are named after the
    // buddy's accessible name.
    void setBuddy(QLineEdit* buddy);
    QLineEdit* buddy() const;

    // The range is 0 to `maximum`; the position is kept within it.
    void setMaximum(int maximum);
    int maximum() const;

    // Moves to `position` (brought into range) and writes it into the buddy.
    void setPosition(int position);
    int position() const;

    // What the buddy's text reads as: a valid number, which becomes the position, or invalid
    // with the position it keeps.
    TimeFieldRead read();

    // One step up (+1) or down (-1) from what the buddy holds, or from the position when that is
    // not a valid number.
    void stepBy(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameArrowsAfter(const QString& field);
    void focusBuddy();
    void stepFromArrow(int delta);

    QToolButton* m_upButton;
    QToolButton* m_downButton;
    QPointer<QLineEdit> m_buddy;
    int m_maximum = 0;
    int m_position = 0;
};

} // namespace korvid::ui
