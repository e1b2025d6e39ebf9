// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/SqliteStatement.h"

#include "history/SqliteConnection.h"

#include <sqlite3.h>

namespace korvid {

// Compiles one SQL statement and runs it as often as needed: values are bound, Step or Run drives
// it, and the column readers look at the row that Step has just reached, so they have meaning only
// after a Row result. A failed prepare leaves a null handle, which the bool conversion reports and
// callers test before they bind. The bind methods return the statement itself so that they can be
// chained.
SqliteStatement::SqliteStatement(SqliteConnection& connection, const char* sql) {
    if (sqlite3_prepare_v2(connection.handle(), sql, -1, &m_statement, nullptr) != SQLITE_OK)
        m_statement = nullptr;
}

SqliteStatement::~SqliteStatement() {
    // Finalizing a null handle does nothing, so a failed prepare needs no test here.
    sqlite3_finalize(m_statement);
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    sqlite3_bind_int64(m_statement, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the viewed buffer may go
    // away right after. A view with a null data pointer binds NULL, not an empty text.
    sqlite3_bind_text64(m_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int index, std::string_view bytes) {
    sqlite3_bind_blob64(m_statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
    sqlite3_bind_null(m_statement, index);
    return *this;
}

SqliteStatement::Result SqliteStatement::Step() {
    switch (sqlite3_step(m_statement)) {
    case SQLITE_ROW:
        return Result::Row;
    case SQLITE_DONE:
        return Result::Done;
    default:
        return Result::Failed;
    }
}

bool SqliteStatement::Run() {
    const Result result = Step();
    // A failed step leaves its error on the connection until the next call; the reset would repeat it.
    if (result == Result::Failed)
        return false;
    // SQLite refuses new bindings on a statement that has been stepped and not reset. A Row result
    // also ends up here and counts as success; the remaining rows are dropped.
    Reset();
    return true;
}

void SqliteStatement::Reset() {
    sqlite3_reset(m_statement);
}

std::int64_t SqliteStatement::Integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

double SqliteStatement::Real(int column) const {
    return sqlite3_column_double(m_statement, column);
}

SqliteStatement::Type SqliteStatement::TypeOf(int column) const {
    // Ask for the type before Text or Blob reads the same column: their conversions can leave
    // SQLite's type answer undefined.
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return Type::Integer;
    case SQLITE_FLOAT:
        return Type::Real;
    case SQLITE_TEXT:
        return Type::Text;
    case SQLITE_BLOB:
        return Type::Blob;
    default:
        return Type::Null;
    }
}

bool SqliteStatement::IsNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

std::string SqliteStatement::Text(int column) const {
    const auto* text = sqlite3_column_text(m_statement, column);
    // The length is asked for after the text, because fetching the text may convert the value, and
    // the byte count must be that of the converted form.
    const int length = sqlite3_column_bytes(m_statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length)) : std::string();
}

std::string SqliteStatement::Blob(int column) const {
    const void* bytes = sqlite3_column_blob(m_statement, column);
    const int length = sqlite3_column_bytes(m_statement, column);
    // SQLite gives a null pointer for a zero-length blob as well as for NULL, so both read as an
    // empty string; IsNull tells them apart.
    return bytes ? std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(length)) : std::string();
}

} // namespace korvid
