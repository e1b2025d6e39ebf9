// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistorySchema.h"

#include "history/HistoryStore.h"
#include "history/SqliteStatement.h"
#include "history/SqliteTransaction.h"

#include <sqlite3.h>

namespace korvid {

namespace {

// A session is (day, minute, second, kb): the day as its DayNumber, the second -1 when no time
// cell came before it. `holding` says how many times each report holds a session; `session` keeps
// for each the largest of these, so that reading the history needs no grouping.
constexpr const char* kSchema = R"sql(
CREATE TABLE report (
    id INTEGER PRIMARY KEY,
    path TEXT NOT NULL,
    size INTEGER NOT NULL,
    sha256 BLOB NOT NULL UNIQUE,
    first_day INTEGER,
    last_day INTEGER,
    sessions INTEGER NOT NULL,
    added_at INTEGER NOT NULL
) STRICT;
CREATE TABLE holding (
    report INTEGER NOT NULL,
    day INTEGER NOT NULL,
    minute INTEGER NOT NULL,
    second INTEGER NOT NULL,
    kb INTEGER NOT NULL,
    times INTEGER NOT NULL,
    PRIMARY KEY (report, day, minute, second, kb)
) STRICT, WITHOUT ROWID;
CREATE TABLE session (
    day INTEGER NOT NULL,
    minute INTEGER NOT NULL,
    second INTEGER NOT NULL,
    kb INTEGER NOT NULL,
    times INTEGER NOT NULL,
    PRIMARY KEY (day, minute, second, kb)
) STRICT, WITHOUT ROWID;
)sql";

// Joins the two with a space: "schema version" and 7 give "schema version 7".
std::string WithCode(const std::string& what, std::int64_t value) {
    return what + " " + std::to_string(value);
}

} // namespace

HistoryError HistoryErrorOf(const SqliteError& error, const std::string& path) {
    HistoryError history;
    history.path = path;
    history.reason = error.message;
    // The choice is made on the primary code, so an extended code such as SQLITE_BUSY_SNAPSHOT is
    // treated as SQLITE_BUSY.
    switch (error.PrimaryCode()) {
    case SQLITE_NOTADB:
        history.kind = HistoryError::Kind::NotAHistory;
        break;
    case SQLITE_CORRUPT:
        history.kind = HistoryError::Kind::Damaged;
        break;
    case SQLITE_BUSY:
        history.kind = HistoryError::Kind::Busy;
        break;
    // Everything else lands here, such as a file that cannot be opened, a full disk or an I/O
    // error: the history cannot be used now, but nothing says that its content is bad.
    default:
        history.kind = HistoryError::Kind::Unavailable;
        break;
    }
    return history;
}

namespace {

// Judges the file by its application id, its schema version and its tables, in that order, so that
// a foreign or newer file is named as such before missing tables are called damage. It takes
// several queries, so the caller wraps it in a transaction.
std::variant<HistoryFileState, HistoryError> CheckHistoryFileNow(SqliteConnection& connection,
                                                                 const std::string& path) {
    const auto integer = [&](const char* sql) { return connection.QueryInteger(sql); };
    const auto applicationId = integer("PRAGMA application_id");
    if (const auto* error = std::get_if<SqliteError>(&applicationId))
        return HistoryErrorOf(*error, path);
    const auto version = integer("PRAGMA user_version");
    if (const auto* error = std::get_if<SqliteError>(&version))
        return HistoryErrorOf(*error, path);
    // Counts every object of the schema, indexes and views included, so a database with anything
    // in it does not pass for an empty one.
    const auto objects = integer("SELECT count(*) FROM sqlite_schema");
    if (const auto* error = std::get_if<SqliteError>(&objects))
        return HistoryErrorOf(*error, path);

    const std::int64_t id = std::get<std::int64_t>(applicationId);
    const std::int64_t schema = std::get<std::int64_t>(version);
    // All three must be zero. A database with id 0 and some tables of its own belongs to another
    // program, and making tables in it would mix the two.
    if (id == 0 && schema == 0 && std::get<std::int64_t>(objects) == 0)
        return HistoryFileState::Empty;
    if (id != HistoryStore::kApplicationId)
        return HistoryError{HistoryError::Kind::NotAHistory, path,
                            id == 0 ? "another program's SQLite database" : WithCode("application id", id)};
    // This comes before the tables are counted, since a later schema may have other tables.
    if (schema > HistoryStore::kSchemaVersion)
        return HistoryError{HistoryError::Kind::TooNew, path, WithCode("schema version", schema)};
    const auto tables =
        integer("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN ('report', 'holding', 'session')");
    if (const auto* error = std::get_if<SqliteError>(&tables))
        return HistoryErrorOf(*error, path);
    // The id is right by now and the version is not above the known one. A lower version, or only
    // two of the three tables, ends here.
    if (schema != HistoryStore::kSchemaVersion || std::get<std::int64_t>(tables) != 3)
        return HistoryError{HistoryError::Kind::Damaged, path, "its tables are missing"};
    return HistoryFileState::History;
}

} // namespace

std::variant<HistoryFileState, HistoryError> CheckHistoryFile(SqliteConnection& connection, const std::string& path) {
    // One read transaction, so that the header and the tables are seen as one process left them:
    // another may be making the tables right now.
    if (const auto error = connection.Execute("BEGIN"))
        return HistoryErrorOf(*error, path);
    auto state = CheckHistoryFileNow(connection, path);
    // Ends the read transaction whether the check passed or failed; there are no changes to lose,
    // so its result is not looked at.
    connection.Execute("ROLLBACK");
    return state;
}

std::optional<SqliteError> CreateHistorySchema(SqliteConnection& connection) {
    // The object count below is taken inside this transaction, so no other process can add tables
    // between the count and the CREATE statements.
    SqliteTransaction transaction(connection);
    if (transaction.beginError())
        return transaction.beginError();
    // Another process may have made them while this one waited for the lock.
    const auto objects = connection.QueryInteger("SELECT count(*) FROM sqlite_schema");
    if (const auto* error = std::get_if<SqliteError>(&objects))
        return *error;
    // Success here only means that the database is no longer empty, not that the tables in it are
    // the history's. OpenForWriting therefore checks the file again afterwards.
    if (std::get<std::int64_t>(objects) != 0)
        return transaction.Commit();
    if (auto error = connection.Execute(kSchema))
        return error;
    // Both numbers are kept in the database header and change with the transaction. Tables
    // committed without them would be taken by CheckHistoryFileNow for another program's database.
    const std::string pragmas = "PRAGMA application_id = " + std::to_string(HistoryStore::kApplicationId) +
                                "; PRAGMA user_version = " + std::to_string(HistoryStore::kSchemaVersion) + ";";
    if (auto error = connection.Execute(pragmas.c_str()))
        return error;
    return transaction.Commit();
}

} // namespace korvid
