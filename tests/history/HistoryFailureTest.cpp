// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ReportGenerator.h"
#include "support/HistoryTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace korvid {
namespace {

using Kind = HistoryError::Kind;

// Writes a generated report under `dir` and returns its path. The stream closes as the function
// returns, so the caller gets a file that is already flushed. Tests that need two different
// reports pass different seeds, such as 11 and 12.
std::string WriteGeneratedReport(const test::TempDir& dir, const std::string& name, std::uint64_t bytes,
                                 std::uint32_t seed) {
    const std::string path = (dir.path() / name).string();
    std::ofstream out(path, std::ios::binary);
    bench::WriteReport(out, bytes, seed);
    return path;
}

// The history's content as a test compares it: its reports and its day sums.
struct Content {
    // The sha256 of each report, in the order `Reports()` returns them. The comparison is
    // order-sensitive, so a test where that order may vary must sort first.
    std::vector<std::string> reports;
    std::vector<DayRow> days;

    friend bool operator==(const Content&, const Content&) = default;
};

// Reads through a store of its own, not the one under test, so it sees what reached the file and
// not what a writer still holds uncommitted. If the open fails, the test is marked failed at once;
// the empty content returned can't make a later comparison pass unnoticed.
Content ContentOf(const std::string& path) {
    auto opened = HistoryStore::OpenForReading(path);
    if (const auto* error = std::get_if<HistoryError>(&opened)) {
        ADD_FAILURE() << error->Text();
        return {};
    }
    HistoryStore& store = std::get<HistoryStore>(opened);
    Content content;
    for (const RecordedReport& report : store.Reports().reports)
        content.reports.push_back(report.sha256);
    content.days = test::HistoryTraffic(store).days;
    return content;
}

// SQLite answers a sound file with a single row, "ok", and otherwise with rows describing the
// problems, so the first row decides. A file that can't be opened or a check that can't be
// prepared counts as not holding.
bool IntegrityHolds(const std::string& path) {
    auto opened = SqliteConnection::Open(path, SqliteConnection::Mode::ReadOnly);
    if (!std::holds_alternative<SqliteConnection>(opened))
        return false;
    SqliteConnection& connection = std::get<SqliteConnection>(opened);
    SqliteStatement check(connection, "PRAGMA integrity_check");
    return check && check.Step() == SqliteStatement::Result::Row && check.Text(0) == "ok";
}

class HistoryFailureTest : public ::testing::Test {
protected:
    std::string HistoryPath() const { return (m_dir.path() / "history.sqlite").string(); }
    // Two sessions on two days; only the first one's KB varies, so `kb` is what sets one small
    // report's content apart from another's.
    std::string SmallReport(const std::string& name, std::int64_t kb) {
        return m_dir.Write(name, test::ReportHtml({{"01.03.2012", "10:00:00", kb}, {"02.03.2012", "11:00:00", 1}}));
    }

    // Every way in: reading, and opening for a change. Each must refuse the file and leave it as it was.
    void ExpectRefusedAndUntouched(const std::string& path, Kind kind) {
        // Taken before either open, and compared only after both, so a write by the reading path
        // or the writing path shows up alike.
        const std::string before = test::ReadFileBytes(path);
        for (bool writing : {false, true}) {
            SCOPED_TRACE(writing ? "for writing" : "for reading");
            auto opened = writing ? HistoryStore::OpenForWriting(path) : HistoryStore::OpenForReading(path);
            const auto* error = std::get_if<HistoryError>(&opened);
            ASSERT_TRUE(error);
            EXPECT_EQ(error->kind, kind) << error->Text();
            // The message has to carry the path, so that a user can tell which file was refused.
            EXPECT_NE(error->Text().find(path), std::string::npos) << error->Text();
        }
        EXPECT_EQ(test::ReadFileBytes(path), before);
    }

    test::TempDir m_dir;
};

TEST_F(HistoryFailureTest, aFileThatIsNotAKorvidHistoryIsRefusedAndNeverWritten) {
    const std::string text = m_dir.Write("notes.txt", "Korvid history? No, a shopping list.\n");
    ExpectRefusedAndUntouched(text, Kind::NotAHistory);

    const std::string other = (m_dir.path() / "other.sqlite").string();
    {
        // The inner scope closes the connection before the bytes are compared. `Execute` returns
        // an error or nothing, so a false result means the SQL ran.
        auto opened = SqliteConnection::Open(other, SqliteConnection::Mode::Create);
        ASSERT_FALSE(std::get<SqliteConnection>(opened).Execute(
            "CREATE TABLE contacts (name TEXT); INSERT INTO contacts VALUES ('Ivan');"));
    }
    ExpectRefusedAndUntouched(other, Kind::NotAHistory);

    // One in WAL mode, whose log still holds a change when it is looked at.
    const std::string logged = (m_dir.path() / "logged.sqlite").string();
    {
        auto opened = SqliteConnection::Open(logged, SqliteConnection::Mode::Create);
        SqliteConnection& connection = std::get<SqliteConnection>(opened);
        // By default SQLite moves the log into the database and deletes it when the last
        // connection closes, which would leave nothing here to protect.
        sqlite3_db_config(connection.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); // leaves its log
        ASSERT_FALSE(connection.Execute("PRAGMA journal_mode = WAL; CREATE TABLE notes (text TEXT);"
                                        "INSERT INTO notes VALUES ('kept in the log');"));
    }
    // Checks the setup: with an empty log the comparison below would prove nothing.
    ASSERT_GT(std::filesystem::file_size(logged + "-wal"), 0u);
    const std::string log = test::ReadFileBytes(logged + "-wal");
    ExpectRefusedAndUntouched(logged, Kind::NotAHistory);
    // Merely opening and closing a WAL database can checkpoint it, so the log needs its own
    // comparison beside that of the main file.
    EXPECT_EQ(test::ReadFileBytes(logged + "-wal"), log);
}

TEST_F(HistoryFailureTest, aHistoryOfALaterSchemaIsRefusedAndNeverWritten) {
    {
        HistoryStore store = test::OpenHistoryForWriting(HistoryPath());
        // Only the version number changes; the tables stay as this code made them. The refusal
        // must therefore come from the number alone.
        ASSERT_FALSE(store.connection()->Execute("PRAGMA user_version = 2"));
    }
    ExpectRefusedAndUntouched(HistoryPath(), Kind::TooNew);
}

TEST_F(HistoryFailureTest, aDamagedHistoryIsReportedAndNeverWritten) {
    const std::string report = WriteGeneratedReport(m_dir, "big.htm", 400 << 10, 3);
    {
        HistoryStore store = test::OpenHistoryForWriting(HistoryPath());
        ASSERT_FALSE(store.AddReport(report).error);
    }
    // Garbage over every page but the first, which holds the header and the schema.
    std::string bytes = test::ReadFileBytes(HistoryPath());
    // More than two pages of 4096 bytes, so the loop below overwrites over a page's worth of data.
    ASSERT_GT(bytes.size(), 8192u);
    // The pattern is fixed, so each run damages the file in the same way. The first byte written,
    // at 4096, becomes 4096 * 7919 % 251 = 247.
    for (std::size_t i = 4096; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7919 % 251);
    const std::string damaged = m_dir.Write("history.sqlite", bytes);

    auto opened = HistoryStore::OpenForWriting(damaged);
    ASSERT_TRUE(std::holds_alternative<HistoryStore>(opened)); // the header and the schema read well
    HistoryStore& store = std::get<HistoryStore>(opened);
    PeriodList none;
    PeriodMembership membership(none);
    const HistoryTrafficResult traffic = store.Traffic(false, membership);
    ASSERT_TRUE(traffic.error);
    EXPECT_EQ(traffic.error->kind, Kind::Damaged);
    EXPECT_NE(traffic.error->Text().find(damaged), std::string::npos);
    EXPECT_TRUE(store.AddReport(SmallReport("small.htm", 5)).error);
    // Either answer will do: forgetting may fail by itself, or the listing after it may. The byte
    // comparison that follows is what rules out a write.
    EXPECT_TRUE(store.ForgetAll().error || store.Reports().error);
    EXPECT_EQ(test::ReadFileBytes(damaged), bytes);

    // A damaged header: not even a database any more.
    bytes.replace(0, 16, "garbage garbage!");
    // The replacement is exactly 16 bytes, the length of SQLite's signature at the start of a
    // file, so nothing after it shifts. Without that signature the refusal changes from Damaged to
    // NotAHistory, and now comes at the open.
    ExpectRefusedAndUntouched(m_dir.Write("history.sqlite", bytes), Kind::NotAHistory);
}

TEST_F(HistoryFailureTest, aWriteThatFailsHalfwayLeavesTheHistoryAsItWas) {
    HistoryStore store = test::OpenHistoryForWriting(HistoryPath());
    ASSERT_FALSE(store.AddReport(SmallReport("small.htm", 5)).error);
    const Content before = ContentOf(HistoryPath());

    // The disk fills up: the file may not grow past the pages it has.
    const auto pages = store.connection()->QueryInteger("PRAGMA page_count");
    ASSERT_TRUE(std::holds_alternative<std::int64_t>(pages));
    // Two pages of room let the add begin, but a 2 MB report can't fit. SQLite keeps this limit
    // per connection, so it has to be set on the store's own.
    const std::string limit = "PRAGMA max_page_count = " + std::to_string(std::get<std::int64_t>(pages) + 2);
    ASSERT_FALSE(store.connection()->Execute(limit.c_str()));
    const std::string big = WriteGeneratedReport(m_dir, "big.htm", 2 << 20, 5);
    const HistoryAddResult added = store.AddReport(big);
    ASSERT_TRUE(added.error);
    EXPECT_EQ(added.error->kind, Kind::Unavailable);
    EXPECT_NE(added.error->Text().find("full"), std::string::npos) << added.error->Text();
    // Compares content and not bytes: what counts is that no report and no day sum of the failed
    // add remains.
    EXPECT_EQ(ContentOf(HistoryPath()), before);
    EXPECT_TRUE(IntegrityHolds(HistoryPath()));

    // With room again the same report goes in whole.
    ASSERT_FALSE(store.connection()->Execute("PRAGMA max_page_count = 1073741823"));
    // The same store is used again on purpose. A transaction left open by the failed add, or a
    // report left half recorded, would show here.
    const HistoryAddResult again = store.AddReport(big);
    ASSERT_FALSE(again.error) << again.error->Text();
    EXPECT_EQ(ContentOf(HistoryPath()).reports.size(), 2u);
}

TEST_F(HistoryFailureTest, aReportWhoseReadingFailsPartWayAddsNothing) {
    HistoryStore store = test::OpenHistoryForWriting(HistoryPath());
    ASSERT_FALSE(store.AddReport(SmallReport("small.htm", 5)).error);
    const Content before = ContentOf(HistoryPath());

    // The reading hands over the report's first sessions, then meets a read error.
    const std::string big = WriteGeneratedReport(m_dir, "big.htm", 1 << 20, 9);
    int handed = 0;
    // The second argument replaces the reading of the report, which lets the test choose where it
    // breaks off.
    const HistoryAddResult added =
        store.AddReport(big, [&](const std::string& path, const ReportScanner::Consumer& consumer) {
            const auto failure = ReportScanner::Scan(path, [&](const VolumeEntry& entry) {
                // The counter goes up for every entry but only the first 3000, numbered 0 to 2999,
                // are passed on.
                if (handed++ < 3000)
                    consumer(entry);
            });
            // The real scan must succeed, so the only failure `AddReport` hears of is the one made
            // up on the next line.
            EXPECT_FALSE(failure);
            return std::optional<ScanFailure>(FileErrorFromErrno(EIO));
        });
    // Shows that the report had more sessions than were passed on, so the reading really did stop
    // part way.
    EXPECT_GT(handed, 3000);
    ASSERT_TRUE(added.error);
    EXPECT_EQ(added.error->kind, Kind::ReportUnreadable);
    EXPECT_EQ(added.error->Text(), "не удалось прочитать отчёт " + big + ": " + FileErrorFromErrno(EIO).reason);
    EXPECT_EQ(ContentOf(HistoryPath()), before);

    // Read whole, the same report goes in.
    EXPECT_EQ(store.AddReport(big).add.alreadyRecorded, false);
    EXPECT_EQ(ContentOf(HistoryPath()).reports.size(), 2u);
}

TEST_F(HistoryFailureTest, aProcessKilledHalfwayThroughAnAddLeavesTheHistoryAsItWas) {
    {
        // Closed before the fork below, because an SQLite connection must not be carried into a
        // child process.
        HistoryStore store = test::OpenHistoryForWriting(HistoryPath());
        ASSERT_FALSE(store.AddReport(SmallReport("small.htm", 5)).error);
    }
    const Content before = ContentOf(HistoryPath());
    const auto sizeBefore = std::filesystem::file_size(HistoryPath());
    const std::string big = WriteGeneratedReport(m_dir, "big.htm", 24 << 20, 7);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through `_exit`, so it never runs the fixture's teardown or goes on with
    // the tests, and the directory stays for the parent.
    if (child == 0) {
        auto opened = HistoryStore::OpenForWriting(HistoryPath());
        if (auto* store = std::get_if<HistoryStore>(&opened)) {
            // A tiny page cache, so that changed pages reach the file long before the commit.
            store->connection()->Execute("PRAGMA cache_size = 16");
            store->AddReport(big);
        }
        ::_exit(0);
    }
    // Killed once the file itself has taken changed pages.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::error_code ignored;
    // Waits for more than 65536 bytes of growth, or 60 seconds at most. If the size can't be read,
    // the call returns the largest value and the wait ends too.
    while (std::filesystem::file_size(HistoryPath(), ignored) <= sizeBefore + (64 << 10) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // An add that finished in time would exit normally, and the checks below would then say
    // nothing about an interrupted one.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the add ended before it could be killed";
    EXPECT_TRUE(std::filesystem::exists(HistoryPath() + "-journal"));

    // This is the first open since the kill, with the journal still beside the file. Pages already
    // changed in the file must not show in what is read.
    EXPECT_EQ(ContentOf(HistoryPath()), before);
    EXPECT_TRUE(IntegrityHolds(HistoryPath()));
}

TEST_F(HistoryFailureTest, twoProcessesAddingAtOnceBothGetIn) {
    const std::string first = WriteGeneratedReport(m_dir, "first.htm", 3 << 20, 11);
    const std::string second = WriteGeneratedReport(m_dir, "second.htm", 3 << 20, 12);
    // Neither process finds a history: both race to make it too.
    std::vector<pid_t> children;
    for (const std::string& report : {first, second}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto opened = HistoryStore::OpenForWriting(HistoryPath());
            // The exit status is the child's only report to the parent: 0 when the open and the
            // add both succeeded, 1 otherwise.
            auto* store = std::get_if<HistoryStore>(&opened);
            ::_exit(store && !store->AddReport(report).error ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const std::string alone = (m_dir.path() / "alone.sqlite").string();
    {
        // The yardstick: the same two reports added in turn by one process.
        HistoryStore store = test::OpenHistoryForWriting(alone);
        ASSERT_FALSE(store.AddReport(first).error);
        ASSERT_FALSE(store.AddReport(second).error);
    }
    Content together = ContentOf(HistoryPath());
    Content oneAfterTheOther = ContentOf(alone);
    // Which process commits first isn't fixed, so the hashes are sorted on both sides. The day
    // sums are compared as they come, since they must not depend on the order of adding.
    std::sort(together.reports.begin(), together.reports.end());
    std::sort(oneAfterTheOther.reports.begin(), oneAfterTheOther.reports.end());
    EXPECT_EQ(together.reports.size(), 2u);
    EXPECT_EQ(together, oneAfterTheOther);
}

} // namespace
} // namespace korvid
