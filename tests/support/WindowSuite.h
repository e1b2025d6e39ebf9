// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

namespace korvid::test {

// What every window suite starts from: the windows' resources (the icons) loaded, and every message
// box and file chooser answered from presets instead of shown, afresh for each test: no box or
// question recorded and no answer left over from the test before. A suite derives from it; one
// with an init() of its own calls WindowSuite::init() first.
class WindowSuite : public QObject {
    Q_OBJECT

public:
    WindowSuite();

protected slots:
    void init();
};

// The texts of the message boxes shown since the last call, in order.
QStringList TakeShownTexts();

} // namespace korvid::test
