// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/LockRecord.h"
#include "app/instance/SocketFolder.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace korvid::app {
namespace {

namespace fs = std::filesystem;

// Covers the one-line text in the window's lock file and the check on the socket path it names.
// LockRecordText makes the text and ReadLockRecord sorts it into a socket, no socket, a text still
// unfinished or a bad one. The OwnSocket tests then put real folders and sockets into a TempDir:
// InstanceSocketPath builds a path there, and WhyNotOwnSocket answers with nothing for an
// acceptable path and with a reason otherwise.
TEST(LockRecord, readsBackWhatTheWindowWrites) {
    const std::string longest = "/" + std::string(kMaxSocketPath - 1, 's');
    for (const std::string& path : {std::string("/run/user/1000/korvid-1000-0123456789abcdef"), longest}) {
        const LockRecord record = ReadLockRecord(LockRecordText(path));
        EXPECT_EQ(record.state, LockRecord::State::Socket);
        EXPECT_EQ(record.socketPath, path);
    }
    EXPECT_EQ(ReadLockRecord(LockRecordText(std::nullopt)).state, LockRecord::State::NoSocket);
}

TEST(LockRecord, aTextStillBeingWrittenIsUnfinished) {
    const std::string text = LockRecordText("/run/user/1000/korvid");
    // Every cut counts, from the empty file up to the text without its last byte: a reader may
    // come while the text is half written, and must not take a shortened path for the real one.
    for (std::size_t size = 0; size < text.size(); ++size)
        EXPECT_EQ(ReadLockRecord(std::string_view(text).substr(0, size)).state, LockRecord::State::Unfinished) << size;
}

TEST(LockRecord, anythingElseIsBad) {
    // "r" is bad although its line has not ended, as no later byte can make the path absolute. The
    // size 9 keeps the zero byte and what follows it in the string. A slash and kMaxSocketPath
    // letters are one byte over the bound.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"a relative path", "run/korvid\n"},
        {"a relative path, unfinished", "r"},
        {"a zero byte", std::string("/run/a\0b\n", 9)},
        {"too long for a socket", "/" + std::string(kMaxSocketPath, 's') + "\n"},
        {"no line end within the bound", "/" + std::string(kMaxLockRecordSize, 's')},
        {"a second line", "/run/korvid\n/tmp/other\n"},
        {"a blank line, then more", "\n/tmp/other"},
    };
    for (const auto& c : cases) {
        const LockRecord record = ReadLockRecord(c.text);
        EXPECT_EQ(record.state, LockRecord::State::Bad) << c.name;
        EXPECT_FALSE(record.reason.empty()) << c.name;
    }
}

class OwnSocket : public ::testing::Test {
protected:
    static unsigned Me() { return static_cast<unsigned>(::geteuid()); }

    // A folder as the window's socket folder is, its path as the system resolves it.
    std::string Folder(const std::string& name, fs::perms permissions = fs::perms::owner_all) {
        const fs::path folder = fs::canonical(m_dir.path()) / name;
        fs::create_directory(folder);
        fs::permissions(folder, permissions);
        return folder.string();
    }
    // Leaves a socket file at `path`: bind makes it and closing the descriptor does not remove it.
    // The path must be shorter than sun_path (108 bytes on Linux), as it is copied whole.
    void Listen(const std::string& path) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.data(), path.size());
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }

    test::TempDir m_dir;
};

TEST_F(OwnSocket, isASocketOfThisUserInAFolderOfHisAlone) {
    const std::string socket = InstanceSocketPath(Folder("run"), Me(), "/home/u/.config/korvid/Korvid.ini");
    Listen(socket);
    EXPECT_EQ(WhyNotOwnSocket(socket, Me()), std::nullopt);
}

TEST_F(OwnSocket, anythingElseIsRefused) {
    const std::string open = Folder("open", fs::perms::owner_all | fs::perms::others_exec);
    Listen(open + "/socket");
    // This folder and socket would pass, so the cases built on them fail for what each changes:
    // the way written to reach the socket, the user asked for, or the kind of file.
    const std::string run = Folder("run");
    Listen(run + "/socket");
    m_dir.Write("run/file", "");
    fs::create_directory_symlink(run, fs::path(run).parent_path() / "link");
    const struct {
        const char* name;
        std::string path;
        unsigned user;
    } cases[] = {
        {"a folder others may enter", open + "/socket", Me()},
        {"a folder reached through a link", (fs::path(run).parent_path() / "link/socket").string(), Me()},
        {"a dot in the way", run + "/./socket", Me()},
        {"another user's folder", run + "/socket", Me() + 1},
        {"a regular file", run + "/file", Me()},
        {"nothing there", run + "/missing", Me()},
        {"a folder only", run + "/", Me()},
        {"no folder at all", "socket", Me()},
    };
    for (const auto& c : cases)
        EXPECT_NE(WhyNotOwnSocket(c.path, c.user), std::nullopt) << c.name;
}

// The window writes the socket's folder as the system resolves it, so a runtime folder reached
// through a link still gives a path later starts accept.
TEST_F(OwnSocket, theWindowsSocketPathTakesNoLink) {
    const std::string run = Folder("run");
    const fs::path link = fs::path(run).parent_path() / "link";
    fs::create_directory_symlink(run, link);
    const std::string socket = InstanceSocketPath(link.string(), Me(), "/Korvid.ini");
    // The folder must come back resolved: the same path with `link` in it is what WhyNotOwnSocket
    // refuses in the test above.
    EXPECT_EQ(fs::path(socket).parent_path(), fs::path(run));
    Listen(socket);
    EXPECT_EQ(WhyNotOwnSocket(socket, Me()), std::nullopt);
}

} // namespace
} // namespace korvid::app
