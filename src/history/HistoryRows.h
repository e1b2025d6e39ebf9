// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/HistoryError.h"
#include "history/HistoryStore.h"
#include "history/KeptSession.h"
#include "history/SqliteConnection.h"
#include "history/SqliteStatement.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace korvid {

// The rows of the history's tables, each held to the rules the history writes them by. A row that
// breaks one is damage, though SQLite read its page without a complaint: a flipped bit can leave a
// page whole and a number in it impossible. The answer is then why the row cannot be one the
// history wrote, for the message that calls the file damaged.

// A session of the table `session`, with how many times the history counts it.
struct StoredSession {
    KeptSession session;
    std::int64_t times = 0;
};

// Reads the rows of kQuery, in the order of their keys.
class SessionRows {
public:
    static constexpr const char* kQuery =
        "SELECT day, minute, second, kb, times FROM session ORDER BY day, minute, second, kb";

    std::variant<StoredSession, std::string> Read(const SqliteStatement& row);

private:
    std::optional<KeptSession> m_last;
    std::optional<CalendarDay> m_calendarDay; // the last day found in the calendar: rows come day by day
};

// The reports, in the order they were added.
inline constexpr const char* kReportRows =
    "SELECT id, path, size, sha256, first_day, last_day, sessions, added_at FROM report ORDER BY id";
std::variant<RecordedReport, std::string> RecordedReportOfRow(const SqliteStatement& row);

// Every row of the table `report`, or why they cannot be read: Damaged, naming `path`, for a row
// that breaks the rules.
std::variant<std::vector<RecordedReport>, HistoryError> ReadRecordedReports(SqliteConnection& db,
                                                                            const std::string& path);
// Hands `each` every row of the table `session`, in the order of their keys; says why, as
// ReadRecordedReports does, when they cannot all be read.
std::optional<HistoryError> ReadStoredSessions(SqliteConnection& db, const std::string& path,
                                               const std::function<void(const StoredSession&)>& each);

} // namespace korvid
