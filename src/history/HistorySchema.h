// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/HistoryError.h"
#include "history/SqliteConnection.h"

#include <optional>
#include <string>

namespace korvid {

// What an opened SQLite file holds.
enum class HistoryFileState {
    Empty,   // a new database without any table: the history's tables may be made in it
    History, // a Korvid history of the schema this program knows
};

// Tells whether the database on `connection` is a Korvid history, without writing to it. The
// error names `path`.
std::variant<HistoryFileState, HistoryError> CheckHistoryFile(SqliteConnection& connection, const std::string& path);

// Makes the history's tables in an empty database, in one transaction.
std::optional<SqliteError> CreateHistorySchema(SqliteConnection& connection);

// The kind of failure an SQLite error means for the history at `path`.
HistoryError HistoryErrorOf(const SqliteError& error, const std::string& path);

} // namespace korvid
