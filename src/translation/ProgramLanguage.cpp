#include "ProgramLanguage.h"

namespace korvid::translation {

ProgramLanguage ProgramLanguageOf(const QStringList& uiLanguages) {
    if (uiLanguages.isEmpty())
        return ProgramLanguage::Russian;
    // "en", "en-GB", "en_US.UTF-8"; not "eo" or "enm".
    const QString first = uiLanguages.first();
    const bool english = first.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 ||
                         first.startsWith(QLatin1String("en-"), Qt::CaseInsensitive) ||
                         first.startsWith(QLatin1String("en_"), Qt::CaseInsensitive);
    return english ? ProgramLanguage::English : ProgramLanguage::Russian;
}

ProgramLanguage ProgramLanguageOfSystem() {
    return ProgramLanguageOf(QLocale::system().uiLanguages());
}

QLocale LocaleOf(ProgramLanguage language) {
    return language == ProgramLanguage::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                : QLocale(QLocale::Russian, QLocale::Russia);
}

} // namespace korvid::translation
