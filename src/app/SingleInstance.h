#pragma once

#include "HandOver.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>
#include <string>

class QLocalServer;
class QLocalSocket;

namespace korvid::app {

// One Korvid window per user and settings file. The first start listens on a local socket named
// after both; a later start finds it, hands over its report (or asks only for the window to come
// to the front) and ends. A socket that no window listens on any more (after a crash) is replaced.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        Owner,      // this process listens: it runs the window
        HandedOver, // a running window took the request: this process ends
        Failed,     // neither; `reason` says why
    };
    struct Claim {
        Outcome outcome = Outcome::Failed;
        QString reason;
    };

    // `socketPath`: the full path of the socket, in a folder only this user can use.
    explicit SingleInstance(QString socketPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Becomes the owner, or hands `handOver` to the owner that runs. Blocks for at most a few
    // seconds; may be called from a thread without an event loop.
    Claim ClaimOrHandOver(const HandOver& handOver);

    const QString& socketPath() const { return m_socketPath; }

signals:
    // A later start's request, validated; an empty path asks only to come to the front.
    void handedOver(const QByteArray& reportPath);

private:
    void AcceptConnection();
    void ReadFrom(QLocalSocket* socket);

    QString m_socketPath;
    QLocalServer* m_server = nullptr;
};

} // namespace korvid::app
