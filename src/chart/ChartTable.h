// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace korvid {

struct ChartModel;

// The numbers of one chart as a table, for whoever reads rather than looks: a screen reader cell by
// cell, or a spreadsheet through the clipboard. Amounts are plain numbers of MB with three
// decimals, as the result text writes them, without the unit, which the header names.
struct ChartTable {
    std::string name; // the chart's name, with its span
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows;

    friend bool operator==(const ChartTable&, const ChartTable&) = default;
};

// A table's amount: "1.063" of "1.063 MB", the unit in the header.
std::string MegabytesNumber(std::int64_t kb);

// The tables of the charts in `model`, in the order they are drawn: the days, the history's billing
// periods when there is a history, the hours, and the
// billing period with a plan (every day of it: the running sum of the days seen, the forecast of
// the days to come, both empty on a day not seen). Without a report, the history's periods alone.
std::vector<ChartTable> ChartTablesOf(const ChartModel& model);

// A cell of a table: its row and column.
struct TableCell {
    std::size_t row = 0;
    std::size_t column = 0;
};

// The cells `selected` of `table` as tab-separated text: the rows and columns from the first to the
// last selected, a cell left out of the selection empty. With every row selected, the selected
// columns' headers come first, so that a whole table pasted into a spreadsheet keeps its headings.
// Empty when nothing is selected; cells outside the table are ignored.
std::string SelectionText(const ChartTable& table, const std::vector<TableCell>& selected);

// The tables as one CSV file, in the order given: each table's name on a line of its own, its
// headers, its rows, and an empty line before the next table. Cells are apart by commas, each line
// ended by a line feed, as korvid-count --csv writes; a cell holding a comma, a quote or a line end
// is quoted, its quotes doubled.
std::string TablesCsvText(const std::vector<ChartTable>& tables);

// Rows of cells as a spreadsheet takes them from the clipboard: cells apart by tabs, each row ended
// by a line end. A tab or a line end inside a cell becomes a space, so a cell never splits.
std::string TabSeparatedText(const std::vector<std::vector<std::string>>& rows);

} // namespace korvid
