// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileMove.h"

#include "support/TempDir.h"
#include "support/Unwritable.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <unistd.h>

namespace korvid {
namespace {

using test::ReadFileBytes;
namespace fs = std::filesystem;

using MoveFunction = FileMoveResult (*)(const std::string&, const std::string&);

// One way of moving a file, and the parameter of the suite: a test body runs once for each MoveWay
// listed at the end. The name becomes the last part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct MoveWay {
    const char* name;
    MoveFunction move;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MoveWay. Without it a failure would print the parameter as raw bytes.
void PrintTo(const MoveWay& way, std::ostream* out) {
    *out << way.name;
}

// Every case holds for the one-step move and for its hard-link way alike.
class FileMove : public ::testing::TestWithParam<MoveWay> {
protected:
    // The result converts to false when the move was made. Otherwise it holds the error's code and
    // reason.
    FileMoveResult Move(const std::string& from, const std::string& to) { return GetParam().move(from, to); }

    test::TempDir m_dir;
};

TEST_P(FileMove, givesTheFileItsNewNameWithItsBytes) {
    // The length is given because the text holds a zero byte, where a plain C string would end.
    // The 25 bytes are 6 + 1 + 16 + 1 written ones and the literal's own closing zero, so a
    // changed text needs a new count.
    const std::string bytes("report\0with a zero byte\xff", 25);
    const std::string from = m_dir.Write("march.htm", bytes);
    const std::string to = (m_dir.path() / "2012.03.01 - 2012.03.31.html").string();

    EXPECT_FALSE(Move(from, to));

    EXPECT_FALSE(fs::exists(from));
    EXPECT_EQ(ReadFileBytes(to), bytes);
}

TEST_P(FileMove, neverReplacesAnExistingFile) {
    const std::string from = m_dir.Write("march.htm", "the report");
    const std::string to = m_dir.Write("2012.03.01 - 2012.03.31.html", "another file");

    // A plain POSIX rename would replace the target here without an error, which is what this case
    // guards against.
    const FileMoveResult result = Move(from, to);

    ASSERT_TRUE(result);
    EXPECT_EQ(result->code, EEXIST);
    EXPECT_FALSE(result->reason.empty());
    EXPECT_EQ(ReadFileBytes(from), "the report");
    EXPECT_EQ(ReadFileBytes(to), "another file");
}

TEST_P(FileMove, failsWithoutTouchingAnythingWhenTheMoveCannotBeMade) {
    const std::string report = m_dir.Write("march.htm", "the report");
    const std::string missing = (m_dir.path() / "gone.htm").string();
    fs::create_directory(m_dir.path() / "folder");
    // In turn: a source that is missing, a target folder that is missing, and a target that is
    // itself an existing folder. The rows share one directory, so each failed move must leave the
    // report in place for the next.
    const struct {
        std::string from;
        std::string to;
        int code;
    } cases[] = {
        {missing, (m_dir.path() / "new.html").string(), ENOENT},
        {report, (m_dir.path() / "no such folder" / "new.html").string(), ENOENT},
        {report, (m_dir.path() / "folder").string(), EEXIST},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from + " -> " + c.to);
        const FileMoveResult result = Move(c.from, c.to);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->code, c.code);
    }
    // Checked once after all the rows, as a change made by any of them would still show here.
    EXPECT_EQ(ReadFileBytes(report), "the report");
    EXPECT_FALSE(fs::exists(m_dir.path() / "new.html"));
    EXPECT_TRUE(fs::is_empty(m_dir.path() / "folder"));
}

TEST_P(FileMove, keepsTheFileWhenItsFolderIsWriteProtected) {
    const fs::path folder = m_dir.path() / "protected";
    fs::create_directory(folder);
    const std::string from = (folder / "march.htm").string();
    // The report is written before the folder is protected, since no file could be created in it
    // afterwards.
    m_dir.Write("protected/march.htm", "the report");
    // Declared outside the block so that the checks below run after the guard's lifetime has
    // ended.
    FileMoveResult result;
    {
        const test::Unwritable protect(folder.string());
        // With the protection not in effect the move could succeed, and the checks would fail for
        // no fault of the move.
        if (!protect.active())
            GTEST_SKIP() << "no way to write-protect a folder here";
        result = Move(from, (folder / "new.html").string());
    }
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->code == EACCES || result->code == EPERM) << result->reason;
    EXPECT_EQ(ReadFileBytes(from), "the report");
    EXPECT_FALSE(fs::exists(folder / "new.html"));
}

TEST_P(FileMove, movesNamesThatAreNotUtf8ByteForByte) {
    // The bytes 0xff and 0xfe never occur in UTF-8, so a conversion of the names on the way would
    // lose them.
    const std::string from = m_dir.Write("\xff\xfe.htm", "bytes");
    const std::string to = (m_dir.path() / "\xfe\xff.html").string();

    EXPECT_FALSE(Move(from, to));

    EXPECT_EQ(ReadFileBytes(to), "bytes");
    EXPECT_FALSE(fs::exists(from));
}

// The lambda turns the parameter into the name's suffix, as in
// Ways/FileMove.neverReplacesAnExistingFile/HardLink. A new way of moving only needs another value
// here to run through all the cases.
INSTANTIATE_TEST_SUITE_P(Ways, FileMove,
                         ::testing::Values(MoveWay{"OneStep", &MoveFileNoReplace},
                                           MoveWay{"HardLink", &detail::MoveByLinkThenUnlink}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvid
