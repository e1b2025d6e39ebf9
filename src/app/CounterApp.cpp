// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CounterApp.h"

#include "app/CommandLine.h"
#include "app/instance/ClaimedWindow.h"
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
    RunClaimedWindow(claim, window, settingsFile, reportPath.value_or(std::string()));
    return 0;
}

} // namespace korvid::app
