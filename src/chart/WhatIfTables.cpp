// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/WhatIfTables.h"

#include "report/MegabytesText.h"
#include "text/TextArguments.h"
#include "text/Translation.h"

namespace korvid {

namespace {

// Turns what-if counts into translated wording: a line for one night window, a table of windows by
// billing period and a table for one candidate period. Both tables are built from callbacks that
// visit the billing periods, one row for each, with a row of totals at the end when there is
// something to total. Amounts arrive in kilobytes and are written as megabytes.
std::string Text(const char* source, std::initializer_list<std::string_view> arguments = {}) {
    return text::WithArguments(text::TranslateResult("WhatIfTables", source), arguments);
}

} // namespace

std::string NightWindowText(const NightWindow& window) {
    return Text(QT_TRANSLATE_NOOP("WhatIfTables", "%1: %2, в среднем %3 за расчётный период"),
                {NightWindowName(window), MegabytesText(window.movedKb), MegabytesText(window.movedKbPerPeriod)});
}

ChartTable NightWindowsTable(const NightTable& table, int hours, const std::vector<NightWindow>& windows) {
    ChartTable result;
    result.name = Text(QT_TRANSLATE_NOOP("WhatIfTables", "Что перенесли бы лучшие окна по %1 ч, по расчётным периодам"),
                       {std::to_string(hours)});
    result.headers.push_back(text::TranslateResult("WhatIfTables", "Период"));
    for (const NightWindow& window : windows)
        result.headers.push_back(NightWindowName(window) + ", MB");
    // Filled column by column: the first window's pass creates the rows and later passes append to
    // them. This relies on MovedKbByPeriod visiting the same periods in the same order for every
    // window.
    for (std::size_t column = 0; column < windows.size(); ++column) {
        std::size_t row = 0;
        table.MovedKbByPeriod(windows[column].fromHour, windows[column].toHour,
                              [&](const BillingPeriod& period, std::int64_t movedKb) {
                                  // With two windows and three periods, the first pass meets row
                                  // == size at 0, 1 and 2 and adds three rows; the second starts
                                  // again at 0 and finds them there.
                                  if (row == result.rows.size())
                                      result.rows.push_back({DaySpanText(period.start, period.end)});
                                  result.rows[row++].push_back(MegabytesNumber(movedKb));
                              });
    }
    if (!windows.empty()) {
        std::vector<std::string> total{text::TranslateResult("WhatIfTables", "Всего")};
        // The totals are the windows' own figures, not sums of the columns above, so `windows`
        // must have been computed from this `table` for the two to agree.
        for (const NightWindow& window : windows)
            total.push_back(MegabytesNumber(window.movedKb));
        result.rows.push_back(std::move(total));
    }
    return result;
}

ChartTable CandidateTable(const WhatIfCount& count, const std::string& candidateName) {
    ChartTable result;
    result.name = Text(QT_TRANSLATE_NOOP("WhatIfTables", "Что перенёс бы период %1"), {candidateName});
    result.headers = {text::TranslateResult("WhatIfTables", "Период"),
                      text::TranslateResult("WhatIfTables", "с лимитом сейчас, MB"),
                      text::TranslateResult("WhatIfTables", "с лимитом с периодом, MB"),
                      text::TranslateResult("WhatIfTables", "стало бы без лимита, MB")};
    const auto row = [](const std::string& name, const WhatIfPeriod& period) {
        return std::vector<std::string>{name, MegabytesNumber(period.limitedKbToday), MegabytesNumber(period.limitedKb),
                                        MegabytesNumber(period.movedKb)};
    };
    count.EachPeriod([&](const WhatIfPeriod& period) {
        result.rows.push_back(row(DaySpanText(period.period.start, period.period.end), period));
    });
    // The sum has the same shape as a single period, so the same lambda writes it with a name in
    // place of the days.
    if (count.PeriodCount() > 0)
        result.rows.push_back(row(text::TranslateResult("WhatIfTables", "Всего"), count.Sum()));
    return result;
}

} // namespace korvid
