// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowSuite.h"

#include "ui/seams/FileChooser.h"
#include "ui/seams/MessageBox.h"

// The resource's loader is declared where the macro stands, so outside any namespace.
static void LoadWindowResources() {
    Q_INIT_RESOURCE(korvid);
}

namespace korvid::test {

WindowSuite::WindowSuite() {
    LoadWindowResources();
    // Already for initTestCase(), which runs before the first init().
    init();
}

void WindowSuite::init() {
    ui::MessageBox::enableAnsweringForTests();
    ui::FileChooser::enableAnsweringForTests();
}

QStringList TakeShownTexts() {
    QStringList texts;
    for (const ui::MessageBox::Shown& shown : ui::MessageBox::takeShown())
        texts.append(shown.text);
    return texts;
}

} // namespace korvid::test
