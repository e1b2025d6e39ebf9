// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QList>

namespace korvid::ui {

// What assistive tools see of a Korvid dialog:
// - it is modal whenever Qt runs it as modal, as exec() does (Qt's own interface never says so);
// - a control the form keeps hidden for good (the main window's OK button) is not among its
//   children, where a screen reader would offer it in a review of the window.
class DialogAccessible : public QAccessibleWidget {
public:
    explicit DialogAccessible(QWidget* dialog);

    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QAccessibleInterface*> shownChildren() const;
};

} // namespace korvid::ui
