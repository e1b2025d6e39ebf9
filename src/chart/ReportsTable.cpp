// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ReportsTable.h"

#include "history/RecordedReportText.h"
#include "text/Translation.h"

namespace korvid {

// Lists the recorded reports as a table with translated name and headers, which are there even
// when no report is, and one row per report in the order given.
ChartTable RecordedReportsTable(const std::vector<RecordedReport>& reports) {
    ChartTable table;
    table.name = text::TranslateResult("ReportsTable", "Отчёты в истории");
    table.headers = {text::TranslateResult("ReportsTable", "Отчёт"), text::TranslateResult("ReportsTable", "Дни"),
                     text::TranslateResult("ReportsTable", "Сеансов"),
                     text::TranslateResult("ReportsTable", "Добавлен")};
    // Only its position ties a cell to its header, so the four cells must keep the order of the
    // headers above.
    for (const RecordedReport& report : reports)
        table.rows.push_back(
            {report.path, RecordedSpanText(report.span), std::to_string(report.sessions), AddedAtText(report.addedAt)});
    return table;
}

} // namespace korvid
