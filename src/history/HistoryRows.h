// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/HistoryError.h"
#include "history/HistoryStore.h"
#include "history/KeptSession.h"
#include "history/SqliteConnection.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace korvid {

// The rows of the history's tables, each held to the rules the history writes them by. A row that
// breaks one is damage, though SQLite read its page without a complaint: a flipped bit can leave a
// page whole and a number in it impossible. The read then fails as Damaged, saying why the row
// cannot be one the history wrote, for the message that calls the file damaged.

// A session of the table `session`, with how many times the history counts it.
struct StoredSession {
    KeptSession session;
    std::int64_t times = 0;
};

// Every row of the table `report`, or why they cannot be read: Damaged, naming `path`, for a row
// that breaks the rules.
std::variant<std::vector<RecordedReport>, HistoryError> ReadRecordedReports(SqliteConnection& db,
                                                                            const std::string& path);
// Hands `each` every row of the table `session`, in the order of their keys; says why, as
// ReadRecordedReports does, when they cannot all be read.
std::optional<HistoryError> ReadStoredSessions(SqliteConnection& db, const std::string& path,
                                               const std::function<void(const StoredSession&)>& each);

} // namespace korvid
