// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/SqliteError.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace korvid {

// One connection to an SQLite database file, closed when it goes out of scope. A connection
// belongs to one thread at a time: each thread that works on a database opens its own.
class SqliteConnection {
public:
    enum class Mode {
        ReadOnly,  // the file must exist; nothing is ever written
        ReadWrite, // the file must exist
        Create,    // the file is made when missing
    };

    // How long a statement waits for another connection's lock before it gives up.
    static constexpr int kBusyTimeoutMs = 60000;

    static std::variant<SqliteConnection, SqliteError> Open(const std::string& path, Mode mode);

    ~SqliteConnection();
    SqliteConnection(SqliteConnection&& other) noexcept : m_db(other.m_db) { other.m_db = nullptr; }
    SqliteConnection& operator=(SqliteConnection&& other) noexcept;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    sqlite3* handle() const { return m_db; }

    // Runs statements that return no rows, one after the other.
    std::optional<SqliteError> Execute(const char* sql);
    // A pragma or query whose answer is one integer, such as "PRAGMA user_version".
    std::variant<std::int64_t, SqliteError> QueryInteger(const char* sql);

    // The error of the last call that failed on this connection.
    SqliteError LastError() const;
    std::int64_t LastInsertRowId() const;

private:
    explicit SqliteConnection(sqlite3* db) : m_db(db) {}

    sqlite3* m_db = nullptr;
};

} // namespace korvid
