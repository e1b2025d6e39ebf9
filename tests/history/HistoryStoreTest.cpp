// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/HistoryTestSupport.h"

#include "periods/PeriodText.h"
#include "report/TrafficCount.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace korvid {
namespace {

using test::ReportRow;

// A month's record of sessions, from which reports are cut: two or three sessions a day over six days.
const std::vector<ReportRow> kRecord = {
    {"01.03.2012", "09:10:05", 100}, {"01.03.2012", "21:00:00", 20},  {"02.03.2012", "03:30:00", 7},
    {"02.03.2012", "08:00:01", 300}, {"02.03.2012", "23:59:59", 40},  {"03.03.2012", "12:00:00", 55},
    {"04.03.2012", "00:00:00", 1},   {"04.03.2012", "18:45:30", 900}, {"05.03.2012", "07:07:07", 70},
    {"06.03.2012", "10:00:00", 6},   {"06.03.2012", "10:00:00", 6},   {"06.03.2012", "22:22:22", 12},
};

// Takes the rows from index `from` up to but not including `to`, so Cut(0, 12) is the whole record
// and Cut(3, 12) starts at the session of 2 March, 08:00:01. Neither index may be above 12.
std::vector<ReportRow> Cut(std::size_t from, std::size_t to) {
    return {kRecord.begin() + static_cast<std::ptrdiff_t>(from), kRecord.begin() + static_cast<std::ptrdiff_t>(to)};
}

// The report's own day sums, as the result text counts them.
DatedTraffic ReportTraffic(const std::string& path) {
    // The list is empty and the split is switched off in the call below, so no period has a say in
    // the sums.
    PeriodList none;
    PeriodMembership membership(none);
    const TrafficCount count = CountReportTraffic(path, false, membership);
    // An ASSERT cannot be used here because it returns without a value, and this function returns
    // one.
    EXPECT_FALSE(count.failure);
    return DatedTrafficOf(count.totals);
}

class HistoryStoreTest : public ::testing::Test {
protected:
    std::string Report(const std::string& name, const std::vector<ReportRow>& rows) {
        return m_dir.Write(name, test::ReportHtml(rows));
    }
    std::string HistoryPath() const { return (m_dir.path() / "history.sqlite").string(); }

    test::TempDir m_dir;
};

// For each distinct session the history keeps the highest number of times that any one report
// holds it, not the sum over the reports. Adding overlapping reports in turn must therefore give
// the sums of one report that holds everything once.
TEST_F(HistoryStoreTest, countsEachSessionAsOftenAsTheReportHoldingItMost) {
    struct Case {
        const char* name;
        std::vector<std::vector<ReportRow>> reports;
        std::vector<std::int64_t> newSessions; // per add
        std::vector<ReportRow> expected;       // what the history's sums must equal
    };
    // Worked through: Cut(0, 8) and Cut(5, 12) share rows 5 to 7, so the second brings 7 rows of
    // which 4 are new. Cut(3, 12) shares only row 3 with Cut(0, 4), so 8 of its 9 rows are new.
    // Rows 9 and 10 are equal: a report holding both counts two, a later one holding one adds
    // nothing, and in the opposite order the second report adds the one that was lacking.
    const Case cases[] = {
        {"the same content twice", {Cut(0, 12), Cut(0, 12)}, {12, 0}, Cut(0, 12)},
        {"overlapping day ranges", {Cut(0, 8), Cut(5, 12)}, {8, 4}, kRecord},
        {"a cut inside a day", {Cut(0, 4), Cut(3, 12)}, {4, 8}, kRecord},
        {"days another report covers", {Cut(0, 12), Cut(2, 6)}, {12, 0}, kRecord},
        {"two equal sessions in one report stay two", {Cut(9, 12), Cut(10, 11)}, {3, 0}, Cut(9, 12)},
        {"a report holding a session more often adds the difference", {Cut(10, 11), Cut(9, 11)}, {1, 1}, Cut(9, 11)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own folder and history, since sessions left from the case before
        // would lower the count of new ones.
        test::TempDir dir;
        HistoryStore store = test::OpenHistoryForWriting((dir.path() / "h.sqlite").string());
        for (std::size_t i = 0; i < c.reports.size(); ++i) {
            const std::string report = dir.Write("r" + std::to_string(i) + ".htm", test::ReportHtml(c.reports[i]));
            const HistoryAddResult added = store.AddReport(report);
            // The text after << is evaluated only when the assertion fails, which is when there is
            // an error to read it from.
            ASSERT_FALSE(added.error) << added.error->Text();
            EXPECT_EQ(added.add.newSessions, c.newSessions[i]) << "add " << i;
            EXPECT_EQ(added.add.sessions, static_cast<std::int64_t>(c.reports[i].size()));
            EXPECT_EQ(added.add.knownSessions, added.add.sessions - added.add.newSessions);
        }
        // The expected rows are written as a report and summed directly, without passing through
        // the history, so the two sides reach their sums by different ways.
        const std::string whole = dir.Write("expected.htm", test::ReportHtml(c.expected));
        EXPECT_EQ(test::HistoryTraffic(store).days, ReportTraffic(whole).days);
    }
}

TEST_F(HistoryStoreTest, aReportWithTheSameContentIsRecordedOnce) {
    HistoryStore store = test::OpenHistoryForWriting(HistoryPath());
    const std::string first = Report("march.htm", Cut(0, 5));
    const std::string copy = Report("copy of march.htm", Cut(0, 5));
    ASSERT_FALSE(store.AddReport(first).error);
    const HistoryAddResult again = store.AddReport(copy);
    ASSERT_FALSE(again.error);
    // The copy has another name but the same bytes, so it is recognised by its content. Its five
    // sessions are all reported as known and no second record is made.
    EXPECT_TRUE(again.add.alreadyRecorded);
    EXPECT_EQ(again.add.newSessions, 0);
    EXPECT_EQ(again.add.knownSessions, 5);

    const HistoryReportsResult listed = store.Reports();
    ASSERT_EQ(listed.reports.size(), 1u);
    const RecordedReport& report = listed.reports[0];
    // The record keeps the path of the first add, in canonical form. Adding the copy does not
    // replace it.
    EXPECT_EQ(report.path, std::filesystem::canonical(first).string());
    EXPECT_EQ(report.size, static_cast<std::int64_t>(std::filesystem::file_size(first)));
    // A SHA-256 hash has 32 bytes, which makes 64 hexadecimal digits.
    EXPECT_EQ(report.sha256.size(), 64u);
    ASSERT_TRUE(report.span);
    // The span runs from the first to the last day with a session, both included: rows 0 to 4 lie
    // on 1 and 2 March.
    EXPECT_EQ(DayKeyOf(report.span->first), "2012.03.01");
    EXPECT_EQ(DayKeyOf(report.span->last), "2012.03.02");
    EXPECT_EQ(report.sessions, 5);
    EXPECT_GT(report.addedAt, 1700000000);
}

TEST_F(HistoryStoreTest, forgettingAReportRemovesWhatItAloneContributed) {
    HistoryStore store = test::OpenHistoryForWriting(HistoryPath());
    const std::string early = Report("early.htm", Cut(0, 8));
    const std::string late = Report("late.htm", Cut(5, 12));
    const std::string twice = Report("twice.htm", Cut(10, 11)); // one of the two equal sessions
    for (const std::string& report : {early, late, twice})
        ASSERT_FALSE(store.AddReport(report).error);

    const HistoryForgetResult byPath = store.Forget(early);
    ASSERT_FALSE(byPath.error);
    EXPECT_EQ(byPath.forgotten, 1);
    // Rows 5 to 7 were in both reports and stay because the late one still holds them. Only rows 0
    // to 4 leave the sums.
    EXPECT_EQ(test::HistoryTraffic(store).days, ReportTraffic(late).days);

    // By content: the file is named differently now.
    const std::string renamed = (m_dir.path() / "renamed.htm").string();
    std::filesystem::rename(late, renamed);
    // The path recorded for this report no longer exists on disk, so the match has to come from
    // the content of the file under its new name.
    EXPECT_EQ(store.Forget(renamed).forgotten, 1);
    // The late report held the 10:00:00 session of 6 March twice. One of the two stays, as the
    // remaining report holds it once: 6 KB are left.
    EXPECT_EQ(test::HistoryTraffic(store).days, ReportTraffic(twice).days);

    // Forgetting a report that is no longer recorded, or a path with no file behind it, removes
    // nothing and gives a count of zero.
    EXPECT_EQ(store.Forget(renamed).forgotten, 0);
    EXPECT_EQ(store.Forget((m_dir.path() / "never.htm").string()).forgotten, 0);
    ASSERT_EQ(store.Reports().reports.size(), 1u);
}

TEST_F(HistoryStoreTest, forgetAllEmptiesTheHistoryAndKeepsTheFile) {
    HistoryStore store = test::OpenHistoryForWriting(HistoryPath());
    ASSERT_FALSE(store.AddReport(Report("a.htm", Cut(0, 6))).error);
    ASSERT_FALSE(store.AddReport(Report("b.htm", Cut(6, 12))).error);
    const HistoryForgetResult forgotten = store.ForgetAll();
    ASSERT_FALSE(forgotten.error);
    // The count is of reports, not of sessions.
    EXPECT_EQ(forgotten.forgotten, 2);
    EXPECT_TRUE(store.Reports().reports.empty());
    EXPECT_FALSE(test::HistoryTraffic(store).HasDays());
    EXPECT_TRUE(std::filesystem::exists(HistoryPath()));
    // Added again, it counts as new.
    EXPECT_EQ(store.AddReport((m_dir.path() / "a.htm").string()).add.newSessions, 6);
}

TEST_F(HistoryStoreTest, entriesWithoutACalendarDateAreNotKeptAndTheAddSaysHowMuch) {
    HistoryStore store = test::OpenHistoryForWriting(HistoryPath());
    // The first entry has no date and the third has an impossible one, so these two are left out:
    // 5 + 9 = 14 KB. The second lacks only its time and is kept, as is the last.
    const std::string report = Report(
        "odd.htm", {{"", "", 5}, {"01.03.2012", "", 7}, {"45.13.2012", "10:00:00", 9}, {"02.03.2012", "10:00:00", 11}});
    const HistoryAddResult added = store.AddReport(report);
    // Entries that cannot be kept do not make the add fail. They are reported in its counts, and
    // the sessions figure covers the kept ones alone.
    ASSERT_FALSE(added.error) << added.error->Text();
    EXPECT_EQ(added.add.sessions, 2);
    EXPECT_EQ(added.add.entriesWithoutDate, 2);
    EXPECT_EQ(added.add.kbWithoutDate, 14);
    const DatedTraffic traffic = test::HistoryTraffic(store);
    ASSERT_EQ(traffic.days.size(), 2u);
    EXPECT_EQ(traffic.days[0].limitedKb, 7);
    EXPECT_EQ(traffic.days[1].limitedKb, 11);
}

TEST_F(HistoryStoreTest, aSessionWithoutATimeIsNotTheSameAsOneAtMidnight) {
    HistoryStore store = test::OpenHistoryForWriting(HistoryPath());
    ASSERT_FALSE(store.AddReport(Report("a.htm", {{"01.03.2012", "", 7}})).error);
    // Day and kilobytes equal those of the first report, and the missing time differs from
    // 00:00:00 only in being missing. If the two were taken as one session, nothing would be new
    // here and the total would stay at 7 KB.
    const HistoryAddResult midnight = store.AddReport(Report("b.htm", {{"01.03.2012", "00:00:00", 7}}));
    ASSERT_FALSE(midnight.error);
    EXPECT_EQ(midnight.add.newSessions, 1);
    EXPECT_EQ(test::TotalKbOf(test::HistoryTraffic(store)), 14);
}

TEST_F(HistoryStoreTest, splitsBySwitchAndPeriodsAsTheResultTextDoes) {
    HistoryStore store = test::OpenHistoryForWriting(HistoryPath());
    const std::string report = Report("a.htm", kRecord);
    ASSERT_FALSE(store.AddReport(report).error);
    PeriodList periods{DefaultPeriod()};
    // The period covers the mornings of March 2012 from 03:00 to 08:00. The record has sessions
    // inside it, such as 03:30:00, sessions outside it, and one at 08:00:01, right at its end,
    // where a different reading of the edge would show.
    ASSERT_TRUE(ParseStoredPeriod("1;01.03.2012,31.03.2012;03:00,08:00", periods[0]));
    for (const bool usePeriods : {true, false}) {
        // The history and the report are each counted with a membership of their own over the same
        // periods, so neither count can lean on what the other left behind.
        PeriodMembership history(periods);
        PeriodMembership own(periods);
        const HistoryTrafficResult split = store.Traffic(usePeriods, history);
        ASSERT_FALSE(split.error);
        const TrafficCount count = CountReportTraffic(report, usePeriods, own);
        EXPECT_EQ(split.traffic.days, DatedTrafficOf(count.totals).days);
    }
}

TEST_F(HistoryStoreTest, readingAHistoryThatDoesNotExistMakesNoFile) {
    const std::string path = (m_dir.path() / "not yet" / "history.sqlite").string();
    auto opened = HistoryStore::OpenForReading(path);
    // Opening a missing history for reading succeeds and gives a store that says it does not
    // exist. Reads then come back empty and forgetting counts zero, without an error on the way.
    ASSERT_TRUE(std::holds_alternative<HistoryStore>(opened));
    HistoryStore& store = std::get<HistoryStore>(opened);
    EXPECT_FALSE(store.exists());
    EXPECT_TRUE(store.Reports().reports.empty());
    EXPECT_FALSE(test::HistoryTraffic(store).HasDays());
    EXPECT_EQ(store.Forget("x.htm").forgotten, 0);
    EXPECT_EQ(store.ForgetAll().forgotten, 0);
    // Adding is the one operation here that must fail, since a store opened for reading may not
    // create the history.
    EXPECT_TRUE(store.AddReport(Report("a.htm", Cut(0, 1))).error);
    // Looks for the folder and not just the file, so a folder made along the way would be noticed
    // too.
    EXPECT_FALSE(std::filesystem::exists(m_dir.path() / "not yet"));
}

TEST_F(HistoryStoreTest, theFirstWriteMakesTheFoldersForTheUserAlone) {
    const std::filesystem::path folder = m_dir.path() / "share" / "korvid";
    const std::string path = (folder / "history.sqlite").string();
    // The second argument gives leave to make missing folders. Two levels are missing here, and
    // both must be made.
    auto opened = HistoryStore::OpenForWriting(path, true);
    ASSERT_TRUE(std::holds_alternative<HistoryStore>(opened));
    for (const auto& made : {folder, folder.parent_path()}) {
        struct stat status {};
        ASSERT_EQ(::stat(made.c_str(), &status), 0);
        // The mask keeps the permission bits and drops the file type. 0700 leaves the folder to
        // its owner, and the parent is checked as well because it was made in the same step.
        EXPECT_EQ(status.st_mode & 0777, 0700u) << made;
    }
    // Without leave to make them, a missing folder is an error.
    EXPECT_TRUE(std::holds_alternative<HistoryError>(
        HistoryStore::OpenForWriting((m_dir.path() / "missing" / "h.sqlite").string())));
}

TEST_F(HistoryStoreTest, aReportThatCannotBeReadChangesNothing) {
    HistoryStore store = test::OpenHistoryForWriting(HistoryPath());
    ASSERT_FALSE(store.AddReport(Report("a.htm", Cut(0, 3))).error);
    // A path with no file and a path that is a folder must both end as unreadable reports, with
    // the path named in the error text.
    for (const std::string& bad : {(m_dir.path() / "missing.htm").string(), m_dir.path().string()}) {
        const HistoryAddResult added = store.AddReport(bad);
        ASSERT_TRUE(added.error);
        EXPECT_EQ(added.error->kind, HistoryError::Kind::ReportUnreadable);
        EXPECT_NE(added.error->Text().find(bad), std::string::npos);
    }
    EXPECT_EQ(store.Reports().reports.size(), 1u);
    // The sum of the first three rows, 100 + 20 + 7, is unchanged after both failed adds.
    EXPECT_EQ(test::TotalKbOf(test::HistoryTraffic(store)), 127);
}

} // namespace
} // namespace korvid
