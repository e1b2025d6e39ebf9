// Draws the main window with a report into a PNG file, without a display:
//   QT_QPA_PLATFORM=offscreen korvid-screenshot OUTPUT.png REPORT SETTINGS.ini
#include "MainDlg.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fputs("usage: korvid-screenshot OUTPUT.png REPORT SETTINGS.ini\n", stderr);
        return 2;
    }
    Q_INIT_RESOURCE(korvid);

    korvid::ui::CMainDlg dialog;
    dialog.SetReportPath(argv[2]);
    dialog.UseSettingsPath(argv[3]);
    dialog.show();
    dialog.OnInitDialog();
    QApplication::processEvents();
    if (!dialog.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "korvid-screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
