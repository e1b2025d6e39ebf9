// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace korvid {
namespace {

namespace fs = std::filesystem;

// What a folder holds: each name with its kind, a link with where it points, a file with its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    // The map sorts by name, so two snapshots compare equal whatever order the folder is read in.
    // Subfolders are not entered; a test that cares about one takes a snapshot of it too.
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // symlink_status looks at the entry itself, so a link is recorded as a link even if it
        // leads nowhere or in a circle. Bytes are read from regular files alone, since reading a
        // FIFO could block.
        const fs::file_status status = entry.symlink_status();
        std::string what;
        if (fs::is_symlink(status))
            what = "link to " + fs::read_symlink(entry.path()).string();
        else if (fs::is_regular_file(status))
            what = "file " + test::ReadFileBytes(entry.path().string());
        else if (fs::is_fifo(status))
            what = "fifo";
        else if (fs::is_socket(status))
            what = "socket";
        else if (fs::is_directory(status))
            what = "folder";
        else
            what = "other";
        contents[entry.path().filename().string()] = what;
    }
    return contents;
}

// A listening socket's name in the file system, for as long as the test runs.
class SocketFile {
public:
    // bind() is what creates the name in the folder. Checks here use EXPECT, because the ASSERT
    // macros return from the function and can't be used in a constructor.
    explicit SocketFile(const fs::path& path) : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string name = path.string();
        EXPECT_LT(name.size(), sizeof address.sun_path);
        // The copy stops one byte short of the array, so the zeroed address keeps its terminating
        // null even when the name is too long.
        std::memcpy(address.sun_path, name.c_str(), std::min(name.size(), sizeof address.sun_path - 1));
        EXPECT_EQ(::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << name;
    }
    // Closing frees the descriptor but leaves the name in the folder.
    ~SocketFile() { ::close(m_fd); }
    // The object owns the descriptor; a copy would close the same number a second time.
    SocketFile(const SocketFile&) = delete;
    SocketFile& operator=(const SocketFile&) = delete;

private:
    int m_fd;
};

// Only a regular file is replaced: whatever else stands at the name, or at the end of its links, is
// left as it is, and so is everything else in the folder.
TEST(ReplaceFileAtomically, refusesAnythingButARegularFileAndWritesNothing) {
    struct Case {
        const char* name;
        // Runs in a fresh, empty folder; the call under test is then given the path of out.png.
        std::function<void(const fs::path& folder)> make; // puts something at folder / "out.png"
    };
    // Opening a FIFO for writing waits for a reader, so code that opened the target before
    // checking its kind would hang here instead of failing.
    const auto fifo = [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); };
    const Case cases[] = {
        {"FIFO", [&](const fs::path& folder) { fifo(folder / "out.png"); }},
        {"link to a FIFO",
         [&](const fs::path& folder) {
             fifo(folder / "pipe");
             fs::create_symlink(folder / "pipe", folder / "out.png");
         }},
        {"relative link to a link to a FIFO",
         [&](const fs::path& folder) {
             fs::create_directory(folder / "sub");
             fifo(folder / "sub" / "pipe");
             // A relative target is resolved from the folder the link is in: "pipe" means
             // sub/pipe, not a name beside out.png.
             fs::create_symlink("pipe", folder / "sub" / "middle");
             fs::create_symlink("sub/middle", folder / "out.png");
         }},
        {"loop of links",
         [](const fs::path& folder) {
             // A link may be made before its target exists, which is what allows two links to
             // point at each other.
             fs::create_symlink(folder / "other.png", folder / "out.png");
             fs::create_symlink(folder / "out.png", folder / "other.png");
         }},
        {"link to itself", [](const fs::path& folder) { fs::create_symlink("out.png", folder / "out.png"); }},
        {"link to no file",
         [](const fs::path& folder) { fs::create_symlink(folder / "missing.png", folder / "out.png"); }},
        {"link into a missing folder",
         [](const fs::path& folder) { fs::create_symlink(folder / "no" / "such.png", folder / "out.png"); }},
        {"folder", [](const fs::path& folder) { fs::create_directory(folder / "out.png"); }},
        {"link to a folder",
         [](const fs::path& folder) {
             fs::create_directory(folder / "pictures");
             fs::create_directory_symlink(folder / "pictures", folder / "out.png");
         }},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.name);
        const test::TempDir dir;
        refused.make(dir.path());
        // Comparing the whole folder before and after also catches a temporary file left behind,
        // or a missing target that got created through a link.
        const auto before = Contents(dir.path());

        const std::optional<FileError> failure = ReplaceFileAtomically((dir.path() / "out.png").string(), "PNG");

        // A refusal has to carry both a nonzero code and a readable reason, whichever kind of
        // entry caused it.
        EXPECT_TRUE(failure && failure->code != 0 && !failure->reason.empty());
        EXPECT_EQ(Contents(dir.path()), before);
        // Contents does not enter subfolders, so the FIFO and the middle link inside sub need a
        // check of their own.
        if (fs::exists(dir.path() / "sub")) {
            EXPECT_EQ(Contents(dir.path() / "sub"),
                      (std::map<std::string, std::string>{{"middle", "link to pipe"}, {"pipe", "fifo"}}));
        }
    }
}

TEST(ReplaceFileAtomically, refusesASocketAndSaysWhereALinkLeads) {
    const test::TempDir dir;
    // The one-letter name keeps the path short, as a socket address holds just a small fixed
    // number of bytes.
    const SocketFile socket(dir.path() / "s");
    fs::create_symlink(dir.path() / "s", dir.path() / "out.png");
    const auto before = Contents(dir.path());

    const std::optional<FileError> direct = ReplaceFileAtomically((dir.path() / "s").string(), "x");
    const std::optional<FileError> linked = ReplaceFileAtomically((dir.path() / "out.png").string(), "x");

    // Both calls must have failed before their reasons can be read.
    ASSERT_TRUE(direct && linked);
    EXPECT_EQ(direct->reason, "not a regular file");
    // For a link the reason names the place it leads to, since the path the caller gave would not
    // show what is in the way.
    EXPECT_EQ(linked->reason,
              "the symbolic link points to " + (dir.path() / "s").string() + ", which is not a regular file");
    EXPECT_EQ(Contents(dir.path()), before);
}

// A link to a regular file stays a link, however many links lead there; the file at the end gets
// the bytes and keeps its permissions.
TEST(ReplaceFileAtomically, writesThroughLinksToARegularFile) {
    const test::TempDir dir;
    fs::create_directory(dir.path() / "real");
    const std::string target = dir.Write("real/chart.png", "old");
    // Read and write for the owner and read for the group is unlike the modes a new file usually
    // gets, so a replacement that did not copy the permissions would show.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // One link is relative and the other absolute, so both ways of resolving a target are passed
    // on the way to chart.png.
    fs::create_symlink("real/chart.png", dir.path() / "middle.png");
    fs::create_symlink(dir.path() / "middle.png", dir.path() / "out.png");

    // An empty result means success, hence ASSERT_FALSE.
    ASSERT_FALSE(ReplaceFileAtomically((dir.path() / "out.png").string(), "new"));

    // Both links must keep their targets, and no further name may appear beside them or in the
    // real folder, where the new bytes end up.
    EXPECT_EQ(Contents(dir.path()),
              (std::map<std::string, std::string>{{"middle.png", "link to real/chart.png"},
                                                  {"out.png", "link to " + (dir.path() / "middle.png").string()},
                                                  {"real", "folder"}}));
    EXPECT_EQ(Contents(dir.path() / "real"), (std::map<std::string, std::string>{{"chart.png", "file new"}}));
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(ReplaceFileAtomically, makesANewFileAndReplacesAnOldOne) {
    const test::TempDir dir;
    const std::string path = (dir.path() / "out.svg").string();
    // The first call finds no file at the path, which is allowed here, unlike a link that leads to
    // a missing file.
    ASSERT_FALSE(ReplaceFileAtomically(path, "first"));
    ASSERT_FALSE(ReplaceFileAtomically(path, "second"));
    // One entry with the second bytes shows that the old content is gone and that neither call
    // left a temporary file.
    EXPECT_EQ(Contents(dir.path()), (std::map<std::string, std::string>{{"out.svg", "file second"}}));
}

} // namespace
} // namespace korvid
