// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/DatePicker.h"

#include "ui/accessibility/AccessibleInterfaces.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace korvid::ui {

namespace {

// The picker's range: the first year a day number exists for, and the last four-digit year.
const QDate kFirstDate(1601, 1, 1);
const QDate kLastDate(9999, 12, 31);

// The parts of "dd.MM.yyyy" in order, with the largest number each takes.
constexpr int kPartMaximum[] = {31, 12, 9999};
constexpr int kPartWidth[] = {2, 2, 4};
constexpr int kPartStart[] = {0, 3, 6};

// Keys that end a part as a typed full stop does: the full stop, and the comma of a number pad
// under a layout that puts one there, and the separators of other date forms.
bool IsPartSeparator(QChar c) {
    return c == u'.' || c == u',' || c == u'/' || c == u'-';
}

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

bool DatePicker::event(QEvent* event) {
    // Tab leaves the picker at once instead of walking through its parts. Only Tab: a typed full
    // stop also moves on to the next part, through the same call, and must stay in the picker.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            QWidget::focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QDateEdit::event(event);
}

void DatePicker::openCalendar() {
    // The picker opens its calendar on a press on the arrow, and has no other way in.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPoint arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    mousePressEvent(&press);
}

void DatePicker::selectPart(int part) {
    // While the text reads as no date (31.02) the field is not told, or it would correct the text
    // on every move of the cursor: the selection is the line's own until the date reads.
    if (QDate::fromString(lineEdit()->text(), displayFormat()).isValid()) {
        setCurrentSectionIndex(part);
        setSelectedSection(currentSection());
        return;
    }
    const QSignalBlocker quiet(lineEdit());
    lineEdit()->setSelection(kPartStart[part], kPartWidth[part]);
}

void DatePicker::moveToPart(int part) {
    m_typed.clear();
    m_typedPart = part;
    selectPart(part);
}

void DatePicker::typeDigit(QChar digit) {
    if (m_typedPart < 0) {
        m_typedPart = currentSectionIndex();
        m_typed.clear();
    }
    const int part = m_typedPart;
    QStringList parts = lineEdit()->text().split(u'.');
    if (part < 0 || part >= sectionCount() || parts.size() != sectionCount())
        return;
    m_typed += digit;
    // The part shows what was typed as it stands, whatever the other parts hold (31 while the
    // month is still February): the date is taken once the text reads as one.
    parts[part] = m_typed.rightJustified(kPartWidth[part], u'0');
    {
        // Past the field's validator too, which would correct the day at once.
        const QSignalBlocker quiet(lineEdit());
        const QValidator* validator = lineEdit()->validator();
        lineEdit()->setValidator(nullptr);
        lineEdit()->setText(parts.join(u'.'));
        lineEdit()->setValidator(validator);
    }
    const QDate typed = QDate::fromString(lineEdit()->text(), displayFormat());
    if (typed.isValid() && typed >= minimumDate() && typed <= maximumDate())
        setDate(typed);
    const bool full = m_typed.size() >= kPartWidth[part] || m_typed.toInt() * 10 > kPartMaximum[part];
    if (full && part + 1 < sectionCount()) {
        moveToPart(part + 1);
        return;
    }
    if (full)
        m_typed.clear();
    selectPart(part);
}

void DatePicker::typeSeparator() {
    // After a part that filled up on its own the separator is the one already passed; in the
    // year it has nowhere to go.
    if (m_typedPart >= 0 && !m_typed.isEmpty() && m_typedPart + 1 < sectionCount())
        moveToPart(m_typedPart + 1);
}

void DatePicker::focusOutEvent(QFocusEvent* event) {
    m_typedPart = -1;
    m_typed.clear();
    QDateEdit::focusOutEvent(event);
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if ((event->key() == Qt::Key_Down && modifiers == Qt::AltModifier) ||
        (event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier)) {
        openCalendar();
        event->accept();
        return;
    }
    const QString text = event->text();
    if (modifiers == Qt::NoModifier && text.size() == 1) {
        if (text[0] >= u'0' && text[0] <= u'9') {
            typeDigit(text[0]);
            event->accept();
            return;
        }
        if (IsPartSeparator(text[0])) {
            typeSeparator();
            event->accept();
            return;
        }
    }
    m_typed.clear();
    m_typedPart = -1;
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
        m_typedPart = -1;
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
