// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/DayNumber.h"

#include <QDateEdit>

namespace korvid::ui {

// A date field with a drop-down calendar.
//
// It takes the keyboard and mouse of the Windows date picker: it is one Tab stop, Left and Right
// move between day, month and year, and a click selects the part under it, so that typed digits
// replace that part.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace korvid::ui
