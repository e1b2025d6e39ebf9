// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/SqliteConnection.h"

#include "history/SqliteStatement.h"

#include <sqlite3.h>
#include <thread>

namespace korvid {

namespace {

// How often a wait for a lock looks again, and a statement at work looks at the stop.
constexpr std::chrono::milliseconds kBusyPoll{10};
constexpr int kProgressSteps = 1000; // virtual machine steps: some microseconds

} // namespace

int SqliteConnection::OnBusy(void* context, int count) {
    auto& waiting = *static_cast<Waiting*>(context);
    const auto now = std::chrono::steady_clock::now();
    if (count == 0)
        waiting.since = now;
    if (waiting.stop.stop_requested() || now - waiting.since >= waiting.longest)
        return 0;
    std::this_thread::sleep_for(kBusyPoll);
    return 1;
}

int SqliteConnection::OnProgress(void* context) {
    return static_cast<Waiting*>(context)->stop.stop_requested() ? 1 : 0;
}

std::variant<SqliteConnection, SqliteError> SqliteConnection::Open(const std::string& path, Mode mode,
                                                                   std::stop_token stop) {
    // SQLite's memory statistics take a global lock on every allocation; nothing here reads them.
    // The setting must come before SQLite starts, and is refused harmlessly after.
    [[maybe_unused]] static const int noMemoryStatistics = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    int flags = SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    if (mode == Mode::ReadOnly)
        flags |= SQLITE_OPEN_READONLY;
    else
        flags |= SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    SqliteConnection connection(db);
    if (result != SQLITE_OK)
        return db ? connection.LastError() : SqliteError{result, sqlite3_errstr(result)};
    if (stop.stop_possible()) {
        connection.m_waiting = std::make_unique<Waiting>(Waiting{std::move(stop), kBusyTimeout, {}});
        sqlite3_busy_handler(db, &SqliteConnection::OnBusy, connection.m_waiting.get());
        sqlite3_progress_handler(db, kProgressSteps, &SqliteConnection::OnProgress, connection.m_waiting.get());
    } else {
        sqlite3_busy_timeout(db, static_cast<int>(kBusyTimeout.count()));
    }
    // Statements from outside could otherwise reach the file system through a path in the data.
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // Closing the last connection to a database in WAL mode (another program's: the history uses a
    // rollback journal) would copy its log into the file; a file that is only looked at keeps its bytes.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return connection;
}

SqliteConnection::~SqliteConnection() {
    sqlite3_close_v2(m_db);
}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
    if (this != &other) {
        sqlite3_close_v2(m_db);
        m_db = other.m_db;
        other.m_db = nullptr;
        m_waiting = std::move(other.m_waiting);
    }
    return *this;
}

std::optional<SqliteError> SqliteConnection::Execute(const char* sql) {
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        return LastError();
    return std::nullopt;
}

std::variant<std::int64_t, SqliteError> SqliteConnection::QueryInteger(const char* sql) {
    SqliteStatement statement(*this, sql);
    if (!statement)
        return LastError();
    switch (statement.Step()) {
    case SqliteStatement::Result::Row:
        return statement.Integer(0);
    case SqliteStatement::Result::Done:
        return std::int64_t{0};
    default:
        return LastError();
    }
}

void SqliteConnection::SetLockWait(std::chrono::milliseconds wait) {
    if (m_waiting)
        m_waiting->longest = wait;
    else
        sqlite3_busy_timeout(m_db, static_cast<int>(wait.count()));
}

SqliteError SqliteConnection::LastError() const {
    return {sqlite3_extended_errcode(m_db), sqlite3_errmsg(m_db)};
}

std::int64_t SqliteConnection::LastInsertRowId() const {
    return sqlite3_last_insert_rowid(m_db);
}

} // namespace korvid
