// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/SqliteTransaction.h"

#include "history/SqliteConnection.h"

#include <sqlite3.h>

namespace korvid {

SqliteTransaction::SqliteTransaction(SqliteConnection& connection) : m_connection(connection) {
    m_beginError = m_connection.Execute("BEGIN IMMEDIATE");
    m_open = !m_beginError;
}

SqliteTransaction::~SqliteTransaction() {
    // SQLite may have rolled back by itself after some errors (a full disk among them).
    if (m_open && !sqlite3_get_autocommit(m_connection.handle()))
        m_connection.Execute("ROLLBACK");
}

std::optional<SqliteError> SqliteTransaction::Commit() {
    if (!m_open)
        return m_beginError ? m_beginError : SqliteError{SQLITE_MISUSE, "no transaction"};
    if (auto error = m_connection.Execute("COMMIT"))
        return error;
    m_open = false;
    return std::nullopt;
}

} // namespace korvid
