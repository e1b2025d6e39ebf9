// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/WhatIfSource.h"

#include "history/HistoryStore.h"
#include "periods/DayNumber.h"
#include "periods/PeriodText.h"
#include "report/ReportScanner.h"

#include <functional>

namespace korvid {

namespace {

using AddSession = std::function<void(CalendarDay day, std::int64_t minuteOfDay, std::int64_t kilobytes)>;

// Gives every dated session of the source to `add`; says why when they could not all be read.
std::optional<std::string> ReadSessions(const WhatIfSource& source, const AddSession& add) {
    // A history path takes precedence: once it is set, neither the kept sessions nor the report
    // file is used, even when the history cannot be opened.
    if (source.historyPath) {
        auto opened = HistoryStore::OpenForReading(*source.historyPath);
        if (const auto* error = std::get_if<HistoryError>(&opened))
            return error->Text();
        const std::optional<HistoryError> error = std::get<HistoryStore>(opened).ForEachSession(
            [&](const KeptSession& session) { add(session.day, session.minuteOfDay, session.kilobytes); });
        // Some sessions may have reached `add` before the failure, so the caller has to drop its
        // counts on an error.
        return error ? std::optional<std::string>(error->Text()) : std::nullopt;
    }
    if (source.sessions) {
        // Dates change seldom from one session to the next, so each is looked up once.
        std::vector<std::optional<CalendarDay>> days;
        days.reserve(source.sessions->stated.size());
        // Dateless entries get an empty slot instead of being skipped; `days` must stay parallel
        // to `stated`, because a session finds its date by that index.
        for (const ReportSessions::Stated& stated : source.sessions->stated)
            days.push_back(stated.hasDate ? DayNumberOfDate(stated.year, stated.month, stated.day) : std::nullopt);
        for (const ReportSessions::Session& session : source.sessions->sessions) {
            if (const std::optional<CalendarDay>& day = days[session.stated])
                add(*day, session.minuteOfDay, session.kilobytes);
        }
        return std::nullopt;
    }
    const std::optional<ScanFailure> failure = ReportScanner::Scan(source.reportPath, [&](const VolumeEntry& entry) {
        if (const std::optional<CalendarDay> day = CalendarDayOf(entry))
            add(*day, entry.minuteOfDay, entry.kilobytes);
    });
    return failure ? std::optional<std::string>(failure->reason) : std::nullopt;
}

} // namespace

bool SameWhatIfSource(const WhatIfSource& a, const WhatIfSource& b) {
    // `sessions` compares by pointer: two separately read copies of one report count as different
    // sources, even with equal contents.
    return a.historyPath == b.historyPath && a.sessions == b.sessions && a.reportPath == b.reportPath &&
           a.usePeriods == b.usePeriods && a.billingDay == b.billingDay && a.periods == b.periods;
}

void CountWhatIf(const WhatIfSource& source, const std::optional<Period>& candidate, WhatIfAnswer& answer) {
    answer.fromHistory = source.historyPath.has_value();
    // `answer` should come in fresh: without a candidate, its `candidate` and `candidateName` are
    // left as they were, and an old count would be added to below.
    answer.nights.emplace(source.usePeriods, source.periods, source.billingDay, true);
    if (candidate) {
        answer.candidate.emplace(source.usePeriods, source.periods, *candidate, source.billingDay);
        answer.candidateName = PeriodDisplayText(*candidate);
    }
    answer.error = ReadSessions(source, [&](CalendarDay day, std::int64_t minuteOfDay, std::int64_t kilobytes) {
        answer.nights->Add(day, minuteOfDay, kilobytes);
        if (answer.candidate)
            answer.candidate->Add(day, minuteOfDay, kilobytes);
    });
    // Counts from a pass that broke off would look like a full answer, so both are dropped and the
    // error stands in their place.
    if (answer.error) {
        answer.nights.reset();
        answer.candidate.reset();
    }
}

} // namespace korvid
