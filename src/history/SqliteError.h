// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace korvid {

// Why an SQLite call failed: its result code (extended) and its message.
struct SqliteError {
    int code = 0;
    std::string message;

    // The primary result code, such as SQLITE_CORRUPT for every kind of corruption.
    int PrimaryCode() const { return code & 0xff; }
};

} // namespace korvid
