// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace korvid {

class SqliteConnection;

// One prepared statement, finalized when it goes out of scope; reset and bound again to run it
// once more. Parameters and columns count from 1 and from 0, as in SQLite.
class SqliteStatement {
public:
    enum class Result { Row, Done, Failed };
    // The storage class of a column's value in the current row.
    enum class Type { Integer, Real, Text, Blob, Null };

    // False when the statement could not be prepared; the connection's LastError says why.
    SqliteStatement(SqliteConnection& connection, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    explicit operator bool() const { return m_statement != nullptr; }

    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& BindBlob(int index, std::string_view bytes);
    SqliteStatement& BindNull(int index);

    // The next row, the end, or a failure (the connection's LastError says why).
    Result Step();
    // Runs a statement that returns no rows; false on a failure. Resets it for the next run.
    bool Run();
    // Ready to run again, with the same bindings until they are bound anew.
    void Reset();

    std::int64_t Integer(int column) const;
    double Real(int column) const;
    Type TypeOf(int column) const;
    bool IsNull(int column) const;
    std::string Text(int column) const;
    std::string Blob(int column) const;

private:
    sqlite3_stmt* m_statement = nullptr;
};

} // namespace korvid
