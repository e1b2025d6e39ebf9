// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CountRun.h"

#include "cli/CountHistory.h"
#include "cli/CountJson.h"
#include "cli/CountMessage.h"
#include "cli/CountPlan.h"
#include "cli/CountSettings.h"
#include "cli/CountWhatIf.h"
#include "periods/PeriodMembership.h"
#include "periods/PeriodText.h"
#include "plan/PlanState.h"
#include "plan/PlanSummary.h"
#include "report/TrafficCount.h"
#include "settings/SettingsLocation.h"
#include "settings/SettingsStore.h"
#include "text/Translation.h"
#include "version/KorvidVersion.h"

#include <ostream>

namespace korvid::cli {

namespace {

// Turns a command line into a printed answer and an exit status. RunCount parses the arguments,
// answers help and version, loads the settings, and then hands over to the history commands, the
// what-if comparison or a plain count of one report, whose totals are printed in the form asked
// for. Stages may return early, so the order of the checks decides which answer or refusal wins.
// Refusals and side notes go to err under the program's name, which keeps a redirected result free
// of them.
constexpr const char* kProgram = "korvid-count";

std::string JsonDays(const DayTotals& days) {
    if (days.empty())
        return "{}";
    std::string json = "{";
    // The separator is written before an entry and gains its comma after the first one, so no
    // comma trails the last day. The indents fit the nesting inside the object that TotalsJson
    // builds.
    const char* separator = "\n    ";
    for (const auto& [key, kb] : days) {
        json += separator + JsonString(key.Text()) + ": " + std::to_string(kb);
        separator = ",\n    ";
    }
    return json + "\n  }";
}

std::string JsonHours(const HourTotals& hours) {
    std::string json = "[";
    // The hour is given by position alone, so zero hours must be written too: totals starting 5,
    // 0, 7 give "[5, 0, 7".
    for (std::size_t hour = 0; hour < hours.size(); ++hour)
        json += (hour == 0 ? "" : ", ") + std::to_string(hours[hour]);
    return json + "]";
}

// Why a report with a plan has no plan figures: a plan needs a dated day, and a billing period around
// the last one that the calendar holds (a hostile report may end in its first or last month).
const char* NoPlanLine(const DatedTraffic& traffic) {
    // Ask this only after ForecastPlan gave nothing: it does not test the forecast itself, and
    // with a dated day present it blames the calendar.
    return traffic.HasDays()
               ? "Расчётный период последнего дня отчёта выходит за пределы календаря: считать не из чего."
               : "В отчёте нет ни одного дня с датой: считать расход по лимиту не из чего.";
}

} // namespace

// Shows the default places it is handed; a --settings or --history-file on the same command line
// does not change the paths printed.
std::string SettingsFileHelp(const CountPlaces& places) {
    //: %1 is the settings file's path, %2 the history's.
    return CountMessage(
        QT_TRANSLATE_NOOP("korvid-count",
                          "Без --settings файл настроек — Korvid.ini рядом с программой, если он там есть, иначе\n"
                          "$XDG_CONFIG_HOME/korvid/Korvid.ini (~/.config/korvid/Korvid.ini, если XDG_CONFIG_HOME\n"
                          "не задан): тот же файл, что у окна Korvid. Здесь это:\n"
                          "  %1\n"
                          "Без --history-file история — Korvid.history.sqlite рядом с этим Korvid.ini, иначе\n"
                          "$XDG_DATA_HOME/korvid/history.sqlite (~/.local/share/korvid/history.sqlite, если\n"
                          "XDG_DATA_HOME не задан). Здесь это:\n"
                          "  %2\n"),
        {places.settingsPath, places.history.path});
}

// The object is joined by hand, so text values must pass through JsonString to be quoted, while
// the KB figures go in as plain numbers.
std::string TotalsJson(const TrafficTotals& totals, const std::optional<PlanForecast>& plan) {
    // "span" stays the last key, as it always was; keys added later stand before it.
    return "{\n"
           "  \"limited_kb\": " +
           std::to_string(totals.limitedKb) + ",\n  \"unlimited_kb\": " + std::to_string(totals.unlimitedKb) +
           ",\n  \"total_kb\": " + std::to_string(totals.TotalKb()) +
           ",\n  \"limited_days\": " + JsonDays(totals.limitedDays) +
           ",\n  \"unlimited_days\": " + JsonDays(totals.unlimitedDays) +
           ",\n  \"hours_limited_kb\": " + JsonHours(totals.limitedHours) +
           ",\n  \"hours_unlimited_kb\": " + JsonHours(totals.unlimitedHours) + ",\n  \"plan\": " + JsonPlan(plan) +
           ",\n  \"span\": " + JsonString(totals.DaySpan()) + "\n}\n";
}

void WriteDayRowsCsv(const DatedTraffic& traffic, std::ostream& out) {
    out << "date,limited_kb,unlimited_kb,total_kb\n";
    ForEachDayOfSpan(traffic, [&](const DayRow& row) {
        out << IsoDateOf(row.day) << ',' << row.limitedKb << ',' << row.unlimitedKb << ',' << row.TotalKb() << '\n';
    });
}

std::string WithUnixLineEnds(const std::string& text) {
    std::string unix;
    // Characters are only ever dropped, so the input's size is enough room for the result.
    unix.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a '\r' directly before a '\n' is dropped: "a\r\nb\r" becomes "a\nb\r", and a lone
        // or final '\r' stays.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        unix += text[i];
    }
    return unix;
}

int RunCount(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    // The running program's own places are looked up here alone; the other overload works purely
    // on the places its caller passes.
    const SettingsFile history = HistoryFileOfThisProgram();
    return RunCount(arguments, out, err,
                    CountPlaces{SettingsFileOfThisProgram().path, HistoryPlace{history.path, history.perUser}});
}

int RunCount(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
             const CountPlaces& places) {
    const ParsedCountOptions parsed = ParseCountOptions(arguments);
    if (!parsed.options) {
        err << kProgram << ": " << parsed.error << "\n";
        // A period text that could not be taken gets just its own message, without the whole usage
        // text after it.
        if (!parsed.badPeriod)
            err << CountMessage(kCountUsage);
        return 2;
    }
    const CountOptions& options = *parsed.options;
    // Help and version are answered before the settings are loaded, so an unreadable settings file
    // cannot block them. With both flags set, help wins.
    if (options.help) {
        out << CountMessage(kCountUsage) << "\n" << SettingsFileHelp(places);
        return 0;
    }
    if (options.version) {
        out << kProgram << " " << kShortVersion << "\n";
        return 0;
    }

    using Task = CountOptions::Task;
    // The other tasks run on default settings, so a settings file that cannot be read does not
    // stop --remember, --reports or the forget commands.
    const bool needsSettings = options.task == Task::Count || options.task == Task::History;
    LoadedCountSettings loaded =
        needsSettings ? LoadCountSettings(options, places.settingsPath) : LoadedCountSettings{};
    if (loaded.error) {
        err << kProgram << ": " << *loaded.error << "\n";
        return 2;
    }
    CountSettings& settings = loaded.settings;
    // Lists the stored periods, unless --no-settings is given, followed by those of --period,
    // whether or not splitting is on. No report is opened.
    if (options.output == CountOptions::Output::Periods) {
        for (const Period& period : settings.periods)
            out << PeriodDisplayText(period) << "\n";
        return 0;
    }

    const bool needsPlan =
        options.output == CountOptions::Output::Plan || options.output == CountOptions::Output::Alert;
    // Tested before a report or the history is opened, so --plan and --alert fail early with
    // status 2. A --plan-limit of 0 overrides a stored allowance and ends here as well. JSON is
    // not refused: its "plan" is null instead.
    if (needsPlan && !settings.plan.HasPlan()) {
        err << kProgram << ": "
            << CountMessage(QT_TRANSLATE_NOOP("korvid-count",
                                              "плана нет: дайте --plan-limit MB или задайте PlanLimitMB в разделе "
                                              "[Settings] файла настроек"))
            << "\n";
        return 2;
    }

    // Only Task::Count goes past this point, so the code below can work on the single report in
    // reportPath.
    if (options.task != Task::Count)
        return RunHistoryTask(options, settings, places.history, out, err);

    // Shared by both ways of reading a report, so they give the same message and status 1.
    const auto unreadable = [&](const ScanFailure& failure) {
        err << kProgram << ": "
            << CountMessage(QT_TRANSLATE_NOOP("korvid-count", "не удалось открыть отчёт %1: %2"),
                            {options.reportPath, failure.reason})
            << "\n";
        return 1;
    };
    // The comparison takes entries straight from the scan instead of using the totals below. Only
    // JSON is told apart here; the other output forms get the text version.
    if (AsksWhatIf(options)) {
        CountWhatIf question(options, settings);
        // Entries without a calendar date are in no billing period.
        const std::optional<ScanFailure> failure =
            ReportScanner::Scan(options.reportPath, [&](const VolumeEntry& entry) {
                if (const std::optional<CalendarDay> day = CalendarDayOf(entry))
                    question.Add(*day, entry.minuteOfDay, entry.kilobytes);
            });
        // Entries read before a failure are already in the question, so it must be checked before
        // anything is written, or a partial comparison would look complete.
        if (failure)
            return unreadable(*failure);
        question.Write(options.output == CountOptions::Output::Json,
                       "В отчёте нет ни одного дня с датой: сравнивать не из чего.", out);
        return 0;
    }

    PeriodMembership membership(settings.periods);
    const TrafficCount count = CountReportTraffic(options.reportPath, settings.usePeriods, membership);
    if (count.failure)
        return unreadable(*count.failure);
    switch (options.output) {
    // This case returns directly because its status carries the answer: 10 for a warning and 11
    // for over, clear of the failure statuses 1 to 3.
    case CountOptions::Output::Alert: {
        const DatedTraffic traffic = DatedTrafficOf(count.totals);
        return WriteAlert(ForecastPlan(traffic, settings.plan), NoPlanLine(traffic), out);
    }
    case CountOptions::Output::Span:
        out << count.totals.DaySpan() << "\n";
        break;
    case CountOptions::Output::Json:
        // A missing forecast is passed on as it is and becomes null, where the text forms print a
        // sentence, so the output stays valid JSON.
        out << TotalsJson(count.totals, ForecastPlan(count.totals, settings.plan));
        break;
    case CountOptions::Output::Plan: {
        const DatedTraffic traffic = DatedTrafficOf(count.totals);
        // Having no plan figures counts as an answer here, not a failure: the reason goes to out
        // and the status stays 0.
        if (const std::optional<PlanForecast> plan = ForecastPlan(traffic, settings.plan))
            WritePlanLines(*plan, out);
        else
            out << NoPlanLine(traffic) << "\n";
        break;
    }
    case CountOptions::Output::Csv: {
        const DatedTraffic traffic = DatedTrafficOf(count.totals);
        // Volume without a calendar date is reported on err after the rows, and the status is
        // still 0.
        WriteDayRowsCsv(traffic, out);
        // The rows must stay plain CSV, so what no row can hold is said beside them.
        if (traffic.limitedKbWithoutDate != 0 || traffic.unlimitedKbWithoutDate != 0)
            err << kProgram << ": "
                << CountMessage(
                       QT_TRANSLATE_NOOP("korvid-count",
                                         "записи без календарной даты не вошли ни в одну строку: %1 KB с "
                                         "лимитом, %2 KB без лимита"),
                       {std::to_string(traffic.limitedKbWithoutDate), std::to_string(traffic.unlimitedKbWithoutDate)})
                << "\n";
        break;
    }
    // Result lands here; Periods has already returned above.
    default:
        out << WithUnixLineEnds(count.totals.ResultText());
        break;
    }
    return 0;
}

} // namespace korvid::cli
