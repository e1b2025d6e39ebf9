// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/DialogAccessible.h"

#include <QWidget>

namespace korvid::ui {

DialogAccessible::DialogAccessible(QWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

QAccessible::State DialogAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.modal = widget()->isModal();
    return state;
}

QList<QAccessibleInterface*> DialogAccessible::shownChildren() const {
    // Qt's own list of children, less the widgets that stay hidden when the dialog is shown. The
    // other hidden ones (all of them, before the dialog is first shown) stay, as Qt has them.
    QList<QAccessibleInterface*> children;
    const int count = QAccessibleWidget::childCount();
    for (int index = 0; index < count; ++index) {
        QAccessibleInterface* child = QAccessibleWidget::child(index);
        if (!child)
            continue;
        const auto* control = qobject_cast<const QWidget*>(child->object());
        if (control && !control->isVisibleTo(widget()))
            continue;
        children.append(child);
    }
    return children;
}

int DialogAccessible::childCount() const {
    return static_cast<int>(shownChildren().size());
}

QAccessibleInterface* DialogAccessible::child(int index) const {
    return shownChildren().value(index);
}

int DialogAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return static_cast<int>(shownChildren().indexOf(const_cast<QAccessibleInterface*>(child)));
}

} // namespace korvid::ui
