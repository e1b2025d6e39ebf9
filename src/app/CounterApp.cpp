// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CounterApp.h"

#include "app/CommandLine.h"
#include "app/instance/WindowClaim.h"
#include "platform/AtomicFile.h"
#include "settings/SettingsLocation.h"
#include "ui/common/ProgramIcon.h"
#include "ui/main/MainWindow.h"

#include <QGuiApplication>

namespace korvid::app {

int CounterApp::run() {
    QGuiApplication::setWindowIcon(ui::ProgramIcon());
    // Lets the desktop match the window to korvid.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("korvid"));

    const std::optional<std::string> reportPath = ReportPathFromCommandLine(m_arguments);
    const SettingsFile settingsFile = SettingsFileOfThisProgram();

    // Two windows on one settings file would each write their own view of the period keys and
    // lose the other's periods, so a later start hands its report to the window that runs.
    WindowClaim claim = ClaimWindow(settingsFile, reportPath, BoxesReachUser());
    if (!claim.runWindow)
        return claim.exitCode;

    ui::MainWindow window(settingsFile);
    if (claim.instance) {
        // Only the one window on this file writes it, so a temporary file of its kind is a leftover
        // of an interrupted write.
        RemoveLeftoverTemporaryFiles(settingsFile.path);
        QObject::connect(
            claim.instance.get(), &SingleInstance::handedOver, &window,
            [&window](const QByteArray& path) { window.takeHandedOverReport(path.toStdString()); },
            Qt::QueuedConnection);
    }
    window.run(reportPath.value_or(std::string()));
    return 0;
}

} // namespace korvid::app
