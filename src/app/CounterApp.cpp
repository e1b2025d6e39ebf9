#include "CounterApp.h"

#include "AtomicFile.h"
#include "CommandLine.h"
#include "HandOver.h"
#include "MainWindow.h"
#include "ProgramIcon.h"
#include "SettingsLocation.h"
#include "SingleInstance.h"
#include "SocketFolder.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace korvid::app {

namespace {

// Qt's own texts (the file dialog's buttons and labels) in the user's language; the program's texts
// are Russian in any locale.
void LoadQtTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

std::string CurrentFolder() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::string() : folder.string();
}

} // namespace

int CCounterApp::InitInstance() {
    QGuiApplication::setWindowIcon(ui::ProgramIcon());
    // Lets the desktop match the window to korvid.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("korvid"));
    LoadQtTranslations();

    const std::optional<std::string> reportPath = ReportPathFromCommandLine(m_arguments);
    const SettingsFile settingsFile = SettingsFileOfThisProgram();

    // Two windows on one settings file would each write their own view of the period keys and
    // lose the other's periods, so a later start hands its report to the window that runs.
    std::unique_ptr<SingleInstance> instance;
    const SocketFolder socketFolder = UserOnlySocketFolder();
    if (socketFolder.folder) {
        const std::string socketPath =
            *socketFolder.folder + "/" + InstanceSocketName(static_cast<unsigned>(::getuid()), settingsFile.path);
        instance = std::make_unique<SingleInstance>(QString::fromStdString(socketPath));
        HandOver handOver;
        if (reportPath)
            handOver.reportPath = AbsoluteReportPath(*reportPath, CurrentFolder());
        const SingleInstance::Claim claim = instance->ClaimOrHandOver(handOver);
        if (claim.outcome == SingleInstance::Outcome::HandedOver)
            return 0;
        if (claim.outcome == SingleInstance::Outcome::Failed) {
            std::fprintf(stderr, "korvid: %s\n", claim.reason.toLocal8Bit().constData());
            return 1;
        }
    } else {
        // Without a private folder the window still runs, only without the guard.
        std::fprintf(stderr, "korvid: no private folder for the window's socket (%s)\n", socketFolder.reason.c_str());
    }

    ui::MainWindow window(settingsFile);
    if (instance) {
        // Only the one window on this file writes it, so a temporary file of its kind is a leftover
        // of an interrupted write.
        RemoveLeftoverTemporaryFiles(settingsFile.path);
        QObject::connect(
            instance.get(), &SingleInstance::handedOver, &window,
            [&window](const QByteArray& path) { window.takeHandedOverReport(path.toStdString()); },
            Qt::QueuedConnection);
    }
    window.run(reportPath.value_or(std::string()));
    return 0;
}

} // namespace korvid::app
