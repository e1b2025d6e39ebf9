// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop notices on a real session bus, read back by a notification service the test registers.
#include "ui/common/DesktopNotifier.h"
#include "support/SessionBus.h"

#include <QScopeGuard>
#include <QTest>

using korvid::test::AllDelivered;
using korvid::test::NotificationService;
using korvid::test::SessionBus;
using korvid::ui::DesktopNotifier;

namespace {

// Drives DesktopNotifier over private bus connections and checks both the notice and the callback
// passed with it. With a registered service, the notice must arrive with its texts and the
// callback must run once; with no service, or no bus at all, the callback must stay unrun and Qt
// must log nothing. The connection under test is a static setting of DesktopNotifier, so each test
// puts the session bus back through a scope guard. The list below collects log lines while the
// second test has its message handler installed.
QStringList g_messages;

void KeepMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    g_messages.append(message);
}

} // namespace

class DesktopNotifierTest : public QObject {
    Q_OBJECT

private slots:
    void aNoticeReachesTheServiceWithItsTextsAndIsTold() {
        SessionBus bus;
        QVERIFY(bus.started());
        NotificationService service(bus.connect(QStringLiteral("service")));
        QVERIFY(service.registered());
        const QDBusConnection client = bus.connect(QStringLiteral("client"));
        DesktopNotifier::useBusForTests(client);
        // A failed QVERIFY or QCOMPARE returns from the function at once, so the restoring sits in
        // a guard rather than at the end.
        const auto restore = qScopeGuard([] { DesktopNotifier::useSessionBus(); });

        DesktopNotifier notifier;
        int told = 0;
        notifier.send(QStringLiteral("Лимит исчерпан"), QStringLiteral("Израсходовано: 1.953 MB из 1.000 MB (195%)"),
                      [&] { ++told; });
        QVERIFY(AllDelivered(client));
        QCOMPARE(service.shown.size(), 1);
        QCOMPARE(service.shown[0].application, QStringLiteral("Korvid"));
        QCOMPARE(service.shown[0].summary, QStringLiteral("Лимит исчерпан"));
        QCOMPARE(service.shown[0].body, QStringLiteral("Израсходовано: 1.953 MB из 1.000 MB (195%)"));
        QCOMPARE(service.shown[0].hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("korvid"));
        QCOMPARE(told, 1);
    }

    void withoutAServiceOrABusNothingHappensAndNothingIsSaid() {
        SessionBus bus;
        QVERIFY(bus.started());
        const QDBusConnection noService = bus.connect(QStringLiteral("lonely"));
        const QDBusConnection noBus =
            QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/korvid-bus"), QStringLiteral("none"));
        const auto restore = qScopeGuard([] {
            DesktopNotifier::useSessionBus();
            QDBusConnection::disconnectFromBus(QStringLiteral("none"));
        });
        g_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(KeepMessage);
        // Guards run in reverse order: the message handler is put back first, then the bus
        // setting, and the "none" connection is dropped.
        const auto unhook = qScopeGuard([previous] { qInstallMessageHandler(previous); });

        for (const QDBusConnection& connection : {noService, noBus}) {
            DesktopNotifier::useBusForTests(connection);
            DesktopNotifier notifier;
            int told = 0;
            notifier.send(QStringLiteral("Лимит исчерпан"), QStringLiteral("..."), [&] { ++told; });
            // The first pass has a bus to wait on; the second has no connection, so it relies on
            // processEvents alone to run anything queued.
            if (connection.isConnected())
                QVERIFY(AllDelivered(connection));
            QCoreApplication::processEvents();
            QCOMPARE(told, 0);
        }
        QCOMPARE(g_messages, QStringList());
    }
};

QTEST_MAIN(DesktopNotifierTest)
#include "DesktopNotifierTest.moc"
