#include "CounterApp.h"
#include "QtTranslation.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Q_INIT_RESOURCE(korvid);
    korvid::ui::InstallQtTranslation();
    // QApplication has removed the options it handles itself (-style, -platform, ...).
    korvid::app::CCounterApp counterApp(std::vector<std::string>(argv + 1, argv + argc));
    return counterApp.InitInstance();
}
