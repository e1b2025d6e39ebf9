// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/HistoryError.h"
#include "history/HistorySnapshot.h"

#include <optional>
#include <string>

namespace korvid {

// The chart window's line about the history: "История: 3 отчёта, 2012.01.01 - 2012.03.31", that
// it is empty, off or cannot be read, why the last report was not added when its add failed, and
// which reports wait to be added. `snapshot` is null while the history has not been read yet.
std::string HistoryLineText(bool keepHistory, const HistorySnapshot* snapshot);

// Why the history could not do something, in Russian for the window, naming the file.
std::string HistoryErrorMessage(const HistoryError& error);

} // namespace korvid
