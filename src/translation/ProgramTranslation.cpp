// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/ProgramTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace korvid::translation {

namespace {

// One catalogue for the whole process: the core's hook has no object to carry it, and it serves the
// command-line texts before there is an application.
QTranslator& Catalogue() {
    static QTranslator catalogue;
    return catalogue;
}

// The catalogue's language while it is in use; it keeps its last load after a switch back.
QString g_language;

std::string Translated(const char* context, const char* source) {
    return Catalogue().translate(context, source).toStdString();
}

void RemoveFromApplication() {
    if (QCoreApplication::instance())
        QCoreApplication::removeTranslator(&Catalogue());
}

} // namespace

bool UseProgramLanguage(const QString& language, std::initializer_list<text::TextRole> roles) {
    for (const text::TextRole role : {text::TextRole::Message, text::TextRole::Result})
        text::InstallTranslation(role, nullptr);
    RemoveFromApplication();
    g_language.clear();
    if (language.isEmpty())
        return true;

    if (!Catalogue().load(QStringLiteral(":/i18n/korvid_%1.qm").arg(language)))
        return false;
    g_language = language;
    for (const text::TextRole role : roles)
        text::InstallTranslation(role, Translated);
    InstallIntoApplication();
    return true;
}

void InstallIntoApplication() {
    if (QCoreApplication::instance() && !g_language.isEmpty())
        QCoreApplication::installTranslator(&Catalogue());
}

QString LanguageInUse() {
    return g_language;
}

} // namespace korvid::translation
