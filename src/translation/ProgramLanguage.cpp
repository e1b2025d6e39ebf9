// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/ProgramLanguage.h"

#include <QDir>

namespace korvid::translation {

// Chooses the program's language by comparing the desktop's first language with the embedded
// translations, ignoring case, region and encoding. The result is the translation's own spelling,
// and an empty string stands for the texts as written, which LocaleOf turns into Russian.
QString ProgramLanguageOf(const QStringList& uiLanguages, const QStringList& translations) {
    if (uiLanguages.isEmpty())
        return {};
    // "en", "en-GB" and "en_US.UTF-8" all name English.
    const QString first = uiLanguages.first().section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    for (const QString& translation : translations) {
        if (first.compare(translation, Qt::CaseInsensitive) == 0)
            return translation;
    }
    return {};
}

QStringList EmbeddedTranslations() {
    QStringList languages;
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("korvid_*.qm")}, QDir::Files);
    // "korvid_" is 7 characters and ".qm" is 3, so "korvid_en.qm" gives "en"; the name filter
    // ensures that both are there.
    for (const QString& file : files)
        languages.append(file.mid(7).chopped(3));
    return languages;
}

QString ProgramLanguageOfSystem() {
    return ProgramLanguageOf(QLocale::system().uiLanguages(), EmbeddedTranslations());
}

QLocale LocaleOf(const QString& language) {
    return language.isEmpty() ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale(language);
}

} // namespace korvid::translation
