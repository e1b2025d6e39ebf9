#include "CounterApp.h"
#include "QtTranslation.h"

#include <QApplication>

int main(int argc, char** argv) {
    // The window grows with its font through dialog units, as at 120 or 144 dpi on Windows. A
    // fractional device scale on top of that (Xft.dpi 120 gives 1.25) adds nothing, and at such a
    // scale Qt's scroll areas paint over parts of their own frame lines.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication application(argc, argv);
    Q_INIT_RESOURCE(korvid);
    korvid::ui::InstallQtTranslation();
    // QApplication has removed the options it handles itself (-style, -platform, ...).
    korvid::app::CCounterApp counterApp(std::vector<std::string>(argv + 1, argv + argc));
    return counterApp.InitInstance();
}
