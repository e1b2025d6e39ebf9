// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace korvid::ui {

class StatusLine;

// A status line as assistive tools see it: a status bar named by its text.
class StatusLineAccessible : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(StatusLine* line);

    QString text(QAccessible::Text kind) const override;
};

} // namespace korvid::ui
