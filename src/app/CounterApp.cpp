#include "CounterApp.h"

#include "CommandLine.h"
#include "MainDlg.h"
#include "ProgramIcon.h"

#include <QGuiApplication>

namespace korvid::app {

int CCounterApp::InitInstance() {
    QGuiApplication::setWindowIcon(ui::ProgramIcon());
    // Lets the desktop match the window to korvid.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("korvid"));

    ui::CMainDlg dialog;
    if (const auto reportPath = ReportPathFromCommandLine(m_arguments))
        dialog.SetReportPath(*reportPath);
    dialog.DoModal();
    return 0;
}

} // namespace korvid::app
