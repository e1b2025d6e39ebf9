// SPDX-License-Identifier: GPL-3.0-or-later
// A damaged history is never written: whatever a read refuses, every change refuses too, with the
// same message, and leaves the file byte for byte as it was.
#include "bench/ReportGenerator.h"
#include "history/HistoryReading.h"
#include "support/HistoryTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sqlite3.h>

namespace korvid {
namespace {

using Kind = HistoryError::Kind;

// Runs `sql` on the file with a plain connection, as another program (or a disk) might change it:
// without the guards the history's own connections keep, so that even the schema can be rewritten.
void ChangeBehindTheHistorysBack(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(result, SQLITE_OK) << (message ? message : "") << "\n" << sql;
    sqlite3_free(message);
    sqlite3_close(db);
}

bool PagesAreWhole(const std::string& path) {
    sqlite3* db = nullptr;
    bool whole = false;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW)
            whole = std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return whole;
}

// What each change makes of the file: the first error, or none when all of them went through.
enum class Change { Add, Forget, ForgetAll };
constexpr Change kEveryChange[] = {Change::Add, Change::Forget, Change::ForgetAll};

std::optional<HistoryError> TryChange(const std::string& path, Change change, const std::string& report) {
    auto opened = HistoryStore::OpenForWriting(path);
    if (auto* error = std::get_if<HistoryError>(&opened))
        return *error;
    HistoryStore& store = std::get<HistoryStore>(opened);
    switch (change) {
    case Change::Add:
        return store.AddReport(report).error;
    case Change::Forget:
        return store.Forget(report).error;
    case Change::ForgetAll:
        break;
    }
    return store.ForgetAll().error;
}

std::string ChangeName(Change change) {
    return change == Change::Add ? "add" : change == Change::Forget ? "forget" : "forget all";
}

class HistoryDamageTest : public ::testing::Test {
protected:
    std::string HistoryPath() const { return (m_dir.path() / "history.sqlite").string(); }

    // A history of two overlapping reports; every session's KB is its own, so a test can name one.
    void MakeHistory() {
        HistoryStore store = test::OpenHistoryForWriting(HistoryPath());
        ASSERT_FALSE(store
                         .AddReport(m_dir.Write("first.htm", test::ReportHtml({{"01.03.2012", "10:00:00", 5},
                                                                               {"02.03.2012", "11:00:00", 7}})))
                         .error);
        ASSERT_FALSE(store
                         .AddReport(m_dir.Write("second.htm", test::ReportHtml({{"02.03.2012", "11:00:00", 7},
                                                                                {"03.03.2012", "12:30:15", 11}})))
                         .error);
    }
    std::string NewReport() { return m_dir.Write("new.htm", test::ReportHtml({{"04.03.2012", "09:00:00", 13}})); }

    test::TempDir m_dir;
};

TEST_F(HistoryDamageTest, aValueThatBreaksTheSchemasRulesIsDamageToReadsAndChanges) {
    struct Case {
        const char* damage;
        const char* sql;
        bool readRefuses; // else only a change finds it, by comparing what the tables say of each other
    };
    // The STRICT tables refuse a value of another type, so that one is written past them.
    const std::string textInAnIntegerColumn =
        "PRAGMA writable_schema = ON;"
        "UPDATE sqlite_schema SET sql = replace(sql, ') STRICT, WITHOUT ROWID', ') WITHOUT ROWID') "
        "WHERE name = 'session';"
        "PRAGMA writable_schema = RESET;"
        "UPDATE session SET kb = '7 KB' WHERE kb = 7;"
        "PRAGMA writable_schema = ON;"
        "UPDATE sqlite_schema SET sql = replace(sql, ') WITHOUT ROWID', ') STRICT, WITHOUT ROWID') "
        "WHERE name = 'session';"
        "PRAGMA writable_schema = RESET;";
    const Case cases[] = {
        {"a session counted no times", "UPDATE session SET times = 0 WHERE kb = 7", true},
        {"a session counted less than no times", "UPDATE session SET times = -3 WHERE kb = 5", true},
        {"a session before 1601", "UPDATE session SET day = -1 WHERE kb = 5", true},
        {"a session after 30827", "UPDATE session SET day = 20000000 WHERE kb = 11", true},
        {"a minute no time cell can state", "UPDATE session SET minute = 4294967296 WHERE kb = 5", true},
        {"a second below none", "UPDATE session SET second = -2 WHERE kb = 11", true},
        {"a text in an integer column", textInAnIntegerColumn.c_str(), true},
        {"a report with a first day and no last", "UPDATE report SET last_day = NULL WHERE id = 1", true},
        {"a report whose days run backwards", "UPDATE report SET first_day = last_day + 1 WHERE id = 2", true},
        {"a report with sessions and no days", "UPDATE report SET first_day = NULL, last_day = NULL WHERE id = 2",
         true},
        {"a content hash cut short", "UPDATE report SET sha256 = x'00ff' WHERE id = 1", true},
        {"a negative size", "UPDATE report SET size = -1 WHERE id = 2", true},
        {"a report that says it has more sessions than it holds", "UPDATE report SET sessions = 3 WHERE id = 1", false},
        {"a holding counted twice", "UPDATE holding SET times = 2 WHERE kb = 11", false},
        {"a holding on another day", "UPDATE holding SET day = day + 1 WHERE kb = 11", false},
        {"holdings of a report that is gone", "DELETE FROM report WHERE id = 2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        std::filesystem::remove(HistoryPath());
        MakeHistory();
        ChangeBehindTheHistorysBack(HistoryPath(), c.sql);
        const std::string damaged = test::ReadFileBytes(HistoryPath());

        const HistoryReading reading = ReadHistory(HistoryPath(), true, {});
        if (c.readRefuses) {
            ASSERT_TRUE(reading.error);
            EXPECT_EQ(reading.error->kind, Kind::Damaged) << reading.error->Text();
            EXPECT_TRUE(reading.reports.empty());
            EXPECT_FALSE(reading.traffic.HasDays());
        } else {
            EXPECT_FALSE(reading.error) << reading.error->Text();
        }
        for (const Change change : kEveryChange) {
            SCOPED_TRACE(ChangeName(change));
            const std::optional<HistoryError> refused = TryChange(HistoryPath(), change, NewReport());
            ASSERT_TRUE(refused);
            EXPECT_EQ(refused->kind, Kind::Damaged) << refused->Text();
            // The same words as the read's: one rule, one message.
            if (c.readRefuses) {
                EXPECT_EQ(refused->Text(), reading.error->Text());
            }
            EXPECT_EQ(test::ReadFileBytes(HistoryPath()), damaged);
        }
    }
}

TEST_F(HistoryDamageTest, theRefusalNamesTheFileAndLeavesItAsItIs) {
    MakeHistory();
    ChangeBehindTheHistorysBack(HistoryPath(), "UPDATE session SET times = 0 WHERE kb = 7");
    const std::optional<HistoryError> refused = TryChange(HistoryPath(), Change::Add, NewReport());
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Text(), "файл истории " + HistoryPath() +
                                   " повреждён (a session counted 0 times in the table session); он оставлен как есть");
}

// Single bits flipped past the first page, where the header and the list of tables stay whole and
// the file opens as a history. Whatever a read makes of such a file, a change that refuses it
// leaves it unchanged, and none writes a file a read or SQLite's own check calls damaged.
TEST_F(HistoryDamageTest, aFlippedBitPastTheFirstPageIsNeverWrittenOnceFound) {
    const std::string big = (m_dir.path() / "big.htm").string();
    {
        std::ofstream out(big, std::ios::binary);
        bench::WriteReport(out, 600 << 10, 21);
    }
    ASSERT_FALSE(test::OpenHistoryForWriting(HistoryPath()).AddReport(big).error);
    const std::string whole = test::ReadFileBytes(HistoryPath());
    ASSERT_GE(whole.size(), 30u * 4096);
    std::mt19937 random(36);
    std::uniform_int_distribution<std::size_t> offsets(4096, whole.size() - 1);
    int readRefused = 0;
    int changeRefused = 0;
    for (int flip = 0; flip < 80; ++flip) {
        std::string bytes = whole;
        const std::size_t at = offsets(random);
        bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
        SCOPED_TRACE("bit flipped at byte " + std::to_string(at));
        m_dir.Write("history.sqlite", bytes);
        const bool pagesWhole = PagesAreWhole(HistoryPath());

        const HistoryReading reading = ReadHistory(HistoryPath(), false, {});
        const bool readFindsDamage = reading.error && reading.error->kind == Kind::Damaged;
        readRefused += readFindsDamage;
        const std::optional<HistoryError> refused = TryChange(HistoryPath(), Change::Add, NewReport());
        changeRefused += refused.has_value();
        if (readFindsDamage || !pagesWhole) {
            EXPECT_TRUE(refused) << (readFindsDamage ? reading.error->Text() : "quick_check finds damage");
        }
        if (refused) {
            EXPECT_EQ(test::ReadFileBytes(HistoryPath()), bytes) << refused->Text();
        }
    }
    // The flips reach what a read looks at and what only a change checks.
    EXPECT_GT(readRefused, 0);
    EXPECT_GT(changeRefused, readRefused);
}

TEST_F(HistoryDamageTest, aFileOfRandomBytesIsRefusedAndLeftAsItIs) {
    MakeHistory();
    const std::string firstPage = test::ReadFileBytes(HistoryPath()).substr(0, 4096);
    std::mt19937 random(7);
    const auto randomBytes = [&](std::size_t size) {
        std::string bytes(size, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"a few random bytes", randomBytes(100)},
        {"a page of random bytes", randomBytes(4096)},
        {"many pages of random bytes", randomBytes(64 * 4096)},
        // The history's own header and list of tables, then garbage where the tables should be.
        {"a history's first page and random pages", firstPage + randomBytes(16 * 4096)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_dir.Write("history.sqlite", c.bytes);
        const HistoryReading reading = ReadHistory(HistoryPath(), false, {});
        EXPECT_TRUE(reading.error);
        for (const Change change : kEveryChange) {
            SCOPED_TRACE(ChangeName(change));
            EXPECT_TRUE(TryChange(HistoryPath(), change, NewReport()));
            EXPECT_EQ(test::ReadFileBytes(HistoryPath()), c.bytes);
        }
    }
}

} // namespace
} // namespace korvid
