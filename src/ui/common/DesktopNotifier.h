// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace korvid::ui {

// Shows desktop notices through the freedesktop notification service (org.freedesktop.Notifications
// on the session bus). The call never waits: the service answers later. With no session bus, or no
// service on it, nothing happens and nothing is said, since a desktop without notices is a desktop
// the user chose.
class DesktopNotifier : public QObject {
    Q_OBJECT

public:
    explicit DesktopNotifier(QObject* parent = nullptr);

    // Asks for a notice; `shown` runs once the service has taken it, and never when it could not.
    void send(const QString& summary, const QString& body, std::function<void()> shown);

    // Test seam: notices go to `bus` instead of the session bus, until useSessionBus().
    static void useBusForTests(const QDBusConnection& bus);
    static void useSessionBus();

private:
    static std::optional<QDBusConnection>& busForTests();
};

} // namespace korvid::ui
