// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ChartCommand.h"

#include "chart/ChartModel.h"
#include "chart/ImageFileFormat.h"
#include "history/HistoryLine.h"
#include "history/HistoryReading.h"
#include "history/RecordedContent.h"
#include "periods/PeriodMembership.h"
#include "report/TrafficCount.h"
#include "settings/SettingsLocation.h"
#include "settings/SettingsStore.h"
#include "text/TextArguments.h"
#include "text/Translation.h"
#include "ui/chart/ChartImage.h"

#include <cstdio>
#include <utility>

namespace korvid::app {

namespace {

// One line of `source` translated, its %1.. filled in.
void Say(const char* source, std::initializer_list<std::string_view> arguments) {
    const std::string line = text::WithArguments(text::Translate("ChartCommand", source), arguments);
    std::fprintf(stderr, "%s\n", line.c_str());
}

// Whether the history recorded a report of the same content as the file at `reportPath`.
// The history's part of the picture: the months chart once it spans more than one billing period,
// and the plan counted over its sessions when it holds this very report. The command only reads it.
std::optional<HistoryCharts> HistoryChartsFor(const StoredSettings& settings, const std::string& reportPath) {
    if (!settings.keepHistory)
        return std::nullopt;
    HistoryReading reading = ReadHistory(HistoryFileOfThisProgram().path, settings.usePeriods, settings.periods);
    if (reading.error) {
        Say(QT_TRANSLATE_NOOP("ChartCommand", "korvid: история не прочитана, график без неё: %1"),
            {HistoryErrorMessage(*reading.error)});
        return std::nullopt;
    }
    HistoryCharts history;
    history.reportSpans = CoveredSpansOf(reading.reports);
    history.holdsReport = IsContentRecorded(reportPath, reading.reports);
    history.traffic = std::move(reading.traffic);
    history.minPeriods = 2;
    return history;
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

    SettingsLoad load = SettingsStore(ProgramSettingsPath()).LoadChecked();
    // A missing file means no settings yet; one that cannot be read would draw without its periods.
    if (load.error && !load.error->missing) {
        Say(QT_TRANSLATE_NOOP("ChartCommand", "korvid: невозможно прочитать файл настроек «%1»: %2"),
            {load.error->path, load.error->reason});
        return kChartNotWritten;
    }
    StoredSettings settings = std::move(load.settings);
    PeriodMembership membership(settings.periods);
    TrafficCount count = CountReportTraffic(request.reportPath, settings.usePeriods, membership);
    if (count.failure) {
        Say(QT_TRANSLATE_NOOP("ChartCommand", "korvid: невозможно открыть файл «%1»: %2"),
            {request.reportPath, count.failure->reason});
        return kReportUnreadable;
    }

    const std::optional<HistoryCharts> history = HistoryChartsFor(settings, request.reportPath);
    const ChartModel model =
        history ? ChartModelOf(count.totals, settings.plan, *history) : ChartModelOf(count.totals, settings.plan);
    if (const auto failure = ui::WriteChartImage(model, QSize(request.width, request.height), request.imagePath)) {
        Say(QT_TRANSLATE_NOOP("ChartCommand", "korvid: невозможно записать «%1»: %2"),
            {request.imagePath, failure->reason});
        return kChartNotWritten;
    }
    return kChartWritten;
}

} // namespace korvid::app
