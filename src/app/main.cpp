// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ChartCommand.h"
#include "app/CounterApp.h"
#include "app/DisplayCheck.h"
#include "app/StartRequest.h"
#include "platform/Environment.h"
#include "translation/ProgramTranslation.h"
#include "ui/common/QtTranslation.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <type_traits>

// The window: Qt takes its own options (-style, -platform, ...) first, and today's command-line
// rule finds the report among the rest. Outside any namespace, as Q_INIT_RESOURCE must be.
static int RunWindow(int argc, char** argv) {
    // The window grows with its font through dialog units, as at 120 or 144 dpi on Windows. A
    // fractional device scale on top of that (Xft.dpi 120 gives 1.25) adds nothing, and at such a
    // scale Qt's scroll areas paint over parts of their own frame lines.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication application(argc, argv);
    Q_INIT_RESOURCE(korvid);
    // Korvid's texts and Qt's own in the one language chosen at start.
    korvid::translation::InstallIntoApplication();
    korvid::ui::InstallQtTranslation(korvid::translation::LocaleOf(korvid::translation::LanguageInUse()));
    korvid::app::CounterApp counterApp(std::vector<std::string>(argv + 1, argv + argc));
    return counterApp.run();
}

namespace {

korvid::app::DisplayEnvironment DisplayEnvironmentOfThisProcess() {
    using korvid::EnvironmentValue;
    return {EnvironmentValue("DISPLAY"), EnvironmentValue("WAYLAND_DISPLAY"), EnvironmentValue("QT_QPA_PLATFORM")};
}

// No window and no display: the offscreen platform draws the same widgets with the same fonts
// wherever it runs (a cron job, a web server), unless the caller chose a platform. Qt is not given
// the arguments, so none of them is taken for one of its options.
int RunChart(const korvid::app::ChartRequest& request, char* programName) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A cron job mails whatever a command prints: Qt's notes about the platform are no news to its
    // user, only the command's own message on a failure is.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    int argc = 1;
    char* argv[] = {programName, nullptr};
    QApplication application(argc, argv);
    korvid::translation::InstallIntoApplication();
    return korvid::app::RunChartCommand(request);
}

} // namespace

int main(int argc, char** argv) {
    using namespace korvid::app;
    // Before anything is said: the usage and the argument errors are in the reader's language too.
    korvid::translation::UseProgramLanguage(korvid::translation::ProgramLanguageOfSystem(),
                                            {korvid::text::TextRole::Message, korvid::text::TextRole::Result});
    // Decided before any window start-up: none of these ever joins or opens a window.
    const StartRequest request = StartRequestFromCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    return std::visit(
        [&](const auto& asked) -> int {
            using Asked = std::decay_t<decltype(asked)>;
            if constexpr (std::is_same_v<Asked, HelpRequest>) {
                std::fputs(UsageText(ProgramSettingsPath()).c_str(), stdout);
                return 0;
            } else if constexpr (std::is_same_v<Asked, VersionRequest>) {
                std::fputs(VersionText().c_str(), stdout);
                return 0;
            } else if constexpr (std::is_same_v<Asked, BadArguments>) {
                const std::string hint = korvid::text::Translate("korvid", "korvid --help: как запускать программу");
                std::fprintf(stderr, "%s\n%s\n", asked.message.c_str(), hint.c_str());
                return kChartNotWritten;
            } else if constexpr (std::is_same_v<Asked, ChartRequest>) {
                return RunChart(asked, argv[0]);
            } else {
                // Qt's default platform would abort the program with a note of its own.
                if (!WindowMayStart(DisplayEnvironmentOfThisProcess(),
                                    std::vector<std::string>(argv + 1, argv + argc))) {
                    std::fputs(NoDisplayText().c_str(), stderr);
                    return 1;
                }
                return RunWindow(argc, argv);
            }
        },
        request);
}
