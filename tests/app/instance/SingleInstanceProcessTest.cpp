// SPDX-License-Identifier: GPL-3.0-or-later
// The one-window guard between real processes: the built korvid, started as a desktop, an ssh
// session or a file manager would start it, on the offscreen platform.
#include "app/instance/InstanceLock.h"
#include "app/instance/LockRecord.h"

#include "support/TempDir.h"

#include <QProcess>
#include <QTest>

#include <csignal>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using korvid::app::LockRecord;

// A start that is still running when its test ends is ended with it.
struct KillAtEnd {
    void operator()(QProcess* process) const {
        process->kill();
        process->waitForFinished();
        delete process;
    }
};
using Started = std::unique_ptr<QProcess, KillAtEnd>;

// One user's machine in a temporary folder: a copy of korvid (so that no Korvid.ini beside the
// built program is taken for a portable copy's), a home, and folders for runtime and temporary files.
class Machine {
public:
    Machine() {
        fs::create_directory(m_dir.path() / "bin");
        std::error_code error;
        fs::create_hard_link(KORVID_EXECUTABLE, program(), error);
        if (error)
            fs::copy_file(KORVID_EXECUTABLE, program());
        fs::create_directory(m_dir.path() / "home");
    }

    std::string program() const { return (m_dir.path() / "bin/korvid").string(); }
    fs::path path(const std::string& name) const { return m_dir.path() / name; }
    // The settings folder does not exist until the first start.
    std::string lockPath() const { return (m_dir.path() / "config/korvid/.Korvid.ini.lock").string(); }

    // A folder only the user may enter, as XDG_RUNTIME_DIR names one; its path as the system resolves it.
    std::string privateFolder(const std::string& name) const {
        const fs::path folder = m_dir.path() / name;
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::owner_all);
        return fs::canonical(folder).string();
    }

    // Starts korvid with these runtime and temporary folders (none: unset) and arguments.
    Started start(const std::optional<std::string>& runtime, const std::string& temporary, const QStringList& arguments,
                  const QString& viaShell = {}) const {
        Started process(new QProcess);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), QString::fromStdString(path("home").string()));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(path("config").string()));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(path("data").string()));
        if (runtime)
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(*runtime));
        fs::create_directories(temporary);
        environment.insert(QStringLiteral("TMPDIR"), QString::fromStdString(temporary));
        process->setProcessEnvironment(environment);
        if (viaShell.isEmpty()) {
            process->start(QString::fromStdString(program()), arguments);
        } else {
            // sh -c SCRIPT sh PROGRAM ARGUMENTS...: the script ends with exec "$@".
            process->start(QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"), viaShell, QStringLiteral("sh"),
                                                                  QString::fromStdString(program())} +
                                                          arguments);
        }
        process->waitForStarted();
        return process;
    }

    // What the lock file says now.
    LockRecord record() const {
        return korvid::app::ReadLockRecord(korvid::test::ReadFileBytes(lockPath()).substr(0, 4096));
    }
    // Whether the window that runs listens in `folder`, as its lock file says.
    bool listensIn(const std::string& folder) const {
        const LockRecord lock = record();
        return lock.state == LockRecord::State::Socket && lock.socketPath.starts_with(folder + "/");
    }

private:
    korvid::test::TempDir m_dir;
};

struct Ended {
    bool ended = false;
    int exitCode = -1;
    QString err;
};

Ended WaitForEnd(QProcess& process, int ms = 30000) {
    Ended result;
    result.ended = process.waitForFinished(ms) && process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// A start that runs the window is still running a while later.
bool StillRunsAfterAWhile(QProcess& process) {
    return !process.waitForFinished(1500) && process.state() == QProcess::Running;
}

} // namespace

class SingleInstanceProcessTest : public QObject {
    Q_OBJECT

private slots:
    // The desktop's start, then one from an ssh session (no XDG_RUNTIME_DIR, its own TMPDIR) and one
    // from a terminal with another runtime folder: one window.
    void startsWithOtherRuntimeAndTemporaryFoldersMeetAtOneWindow() {
        Machine machine;
        const std::string desktopRun = machine.privateFolder("run-desktop");
        auto desktop = machine.start(desktopRun, machine.path("tmp-desktop"), {});
        QTRY_VERIFY_WITH_TIMEOUT(machine.listensIn(desktopRun), 30000);
        // The user's settings folder was made for the lock, for the user alone.
        QCOMPARE(fs::status(machine.path("config/korvid")).permissions(), fs::perms::owner_all);
        QCOMPARE(fs::status(machine.lockPath()).permissions(), fs::perms::owner_read | fs::perms::owner_write);

        const std::string report = machine.path("march.html").string();
        auto ssh = machine.start(std::nullopt, machine.path("tmp-ssh"), {QString::fromStdString(report)});
        const Ended sshEnded = WaitForEnd(*ssh);
        QVERIFY2(sshEnded.ended, qPrintable(sshEnded.err));
        QCOMPARE(sshEnded.exitCode, 0);

        auto terminal =
            machine.start(machine.privateFolder("run-terminal"), machine.path("tmp-terminal"), {QStringLiteral("x")});
        QCOMPARE(WaitForEnd(*terminal).exitCode, 0);

        QCOMPARE(desktop->state(), QProcess::Running);
        QVERIFY(machine.listensIn(desktopRun));
    }

    // Without XDG_RUNTIME_DIR, another user of the machine made the old folder name of the window's
    // socket first, in the shared temporary folder. The window still takes reports: its folder has
    // a name no one could know, made for the user alone.
    void anotherUsersFolderAtTheOldNameLocksNoOneOut() {
        Machine machine;
        const fs::path temporary = machine.path("tmp");
        fs::create_directories(temporary);
        const unsigned me = static_cast<unsigned>(::geteuid());
        const fs::path planted = temporary / ("korvid-" + std::to_string(me));
        fs::create_directory(planted);
        if (::chown(planted.c_str(), me + 1, me + 1) != 0)
            QSKIP("cannot give a folder to another user here");
        const std::string prefix = fs::canonical(temporary).string() + "/korvid-" + std::to_string(me) + "-";

        auto window = machine.start(std::nullopt, temporary, {});
        const auto listensInANewFolder = [&](const fs::path& other) {
            const LockRecord record = machine.record();
            return record.state == LockRecord::State::Socket && record.socketPath.starts_with(prefix) &&
                   fs::path(record.socketPath).parent_path() != other;
        };
        QTRY_VERIFY_WITH_TIMEOUT(listensInANewFolder({}), 30000);
        const fs::path folder = fs::path(machine.record().socketPath).parent_path();
        QVERIFY2(folder.string().starts_with(prefix), folder.c_str());
        struct stat status {};
        QCOMPARE(::lstat(folder.c_str(), &status), 0);
        QCOMPARE(status.st_uid, me);
        QCOMPARE(status.st_mode & 07777, 0700u);

        auto later =
            machine.start(std::nullopt, temporary, {QString::fromStdString(machine.path("march.html").string())});
        const Ended ended = WaitForEnd(*later);
        QVERIFY2(ended.ended, qPrintable(ended.err));
        QCOMPARE(ended.exitCode, 0);
        QCOMPARE(window->state(), QProcess::Running);

        // Killed, it leaves the folder; the next window clears it away and makes its own.
        window->kill();
        window->waitForFinished();
        QVERIFY(fs::exists(folder));
        auto next = machine.start(std::nullopt, temporary, {});
        QTRY_VERIFY_WITH_TIMEOUT(listensInANewFolder(folder), 30000);
        QVERIFY(!fs::exists(folder));
        QVERIFY(fs::is_directory(planted));
    }

    // Killed, the window leaves its lock file (naming its socket) and the socket file behind.
    void aKilledWindowsLeftoversDoNotBlock() {
        Machine machine;
        const std::string run = machine.privateFolder("run");
        auto killed = machine.start(run, machine.path("tmp"), {});
        QTRY_VERIFY_WITH_TIMEOUT(machine.listensIn(run), 30000);
        const std::string socketPath = machine.record().socketPath;
        killed->kill();
        killed->waitForFinished();
        QVERIFY(fs::exists(socketPath));
        QVERIFY(fs::exists(machine.lockPath()));

        // From the same runtime folder, whose old socket is replaced, and from another one.
        for (const std::string& folder : {run, machine.privateFolder("run-other")}) {
            auto next = machine.start(folder, machine.path("tmp"), {});
            QTRY_VERIFY_WITH_TIMEOUT(machine.listensIn(folder), 30000);
            QVERIFY(StillRunsAfterAWhile(*next));
            auto later = machine.start(run, machine.path("tmp"), {});
            QCOMPARE(WaitForEnd(*later).exitCode, 0);
            next.reset();
        }
    }

    // The folder a file manager or a shell started korvid in is gone: with no window running, the
    // start runs the window; with one running, it is told a relative path cannot be handed over,
    // and an absolute path is handed over as usual.
    void aStartFromARemovedFolderStillStartsTheWindow() {
        Machine machine;
        const std::string run = machine.privateFolder("run");
        auto window = machine.start(run, machine.path("tmp"), {QStringLiteral("march.html")},
                                    removedFolderScript(machine.path("gone-1")));
        QTRY_VERIFY_WITH_TIMEOUT(machine.listensIn(run), 30000);
        QVERIFY(StillRunsAfterAWhile(*window));

        auto relative = machine.start(run, machine.path("tmp"), {QStringLiteral("march.html")},
                                      removedFolderScript(machine.path("gone-2")));
        const Ended refused = WaitForEnd(*relative);
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(QStringLiteral("папки, из которой он запущен, больше нет")),
                 qPrintable(refused.err));
        QVERIFY2(refused.err.contains(QStringLiteral("«march.html»")), qPrintable(refused.err));

        auto absolute = machine.start(run, machine.path("tmp"), {QString::fromStdString(machine.path("m.html"))},
                                      removedFolderScript(machine.path("gone-3")));
        QCOMPARE(WaitForEnd(*absolute).exitCode, 0);
        QCOMPARE(window->state(), QProcess::Running);
    }

    // A path longer than a hand-over carries: the start that finds no window opens the window with
    // it; a start that finds one says why the report did not reach it.
    void aReportPathTooLongToHandOverStillStartsTheWindow() {
        Machine machine;
        const std::string run = machine.privateFolder("run");
        const QString tooLong = QStringLiteral("/") + QString(5000, QLatin1Char('a')) + QStringLiteral(".html");
        auto window = machine.start(run, machine.path("tmp"), {tooLong});
        QTRY_VERIFY_WITH_TIMEOUT(machine.listensIn(run), 30000);
        QVERIFY(StillRunsAfterAWhile(*window));

        auto later = machine.start(run, machine.path("tmp"), {tooLong});
        const Ended refused = WaitForEnd(*later);
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(QStringLiteral("путь к файлу длиннее 4095 байт")), qPrintable(refused.err));
    }

    // A window that does not answer (stopped here; busy with a huge report on a user's machine):
    // the later start ends with a message on stderr (no box: the offscreen platform has no screen).
    void aWindowThatDoesNotAnswerIsReported() {
        Machine machine;
        const std::string run = machine.privateFolder("run");
        auto window = machine.start(run, machine.path("tmp"), {});
        QTRY_VERIFY_WITH_TIMEOUT(machine.listensIn(run), 30000);
        ::kill(static_cast<pid_t>(window->processId()), SIGSTOP);

        auto later = machine.start(machine.privateFolder("run-later"), machine.path("tmp-later"),
                                   {QString::fromStdString(machine.path("march.html").string())});
        const Ended refused = WaitForEnd(*later);
        ::kill(static_cast<pid_t>(window->processId()), SIGCONT);

        QVERIFY(refused.ended);
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.startsWith(QStringLiteral("korvid: Korvid уже открыт с теми же настройками, но его окно "
                                                       "не ответило вовремя.")),
                 qPrintable(refused.err));
        QVERIFY2(refused.err.contains(QStringLiteral("«march.html»")), qPrintable(refused.err));
    }

private:
    // A shell line that starts the program in a folder that is then removed under it.
    static QString removedFolderScript(const fs::path& folder) {
        return QStringLiteral("mkdir \"%1\" && cd \"%1\" && rmdir \"%1\" && exec \"$@\"")
            .arg(QString::fromStdString(folder.string()));
    }
};

QTEST_MAIN(SingleInstanceProcessTest)
#include "SingleInstanceProcessTest.moc"
