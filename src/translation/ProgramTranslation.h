// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/Translation.h"
#include "translation/ProgramLanguage.h"

#include <initializer_list>

namespace korvid::translation {

// Puts Korvid's own texts in `language` (see ProgramLanguage.h): the translation embedded in the
// program is handed to the core's texts of the given roles, and to the forms and tr() once an
// application object exists (at once if it does, else through InstallIntoApplication). An empty
// language, the texts as written, needs no translation and takes any earlier one away. Returns
// false if the program carries no translation to `language`.
bool UseProgramLanguage(const QString& language, std::initializer_list<text::TextRole> roles);

// The language of the translation in use, empty for the texts as written.
QString LanguageInUse();

// For a program that chose its language before it made its application object.
void InstallIntoApplication();

} // namespace korvid::translation
