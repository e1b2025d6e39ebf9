// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/HistoryStore.h"
#include "history/SqliteStatement.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace korvid::test {

// One row of a small report: its date and time cells (empty: no cell) and its volume in KB.
struct ReportRow {
    std::string date;
    std::string time;
    std::int64_t kb = 0;
};

// A report page with one table row per session, as an operator writes it.
inline std::string ReportHtml(const std::vector<ReportRow>& rows) {
    std::string html = "<html><body><table>\n";
    for (const ReportRow& row : rows) {
        html += "<tr>";
        if (!row.date.empty())
            html += "<td>" + row.date + "</td>";
        if (!row.time.empty())
            html += "<td>" + row.time + "</td>";
        html += "<td>GPRS</td><td>" + std::to_string(row.kb) + " KB</td></tr>\n";
    }
    return html + "</table></body></html>\n";
}

inline HistoryStore OpenHistoryForWriting(const std::string& path) {
    auto opened = HistoryStore::OpenForWriting(path);
    if (const auto* error = std::get_if<HistoryError>(&opened))
        ADD_FAILURE() << error->Text();
    return std::move(std::get<HistoryStore>(opened));
}

// Every kept session summed per day, unsplit.
inline DatedTraffic HistoryTraffic(HistoryStore& store) {
    PeriodList none;
    PeriodMembership membership(none);
    HistoryTrafficResult result = store.Traffic(false, membership);
    EXPECT_FALSE(result.error) << result.error->Text();
    return result.traffic;
}

inline std::int64_t TotalKbOf(const DatedTraffic& traffic) {
    std::int64_t total = 0;
    for (const DayRow& day : traffic.days)
        total += day.TotalKb();
    return total;
}

} // namespace korvid::test
