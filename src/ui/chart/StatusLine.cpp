// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/StatusLine.h"

#include "ui/accessibility/AccessibleInterfaces.h"

namespace korvid::ui {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    InstallAccessibleInterfaces();
    setTextFormat(Qt::PlainText);
}

// QLabel tells assistive tools of each new text as a change of its name, once; a second event of
// our own would have the line read out twice.
void StatusLine::showStatus(const QString& text) {
    if (text != this->text())
        setText(text);
}

} // namespace korvid::ui
