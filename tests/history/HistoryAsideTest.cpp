// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryAside.h"
#include "history/HistoryReading.h"
#include "support/HistoryTestSupport.h"
#include "support/Unwritable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace korvid {
namespace {

namespace fs = std::filesystem;

// Checks that a damaged history can be moved out of the way without losing a byte.
// MoveHistoryAside gets the path and the day, which is fixed here so that the dated names can be
// written out in full. The database and its journal move as a pair to the first name at which
// neither exists yet, after which HistoryStore can begin a new file at the old path. When the move
// cannot be completed, both files have to be back under their old names.
constexpr CalendarDate kToday{2024, 5, 1};

class HistoryAsideTest : public ::testing::Test {
protected:
    std::string HistoryPath() const { return (m_dir.path() / "history.sqlite").string(); }
    std::string InFolder(const std::string& name) const { return (m_dir.path() / name).string(); }
    // The order of a directory listing is unspecified, so the names are sorted before they are
    // compared with a fixed list.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    test::TempDir m_dir;
};

TEST_F(HistoryAsideTest, theFileAndItsJournalGetADatedNameAndANewHistoryBeginsInTheirPlace) {
    m_dir.Write("history.sqlite", "damaged bytes");
    m_dir.Write("history.sqlite-journal", "its journal");
    const HistoryAsideResult moved = MoveHistoryAside(HistoryPath(), kToday);
    ASSERT_FALSE(moved.error) << moved.error->Text();
    EXPECT_EQ(moved.movedTo, InFolder("history.sqlite.damaged-2024-05-01"));
    // The whole folder is compared, which also shows that neither old name is left behind.
    EXPECT_EQ(Names(), (std::vector<std::string>{"history.sqlite.damaged-2024-05-01",
                                                 "history.sqlite.damaged-2024-05-01-journal"}));
    EXPECT_EQ(test::ReadFileBytes(moved.movedTo), "damaged bytes");
    // The suffix has to come after the new name. SQLite looks for a journal under the name of the
    // database followed by "-journal", so any other order would part the two.
    EXPECT_EQ(test::ReadFileBytes(moved.movedTo + "-journal"), "its journal");

    HistoryStore store = test::OpenHistoryForWriting(HistoryPath());
    ASSERT_FALSE(store.AddReport(m_dir.Write("r.htm", test::ReportHtml({{"01.03.2012", "10:00:00", 5}}))).error);
    // One report means that the new file started empty and took nothing from the damaged one.
    EXPECT_EQ(ReadHistory(HistoryPath(), false, {}).reports.size(), 1u);
}

TEST_F(HistoryAsideTest, aNameTakenTheSameDayIsNeverReplaced) {
    struct Case {
        const char* what;
        std::vector<std::string> taken; // besides the history itself
        // The expected name without its folder. Numbering starts at 2, because the plain dated
        // name counts as the first. A journal alone under a name is enough to rule that name out,
        // as the moved journal would replace it.
        const char* movedTo;
    };
    const Case cases[] = {
        {"a history moved aside earlier that day",
         {"history.sqlite.damaged-2024-05-01"},
         "history.sqlite.damaged-2024-05-01-2"},
        {"two of them",
         {"history.sqlite.damaged-2024-05-01", "history.sqlite.damaged-2024-05-01-2"},
         "history.sqlite.damaged-2024-05-01-3"},
        {"only the journal's name",
         {"history.sqlite.damaged-2024-05-01-journal"},
         "history.sqlite.damaged-2024-05-01-2"},
        {"another day's", {"history.sqlite.damaged-2024-04-30"}, "history.sqlite.damaged-2024-05-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share the folder of the fixture, so what the previous one left has to go, or
        // its names would count as taken.
        for (const auto& entry : fs::directory_iterator(m_dir.path()))
            fs::remove(entry.path());
        m_dir.Write("history.sqlite", "damaged bytes");
        m_dir.Write("history.sqlite-journal", "its journal");
        // Each file contains its own name, so a replaced or swapped file is noticed when it is
        // read back.
        for (const std::string& name : c.taken)
            m_dir.Write(name, "kept: " + name);
        const HistoryAsideResult moved = MoveHistoryAside(HistoryPath(), kToday);
        ASSERT_FALSE(moved.error) << moved.error->Text();
        EXPECT_EQ(moved.movedTo, InFolder(c.movedTo));
        EXPECT_EQ(test::ReadFileBytes(moved.movedTo), "damaged bytes");
        EXPECT_EQ(test::ReadFileBytes(moved.movedTo + "-journal"), "its journal");
        for (const std::string& name : c.taken)
            EXPECT_EQ(test::ReadFileBytes(InFolder(name)), "kept: " + name);
        EXPECT_FALSE(fs::exists(HistoryPath()));
        EXPECT_FALSE(fs::exists(HistoryPath() + "-journal"));
    }
}

TEST_F(HistoryAsideTest, aMoveThatFailsLeavesEveryFileWhereItWas) {
    {
        // There is no history yet in this block, so there is nothing to move, and the error has to
        // name the path.
        const HistoryAsideResult moved = MoveHistoryAside(HistoryPath(), kToday);
        ASSERT_TRUE(moved.error);
        EXPECT_EQ(moved.error->kind, HistoryError::Kind::Unavailable);
        EXPECT_NE(moved.error->Text().find(HistoryPath()), std::string::npos) << moved.error->Text();
    }
    m_dir.Write("history.sqlite", "damaged bytes");
    m_dir.Write("history.sqlite-journal", "its journal");
    {
        // Root renames in any folder, but not an immutable file: the journal moves, the history
        // cannot, and the journal comes back.
        const test::Unwritable unwritable(::geteuid() == 0 ? HistoryPath() : m_dir.path().string());
        // Some systems offer no way to make the rename fail, and the test is then skipped because
        // it could prove nothing.
        if (!unwritable.active())
            GTEST_SKIP() << "no way to make a rename fail here";
        const HistoryAsideResult moved = MoveHistoryAside(HistoryPath(), kToday);
        ASSERT_TRUE(moved.error);
    }
    // No dated name may remain, since a journal left under one would be separated from its
    // history.
    EXPECT_EQ(Names(), (std::vector<std::string>{"history.sqlite", "history.sqlite-journal"}));
    EXPECT_EQ(test::ReadFileBytes(HistoryPath() + "-journal"), "its journal");
}

} // namespace
} // namespace korvid
