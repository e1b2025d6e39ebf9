// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/HistoryError.h"
#include "history/SqliteConnection.h"

#include <optional>
#include <string>

namespace korvid {

// Whether the Korvid history on `connection` is whole, so that it may be written: SQLite's own
// check of its pages (PRAGMA quick_check), every row of every table held to the rules the history
// writes them by, and each report's sessions against the sessions it holds. A damaged history is
// a HistoryError of the kind Damaged naming `path`; nothing is written either way.
std::optional<HistoryError> CheckHistoryContent(SqliteConnection& connection, const std::string& path);
// Only SQLite's check of the pages, for a database whose tables are still to be made.
std::optional<HistoryError> CheckHistoryPages(SqliteConnection& connection, const std::string& path);

} // namespace korvid
