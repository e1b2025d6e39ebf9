// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/StatusLineAccessible.h"

#include "ui/chart/StatusLine.h"

namespace korvid::ui {

// Gives the widget the status bar role and reads its current text whenever the name is asked for,
// so no copy can go stale.
StatusLineAccessible::StatusLineAccessible(StatusLine* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}

QString StatusLineAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name)
        return static_cast<const StatusLine*>(widget())->text();
    return QAccessibleWidget::text(kind);
}

} // namespace korvid::ui
