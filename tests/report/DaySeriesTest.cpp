// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/DaySeries.h"

#include "support/DayKeyText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvid {
namespace {

// One volume cell in short form. The defaults make it limited traffic with a time, so a row states
// only what differs: {"2012.03.15", 512, true} is 512 KB on the unlimited side.
struct Entry {
    const char* key;
    std::int64_t kb;
    bool inside = false;
    bool hasTime = true;
};

TrafficTotals Totals(const std::vector<Entry>& entries) {
    TrafficTotals totals;
    for (const Entry& e : entries) {
        VolumeEntry entry;
        // OnDay gives back the entry with the key's date set. The volume and the time are filled
        // in afterwards.
        entry = test::OnDay(e.key, entry);
        entry.kilobytes = e.kb;
        entry.hasTime = e.hasTime;
        // Noon, so hour 12. It is set even when hasTime is false, so an entry counted by its
        // minute alone would wrongly appear in that hour.
        entry.minuteOfDay = 12 * 60;
        totals.Add(entry, e.inside);
    }
    return totals;
}

// "2012.03.15 100/0" per row: easy to read in a table and in a failure.
std::vector<std::string> Texts(const std::vector<DayRow>& rows) {
    // Each row is day, limited KB and unlimited KB. The day goes back to text through DayKeyOf, so
    // a wrong day number is caught as well.
    std::vector<std::string> texts;
    for (const DayRow& row : rows)
        texts.push_back(DayKeyOf(row.day) + " " + std::to_string(row.limitedKb) + "/" +
                        std::to_string(row.unlimitedKb));
    return texts;
}

TEST(DaySeries, everyDayOfTheSpanBothSidesGapsAsZeroRows) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        std::vector<std::string> rows;
        // Sums of the entries whose key names no calendar day. Zero unless a row says otherwise.
        std::int64_t limitedWithoutDate = 0;
        std::int64_t unlimitedWithoutDate = 0;
    };
    const Case cases[] = {
        {"no entries", {}, {}},
        {"a gap of two days",
         {{"2012.03.01", 5}, {"2012.03.04", 7}},
         {"2012.03.01 5/0", "2012.03.02 0/0", "2012.03.03 0/0", "2012.03.04 7/0"}},
        {"one day on both sides, the newest day first in the report",
         {{"2012.03.16", 64}, {"2012.03.15", 1024}, {"2012.03.15", 512, true}, {"2012.03.15", 1}},
         {"2012.03.15 1025/512", "2012.03.16 64/0"}},
        {"a day only without limit", {{"2012.03.15", 3, true}}, {"2012.03.15 0/3"}},
        {"entries without time count on their day",
         {{"2012.03.15", 10, false, false}, {"2012.03.15", 20, true, false}, {"2012.03.15", 1}},
         {"2012.03.15 11/20"}},
        {"across a month's end in a leap year",
         {{"2012.02.28", 1}, {"2012.03.01", 2}},
         {"2012.02.28 1/0", "2012.02.29 0/0", "2012.03.01 2/0"}},
        {"across a month's end in a common year",
         {{"2013.02.28", 1}, {"2013.03.01", 2, true}},
         {"2013.02.28 1/0", "2013.03.01 0/2"}},
        {"across a year's end",
         {{"2013.01.02", 4}, {"2012.12.30", 3, true}},
         {"2012.12.30 0/3", "2012.12.31 0/0", "2013.01.01 0/0", "2013.01.02 4/0"}},
        {"a zero-KB entry still makes its day", {{"2012.03.15", 0}}, {"2012.03.15 0/0"}},
        {"keys that name no date are left out and summed apart",
         {{"", 100}, {"2012.13.45", 10, true}, {"0012.03.01", 1}, {"2012.02.30", 1000}, {"2012.03.15", 5}},
         {"2012.03.15 5/0"},
         1101,
         10},
        {"only keys without a date", {{"", 8}, {"", 9, true}}, {}, 8, 9},
        {"past the year 9999 in date order, not text order",
         {{"10000.01.01", 1}, {"9999.12.31", 2}},
         {"9999.12.31 2/0", "10000.01.01 1/0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TrafficTotals totals = Totals(c.entries);
        const DaySeries series = DaySeriesOf(totals);
        // The rows run from the first dated day to the last, oldest first, whatever the order of
        // the entries.
        EXPECT_EQ(Texts(series.rows), c.rows);
        EXPECT_EQ(series.daysLeftOut, 0);
        // In the row with keys that name no date, 100 + 1 + 1000 KB give 1101 limited and 10
        // unlimited. That traffic is in no day's row, but it is not lost.
        EXPECT_EQ(series.limitedKbWithoutDate, c.limitedWithoutDate);
        EXPECT_EQ(series.unlimitedKbWithoutDate, c.unlimitedWithoutDate);

        // The streaming way must visit the same rows in the same order as the collected series, so
        // the two cannot drift apart.
        std::vector<DayRow> streamed;
        ForEachDayOfSpan(DatedTrafficOf(totals), [&](const DayRow& row) { streamed.push_back(row); });
        EXPECT_EQ(streamed, series.rows);
    }
}

TEST(DaySeries, entriesWithoutTimeAreInTheirDayButApartFromTheHours) {
    // Both entries carry minute 720, but only the second has a time. The day gets 10 + 1 KB, hour
    // 12 only the 1 KB, and the other 10 KB are summed apart.
    const TrafficTotals totals = Totals({{"2012.03.15", 10, false, false}, {"2012.03.15", 1}});
    EXPECT_EQ(Texts(DaySeriesOf(totals).rows), std::vector<std::string>{"2012.03.15 11/0"});
    EXPECT_EQ(totals.limitedHours[12], 1);
    EXPECT_EQ(totals.limitedKbWithoutHour, 10);
}

TEST(DaySeries, aLongSpanKeepsItsLastDaysAndSaysWhatItLeftOut) {
    // The span is six days, 1 to 6 March, with nothing on the 4th.
    const TrafficTotals totals =
        Totals({{"2012.03.01", 1}, {"2012.03.02", 2, true}, {"2012.03.03", 4}, {"2012.03.05", 8}, {"2012.03.06", 16}});
    // With room for three rows the 4th to the 6th stay, the empty day taking up a row like any
    // other. The first three days are left out, with 1 + 4 KB limited and 2 KB unlimited.
    const DaySeries series = DaySeriesOf(totals, 3);
    EXPECT_EQ(Texts(series.rows), (std::vector<std::string>{"2012.03.04 0/0", "2012.03.05 8/0", "2012.03.06 16/0"}));
    EXPECT_EQ(series.daysLeftOut, 3);
    EXPECT_EQ(series.limitedKbLeftOut, 5);
    EXPECT_EQ(series.unlimitedKbLeftOut, 2);

    // A limit of zero is allowed: no rows, and the sums left out hold everything, here 1 + 4 + 8 +
    // 16 = 29 KB limited.
    const DaySeries none = DaySeriesOf(totals, 0);
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(none.daysLeftOut, 6);
    EXPECT_EQ(none.limitedKbLeftOut, 29);
}

// A hostile report can name the first and the last day the calendar knows: the chart's rows stay
// bounded, and the stream walks the whole span without holding it.
TEST(DaySeries, theWidestSpanStaysBounded) {
    const TrafficTotals totals = Totals({{"1601.01.01", 1}, {"30827.12.31", 2, true}});
    const DatedTraffic traffic = DatedTrafficOf(totals);
    const std::int64_t spanDays = traffic.SpanDays();
    EXPECT_GT(spanDays, 10'000'000);

    // Without a limit of its own the series is cut to kMaxSeriesDays. The days kept are the
    // newest, so the 1 KB of the very first day ends up among what is left out.
    const DaySeries series = DaySeriesOf(traffic);
    ASSERT_EQ(series.rows.size(), static_cast<std::size_t>(kMaxSeriesDays));
    EXPECT_EQ(DayKeyOf(series.rows.back().day), "30827.12.31");
    EXPECT_EQ(series.daysLeftOut, spanDays - kMaxSeriesDays);
    EXPECT_EQ(series.limitedKbLeftOut, 1);

    // Walking all eleven million days is a matter for the benchmark; three centuries show the walk.
    const DatedTraffic centuries = DatedTrafficOf(Totals({{"1601.01.01", 1}, {"1900.12.31", 2, true}}));
    std::int64_t rows = 0;
    std::int64_t kb = 0;
    ForEachDayOfSpan(centuries, [&](const DayRow& row) {
        // Counted and summed as they pass, without keeping the rows.
        ++rows;
        kb += row.limitedKb + row.unlimitedKb;
    });
    EXPECT_EQ(rows, centuries.SpanDays());
    // The years 1601 to 1900 have 300 × 365 = 109500 days and 72 leap days: 75 years divisible by
    // four, less 1700, 1800 and 1900.
    EXPECT_EQ(rows, 109572);
    // Just two days have traffic, 1 KB and 2 KB, so the gap rows between them must add nothing.
    EXPECT_EQ(kb, 3);
}

TEST(DaySeries, sumsOfADaySaturateAsTheTotalsDo) {
    // Each side alone still fits. It is their sum in TotalKb() that would overflow a signed 64-bit
    // number, so it has to stop at INT64_MAX.
    const TrafficTotals totals = Totals({{"2012.03.15", INT64_MAX}, {"2012.03.15", INT64_MAX, true}});
    const DaySeries series = DaySeriesOf(totals);
    ASSERT_EQ(series.rows.size(), 1u);
    EXPECT_EQ(series.rows[0].TotalKb(), INT64_MAX);
}

} // namespace
} // namespace korvid
