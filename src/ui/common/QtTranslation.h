// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

namespace korvid::ui {

// Loads Qt's own texts (the standard buttons, the file dialog, the edits' context menus) in the
// language of `locale`: the program passes the language its own texts are in, so that a box never
// mixes two. Without a translation for the locale (English, or none installed) Qt's texts stay
// English. Returns whether a translation was loaded.
bool InstallQtTranslation(const QLocale& locale = QLocale::system());

} // namespace korvid::ui
