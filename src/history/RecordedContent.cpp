// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/RecordedContent.h"

#include "history/ContentHash.h"
#include "history/ReportFingerprint.h"

#include <algorithm>
#include <variant>

namespace korvid {

// Hashes the file at the path and looks for the same hexadecimal hash among the recorded reports;
// the recorded paths play no part.
bool IsContentRecorded(const std::string& path, const std::vector<RecordedReport>& reports) {
    // With nothing to compare against, the file is not opened or read through.
    if (reports.empty())
        return false;
    const auto fingerprint = FingerprintOf(path);
    if (!std::holds_alternative<ReportFingerprint>(fingerprint))
        return false;
    const std::string sha256 = ContentHash::HexOf(std::get<ReportFingerprint>(fingerprint).digest);
    return std::any_of(reports.begin(), reports.end(),
                       [&](const RecordedReport& report) { return report.sha256 == sha256; });
}

} // namespace korvid
