// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/DatePicker.h"

#include "ui/accessibility/AccessibleInterfaces.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

namespace korvid::ui {

namespace {

// The picker's range: the first year a day number exists for, and the last four-digit year.
const QDate kFirstDate(1601, 1, 1);
const QDate kLastDate(9999, 12, 31);

QDate QDateOf(const CalendarDate& date) {
    // QDate takes int: a number beyond that is no date it could show anyway.
    const auto fits = [](std::int64_t value) { return value >= 0 && value <= 99999; };
    if (!fits(date.year) || !fits(date.month) || !fits(date.day))
        return QDate();
    return QDate(static_cast<int>(date.year), static_cast<int>(date.month), static_cast<int>(date.day));
}

} // namespace

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    InstallAccessibleInterfaces();
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setDateRange(kFirstDate, kLastDate);
    setCalendarPopup(true);
    setDate(QDate::currentDate());
    // The calendar drops down aligned with the picker's right edge.
    if (QCalendarWidget* calendar = calendarWidget(); calendar && calendar->parentWidget())
        calendar->parentWidget()->installEventFilter(this);
    lineEdit()->installEventFilter(this);
}

bool DatePicker::canShow(const CalendarDate& date) const {
    const QDate shown = QDateOf(date);
    return shown.isValid() && shown >= minimumDate() && shown <= maximumDate();
}

bool DatePicker::setCalendarDate(const CalendarDate& date) {
    if (!canShow(date))
        return false;
    setDate(QDateOf(date));
    return true;
}

CalendarDate DatePicker::calendarDate() const {
    const QDate shown = date();
    return CalendarDate{shown.year(), shown.month(), shown.day()};
}

void DatePicker::stepFocusedPart(int steps) {
    if (!(stepEnabled() & (steps > 0 ? StepUpEnabled : StepDownEnabled)))
        return;
    stepBy(steps);
}

bool DatePicker::focusNextPrevChild(bool next) {
    // Tab leaves the picker at once instead of walking through its parts.
    return QWidget::focusNextPrevChild(next);
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
    const bool left = event->key() == Qt::Key_Left;
    if ((left || event->key() == Qt::Key_Right) && event->modifiers() == Qt::NoModifier) {
        const int section = std::clamp(currentSectionIndex() + (left ? -1 : +1), 0, sectionCount() - 1);
        setCurrentSectionIndex(section);
        setSelectedSection(currentSection());
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    // After a plain click the cursor stands in a part; selected, the part is replaced by what is typed.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !lineEdit()->hasSelectedText()) {
        const bool handled = QDateEdit::eventFilter(watched, event);
        setSelectedSection(currentSection());
        return handled;
    }
    if (event->type() == QEvent::Show) {
        if (auto* popup = qobject_cast<QWidget*>(watched); popup && popup->isWindow()) {
            int x = mapToGlobal(QPoint(width(), 0)).x() - popup->width();
            if (const QScreen* screen = this->screen())
                x = std::max(x, screen->availableGeometry().left());
            popup->move(x, popup->y());
        }
    }
    return QDateEdit::eventFilter(watched, event);
}

} // namespace korvid::ui
