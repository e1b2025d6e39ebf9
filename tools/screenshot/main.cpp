// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the main window, or the chart window it opens, with a report into a PNG file, without a
// display:
//   QT_QPA_PLATFORM=offscreen korvid-screenshot [--chart] [--history FILE] OUTPUT.png REPORT SETTINGS.ini
// Without --history the windows keep no report history, so drawing a picture never adds to the
// user's own; with it, the report is added to FILE and the picture waits for the history's answer.
#include "ui/chart/ChartWindow.h"
#include "ui/main/HistoryKeeper.h"
#include "ui/main/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QPixmap>

#include <cstdio>
#include <cstring>
#include <optional>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    int next = 1;
    const bool chart = next < argc && std::strcmp(argv[next], "--chart") == 0;
    if (chart)
        ++next;
    std::optional<korvid::SettingsFile> history;
    if (next + 1 < argc && std::strcmp(argv[next], "--history") == 0) {
        history = korvid::SettingsFile{argv[next + 1], false};
        next += 2;
    }
    if (argc - next != 3) {
        std::fputs("usage: korvid-screenshot [--chart] [--history FILE] OUTPUT.png REPORT SETTINGS.ini\n", stderr);
        return 2;
    }
    char** files = argv + next;
    Q_INIT_RESOURCE(korvid);

    korvid::ui::MainWindow window(korvid::SettingsFile{files[2], false}, history);
    window.show();
    QEventLoop historyAnswered;
    if (auto* keeper = window.findChild<korvid::ui::HistoryKeeper*>())
        QObject::connect(keeper, &korvid::ui::HistoryKeeper::updated, &historyAnswered, &QEventLoop::quit);
    window.openReport(files[1]);
    if (history)
        historyAnswered.exec();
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
