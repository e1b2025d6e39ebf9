// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/DayNumber.h"

#include <QDateEdit>

namespace korvid::ui {

// A date field with a drop-down calendar.
//
// It takes the keyboard and mouse of the Windows date picker: it is one Tab stop, Left and Right
// move between day, month and year, and a click selects the part under it, so that typed digits
// replace that part. A date is typed as it is written: digits fill the part they are typed in and
// move on once it is full ("01102026"), a full stop moves on after a shorter part ("1.10.2026"),
// and nothing typed leaves the field. Alt+Down and F4 open the calendar.
class DatePicker : public QDateEdit {
    Q_OBJECT

public:
    explicit DatePicker(QWidget* parent = nullptr);

    // Whether the picker can show `date` (a real date within its range).
    bool canShow(const CalendarDate& date) const;

    // Shows `date`. A date the picker cannot show (only a hand-edited settings file holds one)
    // leaves it on the date it shows, today for a new picker. Returns whether `date` is shown.
    bool setCalendarDate(const CalendarDate& date);

    // The date shown.
    CalendarDate calendarDate() const;

    // One step up (+1) or down (-1) of the part of the date that has the focus (the day, month or
    // year), as the Up and Down keys make it; nothing at the end of the range.
    void stepFocusedPart(int steps);

    // The field the date is shown and typed in.
    QLineEdit* textField() const { return lineEdit(); }

    // Drops the calendar down, as a click on the arrow does.
    void openCalendar();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void selectPart(int part);
    void typeDigit(QChar digit);
    void typeSeparator();
    void moveToPart(int part);

    // The digits typed into part `m_typedPart` since it became the current one.
    int m_typedPart = -1;
    QString m_typed;
};

} // namespace korvid::ui
