// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/TempDir.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStringList>
#include <QVariantMap>

#include <string>

namespace korvid::test {

// A session bus of the test's own: Debian's dbus-daemon, with a configuration that starts no
// service by itself, so that only what a test registers answers on it.
class SessionBus {
public:
    SessionBus() {
        const std::string config = m_dir.Write(
            "session.conf", "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                            "<busconfig><type>session</type><listen>unix:dir=" +
                                m_dir.path().string() +
                                "</listen>"
                                "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + QString::fromStdString(config), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address")});
        if (!m_daemon.waitForStarted(10000))
            return;
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(10000)) {
        }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~SessionBus() {
        for (const QString& name : m_connections)
            QDBusConnection::disconnectFromBus(name);
        m_daemon.terminate();
        m_daemon.waitForFinished(10000);
    }
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    bool started() const { return !m_address.isEmpty(); }

    // A connection of its own to the bus, as another program would have.
    QDBusConnection connect(const QString& name) {
        m_connections.append(name);
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    TempDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

// What a notification service was asked to show.
struct ShownNotice {
    QString application;
    QString summary;
    QString body;
    QVariantMap hints;
};

// The freedesktop notification service, as a desktop runs it: it takes Notify calls on its own
// connection and keeps what it was asked to show.
class NotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    explicit NotificationService(QDBusConnection bus) : m_bus(std::move(bus)) {
        m_registered = m_bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                            QDBusConnection::ExportAllSlots) &&
                       m_bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    bool registered() const { return m_registered; }
    QList<ShownNotice> shown;

public slots:
    // The notification service's own method names, as desktops call them over D-Bus.
    uint Notify(const QString& application, uint, const QString&, const QString& summary, // NOLINT
                const QString& body, const QStringList&, const QVariantMap& hints, int) {
        shown.append({application, summary, body, hints});
        return static_cast<uint>(shown.size());
    }
    QStringList GetCapabilities() { return {QStringLiteral("body")}; } // NOLINT

private:
    QDBusConnection m_bus;
    bool m_registered = false;
};

// Waits until every call `client` sent before has been answered: the notification service (or the
// bus, when no service is there) answers one more call only after them. Not a wait for a time: the
// answer says it.
inline bool AllDelivered(const QDBusConnection& client) {
    const QString service = QStringLiteral("org.freedesktop.Notifications");
    QDBusMessage ask = QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/Notifications"),
                                                      service, QStringLiteral("GetCapabilities"));
    QDBusPendingCallWatcher watcher(client.asyncCall(ask));
    QSignalSpy answered(&watcher, &QDBusPendingCallWatcher::finished);
    return watcher.isFinished() || answered.wait(10000);
}

} // namespace korvid::test
