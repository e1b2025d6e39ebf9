// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainWindowHarness.h"
#include "support/WindowSuite.h"

#include "app/instance/HandOver.h"
#include "app/instance/InstanceLock.h"
#include "app/instance/LockRecord.h"
#include "app/instance/SingleInstance.h"
#include "app/instance/SocketFolder.h"
#include "app/instance/WindowClaim.h"
#include "settings/SettingsLocation.h"
#include "ui/seams/MessageBox.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>

#include <atomic>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using korvid::app::HandOverMessage;
using korvid::app::InstanceLock;
using korvid::app::InstanceLockPath;
using korvid::app::InstanceSocketPath;
using korvid::app::LockRecordText;
using korvid::app::PrepareHandOver;
using korvid::app::SingleInstance;
using korvid::test::MainWindowHarness;
using korvid::ui::MessageBox;

namespace {

unsigned Me() {
    return static_cast<unsigned>(::geteuid());
}

// A folder for sockets, as XDG_RUNTIME_DIR gives one: the user's alone.
std::string PrivateFolder(const korvid::test::TempDir& dir, const std::string& name) {
    const std::filesystem::path folder = dir.path() / name;
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return folder.string();
}

// One start of the window on `settingsPath`, taking its socket folder from `runtimeFolder`.
std::unique_ptr<SingleInstance> Start(const std::string& settingsPath, const std::string& runtimeFolder) {
    return std::make_unique<SingleInstance>(
        InstanceLockPath(settingsPath), QString::fromStdString(InstanceSocketPath(runtimeFolder, Me(), settingsPath)));
}

HandOverMessage Message(const std::optional<std::string>& reportPath) {
    return PrepareHandOver(reportPath, std::string("/"));
}

// A later start runs in a process of its own and blocks while it hands over; a thread stands in
// for it, so that this thread's event loop can answer as the running window's does.
SingleInstance::Claim StartAgain(const std::string& settingsPath, const std::string& runtimeFolder,
                                 const HandOverMessage& message) {
    std::atomic<bool> done = false;
    SingleInstance::Claim claim;
    std::thread thread([&] {
        claim = Start(settingsPath, runtimeFolder)->claimOrHandOver(message);
        done = true;
    });
    [[maybe_unused]] const bool finished = QTest::qWaitFor([&] { return done.load(); }, 30000);
    thread.join();
    return claim;
}

// What another program of the user may send: the bytes, then whether an answer came.
bool AnsweredRawBytes(const QString& socketPath, const QByteArray& bytes) {
    std::atomic<bool> done = false;
    bool answered = false;
    std::thread client([&] {
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(2000)) {
            socket.write(bytes);
            socket.waitForBytesWritten(2000);
            answered = socket.waitForReadyRead(2000) && !socket.readAll().isEmpty();
        }
        done = true;
    });
    [[maybe_unused]] const bool finished = QTest::qWaitFor([&] { return done.load(); }, 15000);
    client.join();
    return answered;
}

// A socket that takes connections into its queue and never reads them: a window that hangs, or a
// socket file that nobody listens on any more once it is closed.
int ListeningSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0)
        return -1;
    return fd;
}

} // namespace

class SingleInstanceTest : public korvid::test::WindowSuite {
    Q_OBJECT

private:
    // The running window as the program wires it.
    static void wire(SingleInstance& instance, korvid::ui::MainWindow& window) {
        QObject::connect(
            &instance, &SingleInstance::handedOver, &window,
            [&window](const QByteArray& path) { window.takeHandedOverReport(path.toStdString()); },
            Qt::QueuedConnection);
    }

private slots:
    // An ssh session beside the desktop, or a terminal with another TMPDIR: other socket folders,
    // the same settings file, one window.
    void aLaterStartWithOtherSocketFoldersOpensItsReportInTheFirstWindow() {
        MainWindowHarness harness;
        harness.start();
        auto running = Start(harness.settingsPath(), PrivateFolder(harness.dir(), "desktop-run"));
        QCOMPARE(running->claimOrHandOver(Message(std::nullopt)).outcome, SingleInstance::Outcome::Owner);
        wire(*running, harness.window());
        const std::string report = harness.write("march.html", korvid::test::kTwoDayReport);

        const std::string sshRuntime = PrivateFolder(harness.dir(), "ssh-run");
        const auto claim = StartAgain(harness.settingsPath(), sshRuntime, Message(report));

        QCOMPARE(claim.outcome, SingleInstance::Outcome::HandedOver);
        QTRY_COMPARE(harness.pathBox(), QString::fromStdString(report));
        QCOMPARE(harness.resultBox(), korvid::test::TwoDayResult());
        QCOMPARE(harness.caption(), QStringLiteral("Korvid - march.html"));
        QVERIFY(harness.renameButton()->isEnabled());
        QVERIFY(MessageBox::takeShown().isEmpty());
        QVERIFY(std::filesystem::is_empty(sshRuntime));
    }

    void aLaterStartWithoutAPathLeavesTheReportAsItIs() {
        MainWindowHarness harness;
        const std::string report = harness.write("march.html", korvid::test::kTwoDayReport);
        harness.start(report);
        const std::string runtime = PrivateFolder(harness.dir(), "run");
        auto running = Start(harness.settingsPath(), runtime);
        QCOMPARE(running->claimOrHandOver(Message(std::nullopt)).outcome, SingleInstance::Outcome::Owner);
        QSignalSpy handedOver(running.get(), &SingleInstance::handedOver);
        wire(*running, harness.window());

        QCOMPARE(StartAgain(harness.settingsPath(), runtime, Message(std::nullopt)).outcome,
                 SingleInstance::Outcome::HandedOver);

        QTRY_COMPARE(handedOver.size(), 1);
        QCOMPARE(handedOver.at(0).at(0).toByteArray(), QByteArray());
        QTest::qWait(20);
        QCOMPARE(harness.pathBox(), QString::fromStdString(report));
        QVERIFY(harness.window().isVisible());
    }

    // A window that was killed leaves its lock file, naming its socket, and the socket file.
    void aKilledWindowsLeftoversDoNotBlock() {
        MainWindowHarness harness;
        const std::string runtime = PrivateFolder(harness.dir(), "run");
        const std::string socketPath = InstanceSocketPath(runtime, Me(), harness.settingsPath());
        {
            InstanceLock killed(InstanceLockPath(harness.settingsPath()), Me());
            QCOMPARE(killed.state(), InstanceLock::State::Held);
            QVERIFY(!killed.Write(LockRecordText(socketPath)));
            const int fd = ListeningSocket(socketPath);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        QVERIFY(QFile::exists(QString::fromStdString(socketPath)));

        auto running = Start(harness.settingsPath(), runtime);
        QCOMPARE(running->claimOrHandOver(Message(std::nullopt)).outcome, SingleInstance::Outcome::Owner);
        QSignalSpy handedOver(running.get(), &SingleInstance::handedOver);
        QCOMPARE(StartAgain(harness.settingsPath(), runtime, Message(std::nullopt)).outcome,
                 SingleInstance::Outcome::HandedOver);
        QCOMPARE(handedOver.size(), 1);
    }

    // The window has taken the lock and is not listening yet: a later start waits for it.
    void aLaterStartWaitsForAWindowThatIsStillStarting() {
        MainWindowHarness harness;
        const std::string socketPath =
            InstanceSocketPath(PrivateFolder(harness.dir(), "run"), Me(), harness.settingsPath());
        InstanceLock starting(InstanceLockPath(harness.settingsPath()), Me());
        QCOMPARE(starting.state(), InstanceLock::State::Held);
        QLocalServer server;
        QTimer::singleShot(300, [&] {
            QVERIFY(server.listen(QString::fromStdString(socketPath)));
            QVERIFY(!starting.Write(LockRecordText(socketPath)));
        });
        QObject::connect(&server, &QLocalServer::newConnection, [&] {
            QLocalSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QLocalSocket::readyRead, [socket] { socket->write("\x06", 1); });
        });

        const auto claim = StartAgain(harness.settingsPath(), PrivateFolder(harness.dir(), "other"),
                                      Message(std::string("/tmp/march.html")));
        QCOMPARE(claim.outcome, SingleInstance::Outcome::HandedOver);
    }

    void copiesWithDifferentSettingsFilesBothRun() {
        korvid::test::TempDir dir;
        std::filesystem::create_directories(dir.path() / "home/.config/korvid");
        std::filesystem::create_directories(dir.path() / "stick/korvid");
        const std::string runtime = PrivateFolder(dir, "run");
        auto installed = Start((dir.path() / "home/.config/korvid/Korvid.ini").string(), runtime);
        auto portable = Start((dir.path() / "stick/korvid/Korvid.ini").string(), runtime);
        QCOMPARE(installed->claimOrHandOver(Message(std::nullopt)).outcome, SingleInstance::Outcome::Owner);
        QCOMPARE(portable->claimOrHandOver(Message(std::nullopt)).outcome, SingleInstance::Outcome::Owner);
        QVERIFY(installed->listeningPath() != portable->listeningPath());
    }

    void badBytesOnTheSocketAreDroppedAndTheWindowStillAnswers() {
        MainWindowHarness harness;
        const std::string report = harness.write("march.html", korvid::test::kTwoDayReport);
        harness.start(report);
        const std::string runtime = PrivateFolder(harness.dir(), "run");
        auto running = Start(harness.settingsPath(), runtime);
        QCOMPARE(running->claimOrHandOver(Message(std::nullopt)).outcome, SingleInstance::Outcome::Owner);
        QSignalSpy handedOver(running.get(), &SingleInstance::handedOver);
        wire(*running, harness.window());

        const QByteArray header = QByteArrayLiteral("KVH1");
        const QByteArray cases[] = {
            QByteArrayLiteral("GET / HTTP/1.0\r\n\r\n"),
            header + QByteArray("\x00\x00\x00\x08relative", 12),
            header + QByteArray("\xff\xff\xff\xff", 4) + QByteArray(70000, '/'),
            header + QByteArray("\x00\x00\x00\x04/a\0b", 8),
        };
        for (const QByteArray& bytes : cases)
            QVERIFY2(!AnsweredRawBytes(running->listeningPath(), bytes), bytes.left(20).toHex().constData());
        QCOMPARE(handedOver.size(), 0);
        QCOMPARE(harness.pathBox(), QString::fromStdString(report));

        const std::string other = harness.write("april.html", "");
        QCOMPARE(StartAgain(harness.settingsPath(), runtime, Message(other)).outcome,
                 SingleInstance::Outcome::HandedOver);
        QTRY_COMPARE(harness.pathBox(), QString::fromStdString(other));
    }

    // The lock file is any program's to write: a socket it names that others may reach, or that is
    // reached through a link, gets no report.
    void aSocketTheLockFileNamesOutsideAPrivateFolderGetsNothing() {
        korvid::test::TempDir dir;
        const std::string settings = (dir.path() / "Korvid.ini").string();
        const std::filesystem::path open = dir.path() / "open";
        std::filesystem::create_directory(open);
        std::filesystem::permissions(open, std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
        std::filesystem::create_directory_symlink(PrivateFolder(dir, "private"), dir.path() / "link");
        for (const std::filesystem::path& folder : {open, dir.path() / "link"}) {
            const std::string socketPath = (folder / "socket").string();
            QLocalServer stranger;
            QVERIFY(stranger.listen(QString::fromStdString(socketPath)));
            InstanceLock holder(InstanceLockPath(settings), Me());
            QVERIFY(!holder.Write(LockRecordText(socketPath)));

            const auto claim = StartAgain(settings, PrivateFolder(dir, "run"), Message(std::nullopt));

            QCOMPARE(claim.outcome, SingleInstance::Outcome::Failed);
            QCOMPARE(claim.failure, SingleInstance::Failure::BadRecord);
            QVERIFY2(claim.reason.contains(QString::fromStdString(folder.string())), qPrintable(claim.reason));
            QTest::qWait(50);
            QVERIFY(!stranger.hasPendingConnections());
        }
    }

    // Ownership is settled first: a report that cannot be handed over is still opened by a start
    // that finds no window; with a window running, that start fails and says why.
    void aReportThatCannotBeHandedOverFailsOnlyWhenAWindowRuns() {
        korvid::test::TempDir dir;
        const std::string settings = (dir.path() / "Korvid.ini").string();
        const std::string runtime = PrivateFolder(dir, "run");
        const struct {
            HandOverMessage message;
            SingleInstance::Failure failure;
        } cases[] = {
            {PrepareHandOver(std::string("march.html"), std::nullopt), SingleInstance::Failure::StartFolderGone},
            {PrepareHandOver("/" + std::string(5000, 'a'), std::string("/")), SingleInstance::Failure::PathTooLong},
        };
        for (const auto& c : cases) {
            auto first = Start(settings, runtime);
            QCOMPARE(first->claimOrHandOver(c.message).outcome, SingleInstance::Outcome::Owner);
            const auto claim = Start(settings, runtime)->claimOrHandOver(c.message);
            QCOMPARE(claim.outcome, SingleInstance::Outcome::Failed);
            QCOMPARE(claim.failure, c.failure);
        }
    }

    // A window without a socket folder still holds the lock, so a later start does not open a
    // second window on the same file; it is told the report cannot reach the first.
    void aWindowWithoutASocketKeepsLaterStartsOut() {
        korvid::test::TempDir dir;
        const std::string settings = (dir.path() / "Korvid.ini").string();
        SingleInstance running(InstanceLockPath(settings), std::nullopt, QStringLiteral("/tmp/korvid-1: not a folder"));
        const auto owner = running.claimOrHandOver(Message(std::nullopt));
        QCOMPARE(owner.outcome, SingleInstance::Outcome::Owner);
        QCOMPARE(owner.reason, QStringLiteral("/tmp/korvid-1: not a folder"));

        const auto claim = Start(settings, PrivateFolder(dir, "run"))->claimOrHandOver(Message("/r.html"));
        QCOMPARE(claim.outcome, SingleInstance::Outcome::Failed);
        QCOMPARE(claim.failure, SingleInstance::Failure::TakesNoReports);
    }

    // A window busy with a huge report, or hung: the later start says so in a box too, since a
    // start from a file manager has no terminal to read.
    void aWindowThatDoesNotAnswerIsReportedInABox() {
        korvid::test::TempDir dir;
        const korvid::SettingsFile settings{(dir.path() / "Korvid.ini").string(), false};
        const std::string socketPath = InstanceSocketPath(PrivateFolder(dir, "run"), Me(), settings.path);
        InstanceLock hung(InstanceLockPath(settings.path), Me());
        const int fd = ListeningSocket(socketPath);
        QVERIFY(fd >= 0);
        QVERIFY(!hung.Write(LockRecordText(socketPath)));

        const korvid::app::WindowClaim claim =
            korvid::app::ClaimWindow(settings, (dir.path() / "март.html").string(), true);
        ::close(fd);

        QVERIFY(!claim.runWindow);
        QCOMPARE(claim.exitCode, 1);
        const QList<MessageBox::Shown> shown = MessageBox::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Korvid уже открыт с теми же настройками, но его окно не ответило "
                                               "вовремя. Возможно, оно занято большим отчётом: если отчёт «март.html» "
                                               "не откроется в нём, когда оно освободится, откройте его ещё раз."));
        QCOMPARE(shown[0].buttons, MessageBox::Buttons::Ok);
    }

    // The same failure with no screen for a box (a start under the offscreen platform): the line on
    // stderr is all, and the start does not wait for a click.
    void noBoxWithoutAScreen() {
        korvid::test::TempDir dir;
        const korvid::SettingsFile settings{(dir.path() / "Korvid.ini").string(), false};
        InstanceLock running(InstanceLockPath(settings.path), Me());
        QVERIFY(!running.Write(LockRecordText(std::nullopt)));
        QVERIFY(!korvid::app::BoxesReachUser());

        const korvid::app::WindowClaim claim = korvid::app::ClaimWindow(settings, std::string("/r.html"), false);

        QCOMPARE(claim.exitCode, 1);
        QVERIFY(MessageBox::takeShown().isEmpty());
    }

    // Without a runtime folder the window makes its socket's folder in the temporary folder; a start
    // that hands its report over makes none, and the folder goes with the window.
    void theSocketFolderIsMadeByTheOwnerAloneAndGoesWithIt() {
        korvid::test::TempDir dir;
        const korvid::SettingsFile settings{(dir.path() / "Korvid.ini").string(), false};
        const std::filesystem::path temporary = std::filesystem::canonical(dir.path()) / "tmp";
        std::filesystem::create_directory(temporary);
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray tmpdir = qgetenv("TMPDIR");
        const auto restore = qScopeGuard([&] {
            runtime.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", runtime);
            tmpdir.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmpdir);
        });
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QByteArray::fromStdString(temporary.string()));
        const auto entries = [&] {
            QStringList names;
            for (const auto& entry : std::filesystem::directory_iterator(temporary))
                names.append(QString::fromStdString(entry.path().filename().string()));
            return names;
        };

        korvid::app::WindowClaim owner = korvid::app::ClaimWindow(settings, std::nullopt, false);
        QVERIFY(owner.runWindow && owner.instance);
        const std::filesystem::path socket = owner.instance->listeningPath().toStdString();
        QCOMPARE(socket.parent_path().parent_path(), temporary);
        const QStringList made = entries();
        QCOMPARE(made.size(), 1);
        QVERIFY2(made[0].startsWith(QStringLiteral("korvid-%1-").arg(Me())), qPrintable(made[0]));

        std::atomic<bool> done = false;
        korvid::app::WindowClaim later;
        std::thread start([&] {
            later = korvid::app::ClaimWindow(settings, std::string("/r.html"), false);
            done = true;
        });
        QVERIFY(QTest::qWaitFor([&] { return done.load(); }, 30000));
        start.join();
        QVERIFY(!later.runWindow);
        QCOMPARE(later.exitCode, 0);
        QCOMPARE(entries(), made);

        owner.instance.reset();
        QCOMPARE(entries(), QStringList{});
    }

    // The editor or a message is open: the report waits for it, so nothing changes under the user.
    void aHandedOverReportWaitsForAModalWindowOfKorvid() {
        MainWindowHarness harness;
        harness.start();
        const std::string report = harness.write("march.html", korvid::test::kTwoDayReport);
        QDialog modal(&harness.window());
        modal.setModal(true);
        modal.show();
        QCOMPARE(QApplication::activeModalWidget(), &modal);

        harness.window().takeHandedOverReport(report);
        QTest::qWait(300);
        QCOMPARE(harness.pathBox(), QString());
        modal.close();
        QTRY_COMPARE(harness.pathBox(), QString::fromStdString(report));
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
