// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/HyperLinkAccessible.h"

#include "ui/controls/HyperLink.h"

namespace korvid::ui {

// Describes a link to assistive tools and lets them open it. Name, address, visited state and
// enabled state are read from the widget at each call, so a change there shows in the next answer.
// Questions and actions that are not special to links go on to QAccessibleWidget.
HyperLinkAccessible::HyperLinkAccessible(HyperLink* link) : QAccessibleWidget(link, QAccessible::Link) {}

HyperLink* HyperLinkAccessible::link() const {
    return static_cast<HyperLink*>(widget());
}

QString HyperLinkAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        // An accessible name set on the widget wins; without one the visible text serves, so the
        // link is unnamed only if both are empty.
        return link()->accessibleName().isEmpty() ? link()->text() : link()->accessibleName();
    case QAccessible::Value:
        return link()->url();
    case QAccessible::Description:
        // Not the tooltip, which only repeats the address the name already says.
        return link()->accessibleDescription();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State HyperLinkAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    state.traversed = link()->isVisited();
    return state;
}

QStringList HyperLinkAccessible::actionNames() const {
    QStringList names;
    if (link()->isEnabled())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void HyperLinkAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        // A press requested while the link is disabled is dropped here and not passed to the base
        // class.
        if (link()->isEnabled())
            link()->open();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList HyperLinkAccessible::keyBindingsForAction(const QString& actionName) const {
    // The links take no keys: the window's context menu opens them from the keyboard.
    if (actionName == pressAction())
        return {};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace korvid::ui
