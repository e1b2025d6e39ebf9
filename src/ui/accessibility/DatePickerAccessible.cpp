// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/DatePickerAccessible.h"

#include "ui/controls/DatePicker.h"

#include <QDate>
#include <QFontMetrics>
#include <QLineEdit>

namespace korvid::ui {

namespace {

// Presents a date picker to assistive tools through three views of the same widget: its displayed
// text, a numeric value and the editable field inside it. Qt reaches the value and text views
// through interface_cast. No date or text is stored here: each call reads or changes the picker or
// its field, so the views can't drift apart. Numbers pack the date in decimal, so 1 March 2012 is
// 2012 * 10000 + 3 * 100 + 1 = 20120301, and later dates give larger numbers.
int DateNumber(const QDate& date) {
    return date.year() * 10000 + date.month() * 100 + date.day();
}

// Undoes DateNumber: 20120301 gives 2012, then 201203 % 100 = 3, then 1. Digits that form no date,
// as in 20120230, give an invalid QDate, which the caller has to check.
QDate DateOfNumber(int number) {
    return QDate(number / 10000, number / 100 % 100, number % 100);
}

} // namespace

DatePickerAccessible::DatePickerAccessible(DatePicker* picker) : QAccessibleWidget(picker, QAccessible::SpinBox) {}

DatePicker* DatePickerAccessible::picker() const {
    return static_cast<DatePicker*>(widget());
}

QString DatePickerAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return picker()->text();
    return QAccessibleWidget::text(t);
}

// The result travels as void*, so each cast must first select the matching base: the two
// interfaces lie at different addresses within this object, and a plain this would be read as the
// wrong one.
void* DatePickerAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QStringList DatePickerAccessible::actionNames() const {
    QStringList names;
    if (picker()->isEnabled())
        names << increaseAction() << decreaseAction();
    return names + QAccessibleWidget::actionNames();
}

void DatePickerAccessible::doAction(const QString& actionName) {
    if (actionName == increaseAction() || actionName == decreaseAction()) {
        // Checked again although actionNames leaves these actions out while the picker is
        // disabled, since a client may hold an older list.
        if (picker()->isEnabled())
            picker()->stepFocusedPart(actionName == increaseAction() ? +1 : -1);
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList DatePickerAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == increaseAction())
        return {QKeySequence(Qt::Key_Up).toString(QKeySequence::NativeText)};
    if (actionName == decreaseAction())
        return {QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

QVariant DatePickerAccessible::currentValue() const {
    return DateNumber(picker()->date());
}

void DatePickerAccessible::setCurrentValue(const QVariant& value) {
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    // Text that is no number becomes an invalid date, so a single test below rejects it along with
    // impossible and out-of-range dates.
    const QDate date = isNumber ? DateOfNumber(number) : QDate();
    // A number that names no date the picker can show changes nothing.
    if (date.isValid() && date >= picker()->minimumDate() && date <= picker()->maximumDate())
        picker()->setDate(date);
}

QVariant DatePickerAccessible::maximumValue() const {
    return DateNumber(picker()->maximumDate());
}

QVariant DatePickerAccessible::minimumValue() const {
    return DateNumber(picker()->minimumDate());
}

QVariant DatePickerAccessible::minimumStepSize() const {
    return 1;
}

// The field inside a spin box has no interface of its own in Qt, so the text is read here from the
// field itself.

void DatePickerAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const QLineEdit* field = picker()->textField();
    *startOffset = *endOffset = 0;
    // A line edit holds at most one selection, so index 0 is the only one there can be; other
    // indexes report the empty range 0 to 0.
    if (selectionIndex != 0 || !field->hasSelectedText())
        return;
    *startOffset = field->selectionStart();
    *endOffset = field->selectionEnd();
}

int DatePickerAccessible::selectionCount() const {
    return picker()->textField()->hasSelectedText() ? 1 : 0;
}

void DatePickerAccessible::addSelection(int startOffset, int endOffset) {
    // With room for only one selection, adding one replaces what was selected.
    setSelection(0, startOffset, endOffset);
}

void DatePickerAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        picker()->textField()->deselect();
}

void DatePickerAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // The field wants a start and a length, while the interface gives an end that is not included:
    // 3 to 5 in "01.03.2012" becomes start 3, length 2, the month.
    if (selectionIndex == 0)
        picker()->textField()->setSelection(startOffset, endOffset - startOffset);
}

int DatePickerAccessible::cursorPosition() const {
    return picker()->textField()->cursorPosition();
}

void DatePickerAccessible::setCursorPosition(int position) {
    picker()->textField()->setCursorPosition(position);
}

QString DatePickerAccessible::text(int startOffset, int endOffset) const {
    // This also rejects an end of -1. An end past the text needs no test, because mid() stops at
    // the last character.
    if (startOffset < 0 || endOffset < startOffset)
        return QString();
    return picker()->textField()->text().mid(startOffset, endOffset - startOffset);
}

int DatePickerAccessible::characterCount() const {
    return static_cast<int>(picker()->textField()->text().size());
}

QRect DatePickerAccessible::characterRect(int offset) const {
    const QLineEdit* field = picker()->textField();
    const QString shown = field->text();
    if (offset < 0 || offset >= shown.size())
        return QRect();
    // Measured from the cursor, the one place in the text the field tells.
    const QFontMetrics metrics(field->font());
    // The cursor rectangle is in the field's coordinates and already reflects any sideways
    // scrolling, which text widths alone would miss.
    const QRect cursor = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // With the cursor at 5 and offset 3 in "01.03.2012", the two widths differ by that of "03", so
    // x lies that far left of the cursor.
    const int x = cursor.x() + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(field->cursorPosition()));
    const QRect local(x, cursor.y(), metrics.horizontalAdvance(shown.at(offset)), cursor.height());
    return QRect(field->mapToGlobal(local.topLeft()), local.size());
}

int DatePickerAccessible::offsetAtPoint(const QPoint& point) const {
    QLineEdit* field = picker()->textField();
    // Clients give screen coordinates, the field expects its own.
    return field->cursorPositionAt(field->mapFromGlobal(point));
}

void DatePickerAccessible::scrollToSubstring(int startIndex, int endIndex) {
    QLineEdit* field = picker()->textField();
    // A line edit keeps its cursor in view. The start is set last, so it is the end that may stay
    // out of sight when the range is too wide. Any selection is lost on the way.
    field->setCursorPosition(endIndex);
    field->setCursorPosition(startIndex);
}

QString DatePickerAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run of plain text.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

} // namespace korvid::ui
