#pragma once

#include "ProgramLanguage.h"
#include "Translation.h"

#include <initializer_list>

namespace korvid::translation {

// Puts Korvid's own texts in `language`: the translation embedded in the program is handed to the
// core's texts of the given roles, and to the forms and tr() once an application object exists
// (at once if it does, else through InstallIntoApplication). Russian, the texts as written, needs no
// translation and takes any earlier one away. Returns false if the embedded translation is missing.
bool UseProgramLanguage(ProgramLanguage language, std::initializer_list<text::TextRole> roles);

// For a program that chose its language before it made its application object.
void InstallIntoApplication();

} // namespace korvid::translation
