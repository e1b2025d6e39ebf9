// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

// Autumn 2026 over three billing periods from the 15th, for what a period would have saved: night
// sessions at a window's first and last minute and past its end, one that a night period from
// 03:00 to 08:00 holds, and an entry before any date cell, which is in no billing period.
inline const std::vector<ReportRow>& AutumnRows() {
    static const std::vector<ReportRow> rows = {
        {"", "", 7},
        {"01.10.2026", "01:00:00", 1024},
        {"01.10.2026", "07:00:00", 2048},
        {"20.10.2026", "03:30:00", 4096},
        {"20.10.2026", "02:00:00", 512},
        {"30.11.2026", "06:59:00", 256},
        {"01.12.2026", "02:00:00", 128},
    };
    return rows;
}

} // namespace korvid::test
