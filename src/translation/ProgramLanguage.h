// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace korvid::translation {

// The language Korvid's own texts are shown in: the code of a translation the program carries
// ("en"), or empty for the texts as written, in Russian.
//
// The desktop's first language (QLocale::uiLanguages(), which follows LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG in that order) when one of `translations` is in it; any other language, and C or POSIX,
// keeps the texts as written. Only the first counts: a desktop that puts German before English
// gets no English.
QString ProgramLanguageOf(const QStringList& uiLanguages, const QStringList& translations);

// The languages of the translations embedded in the program, from their files' names.
QStringList EmbeddedTranslations();

// ProgramLanguageOf the desktop's languages and the embedded translations.
QString ProgramLanguageOfSystem();

// The locale whose translation of Qt's own texts matches the program's texts.
QLocale LocaleOf(const QString& language);

} // namespace korvid::translation
