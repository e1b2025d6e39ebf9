// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ChartTable.h"

#include "chart/ChartModel.h"
#include "report/MegabytesText.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace korvid {

// Turns the chart model into tables of text and those tables into CSV or tab-separated text. The
// cells are made from the model's kilobytes, not from the drawn heights, so a chart's scale does
// not change them. ChartTablesOf builds the tables; TablesCsvText writes them all one after
// another, while SelectionText cuts the chosen cells out of one table and passes them to
// TabSeparatedText.
std::string MegabytesNumber(std::int64_t kb) {
    std::string text = MegabytesText(kb);
    constexpr std::string_view kUnit = " MB";
    // The column headers name the unit, so the cells go without it; a text with another ending is
    // kept whole.
    if (text.ends_with(kUnit))
        text.resize(text.size() - kUnit.size());
    return text;
}

namespace {

// Rows stop at the shorter of the bars and the names, so no bar appears without its name.
ChartTable SidesTable(const StackedBarChartModel& chart, const std::string& placeHeader,
                      const std::vector<std::string>& placeNames) {
    ChartTable table;
    table.name = chart.name;
    table.headers = {placeHeader, LegendName(kLimitedSideName) + ", MB", LegendName(kUnlimitedSideName) + ", MB"};
    for (std::size_t place = 0; place < chart.limitedKb.size() && place < placeNames.size(); ++place)
        table.rows.push_back(
            {placeNames[place], MegabytesNumber(chart.limitedKb[place]), MegabytesNumber(chart.unlimitedKb[place])});
    return table;
}

// One row per day of the period, including days not seen, whose two amount cells stay blank.
ChartTable PlanTable(const PlanChartModel& plan) {
    ChartTable table;
    table.name = plan.name;
    table.headers = {text::TranslateResult("ChartTable", "Дата"), LegendName(kRunningUsedName) + ", MB",
                     LegendName(kForecastName) + ", MB"};
    for (std::size_t place = 0; place < plan.dayAmounts.size(); ++place) {
        const std::optional<PlanDayAmount>& amount = plan.dayAmounts[place];
        std::vector<std::string> row{DayTitle(plan.periodStart + static_cast<CalendarDay>(place)), "", ""};
        // Column 1 takes a running sum and column 2 a forecast, so a day fills at most one of
        // them.
        if (amount)
            row[amount->forecast ? 2 : 1] = MegabytesNumber(amount->kb);
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace

// The order is days, months, hours, plan. Weeks and calendar months get no table, as they only
// regroup the same days.
std::vector<ChartTable> ChartTablesOf(const ChartModel& model) {
    std::vector<ChartTable> tables;
    if (model.showsReport) {
        std::vector<std::string> dayNames;
        // The day chart has one bar for every day of its span, so the first day plus the place
        // gives the date.
        for (std::size_t place = 0; place < model.days.limitedKb.size(); ++place)
            dayNames.push_back(DayTitle(model.days.firstDay + static_cast<CalendarDay>(place)));
        tables.push_back(SidesTable(model.days, text::TranslateResult("ChartTable", "Дата"), dayNames));
    }
    if (model.months)
        tables.push_back(
            SidesTable(model.months->bars, text::TranslateResult("ChartTable", "Период"), model.months->periodTitles));
    if (!model.showsReport)
        return tables;
    std::vector<std::string> hourNames;
    for (std::size_t hour = 0; hour < model.hours.limitedKb.size(); ++hour)
        hourNames.push_back(HourTitle(static_cast<int>(hour)));
    tables.push_back(SidesTable(model.hours, text::TranslateResult("ChartTable", "Час"), hourNames));
    if (model.plan)
        tables.push_back(PlanTable(*model.plan));
    return tables;
}

// The result is the smallest rectangle around the selected cells, with unselected ones left blank:
// cells (2, 1) and (4, 2) give three rows of two columns. The order of the selection does not
// matter, and a cell listed twice is written once.
std::string SelectionText(const ChartTable& table, const std::vector<TableCell>& selected) {
    std::vector<TableCell> cells;
    for (const TableCell& cell : selected) {
        // Cells outside the table are dropped first, since every index below relies on this check.
        if (cell.row < table.rows.size() && cell.column < table.rows[cell.row].size())
            cells.push_back(cell);
    }
    if (cells.empty())
        return {};
    std::size_t top = cells.front().row;
    std::size_t bottom = top;
    std::size_t left = cells.front().column;
    std::size_t right = left;
    for (const TableCell& cell : cells) {
        top = std::min(top, cell.row);
        bottom = std::max(bottom, cell.row);
        left = std::min(left, cell.column);
        right = std::max(right, cell.column);
    }
    std::vector<std::vector<std::string>> rows(bottom - top + 1, std::vector<std::string>(right - left + 1));
    std::vector<bool> rowSelected(table.rows.size(), false);
    for (const TableCell& cell : cells) {
        rows[cell.row - top][cell.column - left] = table.rows[cell.row][cell.column];
        rowSelected[cell.row] = true;
    }
    // The headers go on top only when every row of the table has a selected cell; one fully
    // selected column is enough.
    if (std::find(rowSelected.begin(), rowSelected.end(), false) == rowSelected.end()) {
        std::vector<std::string> headers;
        for (std::size_t column = left; column <= right; ++column)
            headers.push_back(column < table.headers.size() ? table.headers[column] : std::string());
        rows.insert(rows.begin(), std::move(headers));
    }
    return TabSeparatedText(rows);
}

namespace {

// A comma, a quote or a line break would split the cell, so such a cell is put in quotes and its
// own quotes are doubled: 5" wide becomes "5"" wide".
std::string CsvCell(std::string_view cell) {
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(cell);
    std::string quoted = "\"";
    for (const char c : cell) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void AddCsvLine(std::string& text, const std::vector<std::string>& cells) {
    for (std::size_t column = 0; column < cells.size(); ++column) {
        if (column > 0)
            text += ',';
        text += CsvCell(cells[column]);
    }
    text += '\n';
}

} // namespace

std::string TablesCsvText(const std::vector<ChartTable>& tables) {
    std::string text;
    for (const ChartTable& table : tables) {
        // An empty line parts two tables; the text is empty only before the first.
        if (!text.empty())
            text += '\n';
        AddCsvLine(text, {table.name});
        AddCsvLine(text, table.headers);
        for (const std::vector<std::string>& row : table.rows)
            AddCsvLine(text, row);
    }
    return text;
}

std::string TabSeparatedText(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0)
                text += '\t';
            // Nothing is quoted here, so a tab or line break inside a cell becomes a space to keep
            // the columns and rows in place.
            for (const char c : row[column])
                text += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
        }
        text += '\n';
    }
    return text;
}

} // namespace korvid
