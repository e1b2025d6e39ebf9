#include "ChartCommand.h"

#include "ChartImage.h"
#include "ChartModel.h"
#include "ImageFileFormat.h"
#include "PeriodMembership.h"
#include "SettingsLocation.h"
#include "SettingsStore.h"
#include "TextArguments.h"
#include "TrafficCount.h"
#include "Translation.h"

#include <cstdio>

namespace korvid::app {

namespace {

// One line of `source` translated, its %1.. filled in.
void Say(const char* source, std::initializer_list<std::string_view> arguments) {
    const std::string line = text::WithArguments(text::Translate("ChartCommand", source), arguments);
    std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

std::string ProgramSettingsPath() {
    return SettingsFileOfThisProgram().path;
}

int RunChartCommand(const ChartRequest& request) {
    // Refused before the report is read, so a mistyped name costs no scan.
    if (!ImageFileFormatOfPath(request.imagePath)) {
        Say(QT_TRANSLATE_NOOP("ChartCommand",
                              "korvid: неизвестный формат изображения «%1»: имя должно кончаться на .png или .svg"),
            {request.imagePath});
        return kChartNotWritten;
    }

    StoredSettings settings = SettingsStore(ProgramSettingsPath()).Load();
    PeriodMembership membership(settings.periods);
    TrafficCount count = CountReportTraffic(request.reportPath, settings.usePeriods, membership);
    if (count.failure) {
        Say(QT_TRANSLATE_NOOP("ChartCommand", "korvid: невозможно открыть файл «%1»: %2"),
            {request.reportPath, count.failure->reason});
        return kReportUnreadable;
    }

    const ChartModel model = ChartModelOf(count.totals, settings.plan);
    if (const auto failure = ui::WriteChartImage(model, QSize(request.width, request.height), request.imagePath)) {
        Say(QT_TRANSLATE_NOOP("ChartCommand", "korvid: невозможно записать «%1»: %2"),
            {request.imagePath, failure->reason});
        return kChartNotWritten;
    }
    return kChartWritten;
}

} // namespace korvid::app
