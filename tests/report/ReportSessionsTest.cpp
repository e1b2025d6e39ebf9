// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportSessions.h"

#include "bench/ReportGenerator.h"
#include "report/TrafficCount.h"
#include "support/EntryTotals.h"
#include "support/PeriodTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace korvid {
namespace {

using test::DateTime;
using test::MakePeriod;

// A split as the window holds one: the switch and the periods.
struct Split {
    // Used only in failure messages.
    const char* name;
    // When false the periods should play no part; the "off" split holds some all the same to show
    // it.
    bool usePeriods;
    PeriodList periods;
};

// The last split combines a period that ended in 2006 with two whose dates overlap on 2 and 3
// March 2012, so a recount has to deal with gaps as well as overlaps.
std::vector<Split> Splits() {
    const Period nights = MakePeriod(PeriodKind::TurboNights, DateTime(1, 1, 2005, 3, 0), DateTime(31, 12, 2030, 8, 0));
    const Period button = MakePeriod(PeriodKind::TurboButton, DateTime(1, 3, 2005, 12, 0), DateTime(15, 7, 2006, 18, 30));
    const Period march = MakePeriod(PeriodKind::TurboButton, DateTime(2, 3, 2012, 10, 0), DateTime(3, 3, 2012, 23, 0));
    const Period evenings =
        MakePeriod(PeriodKind::TurboNights, DateTime(1, 1, 2012, 19, 0), DateTime(31, 12, 2012, 23, 59));
    return {
        {"off", false, {nights, march}},
        {"no periods", true, {}},
        {"nights", true, {nights}},
        {"a button and evenings", true, {button, march, evenings}},
    };
}

// Equality is decided by SameTotals; the texts serve only to show both sides when it fails.
void ExpectSameTotals(const TrafficTotals& actual, const TrafficTotals& expected) {
    EXPECT_TRUE(test::SameTotals(actual, expected)) << actual.ResultText() << "\ninstead of\n" << expected.ResultText();
}

// The membership is built anew for each count, so nothing it may remember from one report or split
// reaches the next. The split is a copy that outlives it. A keepSessionBytes of 0 gives the totals
// without keeping sessions.
TrafficCount Count(const std::string& path, Split split, std::size_t keepSessionBytes) {
    PeriodMembership membership(split.periods);
    return CountReportTraffic(path, split.usePeriods, membership, keepSessionBytes);
}

// Works from the kept sessions alone and never opens the report, which is what lets it be compared
// with a new scan.
TrafficTotals Recount(const ReportSessions& sessions, Split split) {
    PeriodMembership membership(split.periods);
    return CountSessionTraffic(sessions, split.usePeriods, membership);
}

std::string GeneratedReport(std::uint64_t bytes, std::uint32_t seed, bench::ReportShape shape) {
    std::ostringstream out;
    bench::WriteReport(out, bytes, seed, shape);
    return out.str();
}

// The reports the recount is checked on: the sample, the saved page shapes, and generated reports
// of both shapes, the mixed ones with dates and times of every form, values out of range and
// sessions listed under an earlier day.
std::vector<std::pair<std::string, std::string>> Reports() {
    std::vector<std::pair<std::string, std::string>> reports = {
        {"sample", test::ReadFileBytes(KORVID_EXAMPLES_DIR "/sample-report.html")},
        {"saved page shapes", test::ReadFileBytes(KORVID_TEST_DATA_DIR "/reports/saved-page-shapes.html")},
        {"tidy", GeneratedReport(400'000, 7, bench::ReportShape::Tidy)},
    };
    for (std::uint32_t seed = 1; seed <= 4; ++seed)
        reports.emplace_back("mixed " + std::to_string(seed), GeneratedReport(300'000, seed, bench::ReportShape::Mixed));
    return reports;
}

// Each report is scanned under all four splits, and the sessions of each scan are counted again
// under all four, 16 pairs in all. The split of the scan must leave no trace in what is kept.
TEST(ReportSessions, recountForAnotherSplitGivesWhatANewScanGives) {
    test::TempDir dir;
    for (const auto& [name, bytes] : Reports()) {
        // An empty report would give equal totals everywhere and prove nothing.
        ASSERT_FALSE(bytes.empty()) << name;
        const std::string path = dir.Write("report.htm", bytes);
        bool splitSeen = false; // a split that puts traffic on both sides
        for (const Split& scanned : Splits()) {
            const TrafficCount kept = Count(path, scanned, ReportSessions::kMaxBytes);
            splitSeen = splitSeen || (kept.totals.limitedKb != 0 && kept.totals.unlimitedKb != 0);
            ASSERT_FALSE(kept.failure) << name;
            ASSERT_TRUE(kept.sessions) << name;
            for (const Split& next : Splits()) {
                SCOPED_TRACE(name + ": scanned " + scanned.name + ", counted again " + next.name);
                // The new scan is needed only for its totals, so it keeps no sessions.
                ExpectSameTotals(Recount(*kept.sessions, next), Count(path, next, 0).totals);
            }
        }
        // Without traffic on both sides at least once, the comparisons would hold even if the
        // periods were ignored.
        EXPECT_TRUE(splitSeen) << name;
    }
}

// Entries of every kind the type allows, not only the ones a scan of a real report makes: dates
// and times that come and go, numbers out of every range, and kilobytes that make the sums saturate.
std::vector<VolumeEntry> RandomEntries(std::uint32_t seed, std::size_t count) {
    std::mt19937_64 random(seed);
    // A plain remainder instead of a library distribution gives the same entries for a seed with
    // any standard library, so a failing seed can be repeated.
    const auto pick = [&](std::uint64_t below) { return random() % below; };
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::uint32_t kHuge = std::numeric_limits<std::uint32_t>::max();
    std::vector<VolumeEntry> entries;
    // One entry is changed step by step rather than made anew, so dates and times persist over
    // runs of entries as they do in a report.
    VolumeEntry entry;
    while (entries.size() < count) {
        // Half of the draws, 4 to 7, keep both date and time. Cases 0 and 2 may also switch the
        // flag before falling through to new values, so the fields can change while hasDate or
        // hasTime is false.
        switch (pick(8)) {
        case 0:
            entry.hasDate = pick(6) != 0;
            [[fallthrough]];
        case 1: {
            // Repeated values are drawn more often, which brings more entries into March 2012,
            // where the button and evening periods lie.
            const std::uint32_t days[] = {1, 2, 3, 15, 28, 29, 31, 0, 45, kHuge};
            const std::uint32_t months[] = {1, 3, 3, 12, 2, 0, 13, kHuge};
            const std::uint32_t years[] = {2012, 2012, 2005, 2006, 2030, 0, 12, 1601, 30828, kHuge};
            entry.day = days[pick(std::size(days))];
            entry.month = months[pick(std::size(months))];
            entry.year = years[pick(std::size(years))];
            break;
        }
        case 2:
            entry.hasTime = pick(4) != 0;
            [[fallthrough]];
        case 3:
            // Mostly below 1500, so a few pass the last minute of a day, 1439; one in ten is any
            // 32-bit number.
            entry.minuteOfDay = pick(10) == 0 ? static_cast<std::uint32_t>(random()) : static_cast<std::uint32_t>(pick(1500));
            break;
        default:
            break;
        }
        // Two volumes of kMax / 2 + 1 already add up to one more than kMax.
        const std::int64_t kilobytes[] = {0, 1, 64, 1024, 200000, -5, kMax, kMax / 2 + 1, kMin, kMin / 2};
        entry.kilobytes = pick(5) == 0 ? kilobytes[pick(std::size(kilobytes))] : static_cast<std::int64_t>(pick(300000));
        entry.second = static_cast<std::uint32_t>(pick(60));
        entries.push_back(entry);
    }
    return entries;
}

TEST(ReportSessions, keptEntriesCountAsTheEntriesThemselves) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const std::vector<VolumeEntry> entries = RandomEntries(seed, 3000);
        ReportSessions sessions;
        for (const VolumeEntry& entry : entries)
            ASSERT_TRUE(sessions.Add(entry));
        // Entries are never merged, even when date and time are equal, so index i means the same
        // entry in both lists.
        ASSERT_EQ(sessions.sessions.size(), entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            VolumeEntry expected = entries[i];
            // Sessions do not keep the second, so it comes back as 0.
            expected.second = 0;
            ASSERT_EQ(sessions.EntryOf(sessions.sessions[i]), expected) << "seed " << seed << ", entry " << i;
        }
        for (const Split& split : Splits()) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", " + split.name);
            // The expected totals are taken from the entries themselves, not from the kept form,
            // so a loss in keeping them cannot hide on both sides.
            ExpectSameTotals(Recount(sessions, split), test::TotalsOfEntries(entries, split.usePeriods, split.periods));
        }
    }
}

TEST(ReportSessions, aDateIsKeptOnceForEachRunOfSessionsOnIt) {
    ReportSessions sessions;
    VolumeEntry entry;
    entry.hasDate = true;
    entry.year = 2012;
    entry.month = 3;
    // The minute changes together with the day, giving runs of 3, 2 and 1 sessions. Going back to
    // day 1 starts a new run and does not reuse the first.
    for (std::uint32_t day : {1, 1, 1, 2, 2, 1}) {
        entry.day = day;
        entry.minuteOfDay = day * 60;
        sessions.Add(entry);
    }
    // The flag alone, with date and minute unchanged, makes the fourth stated value.
    entry.hasTime = true;
    sessions.Add(entry);
    EXPECT_EQ(sessions.sessions.size(), 7u);
    EXPECT_EQ(sessions.stated.size(), 4u);
}

// A session and a stated value count 16 bytes each. In 1600 bytes one date leaves room for 99
// sessions, (99 + 1) * 16, while a new date each time costs 32 bytes and leaves room for 50. The
// last case works out at 64 MiB in the same way.
TEST(ReportSessions, keepsNoMoreThanTheBytesItMay) {
    struct Case {
        const char* name;
        bool newDateEachSession;
        std::size_t maxBytes;
        std::size_t kept; // sessions
    };
    const Case cases[] = {
        {"one date", false, 1600, 99},
        {"a new date for each", true, 1600, 50},
        {"the bound of the window", false, ReportSessions::kMaxBytes, (std::size_t{4} << 20) - 1},
    };
    for (const Case& c : cases) {
        ReportSessions sessions;
        VolumeEntry entry;
        std::size_t added = 0;
        while (sessions.Add(entry, c.maxBytes)) {
            ++added;
            if (c.newDateEachSession)
                entry.day ^= 1;
        }
        EXPECT_EQ(added, c.kept) << c.name;
        EXPECT_EQ(sessions.sessions.size(), c.kept) << c.name;
        EXPECT_LE(sessions.sessions.size() * 16 + sessions.stated.size() * 16, c.maxBytes) << c.name;
        // A refusal adds nothing and lasts: the same entry is turned down again.
        EXPECT_FALSE(sessions.Add(entry, c.maxBytes)) << c.name;
    }
}

TEST(ReportSessions, aReportThatDoesNotFitOrCannotBeReadKeepsNone) {
    test::TempDir dir;
    const std::string report = dir.Write("report.htm", GeneratedReport(100'000, 3, bench::ReportShape::Tidy));
    PeriodList periods;
    PeriodMembership membership(periods);

    const TrafficCount fits = CountReportTraffic(report, false, membership, ReportSessions::kMaxBytes);
    ASSERT_TRUE(fits.sessions);
    // The exact need of this report, so the next two counts test the limit from both sides: this
    // many bytes are enough, one fewer is not.
    const std::size_t bytes = fits.sessions->sessions.size() * 16 + fits.sessions->stated.size() * 16;
    EXPECT_TRUE(CountReportTraffic(report, false, membership, bytes).sessions);

    const TrafficCount tooMany = CountReportTraffic(report, false, membership, bytes - 1);
    EXPECT_FALSE(tooMany.sessions);
    // Running out of room costs only the sessions; the totals still cover the whole report.
    EXPECT_EQ(tooMany.totals.ResultText(), fits.totals.ResultText());

    EXPECT_FALSE(CountReportTraffic(report, false, membership, 0).sessions);
    const TrafficCount gone = CountReportTraffic((dir.path() / "gone.htm").string(), false, membership, ReportSessions::kMaxBytes);
    EXPECT_TRUE(gone.failure);
    EXPECT_FALSE(gone.sessions);
}

} // namespace
} // namespace korvid
