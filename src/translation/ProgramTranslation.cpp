#include "ProgramTranslation.h"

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

// Whether the catalogue holds the language in use; it keeps its last load after a switch back.
bool g_translating = false;

std::string Translated(const char* context, const char* source) {
    return Catalogue().translate(context, source).toStdString();
}

void RemoveFromApplication() {
    if (QCoreApplication::instance())
        QCoreApplication::removeTranslator(&Catalogue());
}

} // namespace

bool UseProgramLanguage(ProgramLanguage language, std::initializer_list<text::TextRole> roles) {
    for (const text::TextRole role : {text::TextRole::Message, text::TextRole::Result})
        text::InstallTranslation(role, nullptr);
    RemoveFromApplication();
    g_translating = false;
    if (language == ProgramLanguage::Russian)
        return true;

    if (!Catalogue().load(QStringLiteral(":/i18n/korvid_en.qm")))
        return false;
    g_translating = true;
    for (const text::TextRole role : roles)
        text::InstallTranslation(role, Translated);
    InstallIntoApplication();
    return true;
}

void InstallIntoApplication() {
    if (QCoreApplication::instance() && g_translating)
        QCoreApplication::installTranslator(&Catalogue());
}

} // namespace korvid::translation
