#pragma once

#include <QLocale>
#include <QStringList>

namespace korvid::translation {

// The languages Korvid's own texts come in: as written (Russian), or the English translation.
enum class ProgramLanguage { Russian, English };

// English when the desktop's first language is English (QLocale::uiLanguages(), which follows
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG in that order); every other language, and C or POSIX,
// keeps the texts as written.
ProgramLanguage ProgramLanguageOf(const QStringList& uiLanguages);
ProgramLanguage ProgramLanguageOfSystem();

// The locale whose translation of Qt's own texts matches the program's texts.
QLocale LocaleOf(ProgramLanguage language);

} // namespace korvid::translation
