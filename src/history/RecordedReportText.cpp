// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/RecordedReportText.h"

#include "report/DayKey.h"
#include "text/Translation.h"

#include <ctime>

namespace korvid {

// Formats the two facts a list shows about a recorded report, its days and the time it was added,
// as display text.
std::string RecordedSpanText(const std::optional<CoveredSpan>& span) {
    if (!span)
        return text::TranslateResult("RecordedReportText", "нет");
    return DaySpanText(span->first, span->last);
}

std::string AddedAtText(std::int64_t secondsSince1970) {
    const auto time = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    // Stays "?" when localtime_r fails, as for a year too large for std::tm.
    char text[32] = "?";
    if (::localtime_r(&time, &local))
        std::strftime(text, sizeof text, "%Y.%m.%d %H:%M", &local);
    return text;
}

} // namespace korvid
