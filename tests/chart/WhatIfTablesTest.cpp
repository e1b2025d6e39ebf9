// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/WhatIfTables.h"

#include "periods/PeriodText.h"
#include "support/CalendarDayOf.h"
#include "whatif/CandidatePeriod.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

using test::Day;
using Rows = std::vector<std::vector<std::string>>;

// Turns night counts into the tables shown to the user, one row for each billing period and the
// sum last. Sessions go into a NightTable or a WhatIfCount by day, minute of the day and KB; the
// table functions then write MB with three decimals. Both tests leave February without a session
// to show that a gap between periods still gets its row.
TEST(WhatIfTables, theBestWindowsByBillingPeriodWithTheirSumLast) {
    NightTable table(false, {}, 1, true);
    table.Add(Day("2012.01.10"), 90, 1024);  // 01:30
    table.Add(Day("2012.03.10"), 150, 2048); // 02:30
    table.Add(Day("2012.03.11"), 30, 512);   // 00:30
    const std::vector<NightWindow> best = BestNightWindows(table, 2);
    ASSERT_EQ(best.size(), 3u);
    // It holds the sessions of 01:30 and 02:30: 1024 + 2048 KB = 3.000 MB. February counts in the
    // average, so that is divided by 3.
    EXPECT_EQ(NightWindowText(best[0]), "01:00 - 03:00: 3.000 MB, в среднем 1.000 MB за расчётный период");

    // The windows overlap, so one session may stand in several columns: that of 01:30 is in both
    // 01:00 - 03:00 and 00:00 - 02:00. The columns do not add up to the night's traffic.
    const ChartTable shown = NightWindowsTable(table, 2, best);
    EXPECT_EQ(shown.name, "Что перенесли бы лучшие окна по 2 ч, по расчётным периодам");
    EXPECT_EQ(shown.headers,
              (std::vector<std::string>{"Период", "01:00 - 03:00, MB", "02:00 - 04:00, MB", "00:00 - 02:00, MB"}));
    EXPECT_EQ(shown.rows, (Rows{{"2012.01.01 - 2012.01.31", "1.000", "0.000", "1.000"},
                                {"2012.02.01 - 2012.02.29", "0.000", "0.000", "0.000"},
                                {"2012.03.01 - 2012.03.31", "2.000", "2.000", "0.500"},
                                {"Всего", "3.000", "2.000", "1.500"}}));
}

TEST(WhatIfTables, aCandidateByBillingPeriodWithItsSumLast) {
    const Period candidate = NightPeriod(Day("2012.01.01"), Day("2012.03.31"), 1, 3);
    WhatIfCount count(false, {}, candidate, 1);
    count.Add(Day("2012.01.10"), 90, 1024);
    // Minute 600 is 10:00, outside 01:00 - 03:00, so March keeps its 2 MB under the limit.
    count.Add(Day("2012.03.10"), 600, 2048);
    const ChartTable shown = CandidateTable(count, PeriodDisplayText(candidate));
    EXPECT_EQ(shown.name, "Что перенёс бы период Турбо-ночи 01.01.2012 - 31.03.2012 | 01:00 - 03:00");
    EXPECT_EQ(shown.headers, (std::vector<std::string>{"Период", "с лимитом сейчас, MB", "с лимитом с периодом, MB",
                                                       "стало бы без лимита, MB"}));
    // In each row the first amount is the sum of the other two.
    EXPECT_EQ(shown.rows, (Rows{{"2012.01.01 - 2012.01.31", "1.000", "0.000", "1.000"},
                                {"2012.02.01 - 2012.02.29", "0.000", "0.000", "0.000"},
                                {"2012.03.01 - 2012.03.31", "2.000", "2.000", "0.000"},
                                {"Всего", "3.000", "2.000", "1.000"}}));
    // Without a session: no row at all.
    EXPECT_TRUE(CandidateTable(WhatIfCount(false, {}, candidate, 1), "x").rows.empty());
    // An empty table has no sum row either.
    EXPECT_TRUE(NightWindowsTable(NightTable(false, {}, 1, true), 2, {}).rows.empty());
}

} // namespace
} // namespace korvid
