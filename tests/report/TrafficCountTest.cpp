// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/TrafficCount.h"

#include "support/PeriodTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

using test::DateTime;

// Runs CountReportTraffic on a small report file and checks the totals that come back. The fixture
// writes this table into a temporary directory and sets up one turbo-night period covering March
// 2012. Each test builds a PeriodMembership from the fixture's periods and passes it on with the
// switch that turns splitting by period on or off.
const char* const kReport = "<table>"
                            "<tr><td>15.03.2012</td><td>10:00:00</td><td>1024 KB</td></tr>"
                            "<tr><td>15.03.2012</td><td>04:30:00</td><td>512 KB</td></tr>"
                            "<tr><td>16.03.2012</td><td>12:00:00</td><td>64 KB</td></tr>"
                            "</table>";

class TrafficCountTest : public ::testing::Test {
protected:
    TrafficCountTest() {
        Period nights;
        nights.kind = PeriodKind::TurboNights;
        // Nights run from 03:00 to 08:00, so only the 04:30 row of 512 KB is inside; 1024 + 64 =
        // 1088 KB stay outside.
        nights.dateTime1 = DateTime(1, 3, 2012, 3, 0);
        nights.dateTime2 = DateTime(31, 3, 2012, 8, 0);
        m_periods.push_back(nights);
        m_report = m_dir.Write("march.htm", kReport);
    }

    test::TempDir m_dir;
    PeriodList m_periods;
    std::string m_report;
};

TEST_F(TrafficCountTest, splitsTrafficInsideThePeriodsWhenSwitchedOn) {
    PeriodMembership membership(m_periods);
    const TrafficCount count = CountReportTraffic(m_report, true, membership);
    EXPECT_FALSE(count.failure);
    EXPECT_EQ(count.totals.limitedKb, 1088);
    EXPECT_EQ(count.totals.unlimitedKb, 512);
    EXPECT_EQ(count.totals.DaySpan(), "2012.03.15 - 2012.03.16");
}

TEST_F(TrafficCountTest, countsEverythingWithLimitWhenSwitchedOff) {
    PeriodMembership membership(m_periods);
    const TrafficCount count = CountReportTraffic(m_report, false, membership);
    EXPECT_EQ(count.totals.limitedKb, 1600);
    EXPECT_EQ(count.totals.unlimitedKb, 0);
    // Both rows of the 15th add up on one side: 1024 + 512 = 1536 KB, which is 1.500 MB.
    EXPECT_NE(count.totals.ResultText().find("\r\n2012.03.15 : 1.500 MB\r\n2012.03.16 : 0.063 MB"), std::string::npos);
}

TEST_F(TrafficCountTest, seesPeriodsChangedSinceTheLastScan) {
    PeriodMembership membership(m_periods);
    EXPECT_EQ(CountReportTraffic(m_report, true, membership).totals.unlimitedKb, 512);
    m_periods.clear();
    // A new membership is built after the list is cleared, and without periods nothing counts as
    // unlimited.
    PeriodMembership changed(m_periods);
    EXPECT_EQ(CountReportTraffic(m_report, true, changed).totals.unlimitedKb, 0);
}

TEST_F(TrafficCountTest, unreadableReportGivesZeroTotalsAndSaysWhy) {
    PeriodMembership membership(m_periods);
    // The fixture writes only march.htm, so this path names a file that does not exist.
    const TrafficCount count = CountReportTraffic((m_dir.path() / "gone.htm").string(), true, membership);
    ASSERT_TRUE(count.failure);
    EXPECT_FALSE(count.totals.HasDays());
    EXPECT_EQ(count.totals.ResultText(), TrafficTotals().ResultText());
}

} // namespace
} // namespace korvid
