// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/SqliteError.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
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
    static constexpr std::chrono::milliseconds kBusyTimeout{60000};

    // With `stop`, every statement gives up as soon as a stop is requested: a wait for another
    // connection's lock ends at once (SQLITE_BUSY), and a statement at work is interrupted
    // (SQLITE_INTERRUPT), so that its transaction is rolled back.
    static std::variant<SqliteConnection, SqliteError> Open(const std::string& path, Mode mode,
                                                            std::stop_token stop = {});

    ~SqliteConnection();
    SqliteConnection(SqliteConnection&& other) noexcept
        : m_db(other.m_db), m_waiting(std::move(other.m_waiting)) {
        other.m_db = nullptr;
    }
    SqliteConnection& operator=(SqliteConnection&& other) noexcept;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    sqlite3* handle() const { return m_db; }

    // Runs statements that return no rows, one after the other.
    std::optional<SqliteError> Execute(const char* sql);
    // A pragma or query whose answer is one integer, such as "PRAGMA user_version".
    std::variant<std::int64_t, SqliteError> QueryInteger(const char* sql);

    // How long a statement waits for another connection's lock from now on (kBusyTimeout at first).
    void SetLockWait(std::chrono::milliseconds wait);

    // The error of the last call that failed on this connection.
    SqliteError LastError() const;
    std::int64_t LastInsertRowId() const;

private:
    // What the busy and progress handlers of a connection that can be stopped read. On the heap, so
    // that SQLite's pointer to it outlives a move of the connection.
    struct Waiting {
        std::stop_token stop;
        std::chrono::milliseconds longest = kBusyTimeout;
        std::chrono::steady_clock::time_point since; // when the current wait for a lock began
    };

    explicit SqliteConnection(sqlite3* db) : m_db(db) {}
    static int OnBusy(void* waiting, int count);
    static int OnProgress(void* waiting);

    sqlite3* m_db = nullptr;
    std::unique_ptr<Waiting> m_waiting;
};

} // namespace korvid
