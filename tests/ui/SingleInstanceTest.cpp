/*
 * Tests how a second start of the program hands its report to the window already running, over a
 * local socket named after the user and the settings file. Each socket test makes a SingleInstance
 * the owner first, then starts or imitates a client on another thread while this thread's event
 * loop answers. The signal handedOver carries the path, and Wire() passes it to the window through
 * the event queue, so the window changes a little after the client has its answer. The other tests
 * cover stale sockets, separate copies, malformed bytes and an open modal window.
 */
#include "MainWindowHarness.h"

#include "HandOver.h"
#include "MessageBox.h"
#include "SingleInstance.h"

#include <QLocalSocket>
#include <QSignalSpy>

#include <atomic>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using korvid::app::HandOver;
using korvid::app::InstanceSocketName;
using korvid::app::SingleInstance;
using korvid::test::MainWindowHarness;
using korvid::ui::MessageBox;

namespace {

// A later start runs in a process of its own and blocks while it hands over; a thread stands in
// for it, so that this thread's event loop can answer as the running window's does.
SingleInstance::Outcome StartAgain(const QString& socketPath, const HandOver& handOver) {
    std::atomic<bool> done = false;
    // Failed stands until the thread reports something else.
    SingleInstance::Outcome outcome = SingleInstance::Outcome::Failed;
    std::thread later([&] {
        // Created inside the thread because a QObject belongs to the thread that makes it, and its
        // socket work must happen there.
        SingleInstance instance(socketPath);
        outcome = instance.ClaimOrHandOver(handOver).outcome;
        done = true;
    });
    // qWaitFor() keeps this thread's events running, without which the running instance could not
    // answer and the hand-over would stall.
    [[maybe_unused]] const bool finished = QTest::qWaitFor([&] { return done.load(); }, 15000);
    // The join must come before outcome is read and before the locals that the thread holds by
    // reference go away.
    later.join();
    return outcome;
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
            // waitForReadyRead() is false both when the other side closes the connection and when
            // two seconds pass, and either counts as no answer.
            answered = socket.waitForReadyRead(2000) && !socket.readAll().isEmpty();
        }
        // Set outside the branch, so that a failed connection ends the wait as well. The three
        // waits take at most 6 seconds together, well within the 15 allowed below.
        done = true;
    });
    [[maybe_unused]] const bool finished = QTest::qWaitFor([&] { return done.load(); }, 15000);
    client.join();
    return answered;
}

// A socket file that nobody listens on: what a window that crashed leaves behind.
void LeaveStaleSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must be shorter than sun_path. The structure was zeroed above, which supplies the
    // terminating null that is not copied.
    const QByteArray bytes = path.toLocal8Bit();
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // bind() is what creates the socket file. Closing the descriptor afterwards ends the listening
    // but does not remove the file.
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    QCOMPARE(::listen(fd, 1), 0);
    ::close(fd);
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private:
    // The socket goes into the harness's temporary folder, so each test has its own and none meets
    // that of a Korvid in use.
    static QString SocketPath(const MainWindowHarness& harness, const std::string& settingsPath) {
        return QString::fromStdString((harness.dir().path() / InstanceSocketName(::getuid(), settingsPath)).string());
    }
    // The running window as the program wires it.
    static void Wire(SingleInstance& instance, korvid::ui::MainWindow& window) {
        // Queued, so the report opens in a later turn of the event loop and not inside the
        // emission of the signal. Naming the window as context drops the connection when the
        // window is destroyed.
        QObject::connect(
            &instance, &SingleInstance::handedOver, &window,
            [&window](const QByteArray& path) { window.takeHandedOverReport(path.toStdString()); },
            Qt::QueuedConnection);
    }

private slots:
    void initTestCase() {
        // Resources linked in from a static library are not registered by themselves, hence the
        // explicit call.
        Q_INIT_RESOURCE(korvid);
        MessageBox::EnableAnsweringForTests();
    }
    // Drops messages left by an earlier test, so a check that none was shown concerns the current
    // test alone.
    void init() { MessageBox::TakeShown(); }

    void secondStartWithAPathOpensThatReportInTheFirstWindow() {
        MainWindowHarness harness;
        harness.Start();
        SingleInstance running(SocketPath(harness, harness.settingsPath()));
        QCOMPARE(running.ClaimOrHandOver({}).outcome, SingleInstance::Outcome::Owner);
        Wire(running, harness.window());
        const std::string report = harness.Write("march.html", korvid::test::kTwoDayReport);

        // HandedOver means that the running instance answered, not that the window has opened the
        // report yet.
        QCOMPARE(StartAgain(running.socketPath(), {report}), SingleInstance::Outcome::HandedOver);

        // Retries while events run, because the queued call may still be waiting. Once the path is
        // there, the result and the caption are compared at once, so they must change in the same
        // turn.
        QTRY_COMPARE(harness.PathBox(), QString::fromStdString(report));
        QCOMPARE(harness.ResultBox(), korvid::test::TwoDayResult());
        QCOMPARE(harness.Caption(), QStringLiteral("Korvid - march.html"));
        QVERIFY(harness.RenameButton()->isEnabled());
        QVERIFY(MessageBox::TakeShown().isEmpty());
    }

    void secondStartWithoutAPathLeavesTheReportAsItIs() {
        MainWindowHarness harness;
        const std::string report = harness.Write("march.html", korvid::test::kTwoDayReport);
        harness.Start(report);
        SingleInstance running(SocketPath(harness, harness.settingsPath()));
        QCOMPARE(running.ClaimOrHandOver({}).outcome, SingleInstance::Outcome::Owner);
        QSignalSpy handedOver(&running, &SingleInstance::handedOver);
        Wire(running, harness.window());

        QCOMPARE(StartAgain(running.socketPath(), {}), SingleInstance::Outcome::HandedOver);

        QTRY_COMPARE(handedOver.size(), 1);
        // A start without a report still emits the signal, with an empty path, and the window must
        // not take that for a report to open.
        QCOMPARE(handedOver.at(0).at(0).toByteArray(), QByteArray());
        // Gives the queued call time to run. Checked at once, the path box would look unchanged
        // even if the call were about to clear it.
        QTest::qWait(20);
        QCOMPARE(harness.PathBox(), QString::fromStdString(report));
        QVERIFY(harness.window().isVisible());
    }

    void aStaleSocketIsReplaced() {
        MainWindowHarness harness;
        const QString path = SocketPath(harness, harness.settingsPath());
        LeaveStaleSocket(path);
        QVERIFY(QFile::exists(path));

        SingleInstance running(path);
        // Binding to a path whose file exists fails, so becoming the owner here takes noticing
        // that nobody listens and clearing the file away.
        QCOMPARE(running.ClaimOrHandOver({}).outcome, SingleInstance::Outcome::Owner);
        QSignalSpy handedOver(&running, &SingleInstance::handedOver);
        QCOMPARE(StartAgain(path, {}), SingleInstance::Outcome::HandedOver);
        // No retry is needed: the spy records the signal as it is emitted, which happens while
        // StartAgain() runs the event loop.
        QCOMPARE(handedOver.size(), 1);
    }

    void copiesWithDifferentSettingsFilesBothRun() {
        MainWindowHarness harness;
        // No file is made at either path. They only lead to two different socket names in the same
        // folder.
        SingleInstance installed(SocketPath(harness, "/home/u/.config/korvid/Korvid.ini"));
        SingleInstance portable(SocketPath(harness, "/media/stick/korvid/Korvid.ini"));
        QCOMPARE(installed.ClaimOrHandOver({}).outcome, SingleInstance::Outcome::Owner);
        QCOMPARE(portable.ClaimOrHandOver({}).outcome, SingleInstance::Outcome::Owner);
        QVERIFY(installed.socketPath() != portable.socketPath());
    }

    void badBytesOnTheSocketAreDroppedAndTheWindowStillAnswers() {
        MainWindowHarness harness;
        const std::string report = harness.Write("march.html", korvid::test::kTwoDayReport);
        harness.Start(report);
        SingleInstance running(SocketPath(harness, harness.settingsPath()));
        QCOMPARE(running.ClaimOrHandOver({}).outcome, SingleInstance::Outcome::Owner);
        QSignalSpy handedOver(&running, &SingleInstance::handedOver);
        Wire(running, harness.window());

        const QByteArray header = QByteArrayLiteral("KVH1");
        // In order: no header at all, a well-formed message whose path is relative, a length of
        // 0xffffffff with only 70000 bytes behind it, and a path with a null inside. The sizes are
        // given because a null would end the array early: 4 length bytes and the 8 of "relative"
        // make 12.
        const QByteArray cases[] = {
            QByteArrayLiteral("GET / HTTP/1.0\r\n\r\n"),
            header + QByteArray("\x00\x00\x00\x08relative", 12),
            header + QByteArray("\xff\xff\xff\xff", 4) + QByteArray(70000, '/'),
            header + QByteArray("\x00\x00\x00\x04/a\0b", 8),
        };
        // The first 20 bytes in hex tell which case failed, as the bytes themselves are not all
        // printable.
        for (const QByteArray& bytes : cases)
            QVERIFY2(!AnsweredRawBytes(running.socketPath(), bytes), bytes.left(20).toHex().constData());
        QCOMPARE(handedOver.size(), 0);
        QCOMPARE(harness.PathBox(), QString::fromStdString(report));

        // An ordinary hand-over after the bad ones shows that the instance still listens. The
        // empty file will do, since only its path is compared.
        const std::string other = harness.Write("april.html", "");
        QCOMPARE(StartAgain(running.socketPath(), {other}), SingleInstance::Outcome::HandedOver);
        QTRY_COMPARE(harness.PathBox(), QString::fromStdString(other));
    }

    // The editor or a message is open: the report waits for it, so nothing changes under the user.
    void aHandedOverReportWaitsForAModalWindowOfKorvid() {
        MainWindowHarness harness;
        harness.Start();
        const std::string report = harness.Write("march.html", korvid::test::kTwoDayReport);
        QDialog modal(&harness.window());
        modal.setModal(true);
        // show() rather than exec(), which would start a loop of its own and not return until the
        // dialog closed.
        modal.show();
        QCOMPARE(QApplication::activeModalWidget(), &modal);

        harness.window().takeHandedOverReport(report);
        // Events run for 300 ms with the dialog open, time enough for a report that did not wait
        // to appear in the path box.
        QTest::qWait(300);
        QCOMPARE(harness.PathBox(), QString());
        modal.close();
        // The report is not handed over again: the window has kept it and opens it once the dialog
        // is gone.
        QTRY_COMPARE(harness.PathBox(), QString::fromStdString(report));
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
