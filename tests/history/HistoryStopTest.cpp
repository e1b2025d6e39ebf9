// SPDX-License-Identifier: GPL-3.0-or-later
// A history opened with a stop token gives up as soon as the stop is asked for: a wait for another
// process's lock ends at once, a change at work is rolled back, and the file stays as it was.
#include "bench/ReportGenerator.h"
#include "history/HistoryReading.h"
#include "support/HistoryLockHolder.h"
#include "support/HistoryTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>

namespace korvid {
namespace {

using Kind = HistoryError::Kind;

// The stream closes when the function returns, so the whole report is on disk before the caller
// opens the path. The fixed last argument gives the same report on every run.
std::string WriteGeneratedReport(const test::TempDir& dir, const std::string& name, std::uint64_t bytes) {
    const std::string path = (dir.path() / name).string();
    std::ofstream out(path, std::ios::binary);
    bench::WriteReport(out, bytes, 17);
    return path;
}

// Each test starts from a history that already holds one report of one session, so there is a file
// to lock and there are bytes to compare afterwards.
class HistoryStopTest : public ::testing::Test {
protected:
    std::string HistoryPath() const { return (m_dir.path() / "history.sqlite").string(); }
    std::string SmallReport() { return m_dir.Write("small.htm", test::ReportHtml({{"01.03.2012", "10:00:00", 5}})); }
    // The store is a temporary that is gone at the end of the statement, so no connection of the
    // fixture's own is open when a test takes a lock or reads the file's bytes.
    void SetUp() override { ASSERT_FALSE(test::OpenHistoryForWriting(HistoryPath()).AddReport(SmallReport()).error); }

    test::TempDir m_dir;
};

TEST_F(HistoryStopTest, aStopEndsTheWaitForAnotherProcesssLock) {
    struct Case {
        const char* holding;
        const char* begin;
        bool reading; // else an add
    };
    // In SQLite, BEGIN IMMEDIATE keeps out other writers but still lets readers in, while BEGIN
    // EXCLUSIVE keeps out readers too in the rollback journal modes. That is why the waiting read
    // is tried only against the exclusive lock.
    const Case cases[] = {
        {"an add behind another change", "BEGIN IMMEDIATE", false},
        {"an add behind another commit", "BEGIN EXCLUSIVE", false},
        {"a read behind another commit", "BEGIN EXCLUSIVE", true},
    };
    const std::string report = m_dir.Write("new.htm", test::ReportHtml({{"02.03.2012", "10:00:00", 7}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holding);
        const std::string before = test::ReadFileBytes(HistoryPath());
        const test::HistoryLockHolder other(HistoryPath(), c.begin);
        ASSERT_TRUE(other.held());
        std::stop_source stop;
        // The task refers to the case, the report path and the stop source. A future from
        // std::async waits for its task when it is destroyed, and this one goes before the
        // variables declared above it, so those references hold even if an assertion leaves the
        // loop early.
        auto waiting = std::async(std::launch::async, [&]() -> std::optional<HistoryError> {
            if (c.reading)
                return ReadHistory(HistoryPath(), false, {}, stop.get_token()).error;
            // The wait can end while the store is being opened or later in the add, so the error
            // of either step is handed back as the outcome.
            auto opened = HistoryStore::OpenForWriting(HistoryPath(), false, stop.get_token());
            if (auto* error = std::get_if<HistoryError>(&opened))
                return *error;
            return std::get<HistoryStore>(opened).AddReport(report).error;
        });
        // It waits, as it would for a minute without the stop.
        ASSERT_EQ(waiting.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
        stop.request_stop();
        // The five seconds leave room for a slow machine yet stay far below the minute the wait
        // would otherwise take, so the two endings cannot be confused.
        ASSERT_EQ(waiting.wait_for(std::chrono::seconds(5)), std::future_status::ready);
        const std::optional<HistoryError> error = waiting.get();
        ASSERT_TRUE(error);
        // A stop during the wait for a lock is reported as Busy, the kind of the lock itself. A
        // stop during the work, in the next test, gives Unavailable.
        EXPECT_EQ(error->kind, Kind::Busy) << error->Text();
        EXPECT_EQ(test::ReadFileBytes(HistoryPath()), before);
    }
}

TEST_F(HistoryStopTest, aStopInTheMiddleOfAnAddRollsItBack) {
    const std::string before = test::ReadFileBytes(HistoryPath());
    // The report is 2 MiB so that it holds well over the 2000 entries after which the stop is
    // asked for.
    const std::string big = WriteGeneratedReport(m_dir, "big.htm", 2 << 20);
    std::stop_source stop;
    auto opened = HistoryStore::OpenForWriting(HistoryPath(), false, stop.get_token());
    HistoryStore& store = std::get<HistoryStore>(opened);
    int handed = 0;
    // The second argument takes the place of the add's own scan. It runs the real scanner but
    // counts the entries on their way to the store and asks for the stop at the 2000th, which puts
    // the stop at a known place inside the change.
    const HistoryAddResult added =
        store.AddReport(big, [&](const std::string& path, const ReportScanner::Consumer& consumer) {
            return ReportScanner::Scan(path, [&](const VolumeEntry& entry) {
                if (++handed == 2000)
                    stop.request_stop();
                consumer(entry);
            });
        });
    // At least one more entry came after the stop, so it fell in the middle of the report and not
    // at its end.
    EXPECT_GT(handed, 2000);
    ASSERT_TRUE(added.error);
    EXPECT_EQ(added.error->kind, Kind::Unavailable) << added.error->Text();
    EXPECT_EQ(test::ReadFileBytes(HistoryPath()), before);
    // The one report left is the one SetUp added.
    EXPECT_EQ(ReadHistory(HistoryPath(), false, {}).reports.size(), 1u);
}

} // namespace
} // namespace korvid
