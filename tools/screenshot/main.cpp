// Draws the main window, or the chart window it opens, with a report into a PNG file, without a
// display:
//   QT_QPA_PLATFORM=offscreen korvid-screenshot [--chart] OUTPUT.png REPORT SETTINGS.ini
#include "ChartWindow.h"
#include "MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPixmap>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool chart = argc == 5 && std::strcmp(argv[1], "--chart") == 0;
    if (argc != 4 && !chart) {
        std::fputs("usage: korvid-screenshot [--chart] OUTPUT.png REPORT SETTINGS.ini\n", stderr);
        return 2;
    }
    char** files = chart ? argv + 2 : argv + 1;
    Q_INIT_RESOURCE(korvid);

    korvid::ui::MainWindow window(korvid::SettingsFile{files[2], false});
    window.show();
    window.openReport(files[1]);
    QWidget* shown = &window;
    if (chart) {
        // As a user opens it: the button of the main window.
        window.findChild<QAbstractButton*>(QStringLiteral("chartButton"))->click();
        shown = window.findChild<korvid::ui::ChartWindow*>();
        if (!shown) {
            std::fputs("korvid-screenshot: the report has no day to chart\n", stderr);
            return 1;
        }
    }
    QApplication::processEvents();
    if (!shown->grab().save(QString::fromLocal8Bit(files[0]))) {
        std::fprintf(stderr, "korvid-screenshot: cannot write %s\n", files[0]);
        return 1;
    }
    return 0;
}
