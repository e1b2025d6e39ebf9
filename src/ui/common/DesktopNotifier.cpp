// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/DesktopNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QStringList>
#include <QVariantMap>

namespace korvid::ui {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
// The service removes a notice after its own time.
constexpr int kServiceChoosesTimeout = -1;

} // namespace

DesktopNotifier::DesktopNotifier(QObject* parent) : QObject(parent) {}

std::optional<QDBusConnection>& DesktopNotifier::busForTests() {
    static std::optional<QDBusConnection> bus;
    return bus;
}

void DesktopNotifier::useBusForTests(const QDBusConnection& bus) {
    busForTests() = bus;
}

void DesktopNotifier::useSessionBus() {
    busForTests().reset();
}

void DesktopNotifier::send(const QString& summary, const QString& body, std::function<void()> shown) {
    // The session bus is looked for only when there is something to tell.
    const QDBusConnection bus = busForTests().value_or(QDBusConnection::sessionBus());
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    // The desktop entry lets the service show Korvid's name and icon with the notice.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("korvid")}};
    call << QStringLiteral("Korvid") << uint{0} << QStringLiteral("korvid") << summary << body << QStringList() << hints
         << kServiceChoosesTimeout;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, shown = std::move(shown)] {
        if (!watcher->isError() && shown)
            shown();
        watcher->deleteLater();
    });
}

} // namespace korvid::ui
