// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/WhatIfSource.h"

#include "history/HistoryStore.h"
#include "periods/PeriodText.h"
#include "report/TrafficCount.h"
#include "support/HistoryTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

// Counts what a candidate period would move out of the limit, from a report's sessions in memory,
// from its file and from a history. PeriodOf turns stored text into the periods these tests need.
// CountWhatIf fills a WhatIfAnswer with either the counts or an error, and SameWhatIfSource tells
// whether two sources would be counted from the same input.
Period PeriodOf(const char* text) {
    Period period = DefaultPeriod();
    // EXPECT, as ASSERT cannot be used in a function that returns a value; a text that does not
    // parse fails the test but the period is still returned.
    EXPECT_TRUE(ParseStoredPeriod(text, period));
    return period;
}

// The report's sessions kept in memory, the report read again and a history of the report give the
// same answers: each source is read the way its own view reads it.
TEST(WhatIfSource, theReportsSessionsItsFileAndItsHistoryAnswerAlike) {
    test::TempDir dir;
    // With a date no calendar has, which no source counts.
    std::vector<test::ReportRow> rows = test::AutumnRows();
    // Put before the last row, so that valid rows follow it and a reader that stops at the bad
    // date gives other sums.
    rows.insert(rows.end() - 1, {"45.13.2026", "02:00:00", 99});
    const std::string report = dir.Write("autumn.htm", test::ReportHtml(rows));
    const std::string history = (dir.path() / "history.sqlite").string();
    {
        // The block closes the store before CountWhatIf opens the same file by its path.
        HistoryStore store = test::OpenHistoryForWriting(history);
        ASSERT_FALSE(store.AddReport(report).error);
    }
    PeriodList none;
    PeriodMembership membership(none);
    const TrafficCount scan = CountReportTraffic(report, false, membership, ReportSessions::kMaxBytes);
    // The sessions are optional in the scan, and they are dereferenced below to fill the first
    // source.
    ASSERT_TRUE(scan.sessions);

    WhatIfSource base;
    base.usePeriods = true;
    base.periods = {PeriodOf("1;01.10.2026,30.11.2026;03:00,08:00")};
    base.billingDay = 15;
    WhatIfSource kept = base;
    kept.sessions = std::make_shared<const ReportSessions>(*scan.sessions);
    WhatIfSource file = base;
    file.reportPath = report;
    WhatIfSource recorded = base;
    recorded.historyPath = history;

    // It overlaps the base period from 03:00 to 07:00, so what it adds is 01:00 - 03:00.
    const Period candidate = PeriodOf("1;01.10.2026,30.11.2026;01:00,07:00");
    std::vector<std::vector<NightWindow>> best;
    std::vector<WhatIfPeriod> sums;
    for (const WhatIfSource* source : {&kept, &file, &recorded}) {
        WhatIfAnswer answer;
        CountWhatIf(*source, candidate, answer);
        ASSERT_FALSE(answer.error) << *answer.error;
        EXPECT_EQ(answer.fromHistory, source == &recorded);
        EXPECT_EQ(answer.candidateName, "Турбо-ночи 01.10.2026 - 30.11.2026 | 01:00 - 07:00");
        EXPECT_EQ(answer.nights->PeriodCount(), 3);
        best.push_back(BestNightWindows(*answer.nights, 6));
        sums.push_back(answer.candidate->Sum());
    }
    EXPECT_EQ(best[0], best[1]);
    EXPECT_EQ(best[0], best[2]);
    EXPECT_EQ(sums[0], sums[1]);
    EXPECT_EQ(sums[0], sums[2]);
    EXPECT_EQ(sums[0].movedKb, 1536);
    // The last number is the sum spread over the three billing periods, rounded down: 1664 / 3 =
    // 554.
    EXPECT_EQ(best[0].front(), (NightWindow{0, 6, 1664, 554}));
}

// One path leads to no file, the other to a file that is plain text. Both must leave a message and
// neither count, so a caller can tell a failure from a count of zero.
TEST(WhatIfSource, aSourceThatCannotBeReadSaysWhyAndCountsNothing) {
    test::TempDir dir;
    WhatIfSource missing;
    missing.reportPath = (dir.path() / "missing.htm").string();
    WhatIfSource notHistory;
    notHistory.historyPath = dir.Write("notes.sqlite", "not a history, only words\n");
    for (const WhatIfSource* source : {&missing, &notHistory}) {
        WhatIfAnswer answer;
        CountWhatIf(*source, std::nullopt, answer);
        ASSERT_TRUE(answer.error);
        EXPECT_FALSE(answer.error->empty());
        EXPECT_FALSE(answer.nights);
        EXPECT_FALSE(answer.candidate);
    }
}

TEST(WhatIfSource, sourcesAreTheSameOnlyWithTheSameSessionsAndSplit) {
    WhatIfSource a;
    a.reportPath = "r.htm";
    a.periods = {PeriodOf("1;01.10.2026,30.11.2026;03:00,08:00")};
    EXPECT_TRUE(SameWhatIfSource(a, a));
    EXPECT_TRUE(SameWhatIfSource(a, WhatIfSource(a)));
    // Each function changes one field, so a field left out of the comparison shows up as its own
    // failure. Going from no sessions to an empty set of sessions is a change too.
    for (const auto& change : std::vector<std::function<void(WhatIfSource&)>>{
             [](WhatIfSource& s) { s.usePeriods = true; },
             [](WhatIfSource& s) { s.billingDay = 15; },
             [](WhatIfSource& s) { s.historyPath = "h.sqlite"; },
             [](WhatIfSource& s) { s.reportPath = "other.htm"; },
             [](WhatIfSource& s) { s.periods.clear(); },
             [](WhatIfSource& s) { s.periods[0].dateTime2.hour = 9; },
             [](WhatIfSource& s) { s.sessions = std::make_shared<const ReportSessions>(); },
         }) {
        // A fresh copy each time, so that the changes do not add up.
        WhatIfSource changed = a;
        change(changed);
        EXPECT_FALSE(SameWhatIfSource(a, changed));
    }
}

} // namespace
} // namespace korvid
