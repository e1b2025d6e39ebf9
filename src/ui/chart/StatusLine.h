// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace korvid::ui {

// A line whose text changes with what the user points at or walks to: assistive tools see it as a
// status bar named by its text and are told each time the text changes, so that a screen reader
// reads the new text out.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);

    void showStatus(const QString& text);
};

} // namespace korvid::ui
