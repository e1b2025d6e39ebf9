// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/HandOver.h"
#include "app/instance/SocketFolder.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace korvid::app {
namespace {

namespace fs = std::filesystem;

// Checks the message a later start hands to the running window, the name of the window's socket
// and the folder that socket is put in. Messages go through both ends: EncodeHandOver and
// PrepareHandOver make the bytes and ReadHandOver takes them back, while Header builds a tag and
// length by hand for input the encoder refuses to write. The folder tests work on real
// directories, where UserOnlySocketFolder picks or makes a folder and RemoveLeftoverSocketFolder
// clears one. Cases with a folder of another user run where chown allows it.
std::string Header(std::uint32_t length) {
    std::string bytes = "KVH1";
    // The length goes out most significant byte first: 6 becomes 00 00 00 06, and 0xFFFFFFFF four
    // bytes of FF.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((length >> shift) & 0xFF);
    return bytes;
}

TEST(HandOver, aWrittenRequestReadsBackWhole) {
    // No path, a path with non-ASCII bytes, and one of exactly kMaxHandOverPath bytes, which must
    // still pass.
    for (const std::optional<std::string>& path :
         {std::optional<std::string>(), std::optional<std::string>("/home/u/Отчёт март.html"),
          std::optional<std::string>("/" + std::string(kMaxHandOverPath - 1, 'a'))}) {
        const std::optional<std::string> bytes = EncodeHandOver({path});
        ASSERT_TRUE(bytes);
        const HandOverRead read = ReadHandOver(*bytes + "trailing");
        ASSERT_EQ(read.state, HandOverRead::State::Done);
        EXPECT_EQ(read.handOver.reportPath, path);
        EXPECT_EQ(read.used, bytes->size());
        // Any shorter prefix asks for more.
        for (std::size_t size : {std::size_t(0), std::size_t(3), bytes->size() - 1})
            EXPECT_EQ(ReadHandOver(std::string_view(*bytes).substr(0, size)).state, HandOverRead::State::NeedMore);
    }
}

TEST(HandOver, pathsTheReaderWouldRefuseAreNotWritten) {
    EXPECT_FALSE(EncodeHandOver({std::string("relative.html")}));
    EXPECT_FALSE(EncodeHandOver({std::string()}));
    // The explicit size keeps the zero byte in the string; without it the literal would end as
    // "/a", an ordinary absolute path.
    EXPECT_FALSE(EncodeHandOver({std::string("/a\0b", 4)}));
    EXPECT_FALSE(EncodeHandOver({"/" + std::string(kMaxHandOverPath, 'a')}));
}

// The reader may not answer NeedMore once no further bytes could mend the message. So one wrong
// byte of the tag, a length without its body, or the first of six path bytes is enough for Bad;
// the zero byte case too has just four of its six announced bytes.
TEST(HandOver, badBytesAreRefusedAsSoonAsTheyShow) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"another tag", "GET / HTTP/1.0\r\n"},
        {"a wrong first byte", "X"},
        {"length over the bound", Header(kMaxHandOverPath + 1)},
        {"length of four gigabytes", Header(0xFFFFFFFFu)},
        {"a relative path", Header(6) + "report"},
        {"a relative path, first byte only", Header(6) + "r"},
        {"a zero byte in the path", Header(6) + std::string("/a\0b", 4)},
    };
    for (const auto& c : cases) {
        const HandOverRead read = ReadHandOver(c.bytes);
        EXPECT_EQ(read.state, HandOverRead::State::Bad) << c.name;
        EXPECT_FALSE(read.reason.empty()) << c.name;
    }
}

TEST(HandOver, relativeReportPathsAreMadeAbsoluteAgainstTheStartingFolder) {
    EXPECT_EQ(AbsoluteReportPath("march.html", "/home/u"), "/home/u/march.html");
    // The `..` stays as written, since folding it by text would name another file where /home/u is
    // a link. The slash that ends the folder is not doubled.
    EXPECT_EQ(AbsoluteReportPath("../march.html", "/home/u/"), "/home/u/../march.html");
    EXPECT_EQ(AbsoluteReportPath("/tmp/march.html", "/home/u"), "/tmp/march.html");
    EXPECT_EQ(AbsoluteReportPath("march.html", "/"), "/march.html");
}

TEST(HandOverMessage, isMadeOnlyForPathsThatCanBeHandedOver) {
    // Exactly kMaxHandOverPath bytes. In the last case below its slash is cut off, leaving one
    // byte fewer, and "/home/u/" adds eight: the path fits as given but is seven bytes over once
    // absolute.
    const std::string longest = "/" + std::string(kMaxHandOverPath - 1, 'a');
    const struct {
        const char* name;
        std::optional<std::string> report;
        std::optional<std::string> currentFolder;
        std::optional<std::string> handedOver; // the path the message carries
        HandOverMessage::Problem problem;
    } cases[] = {
        {"no report", std::nullopt, std::nullopt, std::nullopt, HandOverMessage::Problem::None},
        {"a relative path", "march.html", "/home/u", "/home/u/march.html", HandOverMessage::Problem::None},
        {"an absolute path, folder gone", "/home/u/march.html", std::nullopt, "/home/u/march.html",
         HandOverMessage::Problem::None},
        {"a relative path, folder gone", "march.html", std::nullopt, std::nullopt,
         HandOverMessage::Problem::StartFolderGone},
        {"the longest path", longest, std::nullopt, longest, HandOverMessage::Problem::None},
        {"one byte longer", longest + "a", std::nullopt, std::nullopt, HandOverMessage::Problem::PathTooLong},
        {"too long once absolute", longest.substr(1), "/home/u", std::nullopt, HandOverMessage::Problem::PathTooLong},
    };
    for (const auto& c : cases) {
        const HandOverMessage message = PrepareHandOver(c.report, c.currentFolder);
        EXPECT_EQ(message.problem, c.problem) << c.name;
        if (c.problem != HandOverMessage::Problem::None) {
            EXPECT_FALSE(message.bytes) << c.name;
            continue;
        }
        ASSERT_TRUE(message.bytes) << c.name;
        const HandOverRead read = ReadHandOver(*message.bytes);
        EXPECT_EQ(read.state, HandOverRead::State::Done) << c.name;
        EXPECT_EQ(read.handOver.reportPath, c.handedOver) << c.name;
    }
}

TEST(InstanceSocketName, differsByUserAndSettingsFileOnly) {
    const std::string name = InstanceSocketName(1000, "/home/u/.config/korvid/Korvid.ini");
    EXPECT_EQ(name, InstanceSocketName(1000, "/home/u/.config/korvid/Korvid.ini"));
    EXPECT_NE(name, InstanceSocketName(1001, "/home/u/.config/korvid/Korvid.ini"));
    EXPECT_NE(name, InstanceSocketName(1000, "/media/stick/korvid/Korvid.ini"));
    EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"), std::string::npos) << name;
    // The largest 32-bit user id and a 5000-byte settings path: the name must not grow with the
    // path, as it shares the 108 bytes Linux gives a socket address with its folder.
    EXPECT_LE(InstanceSocketName(4294967295u, std::string(5000, '/')).size(), 40u);
}

// Whether `folder` is one UserOnlySocketFolder made in `base`: korvid-<uid>- and mkdtemp's six
// letters, for this user alone.
bool IsNewUserOnlyFolderIn(const SocketFolder& made, const fs::path& base, unsigned me) {
    // `folder` may be unset, so it is tested before it is dereferenced below; `made` is false for
    // a runtime folder taken as it is.
    if (!made.folder || !made.made)
        return false;
    const fs::path folder(*made.folder);
    const std::string name = folder.filename().string();
    // lstat does not follow links, so a link with a fitting name fails S_ISDIR. The mask 07777
    // takes in the set-id and sticky bits too, so the mode must be 0700 and nothing more.
    struct stat status {};
    return folder.parent_path() == base && name.size() == ("korvid-" + std::to_string(me) + "-XXXXXX").size() &&
           name.starts_with("korvid-" + std::to_string(me) + "-") && ::lstat(folder.c_str(), &status) == 0 &&
           S_ISDIR(status.st_mode) && status.st_uid == me && (status.st_mode & 07777) == 0700;
}

TEST(SocketFolder, takesTheRuntimeFolderOnlyWhenItIsTheUsersAlone) {
    test::TempDir temporary;
    const unsigned me = static_cast<unsigned>(::geteuid());
    const fs::path runtime = temporary.path() / "run";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);

    const SocketFolder own = UserOnlySocketFolder(runtime.string(), temporary.path().string(), me);
    EXPECT_EQ(own.folder, runtime.string());
    EXPECT_FALSE(own.made);

    // Others may enter, it is relative, it is unset, or it belongs to another user: a new folder of
    // our own instead, a fresh one each time.
    fs::permissions(runtime, fs::perms::owner_all | fs::perms::others_exec);
    // In the first case the one bit for others is enough to turn the folder down, even though it
    // lets them neither list nor write it.
    std::vector<SocketFolder> made = {UserOnlySocketFolder(runtime.string(), temporary.path().string(), me),
                                      UserOnlySocketFolder("run", temporary.path().string(), me),
                                      UserOnlySocketFolder(std::nullopt, temporary.path().string(), me)};
    // Back to 0700, so that the owner is the one thing wrong in the next case. Giving a folder
    // away takes privileges; without them chown fails and that case is left out.
    fs::permissions(runtime, fs::perms::owner_all);
    if (::chown(runtime.c_str(), me + 1, me + 1) == 0)
        made.push_back(UserOnlySocketFolder(runtime.string(), temporary.path().string(), me));
    // Equal sizes at the end mean no two calls gave the same folder. A call that gave none counts
    // as an empty name.
    std::set<std::string> folders;
    for (const SocketFolder& folder : made) {
        EXPECT_TRUE(IsNewUserOnlyFolderIn(folder, temporary.path(), me)) << folder.folder.value_or(folder.reason);
        folders.insert(folder.folder.value_or(""));
    }
    EXPECT_EQ(folders.size(), made.size());
}

// Another user may make any name in a shared temporary folder before the window starts; the name the
// window takes is not known beforehand, so nothing planted there keeps it from its own folder.
TEST(SocketFolder, whatAnotherUserPlantedAtTheOldNameLocksNoOneOut) {
    test::TempDir temporary;
    const unsigned me = static_cast<unsigned>(::geteuid());
    const fs::path oldName = temporary.path() / ("korvid-" + std::to_string(me));
    fs::create_directory(oldName);
    fs::permissions(oldName, fs::perms::owner_all);
    if (::chown(oldName.c_str(), me + 1, me + 1) != 0)
        GTEST_SKIP() << "cannot give a folder to another user here";
    const fs::path elsewhere = temporary.path() / "elsewhere";
    fs::create_directory(elsewhere);
    fs::create_directory_symlink(elsewhere, temporary.path() / ("korvid-" + std::to_string(me) + "-AAAAAA"));

    const SocketFolder made = UserOnlySocketFolder(std::nullopt, temporary.path().string(), me);

    EXPECT_TRUE(IsNewUserOnlyFolderIn(made, temporary.path(), me)) << made.folder.value_or(made.reason);
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

// $TMPDIR that refuses a folder (missing, or too long for a socket's address) leaves /tmp.
TEST(SocketFolder, aTemporaryFolderThatCannotTakeItGivesWayToTmp) {
    test::TempDir temporary;
    const unsigned me = static_cast<unsigned>(::geteuid());
    // The second base has 81 bytes. With "/korvid-1000-" and six letters it comes to 100, which
    // leaves eight of the 108 bytes of a Linux socket address for a slash and the socket's name.
    for (const std::string& base : {(temporary.path() / "missing").string(), "/" + std::string(80, 'd')}) {
        const SocketFolder made = UserOnlySocketFolder(std::nullopt, base, me);
        EXPECT_TRUE(IsNewUserOnlyFolderIn(made, "/tmp", me)) << made.folder.value_or(made.reason);
        // /tmp lies outside the TempDir, so this folder has to be removed by hand; fs::remove can
        // take it because it is empty.
        if (made.folder)
            fs::remove(*made.folder);
    }
}

// A killed window leaves its socket and the folder made for it; the next window removes them, and
// nothing that is not such a leftover of this user's.
TEST(SocketFolder, aKilledWindowsFolderIsRemovedAndNothingElse) {
    test::TempDir temporary;
    const unsigned me = static_cast<unsigned>(::geteuid());
    // Binding makes the socket file and closing the descriptor leaves it there, just as a killed
    // window does; no listen call is needed for that.
    const auto listen = [](const std::string& path) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.data(), std::min(path.size(), sizeof address.sun_path - 1));
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
        ::close(fd);
    };
    const fs::path base = fs::canonical(temporary.path());
    const std::string made = *UserOnlySocketFolder(std::nullopt, base.string(), me).folder;
    listen(made + "/socket");
    const std::string busy = *UserOnlySocketFolder(std::nullopt, base.string(), me).folder;
    listen(busy + "/socket");
    // A second entry beside the socket: the folder is no longer just a leftover, and a removal
    // that took whole trees would lose this file.
    temporary.Write(fs::path(busy).filename().string() + "/notes", "");
    const fs::path runtime = base / "run";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    listen((runtime / "socket").string());
    // The name fits and the owner fits; the mode 0701 alone tells it from a folder made by
    // UserOnlySocketFolder.
    const fs::path lookalike = base / ("korvid-" + std::to_string(me) + "-BBBBBB");
    fs::create_directory(lookalike);
    fs::permissions(lookalike, fs::perms::owner_all | fs::perms::others_exec);
    listen((lookalike / "socket").string());

    for (const std::string& socket :
         {made + "/socket", busy + "/socket", (runtime / "socket").string(), (lookalike / "socket").string()})
        RemoveLeftoverSocketFolder(socket, me);

    EXPECT_FALSE(fs::exists(made));
    EXPECT_TRUE(fs::exists(busy + "/notes")) << "a folder that holds anything else stays";
    EXPECT_TRUE(fs::is_socket(runtime / "socket")) << "the runtime folder is not ours to clear";
    EXPECT_TRUE(fs::is_socket(lookalike / "socket")) << "a folder others may enter is no folder we made";
}

} // namespace
} // namespace korvid::app
