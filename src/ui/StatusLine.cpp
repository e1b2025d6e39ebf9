/*
 * Shows plain text and announces each change to assistive tools; an unchanged text returns early.
 */
#include "StatusLine.h"

#include "AccessibleInterfaces.h"

#include <QAccessible>

namespace korvid::ui {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    InstallAccessibleInterfaces();
    setTextFormat(Qt::PlainText);
}

void StatusLine::showStatus(const QString& text) {
    if (text == this->text())
        return;
    setText(text);
    // Sent after setText, so listeners read the new text.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace korvid::ui
