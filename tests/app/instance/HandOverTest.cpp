// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/HandOver.h"
#include "app/instance/SocketFolder.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace korvid::app {
namespace {

namespace fs = std::filesystem;

std::string Header(std::uint32_t length) {
    std::string bytes = "KVH1";
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((length >> shift) & 0xFF);
    return bytes;
}

TEST(HandOver, aWrittenRequestReadsBackWhole) {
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
    EXPECT_FALSE(EncodeHandOver({std::string("/a\0b", 4)}));
    EXPECT_FALSE(EncodeHandOver({"/" + std::string(kMaxHandOverPath, 'a')}));
}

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
    EXPECT_EQ(AbsoluteReportPath("../march.html", "/home/u/"), "/home/u/../march.html");
    EXPECT_EQ(AbsoluteReportPath("/tmp/march.html", "/home/u"), "/tmp/march.html");
    EXPECT_EQ(AbsoluteReportPath("march.html", "/"), "/march.html");
}

TEST(HandOverMessage, isMadeOnlyForPathsThatCanBeHandedOver) {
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
    EXPECT_LE(InstanceSocketName(4294967295u, std::string(5000, '/')).size(), 40u);
}

TEST(SocketFolder, takesTheRuntimeFolderOnlyWhenItIsTheUsersAlone) {
    test::TempDir temporary;
    const unsigned me = static_cast<unsigned>(::geteuid());
    const fs::path runtime = temporary.path() / "run";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    const std::string ownFolder = (temporary.path() / ("korvid-" + std::to_string(me))).string();

    EXPECT_EQ(UserOnlySocketFolder(runtime.string(), temporary.path().string(), me).folder, runtime.string());

    // Others may enter, it is relative, or it belongs to another user: a folder of our own instead.
    fs::permissions(runtime, fs::perms::owner_all | fs::perms::others_exec);
    EXPECT_EQ(UserOnlySocketFolder(runtime.string(), temporary.path().string(), me).folder, ownFolder);
    EXPECT_EQ(fs::status(ownFolder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(UserOnlySocketFolder("run", temporary.path().string(), me).folder, ownFolder);
    EXPECT_EQ(UserOnlySocketFolder(std::nullopt, temporary.path().string(), me).folder, ownFolder);

    // A folder of that name that others may use, or a link in its place, is refused.
    fs::permissions(ownFolder, fs::perms::owner_all | fs::perms::group_all);
    SocketFolder refused = UserOnlySocketFolder(std::nullopt, temporary.path().string(), me);
    EXPECT_FALSE(refused.folder);
    EXPECT_FALSE(refused.reason.empty());
    fs::remove(ownFolder);
    fs::create_directory_symlink(runtime, ownFolder);
    fs::permissions(runtime, fs::perms::owner_all);
    EXPECT_FALSE(UserOnlySocketFolder(std::nullopt, temporary.path().string(), me).folder);
}

} // namespace
} // namespace korvid::app
