// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/HistoryError.h"
#include "history/KeptSession.h"
#include "history/SqliteConnection.h"
#include "periods/PeriodMembership.h"
#include "plan/PlanForecast.h"
#include "report/DaySeries.h"
#include "report/ReportScanner.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <variant>
#include <vector>

namespace korvid {

// A report the history has recorded.
struct RecordedReport {
    std::int64_t id = 0;
    std::string path; // absolute, as it was when added
    std::int64_t size = 0;
    std::string sha256;              // of its content, in hexadecimal
    std::optional<CoveredSpan> span; // its first and last day; none without a dated session
    std::int64_t sessions = 0;       // the sessions it holds
    std::int64_t addedAt = 0;        // when it was added, in seconds since 1970 (UTC)
};

// What adding a report did.
struct HistoryAdd {
    bool alreadyRecorded = false;   // a report of the same content was recorded before: nothing changed
    std::int64_t sessions = 0;      // the report's sessions with a calendar date
    std::int64_t newSessions = 0;   // of them, the ones the history did not count before
    std::int64_t knownSessions = 0; // sessions - newSessions
    std::optional<CoveredSpan> span;
    // Entries whose day is not a calendar date: they are not kept.
    std::int64_t entriesWithoutDate = 0;
    std::int64_t kbWithoutDate = 0;
};

struct HistoryAddResult {
    HistoryAdd add;
    std::optional<HistoryError> error; // set when nothing was added
};

struct HistoryReportsResult {
    std::vector<RecordedReport> reports; // in the order they were added
    std::optional<HistoryError> error;
};

struct HistoryTrafficResult {
    DatedTraffic traffic; // every kept session, summed per day and split by the periods
    std::optional<HistoryError> error;
};

struct HistoryForgetResult {
    std::int64_t forgotten = 0; // reports removed
    std::optional<HistoryError> error;
};

// The report history: every data session of the reports added to it, kept in an SQLite file.
//
// Reports overlap, so a session is counted by the overlap rule: for each distinct session (day,
// minute, seconds, KB), the history counts the largest number of times any one recorded report
// holds it. Adding a report again, or one whose days others cover, changes nothing; forgetting a
// report removes what it alone contributed.
//
// Every change is one transaction: a failure of any kind (a report that cannot be read, a full
// disk, the process killed) leaves the file as it was. A second process waits for the lock. A file
// that is not a Korvid history, or is damaged, is refused and never written: a read that meets
// damage fails with the kind Damaged, never with figures, and the first change a store makes
// checks the whole file first (CheckHistoryContent), so that nothing a read would refuse is written.
//
// Threading: a HistoryStore is one SQLite connection and belongs to the thread that uses it. A
// worker thread opens its own store on the same file (the window's background add does so), and
// the lock makes the two wait for each other. Every call blocks until it is done; none calls back.
class HistoryStore {
public:
    static constexpr std::int64_t kApplicationId = 0x4B6F7276; // "Korv", in the file's header
    static constexpr std::int64_t kSchemaVersion = 1;

    // Opens an existing history; a file that does not exist is an empty history, and no file is
    // made. Fails when the file is not a Korvid history, is damaged or cannot be read.
    // With `stop`, each call gives up once a stop is requested (see SqliteConnection::Open), and
    // fails as Unavailable or Busy, the history left as it was.
    static std::variant<HistoryStore, HistoryError> OpenForReading(const std::string& path,
                                                                   std::stop_token stop = {});
    // Opens the history for changes, making the file (and, with `makeMissingFolders`, its folders,
    // for the user alone) when it does not exist.
    static std::variant<HistoryStore, HistoryError> OpenForWriting(const std::string& path,
                                                                   bool makeMissingFolders = false,
                                                                   std::stop_token stop = {});

    HistoryStore(HistoryStore&&) = default;
    HistoryStore& operator=(HistoryStore&&) = default;

    const std::string& path() const { return m_path; }
    // False for a history opened for reading whose file does not exist yet.
    bool exists() const { return m_connection.has_value(); }

    // How a report is read: ReportScanner::Scan, or a stand-in in a test that makes a scan fail.
    using ReportScan =
        std::function<std::optional<ScanFailure>(const std::string& path, const ReportScanner::Consumer& consumer)>;

    // Reads the report at `reportPath` and adds its sessions, in one transaction. The report's
    // entries go straight into the file as they are read, so memory does not grow with its size;
    // a scan that fails part way leaves nothing of them. Needs a history opened for writing.
    HistoryAddResult AddReport(const std::string& reportPath);
    HistoryAddResult AddReport(const std::string& reportPath, const ReportScan& scan);

    HistoryReportsResult Reports();
    // Every kept session summed per day, "с лимитом" and "без лимита" split as the result text splits
    // a report: by the periods while `usePeriods` is on.
    HistoryTrafficResult Traffic(bool usePeriods, const PeriodMembership& membership);
    // Calls `each` for every distinct kept session, by day, its KB times the number of times the
    // overlap rule counts it (held at the 64-bit limits). Says why when the history could not be
    // read to its end; the sessions given by then are then only part of it.
    std::optional<HistoryError> ForEachSession(const std::function<void(const KeptSession&)>& each);

    // Removes the recorded reports whose path is `reportPath` (made absolute) or whose content is the
    // content of the file there (when it can be read), with what they alone contributed.
    HistoryForgetResult Forget(const std::string& reportPath);
    // Empties the history; the file stays.
    HistoryForgetResult ForgetAll();

    // How long a change waits for another process's lock before it fails as Busy; a minute unless
    // said otherwise.
    void SetLockWait(std::chrono::milliseconds wait) {
        if (m_connection)
            m_connection->SetLockWait(wait);
    }

    // The connection itself, for tests that make failures happen (such as a full disk). Empty when
    // the history has no file.
    SqliteConnection* connection() { return m_connection ? &*m_connection : nullptr; }

private:
    HistoryStore(std::string path, std::optional<SqliteConnection> connection)
        : m_path(std::move(path)), m_connection(std::move(connection)) {}

    HistoryError ErrorOf(const SqliteError& error) const;
    HistoryError LastError() const;
    // Inside the transaction of this store's first change, before it writes anything.
    std::optional<HistoryError> CheckBeforeFirstChange();
    std::optional<HistoryError> ForgetReport(std::int64_t id, const std::optional<CoveredSpan>& span);

    std::string m_path;
    std::optional<SqliteConnection> m_connection;
    bool m_checked = false; // the file was found whole before this store changed it first
};

// The spans of the recorded reports, the days the history has seen; for the plan's covered start.
std::vector<CoveredSpan> CoveredSpansOf(const std::vector<RecordedReport>& reports);
// From the first day of any report to the last day of any; none without dated sessions.
std::optional<CoveredSpan> HistorySpanOf(const std::vector<RecordedReport>& reports);

} // namespace korvid
