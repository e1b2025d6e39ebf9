// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periods/SystemTime.h"

#include <QDateEdit>

namespace korvid::ui {

// A date field with a drop-down calendar that carries a whole date-and-time record through: the
// user changes only its date, and the time of day, second and millisecond come back as they went
// in. The day of week follows the date when the user picks another one.
//
// It takes the keyboard and mouse of the Windows date picker: it is one Tab stop, Left and Right
// move between day, month and year, and a click selects the part under it, so that typed digits
// replace that part.
class DatePicker : public QDateEdit {
    Q_OBJECT

public:
    explicit DatePicker(QWidget* parent = nullptr);

    // Whether the picker can show the date of `time` (a real date within its range).
    bool canShow(const SYSTEMTIME& time) const;

    // Shows the date of `time` and keeps the rest of it. A date the picker cannot show leaves it
    // on the date it shows (today, for a new picker), and the rest of `time` is still kept.
    // Returns whether the date of `time` is shown.
    bool setSystemTime(const SYSTEMTIME& time);

    // The record handed in, with the date shown.
    SYSTEMTIME systemTime() const;

    // One step up (+1) or down (-1) of the part of the date that has the focus (the day, month or
    // year), as the Up and Down keys make it; nothing at the end of the range.
    void stepFocusedPart(int steps);

    // The field the date is shown and typed in.
    QLineEdit* textField() const { return lineEdit(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SYSTEMTIME m_time;
};

} // namespace korvid::ui
