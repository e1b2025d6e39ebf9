// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/SqliteConnection.h"

#include "history/SqliteStatement.h"

#include <sqlite3.h>

namespace korvid {

std::variant<SqliteConnection, SqliteError> SqliteConnection::Open(const std::string& path, Mode mode) {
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
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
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

SqliteError SqliteConnection::LastError() const {
    return {sqlite3_extended_errcode(m_db), sqlite3_errmsg(m_db)};
}

std::int64_t SqliteConnection::LastInsertRowId() const {
    return sqlite3_last_insert_rowid(m_db);
}

} // namespace korvid
