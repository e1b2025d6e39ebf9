// SPDX-License-Identifier: GPL-3.0-or-later
// A history made from one report gives every figure of that report's own, apart from the entries
// that have no calendar date: the day sums, both sums and the plan.
#include "bench/ReportGenerator.h"
#include "periods/PeriodText.h"
#include "plan/HistoryPlan.h"
#include "report/TrafficCount.h"
#include "support/HistoryTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace korvid {
namespace {

// Adds the report to a fresh history, then counts the same file directly and compares the two,
// first without and then with the periods. The direct count is the reference for all that follows,
// so a difference points at what the history stored or how it summed it.
void ExpectHistoryGivesTheReportsFigures(const std::string& report, PeriodList& periods) {
    test::TempDir dir;
    HistoryStore store = test::OpenHistoryForWriting((dir.path() / "h.sqlite").string());
    const HistoryAddResult added = store.AddReport(report);
    ASSERT_FALSE(added.error) << added.error->Text();
    const std::vector<RecordedReport> reports = store.Reports().reports;

    for (const bool usePeriods : {false, true}) {
        SCOPED_TRACE(usePeriods ? "split" : "not split");
        // Each of the two counts gets its own membership, made anew for each round, so no state
        // passes between them or from one round to the next.
        PeriodMembership own(periods);
        const TrafficCount count = CountReportTraffic(report, usePeriods, own);
        ASSERT_FALSE(count.failure);
        const DatedTraffic expected = DatedTrafficOf(count.totals);

        PeriodMembership kept(periods);
        const HistoryTrafficResult history = store.Traffic(usePeriods, kept);
        ASSERT_FALSE(history.error);
        EXPECT_EQ(history.traffic.days, expected.days);

        std::int64_t limited = 0;
        std::int64_t unlimited = 0;
        for (const DayRow& day : history.traffic.days) {
            limited += day.limitedKb;
            unlimited += day.unlimitedKb;
        }
        // The report's totals include entries without a calendar date, which the history does not
        // hold. Their share is taken off before comparing, separately for the limited and the
        // unlimited sum.
        EXPECT_EQ(limited, count.totals.limitedKb - expected.limitedKbWithoutDate);
        EXPECT_EQ(unlimited, count.totals.unlimitedKb - expected.unlimitedKbWithoutDate);
        // The add knows nothing of periods and gives one figure, which must equal the two shares
        // together whether or not the split is on.
        EXPECT_EQ(added.add.kbWithoutDate, expected.limitedKbWithoutDate + expected.unlimitedKbWithoutDate);

        for (const PlanSettings plan : {PlanSettings{100, 1}, PlanSettings{2048, 15}, PlanSettings{1, 31}}) {
            // Works on a copy, because the forecast over the history further down needs the
            // report's sums with the kilobytes without a date still in them.
            DatedTraffic dated = expected;
            dated.limitedKbWithoutDate = dated.unlimitedKbWithoutDate = 0; // the history keeps none
            // The forecast from the history is told which days the recorded reports cover, and the
            // one from the report is not. With a single report both must still come out equal.
            EXPECT_EQ(ForecastPlan(history.traffic, plan, CoveredSpansOf(reports)), ForecastPlan(dated, plan));
            // The window's plan of the open report over the history: the report's own, to the byte.
            const std::optional<HistoryPlan> window =
                ForecastPlanOverHistory(expected, history.traffic, CoveredSpansOf(reports), plan);
            // This `own` hides the membership of the same name declared at the top of the loop.
            const std::optional<PlanForecast> own = ForecastPlan(expected, plan);
            // There may be no forecast at all. Both must then be missing, and this check is what
            // allows `own` to be read below once `window` has a value.
            ASSERT_EQ(window.has_value(), own.has_value());
            if (window) {
                EXPECT_EQ(window->forecast, *own);
                EXPECT_EQ(window->reports, 1);
            }
        }
    }
}

// The first period runs from 03:00 to 08:00 through December 2012, the second from 14:00 to 16:30
// on 1 and 2 March. Their dates overlap but their hours do not. A failed parse is noted with
// EXPECT, as a function that returns a value cannot use ASSERT.
PeriodList NightsAndAnAfternoon() {
    PeriodList periods(2, DefaultPeriod());
    EXPECT_TRUE(ParseStoredPeriod("1;01.03.2012,31.12.2012;03:00,08:00", periods[0]));
    EXPECT_TRUE(ParseStoredPeriod("0;01.03.2012,02.03.2012;14:00,16:30", periods[1]));
    return periods;
}

TEST(OneReportHistory, givesTheSampleReportsOwnFigures) {
    PeriodList periods = NightsAndAnAfternoon();
    ExpectHistoryGivesTheReportsFigures(std::string(KORVID_EXAMPLES_DIR) + "/sample-report.html", periods);
}

TEST(OneReportHistory, givesTheOwnFiguresOfRandomReports) {
    PeriodList periods = NightsAndAnAfternoon();
    test::TempDir dir;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        // Even seeds give the mixed shape and odd ones the tidy shape, three reports of each.
        const bool mixed = seed % 2 == 0;
        SCOPED_TRACE((mixed ? "mixed, seed " : "tidy, seed ") + std::to_string(seed));
        const std::string path = (dir.path() / ("r" + std::to_string(seed) + ".htm")).string();
        {
            // The block ends the stream's life before the report is read. Without it the last part
            // could still sit in the buffer and the count would see a shortened file.
            std::ofstream out(path, std::ios::binary);
            bench::WriteReport(out, 300 << 10, seed, mixed ? bench::ReportShape::Mixed : bench::ReportShape::Tidy);
        }
        ExpectHistoryGivesTheReportsFigures(path, periods);
    }
}

TEST(OneReportHistory, givesTheOwnFiguresOfAReportWithEntriesWithoutADate) {
    test::TempDir dir;
    // The entry without a date and the one of 31 February stay out of the history, 5 + 9 = 14 KB.
    // The two entries of 16 May have equal kilobytes but only one has a time, so they must stay
    // two sessions and give 600 KB for the day. 05:00 lies in the first period and 02:00 before
    // it.
    const std::string report = dir.Write("odd.htm", test::ReportHtml({{"", "", 5},
                                                                      {"14.05.2012", "02:00:00", 700},
                                                                      {"31.02.2012", "04:00:00", 9},
                                                                      {"16.05.2012", "", 300},
                                                                      {"16.05.2012", "05:00:00", 300}}));
    PeriodList periods = NightsAndAnAfternoon();
    ExpectHistoryGivesTheReportsFigures(report, periods);
}

} // namespace
} // namespace korvid
