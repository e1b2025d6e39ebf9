// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryCheck.h"

#include "history/HistoryRows.h"
#include "history/HistorySchema.h"
#include "history/SqliteStatement.h"

#include <algorithm>
#include <vector>

namespace korvid {

namespace {

HistoryError Damaged(const std::string& path, std::string reason) {
    return HistoryError{HistoryError::Kind::Damaged, path, std::move(reason)};
}

// The sessions one report holds, as the table `holding` sums them, to compare with its row.
struct HeldTotals {
    std::int64_t report = 0;
    double sessions = 0; // a sum that cannot overflow, whatever a damaged row says
    std::int64_t leastTimes = 0;
    CoveredSpan span;

    bool Match(const RecordedReport& recorded) const {
        return leastTimes >= 1 && static_cast<double>(recorded.sessions) == sessions && recorded.span == span;
    }
};

} // namespace

std::optional<HistoryError> CheckHistoryPages(SqliteConnection& connection, const std::string& path) {
    // Its first problem is enough to refuse the file.
    SqliteStatement pages(connection, "PRAGMA quick_check(1)");
    if (!pages || pages.Step() != SqliteStatement::Result::Row)
        return HistoryErrorOf(connection.LastError(), path);
    if (std::string answer = pages.Text(0); answer != "ok")
        return Damaged(path, std::move(answer));
    return std::nullopt;
}

std::optional<HistoryError> CheckHistoryContent(SqliteConnection& connection, const std::string& path) {
    // First what a read looks at, as a read looks at it, so that a change refuses what a read
    // refuses with the read's own words.
    auto read = ReadRecordedReports(connection, path);
    if (auto* error = std::get_if<HistoryError>(&read))
        return std::move(*error);
    const std::vector<RecordedReport>& reports = std::get<std::vector<RecordedReport>>(read);
    if (auto error = ReadStoredSessions(connection, path, [](const StoredSession&) {}))
        return error;
    if (auto error = CheckHistoryPages(connection, path))
        return error;

    const auto failed = [&] { return HistoryErrorOf(connection.LastError(), path); };
    // Each report's holdings, summed; SQLite's check of the pages has seen that their values are
    // integers. The primary key's order makes this one pass without sorting.
    std::vector<HeldTotals> held;
    {
        SqliteStatement query(connection, "SELECT report, total(times), min(times), min(day), max(day) FROM holding "
                                          "GROUP BY report ORDER BY report");
        if (!query)
            return failed();
        SqliteStatement::Result step;
        while ((step = query.Step()) == SqliteStatement::Result::Row)
            held.push_back(HeldTotals{query.Integer(0), query.Real(1), query.Integer(2),
                                      CoveredSpan{query.Integer(3), query.Integer(4)}});
        if (step == SqliteStatement::Result::Failed)
            return failed();
    }
    // Both in the order of the reports' ids; a report of no dated session holds nothing.
    auto totals = held.begin();
    for (const RecordedReport& report : reports) {
        if (totals != held.end() && totals->report < report.id)
            break;
        const bool holds = totals != held.end() && totals->report == report.id;
        if (holds ? !totals->Match(report) : report.sessions != 0)
            return Damaged(path, "a report's sessions that do not match what it holds");
        if (holds)
            ++totals;
    }
    if (totals != held.end())
        return Damaged(path, "sessions held by a report that is not recorded");
    return std::nullopt;
}

} // namespace korvid
