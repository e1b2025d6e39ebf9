// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ChartTable.h"

#include "chart/ChartModel.h"
#include "report/TrafficTotals.h"

#include "support/DayKeyText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvid {
namespace {

// Feeds small hand-made traffic totals through ChartModelOf and ChartTablesOf and checks the
// tables, the copied text and the CSV made from them. Entry makes one record for a day and hour,
// and TwoDays puts two of them into totals, one for each side of the limit. The copying, tab and
// quoting tests start from tables or cells written out by hand, so they do not depend on the
// model.
VolumeEntry Entry(const char* dayKey, int hour, std::int64_t kb) {
    VolumeEntry entry;
    entry = test::OnDay(dayKey, entry);
    entry.kilobytes = kb;
    entry.hasTime = true;
    // A quarter past keeps the record well inside its hour: hour 8 gives 8 * 60 + 15 = 495, which
    // is 08:15.
    entry.minuteOfDay = static_cast<std::uint32_t>(hour * 60 + 15);
    return entry;
}

// 1024 KB on 1 March at 08:15 inside a period, 64 KB on 4 March at 22:15 outside.
TrafficTotals TwoDays() {
    TrafficTotals totals;
    // The flag decides the column: true counts the record as "без лимита", false as "с лимитом".
    totals.Add(Entry("2012.03.01", 8, 1024), true);
    totals.Add(Entry("2012.03.04", 22, 64), false);
    return totals;
}

using Rows = std::vector<std::vector<std::string>>;

TEST(ChartTable, theTablesHoldTheChartsNumbersPlaceByPlace) {
    // An allowance of 1 MB and billing day 1: the allowance brings in the third table, and the
    // billing day makes its period the whole of March.
    const ChartModel model = ChartModelOf(TwoDays(), PlanSettings{1, 1});

    const std::vector<ChartTable> tables = ChartTablesOf(model);

    // ASSERT ends the test here, because indexing a shorter vector below would be undefined.
    ASSERT_EQ(tables.size(), 3u);
    const ChartTable& days = tables[0];
    EXPECT_EQ(days.name, "По дням 2012.03.01 - 2012.03.04");
    EXPECT_EQ(days.headers, (std::vector<std::string>{"Дата", "с лимитом, MB", "без лимита, MB"}));
    // The rows run over the whole span, so 2 and 3 March appear with zeros although no record
    // falls on them. 64 KB is 64 / 1024 = 0.0625 MB, written as 0.063.
    EXPECT_EQ(days.rows, (Rows{{"2012.03.01", "0.000", "1.000"},
                               {"2012.03.02", "0.000", "0.000"},
                               {"2012.03.03", "0.000", "0.000"},
                               {"2012.03.04", "0.063", "0.000"}}));

    const ChartTable& hours = tables[1];
    EXPECT_EQ(hours.name, "По часам суток");
    EXPECT_EQ(hours.headers[0], "Час");
    // Each hour has its row whether or not it has traffic, so the row's index is the hour itself.
    ASSERT_EQ(hours.rows.size(), 24u);
    EXPECT_EQ(hours.rows[8], (std::vector<std::string>{"08:00–08:59", "0.000", "1.000"}));
    EXPECT_EQ(hours.rows[22], (std::vector<std::string>{"22:00–22:59", "0.063", "0.000"}));

    const ChartTable& plan = tables[2];
    EXPECT_EQ(plan.name, "Расчётный период 2012.03.01 - 2012.03.31");
    EXPECT_EQ(plan.headers, (std::vector<std::string>{"Дата", "израсходовано, MB", "прогноз, MB"}));
    ASSERT_EQ(plan.rows.size(), 31u);
    // The 1024 KB of 1 March were without limit and do not count as spent, hence 0.000. The
    // forecast cell stays empty on days the report covers.
    EXPECT_EQ(plan.rows[0], (std::vector<std::string>{"2012.03.01", "0.000", ""}));
    EXPECT_EQ(plan.rows[3], (std::vector<std::string>{"2012.03.04", "0.063", ""}));
    // 64 KB in 4 days: 496 KB by the 31st.
    EXPECT_EQ(plan.rows[30], (std::vector<std::string>{"2012.03.31", "", "0.484"}));
}

TEST(ChartTable, daysNotSeenAreEmptyInThePeriodsTable) {
    TrafficTotals totals;
    // The report begins on 3 May but the billing period on 1 May. The days before the first record
    // must be empty, not 0.000, since nothing is known of them.
    totals.Add(Entry("2012.05.03", 8, 1024), false);
    const ChartModel model = ChartModelOf(totals, PlanSettings{100, 1});

    // The table is copied out of a temporary vector, so it outlives that vector. Unlike [], at()
    // throws if the period's table is not there.
    const ChartTable plan = ChartTablesOf(model).at(2);

    EXPECT_EQ(plan.rows[1], (std::vector<std::string>{"2012.05.02", "", ""}));
    EXPECT_EQ(plan.rows[2], (std::vector<std::string>{"2012.05.03", "1.000", ""}));
}

TEST(ChartTable, noPeriodTableWithoutAPlanAndNoRowsWithoutDays) {
    // Default plan settings give no period table, while the tables by day and by hour are there
    // even for empty totals.
    const std::vector<ChartTable> tables = ChartTablesOf(ChartModelOf(TrafficTotals{}, PlanSettings{}));

    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].name, "По дням, в отчёте нет дней");
    EXPECT_TRUE(tables[0].rows.empty());
    EXPECT_EQ(tables[1].rows.size(), 24u);
}

TEST(ChartTable, aSelectionIsCopiedAsTheRectangleItSpans) {
    // Cell texts carry their column's letter and a row number from 1, while a TableCell is {row,
    // column} from 0: {1, 2} is "c2".
    const ChartTable table{"t", {"A", "B", "C"}, {{"a1", "b1", "c1"}, {"a2", "b2", "c2"}, {"a3", "b3", "c3"}}};
    struct Case {
        const char* name;
        std::vector<TableCell> selected;
        std::string text;
    };
    // The copied block runs from the smallest to the largest selected row and column, whatever the
    // order of selection. {0, 0} and {1, 2} span two rows by three columns, with the four
    // unselected cells left blank. Headers are added only when the block takes in every row, and
    // only for its own columns.
    const Case cases[] = {
        {"nothing", {}, ""},
        {"one cell", {{1, 1}}, "b2\n"},
        {"a block, in any order", {{2, 2}, {1, 1}, {1, 2}, {2, 1}}, "b2\tc2\nb3\tc3\n"},
        {"cells left out are empty", {{0, 0}, {1, 2}}, "a1\t\t\n\t\tc2\n"},
        {"every row: the headers first", {{0, 1}, {1, 1}, {2, 1}}, "B\nb1\nb2\nb3\n"},
        {"outside the table ignored", {{7, 0}, {0, 9}, {0, 0}}, "a1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SelectionText(table, c.selected), c.text);
    }
}

TEST(ChartTable, aTabOrALineEndInACellNeverSplitsIt) {
    // Each tab, CR or LF becomes one space, so "\r\n" leaves two. Kept as they are, they would
    // shift the cells after them when the text is pasted.
    EXPECT_EQ(TabSeparatedText({{"a\tb", "c\nd"}, {"e\r\n"}}), "a b\tc d\ne  \n");
}

TEST(ChartTable, theTablesAreSavedAsOneCsvEachUnderItsName) {
    const std::vector<ChartTable> tables = ChartTablesOf(ChartModelOf(TwoDays(), PlanSettings{}));
    const std::string csv = TablesCsvText(tables);

    // Each table is written as its name, its headers and its rows, with an empty line before the
    // next table. The headers are quoted because they contain a comma.
    EXPECT_TRUE(csv.starts_with("По дням 2012.03.01 - 2012.03.04\n"
                                "Дата,\"с лимитом, MB\",\"без лимита, MB\"\n"
                                "2012.03.01,0.000,1.000\n"
                                "2012.03.02,0.000,0.000\n"
                                "2012.03.03,0.000,0.000\n"
                                "2012.03.04,0.063,0.000\n"
                                "\n"
                                "По часам суток\n"
                                "Час,\"с лимитом, MB\",\"без лимита, MB\"\n"
                                "00:00–00:59,0.000,0.000\n"))
        << csv;
    // One line end closes the last row: the empty line separates tables and does not follow the
    // last one.
    EXPECT_TRUE(csv.ends_with("\n23:00–23:59,0.000,0.000\n")) << csv;
    EXPECT_EQ(TablesCsvText({}), "");
}

TEST(ChartTable, aCsvCellWithACommaAQuoteOrALineEndIsQuoted) {
    const struct {
        const char* cell;
        const char* written;
    } cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"a, b", "\"a, b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {"tab\tstays", "tab\tstays"},
    };
    for (const auto& c : cases) {
        // The text under test stands as the name of a table with no headers or rows. What is
        // written is then the name's line and an empty header line, which gives the two line ends.
        const ChartTable table{c.cell, {}, {}};
        EXPECT_EQ(TablesCsvText({table}), std::string(c.written) + "\n\n") << c.cell;
    }
}

} // namespace
} // namespace korvid
