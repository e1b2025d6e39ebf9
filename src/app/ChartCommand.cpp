#include "ChartCommand.h"

#include "ChartImage.h"
#include "ChartModel.h"
#include "ImageFileFormat.h"
#include "PeriodMembership.h"
#include "SettingsLocation.h"
#include "SettingsStore.h"
#include "TrafficCount.h"

#include <cstdio>

namespace korvid::app {

namespace {

void Say(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

std::string ProgramSettingsPath() {
    return SettingsFileOfThisProgram().path;
}

int RunChartCommand(const ChartRequest& request) {
    // Refused before the report is read, so a mistyped name costs no scan.
    if (!ImageFileFormatOfPath(request.imagePath)) {
        Say("korvid: неизвестный формат изображения «" + request.imagePath +
            "»: имя должно кончаться на .png или .svg");
        return kChartNotWritten;
    }

    StoredSettings settings = SettingsStore(ProgramSettingsPath()).Load();
    PeriodMembership membership(settings.periods);
    TrafficCount count = CountReportTraffic(request.reportPath, settings.usePeriods, membership);
    if (count.failure) {
        Say("korvid: невозможно открыть файл «" + request.reportPath + "»: " + count.failure->reason);
        return kReportUnreadable;
    }

    const ChartModel model = ChartModelOf(count.totals, settings.plan);
    if (const auto failure = ui::WriteChartImage(model, QSize(request.width, request.height), request.imagePath)) {
        Say("korvid: невозможно записать «" + request.imagePath + "»: " + failure->reason);
        return kChartNotWritten;
    }
    return kChartWritten;
}

} // namespace korvid::app
