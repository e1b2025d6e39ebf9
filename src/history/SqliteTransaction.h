// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/SqliteError.h"

#include <optional>

namespace korvid {

class SqliteConnection;

// A write transaction: it takes the database's write lock at once (waiting for another process
// up to the busy timeout), and what is not committed is rolled back when it goes out of scope.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteConnection& connection);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    // Set when the transaction could not begin.
    const std::optional<SqliteError>& beginError() const { return m_beginError; }

    std::optional<SqliteError> Commit();

private:
    SqliteConnection& m_connection;
    std::optional<SqliteError> m_beginError;
    bool m_open = false;
};

} // namespace korvid
