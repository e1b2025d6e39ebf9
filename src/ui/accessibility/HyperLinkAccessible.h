// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace korvid::ui {

class HyperLink;

// A web link as assistive tools know one: the link role, its address as its name, visited once
// opened, and a press action that opens it as a click does (through the link's opener).
class HyperLinkAccessible : public QAccessibleWidget {
public:
    explicit HyperLinkAccessible(HyperLink* link);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    HyperLink* link() const;
};

} // namespace korvid::ui
