// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryRows.h"

#include "history/ContentHash.h"
#include "history/HistorySchema.h"
#include "history/SqliteStatement.h"
#include "periods/DayNumber.h"

#include <algorithm>
#include <limits>

namespace korvid {

namespace {

using Type = SqliteStatement::Type;

// Held as a signed 64-bit number so that column values compare with it directly, negative ones
// included.
constexpr std::int64_t kLargestTimeNumber = std::numeric_limits<std::uint32_t>::max();

// Tests the columns from `first` to `first + count - 1`: (row, 6, 2) looks at columns 6 and 7.
bool AllIntegers(const SqliteStatement& row, int first, int count) {
    for (int column = first; column < first + count; ++column) {
        if (row.TypeOf(column) != Type::Integer)
            return false;
    }
    return true;
}

// DateOfDayNumber has no date for a day number outside its calendar, and that is the whole test.
bool IsCalendarDay(std::int64_t day) {
    return DateOfDayNumber(day).has_value();
}

// A minute of day and a second are what the scanner states, unchecked: unsigned 32-bit numbers.
bool IsTimeNumber(std::int64_t value) {
    // The -1 that stands for a missing second fails here, so Read lets it through with a test of
    // its own.
    return value >= 0 && value <= kLargestTimeNumber;
}

// Reads the rows of kQuery, in the order of their keys.
class SessionRows {
public:
    // Read depends on this text twice: on the column order for its indexes, and on the ORDER BY
    // for its check that keys ascend. Change them together.
    static constexpr const char* kQuery =
        "SELECT day, minute, second, kb, times FROM session ORDER BY day, minute, second, kb";

    // Gives the session, or the reason why the row is damaged. One SessionRows serves one pass
    // over the query, since it remembers the row before.
    std::variant<StoredSession, std::string> Read(const SqliteStatement& row);

private:
    // The previous row's key, empty before the first row.
    std::optional<KeptSession> m_last;
    std::optional<CalendarDay> m_calendarDay; // the last day found in the calendar: rows come day by day
};

// The reports, in the order they were added.
constexpr const char* kReportRows =
    "SELECT id, path, size, sha256, first_day, last_day, sessions, added_at FROM report ORDER BY id";

std::variant<StoredSession, std::string> SessionRows::Read(const SqliteStatement& row) {
    // Types are tested before any value is taken, because SQLite converts a value of another type
    // without an error.
    if (!AllIntegers(row, 0, 5))
        return "a value of the wrong type in the table session";
    StoredSession stored{KeptSession{row.Integer(0), row.Integer(1), row.Integer(2), row.Integer(3)}, row.Integer(4)};
    const KeptSession& session = stored.session;
    // An empty m_calendarDay differs from every day, so the first row is checked too. Later rows
    // of the same day skip the calendar lookup.
    if (session.day != m_calendarDay) {
        if (!IsCalendarDay(session.day))
            return "a session on a day outside the calendar in the table session";
        m_calendarDay = session.day;
    }
    if (!IsTimeNumber(session.minuteOfDay) || !(session.second == KeptSession::kNoTime || IsTimeNumber(session.second)))
        return "a session at an impossible time in the table session";
    // A session enters the table with a count of at least 1 and merging only keeps the larger
    // count, so 0 or less cannot have been written.
    if (stored.times < 1)
        return "a session counted " + std::to_string(stored.times) + " times in the table session";
    // The comparison is strict, so a repeated key is refused as well as a descending one: the four
    // columns are the table's primary key.
    if (m_last && !(*m_last < session))
        return "rows out of order in the table session";
    m_last = session;
    return stored;
}

std::variant<RecordedReport, std::string> RecordedReportOfRow(const SqliteStatement& row) {
    const auto broken = [](const char* what) { return std::string(what) + " in the table report"; };
    // Columns 4 and 5, the first and last day, are left out here because they may be NULL; they
    // are tested further down.
    if (!AllIntegers(row, 0, 1) || row.TypeOf(1) != Type::Text || !AllIntegers(row, 2, 1) ||
        row.TypeOf(3) != Type::Blob || !AllIntegers(row, 6, 2))
        return broken("a value of the wrong type");
    RecordedReport report;
    report.id = row.Integer(0);
    report.path = row.Text(1);
    report.size = row.Integer(2);
    const std::string digest = row.Blob(3);
    report.sessions = row.Integer(6);
    report.addedAt = row.Integer(7);
    if (report.size < 0 || report.sessions < 0)
        return broken("a negative count");
    ContentHash::Digest sha256;
    // The length must be checked before the copy below, which writes as many bytes as the blob has
    // into an array of fixed size.
    if (digest.size() != sha256.size())
        return broken("a content hash of the wrong length");
    std::copy(digest.begin(), digest.end(), sha256.begin());
    report.sha256 = ContentHash::HexOf(sha256);
    // Only two NULLs mean a report without days. With just one of them NULL, the integer test
    // below fails and the row counts as damaged.
    const bool noSpan = row.TypeOf(4) == Type::Null && row.TypeOf(5) == Type::Null;
    if (!noSpan) {
        if (!AllIntegers(row, 4, 2))
            return broken("a value of the wrong type");
        report.span = CoveredSpan{row.Integer(4), row.Integer(5)};
        if (!IsCalendarDay(report.span->first) || !IsCalendarDay(report.span->last) ||
            report.span->first > report.span->last)
            return broken("a report's days out of the calendar or out of order");
    }
    // A report's days are those of its dated sessions, so it has both or neither.
    if (noSpan != (report.sessions == 0))
        return broken("a report's days that do not match its sessions");
    return report;
}

} // namespace

std::variant<std::vector<RecordedReport>, HistoryError> ReadRecordedReports(SqliteConnection& db,
                                                                            const std::string& path) {
    SqliteStatement query(db, kReportRows);
    if (!query)
        return HistoryErrorOf(db.LastError(), path);
    std::vector<RecordedReport> reports;
    SqliteStatement::Result step;
    // The loop ends on the last row and on a failure alike, so `step` is looked at again after it;
    // otherwise a read cut short would pass for a complete list.
    while ((step = query.Step()) == SqliteStatement::Result::Row) {
        auto row = RecordedReportOfRow(query);
        // One broken row fails the whole read, and the reports gathered before it are not
        // returned.
        if (auto* broken = std::get_if<std::string>(&row))
            return HistoryError{HistoryError::Kind::Damaged, path, std::move(*broken)};
        reports.push_back(std::move(std::get<RecordedReport>(row)));
    }
    if (step == SqliteStatement::Result::Failed)
        return HistoryErrorOf(db.LastError(), path);
    return reports;
}

std::optional<HistoryError> ReadStoredSessions(SqliteConnection& db, const std::string& path,
                                               const std::function<void(const StoredSession&)>& each) {
    SqliteStatement query(db, SessionRows::kQuery);
    if (!query)
        return HistoryErrorOf(db.LastError(), path);
    SessionRows rows;
    SqliteStatement::Result step;
    while ((step = query.Step()) == SqliteStatement::Result::Row) {
        // Each row is checked just before it is handed on, so `each` may already have seen earlier
        // rows when a later one fails. A caller that gathers them must drop them on an error, as
        // HistoryStore::Traffic does.
        auto row = rows.Read(query);
        if (auto* broken = std::get_if<std::string>(&row))
            return HistoryError{HistoryError::Kind::Damaged, path, std::move(*broken)};
        each(std::get<StoredSession>(row));
    }
    if (step == SqliteStatement::Result::Failed)
        return HistoryErrorOf(db.LastError(), path);
    return std::nullopt;
}

} // namespace korvid
