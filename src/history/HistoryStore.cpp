// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryStore.h"

#include "history/HistoryCheck.h"
#include "history/HistoryRows.h"
#include "history/HistorySchema.h"
#include "history/KeptSession.h"
#include "history/ReportFingerprint.h"
#include "history/SqliteStatement.h"
#include "history/SqliteTransaction.h"
#include "plan/WideInteger.h"
#include "platform/FileStamp.h"
#include "platform/Folder.h"
#include "report/ReportScanner.h"
#include "report/SaturatingSum.h"
#include "report/TrafficCount.h"

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <sqlite3.h>
#include <sys/stat.h>

namespace korvid {

namespace {

// The page cache of one connection: enough for an add to write its rows in order, and the bound of
// its memory whatever the report's size.
constexpr const char* kCacheSize = "PRAGMA cache_size = -8192"; // KiB

// AddReport stores this form and Forget searches for it, so both must go through this function for
// a report to be found by its path. If the path cannot be resolved, it is kept as given.
std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    return error ? path : absolute.string();
}

// Sets `errorNumber` only when it returns false, so that the caller can tell a missing file
// (ENOENT) from one it may not look at.
bool FileExists(const std::string& path, int& errorNumber) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0)
        return true;
    errorNumber = errno;
    return false;
}

// Reads two neighbouring columns, the first day and the last; a NULL in either gives no span.
std::optional<CoveredSpan> SpanOfColumns(const SqliteStatement& statement, int firstColumn) {
    if (statement.IsNull(firstColumn) || statement.IsNull(firstColumn + 1))
        return std::nullopt;
    return CoveredSpan{statement.Integer(firstColumn), statement.Integer(firstColumn + 1)};
}

// The view borrows the bytes of `digest`, which must outlive it.
std::string_view DigestBytes(const ContentHash::Digest& digest) {
    return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

// Binds the four parts of a session from parameter `first` on.
void BindSession(SqliteStatement& statement, int first, const KeptSession& session) {
    // The order matches the columns of `holding`: with `first` 2, the day goes to ?2 and the
    // kilobytes to ?5.
    statement.Bind(first, session.day)
        .Bind(first + 1, session.minuteOfDay)
        .Bind(first + 2, session.second)
        .Bind(first + 3, session.kilobytes);
}

// How many sessions the history counts on the days of `span`, their repeats included.
std::optional<std::int64_t> CountedSessions(SqliteConnection& db, const CoveredSpan& span) {
    // The sum of no rows is NULL in SQL, and coalesce turns it into 0, the right count for days
    // the history does not have yet.
    SqliteStatement count(db, "SELECT coalesce(sum(times), 0) FROM session WHERE day BETWEEN ?1 AND ?2");
    // An aggregate without GROUP BY gives exactly one row even for no sessions, so anything but a
    // row is a failure.
    if (!count || count.Bind(1, span.first).Bind(2, span.last).Step() != SqliteStatement::Result::Row)
        return std::nullopt;
    return count.Integer(0);
}

} // namespace

// A missing file and an empty database both give a store without a connection. Reports and
// ForEachSession then find nothing and report no error, while AddReport refuses to work.
std::variant<HistoryStore, HistoryError> HistoryStore::OpenForReading(const std::string& path, std::stop_token stop) {
    int errorNumber = 0;
    if (!FileExists(path, errorNumber)) {
        // Only ENOENT counts as a missing history. Any other failure, such as a folder without
        // access, is an error, or an existing history would be shown as empty.
        if (errorNumber == ENOENT)
            return HistoryStore(path, std::nullopt);
        return HistoryError{HistoryError::Kind::Unavailable, path, FileErrorFromErrno(errorNumber).reason};
    }
    // Read-write when allowed: a change that a killed process left half done is rolled back on the
    // first read, which needs to write. Nothing else is ever written here.
    auto opened = SqliteConnection::Open(path, SqliteConnection::Mode::ReadWrite, stop);
    // Covers a file this user may read but not write. The stop token was copied into the first
    // attempt because this second one needs it too. If both fail, the error told is that of the
    // read-only attempt.
    if (std::holds_alternative<SqliteError>(opened))
        opened = SqliteConnection::Open(path, SqliteConnection::Mode::ReadOnly, stop);
    if (const auto* error = std::get_if<SqliteError>(&opened))
        return HistoryErrorOf(*error, path);
    SqliteConnection& connection = std::get<SqliteConnection>(opened);
    const auto state = CheckHistoryFile(connection, path);
    if (const auto* error = std::get_if<HistoryError>(&state))
        return *error;
    // An empty database reads as an empty history; its tables are made by the first change.
    if (std::get<HistoryFileState>(state) == HistoryFileState::Empty)
        return HistoryStore(path, std::nullopt);
    connection.Execute(kCacheSize);
    return HistoryStore(path, std::move(connection));
}

// Opens the file or creates it, makes the tables if it has none, and returns a store that has a
// connection.
std::variant<HistoryStore, HistoryError> HistoryStore::OpenForWriting(const std::string& path, bool makeMissingFolders,
                                                                      std::stop_token stop) {
    if (makeMissingFolders) {
        if (const auto failure = MakeUserOnlyFolders(FolderOf(path)))
            return HistoryError{HistoryError::Kind::Unavailable, path, failure->reason};
    }
    auto opened = SqliteConnection::Open(path, SqliteConnection::Mode::Create, std::move(stop));
    if (const auto* error = std::get_if<SqliteError>(&opened))
        return HistoryErrorOf(*error, path);
    SqliteConnection& connection = std::get<SqliteConnection>(opened);
    auto state = CheckHistoryFile(connection, path);
    if (const auto* error = std::get_if<HistoryError>(&state))
        return *error;
    // Only an empty database gets this far without tables: CheckHistoryFile has already turned
    // away foreign, newer and damaged files.
    if (std::get<HistoryFileState>(state) == HistoryFileState::Empty) {
        // A file with no tables yet may still hold pages, and damaged ones are never written.
        if (auto error = CheckHistoryPages(connection, path))
            return *error;
        if (const auto error = CreateHistorySchema(connection))
            return HistoryErrorOf(*error, path);
        // CreateHistorySchema makes nothing when another process was quicker, so the file is
        // judged afresh: whatever the other one left must be a history of the known schema too.
        state = CheckHistoryFile(connection, path);
        if (const auto* error = std::get_if<HistoryError>(&state))
            return *error;
    }
    connection.Execute(kCacheSize);
    return HistoryStore(path, std::move(connection));
}

HistoryError HistoryStore::ErrorOf(const SqliteError& error) const {
    return HistoryErrorOf(error, m_path);
}

// Needs an open connection, and must be called straight after the failed step, before another call
// on the connection replaces its error.
HistoryError HistoryStore::LastError() const {
    return ErrorOf(m_connection->LastError());
}

// Runs the content check once per store, before the first change. The mark is set only on success,
// so after a failed check the next change checks again. Callers have begun their transaction
// already, so the content cannot change between the check and their writes.
std::optional<HistoryError> HistoryStore::CheckBeforeFirstChange() {
    if (m_checked)
        return std::nullopt;
    if (auto error = CheckHistoryContent(*m_connection, m_path))
        return error;
    m_checked = true;
    return std::nullopt;
}

// Runs the overload below with the real scanner; that one takes the scan as a parameter.
HistoryAddResult HistoryStore::AddReport(const std::string& reportPath) {
    return AddReport(reportPath, [](const std::string& path, const ReportScanner::Consumer& consumer) {
        return ReportScanner::Scan(path, consumer);
    });
}

// Records the report, its sessions in `holding` and the merged counts in `session`, all in one
// transaction. Each failure returns before Commit. `result.add` may then be partly filled, so read
// it only when `error` is empty.
HistoryAddResult HistoryStore::AddReport(const std::string& reportPath, const ReportScan& scan) {
    HistoryAddResult result;
    if (!m_connection) {
        result.error = HistoryError{HistoryError::Kind::Unavailable, m_path, "the history is not open for changes"};
        return result;
    }
    const auto reportError = [&](const std::string& reason) {
        return HistoryError{HistoryError::Kind::ReportUnreadable, reportPath, reason};
    };
    // The file is hashed before the transaction begins, so a large report does not keep other
    // processes waiting for the lock meanwhile.
    const auto fingerprinted = FingerprintOf(reportPath);
    if (const auto* failure = std::get_if<FileError>(&fingerprinted)) {
        result.error = reportError(failure->reason);
        return result;
    }
    const ReportFingerprint& fingerprint = std::get<ReportFingerprint>(fingerprinted);
    SqliteConnection& db = *m_connection;

    SqliteTransaction transaction(db);
    if (transaction.beginError()) {
        result.error = ErrorOf(*transaction.beginError());
        return result;
    }
    if ((result.error = CheckBeforeFirstChange()))
        return result;
    HistoryAdd& add = result.add;
    {
        // Reports are told apart by content, not by name: a copy under another path is found here
        // as already recorded. The inner block ends this statement before the inserts begin.
        SqliteStatement known(db, "SELECT sessions, first_day, last_day FROM report WHERE sha256 = ?1");
        if (!known) {
            result.error = LastError();
            return result;
        }
        known.BindBlob(1, DigestBytes(fingerprint.digest));
        const SqliteStatement::Result found = known.Step();
        if (found == SqliteStatement::Result::Failed) {
            result.error = LastError();
            return result;
        }
        // All of the report's sessions are known already, so both counts take the stored number
        // and the scan is skipped. Nothing was written, so there is nothing to commit.
        if (found == SqliteStatement::Result::Row) {
            add.alreadyRecorded = true;
            add.sessions = add.knownSessions = known.Integer(0);
            add.span = SpanOfColumns(known, 1);
            return result;
        }
    }

    // The row goes in first because the rows of `holding` need its id. Its session count of 0 and
    // its empty days are provisional until the UPDATE at the end, when the scan has told them.
    SqliteStatement recordReport(db, "INSERT INTO report (path, size, sha256, sessions, added_at) "
                                     "VALUES (?1, ?2, ?3, 0, ?4)");
    if (!recordReport || !recordReport.Bind(1, AbsolutePath(reportPath))
                              .Bind(2, static_cast<std::int64_t>(fingerprint.stamp.size))
                              .BindBlob(3, DigestBytes(fingerprint.digest))
                              .Bind(4, static_cast<std::int64_t>(std::time(nullptr)))
                              .Run()) {
        result.error = LastError();
        return result;
    }
    const std::int64_t reportId = db.LastInsertRowId();

    // A session met again in the same report raises its count: three equal lines leave one row
    // with times 3.
    SqliteStatement hold(db, "INSERT INTO holding (report, day, minute, second, kb, times) "
                             "VALUES (?1, ?2, ?3, ?4, ?5, 1) "
                             "ON CONFLICT DO UPDATE SET times = times + 1");
    if (!hold) {
        result.error = LastError();
        return result;
    }
    // The report's id is bound once for the whole scan; the consumer rebinds only ?2 to ?5.
    hold.Bind(1, reportId);
    std::optional<SqliteError> holdError;
    const std::optional<ScanFailure> scanFailure = scan(reportPath, [&](const VolumeEntry& entry) {
        const std::optional<KeptSession> session = KeptSessionOf(entry);
        if (!session) {
            // An entry without a date cannot be placed on a day, so it is only counted here and
            // its kilobytes appear in no table.
            ++add.entriesWithoutDate;
            add.kbWithoutDate = SaturatingSum(add.kbWithoutDate, entry.kilobytes);
            return;
        }
        // The consumer returns nothing and so cannot end the scan. After a failed insert it skips
        // the remaining dated entries, which keeps the first error.
        if (holdError)
            return;
        BindSession(hold, 2, *session);
        if (!hold.Run()) {
            // Taken at once, because a later call on the connection would replace it.
            holdError = db.LastError();
            return;
        }
        // Counts repeats as well, as the sum of `times` does, so that the two can be compared
        // below.
        ++add.sessions;
        add.span = add.span
                       ? CoveredSpan{std::min(add.span->first, session->day), std::max(add.span->last, session->day)}
                       : CoveredSpan{session->day, session->day};
    });
    if (scanFailure) {
        result.error = reportError(scanFailure->reason);
        return result;
    }
    if (holdError) {
        result.error = ErrorOf(*holdError);
        return result;
    }
    // What was scanned must be what was hashed: a report rewritten meanwhile is read again later.
    if (StampOfPath(reportPath) != fingerprint.stamp) {
        result.error = reportError(FileChangedWhileRead().reason);
        return result;
    }

    // The merge raises the count of a session to what this report holds where that is more, so
    // the counts of its days grow by its new sessions.
    if (add.span) {
        // The merge touches only days inside this span, and the transaction is still open, so the
        // difference between the counts before and after comes from this report alone.
        const auto counted = CountedSessions(db, *add.span);
        if (!counted) {
            result.error = LastError();
            return result;
        }
        // The larger count wins instead of the sum, because reports may overlap. If one holds a
        // session 2 times and another holds it 3 times, the history counts 3, not 5.
        SqliteStatement merge(db, "INSERT INTO session (day, minute, second, kb, times) "
                                  "SELECT day, minute, second, kb, times FROM holding WHERE report = ?1 "
                                  "ON CONFLICT DO UPDATE SET times = max(times, excluded.times)");
        if (!merge || !merge.Bind(1, reportId).Run()) {
            result.error = LastError();
            return result;
        }
        const auto countedAfter = CountedSessions(db, *add.span);
        if (!countedAfter) {
            result.error = LastError();
            return result;
        }
        add.newSessions = *countedAfter - *counted;
    }
    // For example, the history counts a session once and this report holds it 3 times: the count
    // rises from 1 to 3, so 2 of its 3 sessions are new and 1 was known.
    add.knownSessions = add.sessions - add.newSessions;

    SqliteStatement finish(db, "UPDATE report SET first_day = ?2, last_day = ?3, sessions = ?4 WHERE id = ?1");
    if (!finish) {
        result.error = LastError();
        return result;
    }
    // Parameters 2 and 3 stay unbound, and thus NULL, for a report without dated sessions.
    // ReadRecordedReports relies on this: days are NULL exactly when the session count is 0.
    finish.Bind(1, reportId).Bind(4, add.sessions);
    if (add.span)
        finish.Bind(2, add.span->first).Bind(3, add.span->last);
    if (!finish.Run()) {
        result.error = LastError();
        return result;
    }
    if (const auto error = transaction.Commit())
        result.error = ErrorOf(*error);
    return result;
}

// Without a connection the history is empty, so the result has neither reports nor an error.
HistoryReportsResult HistoryStore::Reports() {
    HistoryReportsResult result;
    if (!m_connection)
        return result;
    auto read = ReadRecordedReports(*m_connection, m_path);
    if (auto* error = std::get_if<HistoryError>(&read))
        result.error = std::move(*error);
    else
        result.reports = std::move(std::get<std::vector<RecordedReport>>(read));
    return result;
}

std::optional<HistoryError> HistoryStore::ForEachSession(const std::function<void(const KeptSession&)>& each) {
    if (!m_connection)
        return std::nullopt;
    return ReadStoredSessions(*m_connection, m_path, [&](const StoredSession& stored) {
        const KeptSession& session = stored.session;
        // The count is folded into the kilobytes, so a session of 500 KB counted 3 times arrives
        // as one of 1500 KB. The product is made in a wider type and only then limited to 64 bits.
        each(KeptSession{session.day, session.minuteOfDay, session.second,
                         SaturatedToInt64(WideInteger(session.kilobytes) * stored.times)});
    });
}

// Builds one row per day by looking only at the last row made. This works because the sessions
// come ordered by day; in another order a day would get several rows.
HistoryTrafficResult HistoryStore::Traffic(bool usePeriods, const PeriodMembership& membership) {
    HistoryTrafficResult result;
    std::vector<DayRow>& days = result.traffic.days;
    VolumeEntry entry; // the moment the membership test reads; its date is made once a day
    result.error = ForEachSession([&](const KeptSession& session) {
        if (days.empty() || days.back().day != session.day) {
            entry = EntryOf(session);
            days.push_back(DayRow{session.day, 0, 0});
        }
        // The cast loses nothing: rows whose minute does not fit an unsigned 32-bit number were
        // refused as damaged on reading.
        entry.minuteOfDay = static_cast<std::uint32_t>(session.minuteOfDay);
        // The reference points into the last row of `days` and is used before another row can be
        // added and move it.
        std::int64_t& side =
            IsEntryInside(entry, usePeriods, membership) ? days.back().unlimitedKb : days.back().limitedKb;
        side = SaturatingSum(side, session.kilobytes);
    });
    // Drops the days gathered before the failure, so that part of a history is not shown as the
    // whole.
    if (result.error)
        result.traffic = {};
    return result;
}

// Runs inside the transaction of Forget and leaves the commit to it. The report's own rows in
// `holding` must go first, or the recount would find them again.
std::optional<HistoryError> HistoryStore::ForgetReport(std::int64_t id, const std::optional<CoveredSpan>& span) {
    SqliteConnection& db = *m_connection;
    SqliteStatement dropHolding(db, "DELETE FROM holding WHERE report = ?1");
    SqliteStatement dropReport(db, "DELETE FROM report WHERE id = ?1");
    if (!dropHolding || !dropHolding.Bind(1, id).Run() || !dropReport || !dropReport.Bind(1, id).Run())
        return LastError();
    if (!span)
        return std::nullopt;
    // The sessions of its days are counted again from the reports that remain.
    SqliteStatement dropSessions(db, "DELETE FROM session WHERE day BETWEEN ?1 AND ?2");
    // The whole span is rebuilt, since the delete above also took sessions that other reports
    // hold. If this report held a session 2 times and another holds it once, its count falls from
    // 2 to 1; a session no other report holds is gone.
    SqliteStatement recount(db, "INSERT INTO session (day, minute, second, kb, times) "
                                "SELECT day, minute, second, kb, max(times) FROM holding WHERE day BETWEEN ?1 AND ?2 "
                                "GROUP BY day, minute, second, kb");
    if (!dropSessions || !dropSessions.Bind(1, span->first).Bind(2, span->last).Run() || !recount ||
        !recount.Bind(1, span->first).Bind(2, span->last).Run())
        return LastError();
    return std::nullopt;
}

HistoryForgetResult HistoryStore::Forget(const std::string& reportPath) {
    HistoryForgetResult result;
    if (!m_connection)
        return result;
    std::optional<ContentHash::Digest> digest;
    // A report that is gone or unreadable has no digest, and that is no error: it can still be
    // found by its path.
    if (const auto fingerprint = FingerprintOf(reportPath); std::holds_alternative<ReportFingerprint>(fingerprint))
        digest = std::get<ReportFingerprint>(fingerprint).digest;

    SqliteTransaction transaction(*m_connection);
    if (transaction.beginError()) {
        result.error = ErrorOf(*transaction.beginError());
        return result;
    }
    if ((result.error = CheckBeforeFirstChange()))
        return result;
    struct Found {
        std::int64_t id;
        std::optional<CoveredSpan> span;
    };
    std::vector<Found> found;
    {
        // May find several rows: one path can have been added with different contents over time,
        // and the same content may have been recorded under another path. Without a digest ?2
        // stays NULL, which equals nothing in SQL.
        SqliteStatement query(*m_connection,
                              "SELECT id, first_day, last_day FROM report WHERE path = ?1 OR sha256 = ?2 ORDER BY id");
        if (!query) {
            result.error = LastError();
            return result;
        }
        query.Bind(1, AbsolutePath(reportPath));
        if (digest)
            query.BindBlob(2, DigestBytes(*digest));
        SqliteStatement::Result step;
        // The rows are collected before the first is deleted, so the query does not walk a table
        // that is changing under it.
        while ((step = query.Step()) == SqliteStatement::Result::Row)
            found.push_back({query.Integer(0), SpanOfColumns(query, 1)});
        if (step == SqliteStatement::Result::Failed) {
            result.error = LastError();
            return result;
        }
    }
    // Each report is forgotten in turn, and each recount sees only the reports not yet removed, so
    // overlapping spans end with the right counts.
    for (const Found& report : found) {
        if (auto error = ForgetReport(report.id, report.span)) {
            result.error = std::move(error);
            return result;
        }
    }
    if (const auto error = transaction.Commit()) {
        result.error = ErrorOf(*error);
        return result;
    }
    // Set only after the commit, so a failure does not claim forgotten reports. It is 0 when none
    // matched.
    result.forgotten = static_cast<std::int64_t>(found.size());
    return result;
}

HistoryForgetResult HistoryStore::ForgetAll() {
    HistoryForgetResult result;
    if (!m_connection)
        return result;
    SqliteTransaction transaction(*m_connection);
    if (transaction.beginError()) {
        result.error = ErrorOf(*transaction.beginError());
        return result;
    }
    if ((result.error = CheckBeforeFirstChange()))
        return result;
    // Counted before the delete and inside the same transaction, so the number is that of the
    // reports really removed.
    const auto count = m_connection->QueryInteger("SELECT count(*) FROM report");
    if (const auto* error = std::get_if<SqliteError>(&count)) {
        result.error = ErrorOf(*error);
        return result;
    }
    // Removes the rows but leaves the tables and the header's numbers, so the file remains a
    // history that the next add can use at once.
    if (auto error = m_connection->Execute("DELETE FROM holding; DELETE FROM session; DELETE FROM report;")) {
        result.error = ErrorOf(*error);
        return result;
    }
    if (const auto error = transaction.Commit()) {
        result.error = ErrorOf(*error);
        return result;
    }
    result.forgotten = std::get<std::int64_t>(count);
    return result;
}

// Skips reports without dated sessions. The spans keep the order of the reports and are not joined
// where they overlap.
std::vector<CoveredSpan> CoveredSpansOf(const std::vector<RecordedReport>& reports) {
    std::vector<CoveredSpan> spans;
    for (const RecordedReport& report : reports) {
        if (report.span)
            spans.push_back(*report.span);
    }
    return spans;
}

std::optional<CoveredSpan> HistorySpanOf(const std::vector<RecordedReport>& reports) {
    std::optional<CoveredSpan> span;
    // Takes the earliest first day and the latest last day, gaps included: days 1 to 31 and 60 to
    // 90 give 1 to 90. If no report has days, there is no span.
    for (const CoveredSpan& each : CoveredSpansOf(reports))
        span = span ? CoveredSpan{std::min(span->first, each.first), std::max(span->last, each.last)} : each;
    return span;
}

} // namespace korvid
