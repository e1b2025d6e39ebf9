// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CountHistory.h"

#include "cli/CountJson.h"
#include "cli/CountPlan.h"
#include "cli/CountWhatIf.h"
#include "history/HistoryPeriods.h"
#include "history/HistoryStore.h"
#include "history/RecordedReportText.h"
#include "report/MegabytesText.h"
#include "report/TrafficTotals.h"

#include <ostream>

namespace korvid::cli {

namespace {

// Runs one history command and turns its outcome into printed lines and an exit status. HistoryRun
// settles the path, opens the store for writing or reading as the task requires, and passes it to
// that task's handler. Results go to the output stream, errors to the error stream. The views by
// billing period start from traffic that the store splits by the current settings, so changed
// periods show at the next run without adding the reports again.
constexpr const char* kProgram = "korvid-count";
// Shared by the list of periods, the plan views and the what-if, so that an empty history reads
// alike in them.
constexpr const char* kEmptyHistory = "История пуста: в ней нет ни одного сеанса с датой.";

std::string PeriodLine(const HistoryPeriod& period) {
    return DaySpanText(period.period.start, period.period.end) + ": с лимитом " + MegabytesText(period.limitedKb) +
           ", без лимита " + MegabytesText(period.unlimitedKb) + ", всего " + MegabytesText(period.TotalKb()) +
           " (дней с данными: " + std::to_string(period.daysWithData) + " из " + std::to_string(period.Days()) + ")";
}

// Amounts stay whole kilobytes here, while PeriodLine words them as megabytes. The object is on
// one line, and the caller writes the separators around it.
std::string PeriodJson(const HistoryPeriod& period) {
    return "{\"start\": " + JsonString(DayKeyOf(period.period.start)) +
           ", \"end\": " + JsonString(DayKeyOf(period.period.end)) +
           ", \"limited_kb\": " + std::to_string(period.limitedKb) +
           ", \"unlimited_kb\": " + std::to_string(period.unlimitedKb) +
           ", \"total_kb\": " + std::to_string(period.TotalKb()) +
           ", \"days_with_data\": " + std::to_string(period.daysWithData) +
           ", \"days\": " + std::to_string(period.Days()) + "}";
}

// Holds references to the options, settings and streams it was given, so it must not outlive them;
// RunHistoryTask uses it as a temporary within one call.
class HistoryRun {
public:
    // An explicit --history-file wins over the usual place and also switches off making folders,
    // which is kept for the usual place when that is per user.
    HistoryRun(const CountOptions& options, const CountSettings& settings, const HistoryPlace& place, std::ostream& out,
               std::ostream& err)
        : m_options(options), m_settings(settings), m_out(out), m_err(err),
          m_path(options.historyPath.value_or(place.path)), m_makeFolders(!options.historyPath && place.perUser) {}

    int Run() {
        using Task = CountOptions::Task;
        // Only an add makes the history; reading and forgetting leave a missing one missing.
        auto opened = m_options.task == Task::Remember ? HistoryStore::OpenForWriting(m_path, m_makeFolders)
                                                       : HistoryStore::OpenForReading(m_path);
        // The store is a value inside `opened`, so the reference taken below is good only while
        // `opened` lives, which is until the handler returns.
        if (const auto* error = std::get_if<HistoryError>(&opened))
            return Failed(*error);
        HistoryStore& store = std::get<HistoryStore>(opened);
        switch (m_options.task) {
        case Task::Remember:
            return Remember(store);
        case Task::Reports:
            return Reports(store);
        case Task::Forget:
        case Task::ForgetAll:
            return Forget(store);
        // Tasks not named above, History among them, get the period views.
        default:
            return History(store);
        }
    }

private:
    int Failed(const HistoryError& error) {
        m_err << kProgram << ": " << error.Text() << "\n";
        return kHistoryFailed;
    }

    int Remember(HistoryStore& store) {
        int status = 0;
        for (const std::string& report : m_options.rememberPaths) {
            const HistoryAddResult added = store.AddReport(report);
            // Only an unreadable report lets the loop go on; any other error ends the run with
            // kHistoryFailed, and the reports after it are not tried.
            if (added.error && added.error->kind != HistoryError::Kind::ReportUnreadable)
                return Failed(*added.error);
            if (added.error) {
                m_err << kProgram << ": " << added.error->Text() << "\n";
                // The status stays 1 even if later reports are added. Of three reports with the
                // second unreadable, the first and third are still tried, and the run ends with 1.
                status = 1;
                continue;
            }
            const HistoryAdd& add = added.add;
            m_out << report << ": новых сеансов " << add.newSessions << ", уже известных " << add.knownSessions
                  << ", дни " << RecordedSpanText(add.span);
            // Entries without a date are not kept, so their number and size are told here; nothing
            // is printed when there are none.
            if (add.entriesWithoutDate != 0)
                m_out << ", не сохранено записей без даты: " << add.entriesWithoutDate << " (" << add.kbWithoutDate
                      << " KB)";
            if (add.alreadyRecorded)
                m_out << " (этот отчёт уже в истории)";
            m_out << "\n";
        }
        return status;
    }

    int Reports(HistoryStore& store) {
        const HistoryReportsResult listed = store.Reports();
        if (listed.error)
            return Failed(*listed.error);
        if (listed.reports.empty())
            m_out << "Отчётов в истории нет.\n";
        for (const RecordedReport& report : listed.reports)
            m_out << "дни " << RecordedSpanText(report.span) << ", сеансов " << report.sessions << ", добавлен "
                  << AddedAtText(report.addedAt) << ": " << report.path << "\n";
        return 0;
    }

    int Forget(HistoryStore& store) {
        const bool all = m_options.task == CountOptions::Task::ForgetAll;
        const HistoryForgetResult forgotten = all ? store.ForgetAll() : store.Forget(m_options.forgetPath);
        if (forgotten.error)
            return Failed(*forgotten.error);
        // No match for a single report gets a line of its own and is no failure: the status is 0
        // either way. Forgetting everything prints the count even when it is 0.
        if (!all && forgotten.forgotten == 0)
            m_out << "В истории нет отчёта " << m_options.forgetPath << " (ни по пути, ни по содержимому).\n";
        else
            m_out << "Забыто отчётов: " << forgotten.forgotten << "\n";
        return 0;
    }

    int History(HistoryStore& store) {
        // Read ahead of all the views: the list gives the covered spans for the forecast and the
        // number of reports in JSON. An error here also stops a what-if.
        const HistoryReportsResult listed = store.Reports();
        if (listed.error)
            return Failed(*listed.error);
        // A what-if needs the minute of each session, which it reads itself, so it branches off
        // before the traffic is summed.
        if (AsksWhatIf(m_options))
            return WhatIf(store);
        const PeriodMembership membership(m_settings.periods);
        const HistoryTrafficResult history = store.Traffic(m_settings.usePeriods, membership);
        if (history.error)
            return Failed(*history.error);
        const DatedTraffic& traffic = history.traffic;
        const std::vector<CoveredSpan> covered = CoveredSpansOf(listed.reports);

        switch (m_options.output) {
        case CountOptions::Output::Csv:
            m_out << "period_start,period_end,limited_kb,unlimited_kb,total_kb,days_with_data,days\n";
            ForEachHistoryPeriod(traffic, m_settings.plan.billingDay, [&](const HistoryPeriod& period) {
                m_out << IsoDateOf(period.period.start) << ',' << IsoDateOf(period.period.end) << ','
                      << period.limitedKb << ',' << period.unlimitedKb << ',' << period.TotalKb() << ','
                      << period.daysWithData << ',' << period.Days() << '\n';
            });
            break;
        case CountOptions::Output::Json: {
            m_out << "{\n  \"periods\": [";
            // The separator goes in front of each object and gains its comma after the first, so
            // the last object has none behind it, as JSON demands.
            const char* separator = "\n    ";
            ForEachHistoryPeriod(traffic, m_settings.plan.billingDay, [&](const HistoryPeriod& period) {
                m_out << separator << PeriodJson(period);
                separator = ",\n    ";
            });
            // With no days the array closes at once as "[]"; otherwise the bracket goes on its own
            // line below the last object. The plan is "null" when there is no forecast.
            m_out << (traffic.HasDays() ? "\n  ]" : "]") << ",\n  \"reports\": " << listed.reports.size()
                  << ",\n  \"plan\": " << JsonPlan(ForecastPlan(traffic, m_settings.plan, covered)) << "\n}\n";
            break;
        }
        case CountOptions::Output::Plan:
            if (const std::optional<PlanForecast> plan = ForecastPlan(traffic, m_settings.plan, covered))
                WritePlanLines(*plan, m_out);
            else
                m_out << NoPlanLine(traffic) << "\n";
            break;
        case CountOptions::Output::Alert:
            // The one view whose exit status depends on the plan, so WriteAlert's result is
            // returned directly instead of falling to the 0 below.
            return WriteAlert(ForecastPlan(traffic, m_settings.plan, covered), NoPlanLine(traffic), m_out);
        // The plain list, used when no other view was chosen; ParseCountOptions refuses --span and
        // --periods together with --history.
        default:
            if (!traffic.HasDays())
                m_out << kEmptyHistory << "\n";
            ForEachHistoryPeriod(traffic, m_settings.plan.billingDay,
                                 [&](const HistoryPeriod& period) { m_out << PeriodLine(period) << "\n"; });
            break;
        }
        return 0;
    }

    // --what-if and --best-night over every kept session, read once.
    int WhatIf(HistoryStore& store) {
        CountWhatIf question(m_options, m_settings);
        // Printing waits until every session has been read, so a history that fails midway leaves
        // an error and no partial answer.
        if (const std::optional<HistoryError> error = store.ForEachSession(
                [&](const KeptSession& session) { question.Add(session.day, session.minuteOfDay, session.kilobytes); }))
            return Failed(*error);
        question.Write(m_options.output == CountOptions::Output::Json, kEmptyHistory, m_out);
        return 0;
    }

    // Tells apart two reasons for a missing forecast: no dated days at all, or a last day whose
    // billing period cannot be expressed in the calendar.
    static const char* NoPlanLine(const DatedTraffic& traffic) {
        return traffic.HasDays()
                   ? "Расчётный период последнего дня истории выходит за пределы календаря: считать не из чего."
                   : kEmptyHistory;
    }

    const CountOptions& m_options;
    const CountSettings& m_settings;
    std::ostream& m_out;
    std::ostream& m_err;
    const std::string m_path;
    const bool m_makeFolders;
};

} // namespace

int RunHistoryTask(const CountOptions& options, const CountSettings& settings, const HistoryPlace& place,
                   std::ostream& out, std::ostream& err) {
    return HistoryRun(options, settings, place, out, err).Run();
}

} // namespace korvid::cli
