// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/InstanceLock.h"
#include "platform/AtomicFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Exercises the lock file that lets one window run per settings file: its path, who holds it, the
// text it carries and what it refuses. An InstanceLock tries for the lock as it is built, TryAgain
// asks once more on the same object, and destroying the holder frees it. Contention comes from two
// objects in this process and from real processes that Child starts and kills; HeldElsewhereSoon
// bridges the time until such a process has the lock.
extern char** environ;

namespace korvid::app {
namespace {

namespace fs = std::filesystem;

unsigned Me() {
    return static_cast<unsigned>(::geteuid());
}

// Another process, started with posix_spawn as a window's browser would be.
class Child {
public:
    explicit Child(std::vector<std::string> arguments) {
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (::posix_spawnp(&m_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
    }
    ~Child() {
        // The guard matters: kill with -1 would signal every process this user may signal. waitpid
        // returns once the child is gone, so its lock is free when the scope ends.
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
};

// Waits until another process holds the lock at `path` (it has just been started).
bool HeldElsewhereSoon(const std::string& path) {
    for (int i = 0; i < 400; ++i) {
        // The probe lives for this one expression, so a lock it wins itself is let go before the
        // sleep and the starting process can still get it. 400 rounds of 25 ms wait about ten
        // seconds.
        if (InstanceLock(path, Me()).state() == InstanceLock::State::HeldElsewhere)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

TEST(InstanceLockPath, isAHiddenFileBesideTheSettingsFile) {
    EXPECT_EQ(InstanceLockPath("/home/u/.config/korvid/Korvid.ini"), "/home/u/.config/korvid/.Korvid.ini.lock");
    EXPECT_EQ(InstanceLockPath("/Korvid.ini"), "/.Korvid.ini.lock");
    EXPECT_EQ(InstanceLockPath("Korvid.ini"), ".Korvid.ini.lock");
}

// The window clears leftovers of interrupted settings writes at start; the lock it holds is none.
TEST(InstanceLockPath, isNoNameOfALeftoverSettingsWrite) {
    EXPECT_FALSE(IsTemporaryFileNameOf(".Korvid.ini.lock", "Korvid.ini"));
    test::TempDir dir;
    const std::string settings = (dir.path() / "Korvid.ini").string();
    InstanceLock held(InstanceLockPath(settings), Me());
    ASSERT_EQ(held.state(), InstanceLock::State::Held);
    // Were the held file unlinked, the next start could make and lock a new one at the same path,
    // and two windows would run.
    RemoveLeftoverTemporaryFiles(settings);
    EXPECT_TRUE(fs::exists(InstanceLockPath(settings)));
}

TEST(InstanceLock, isHeldByOneOpenerAtATimeAndFreeOnceItsHolderEnds) {
    test::TempDir dir;
    const std::string path = (dir.path() / ".Korvid.ini.lock").string();
    auto first = std::make_unique<InstanceLock>(path, Me());
    ASSERT_EQ(first->state(), InstanceLock::State::Held);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A second opening in the same process is refused too, so the lock belongs to the opening,
    // unlike fcntl record locks, which belong to the process.
    InstanceLock second(path, Me());
    EXPECT_EQ(second.state(), InstanceLock::State::HeldElsewhere);
    EXPECT_EQ(second.TryAgain(), InstanceLock::State::HeldElsewhere);

    ASSERT_FALSE(first->Write("/run/user/1000/korvid-1000-0123456789abcdef\n"));
    EXPECT_EQ(second.Read(1000), "/run/user/1000/korvid-1000-0123456789abcdef\n");
    EXPECT_EQ(second.Read(5), "/run/");
    EXPECT_TRUE(second.Write("x")) << "only the holder writes";

    first.reset();
    EXPECT_EQ(second.TryAgain(), InstanceLock::State::Held);
    EXPECT_TRUE(fs::exists(path)) << "the file stays for the next start";
}

// A window killed by the system or the user leaves the file; the lock goes with the process.
TEST(InstanceLock, aKilledHolderLeavesNoLock) {
    test::TempDir dir;
    const std::string path = (dir.path() / ".Korvid.ini.lock").string();
    {
        // With --no-fork the flock tool becomes sleep in the same process, so killing this pid
        // ends the one holder. A forked sleep would live on with the inherited descriptor and the
        // lock.
        Child holder({"flock", "--exclusive", "--no-fork", path, "sleep", "60"});
        ASSERT_GT(holder.pid(), 0);
        ASSERT_TRUE(HeldElsewhereSoon(path));
    } // SIGKILL
    EXPECT_EQ(InstanceLock(path, Me()).state(), InstanceLock::State::Held);
}

// A program the window starts (the browser for a link) lives on after it; it must not hold the lock.
TEST(InstanceLock, programsStartedByTheHolderDoNotKeepIt) {
    test::TempDir dir;
    const std::string path = (dir.path() / ".Korvid.ini.lock").string();
    auto holder = std::make_unique<InstanceLock>(path, Me());
    ASSERT_EQ(holder->state(), InstanceLock::State::Held);
    // Started while the lock is held: a descriptor inherited by this process would keep the lock
    // after `holder` is gone, as both would share one opening.
    Child browser({"sleep", "60"});
    ASSERT_GT(browser.pid(), 0);
    holder.reset();
    EXPECT_EQ(InstanceLock(path, Me()).state(), InstanceLock::State::Held);
}

TEST(InstanceLock, refusesWhatIsNoFileOfThisUsersOwn) {
    test::TempDir dir;
    const fs::path target = dir.path() / "elsewhere";
    fs::create_symlink(target, dir.path() / "link.lock");
    fs::create_directory(dir.path() / "folder.lock");
    dir.Write("theirs.lock", "");
    // The foreign file is simulated by asking for owner Me() + 1, which needs no privileges. The
    // link points at nothing, so an open that followed it while creating would show as `target`.
    const struct {
        const char* name;
        fs::path path;
        unsigned owner;
    } cases[] = {
        {"a link", dir.path() / "link.lock", Me()},
        {"a folder", dir.path() / "folder.lock", Me()},
        {"another user's file", dir.path() / "theirs.lock", Me() + 1},
        {"a missing folder", dir.path() / "missing" / ".Korvid.ini.lock", Me()},
        // Read-only even for the superuser, as a portable copy's folder on a read-only medium.
        {"a folder no file can be made in", "/proc/.Korvid.ini.lock", Me()},
    };
    for (const auto& c : cases) {
        InstanceLock lock(c.path.string(), c.owner);
        EXPECT_EQ(lock.state(), InstanceLock::State::Unavailable) << c.name;
        EXPECT_NE(lock.reason().find(c.path.string()), std::string::npos) << c.name << ": " << lock.reason();
        EXPECT_EQ(lock.TryAgain(), InstanceLock::State::Unavailable) << c.name;
        EXPECT_EQ(lock.Read(100), "") << c.name;
    }
    EXPECT_FALSE(fs::exists(target)) << "nothing made through the link";
}

} // namespace
} // namespace korvid::app
