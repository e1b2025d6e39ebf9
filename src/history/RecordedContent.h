// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/HistoryStore.h"

#include <string>
#include <vector>

namespace korvid {

// Whether one of the recorded reports has the content the file at `path` has now: the history
// holds that report, wherever it was read from. A file that cannot be read is not held.
bool IsContentRecorded(const std::string& path, const std::vector<RecordedReport>& reports);

} // namespace korvid
