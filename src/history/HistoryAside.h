// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/HistoryError.h"
#include "periods/DayNumber.h"

#include <optional>
#include <string>

namespace korvid {

struct HistoryAsideResult {
    std::string movedTo;               // where the file is now
    std::optional<HistoryError> error; // set when nothing was moved
};

// Moves a history that cannot be used (a damaged one, say) out of the way, so that a new history
// can begin at `path`: it becomes "<path>.damaged-YYYY-MM-DD" for `today`, or, when that name or
// a name beside it is taken, "<path>.damaged-YYYY-MM-DD-2", "-3" and so on. Its journal and log
// files ("-journal", "-wal", "-shm") go along under the same new name, since SQLite would play a
// journal left behind into the new history. Nothing is ever deleted or replaced: when a move
// fails, whatever was moved gets its old name back.
HistoryAsideResult MoveHistoryAside(const std::string& path, const CalendarDate& today);

} // namespace korvid
