// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/instance/HandOver.h"
#include "app/instance/InstanceLock.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLocalServer;
class QLocalSocket;

namespace korvid::app {

// One Korvid window per user and settings file. Whoever holds the settings file's lock runs the
// window; it listens on a local socket and writes the socket's path into the lock file. A later
// start finds the lock held, reads the path, hands over its report (or asks only for the window to
// come to the front) and ends. The lock, not the socket, decides, so starts whose runtime or
// temporary folders differ still meet.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        Owner,      // this process holds the lock: it runs the window
        HandedOver, // the running window took the request: this process ends
        Failed,     // another window runs, but the request did not reach it; `failure` says why
        Unguarded,  // no lock can be had (`reason`): the window runs without the guard
    };
    enum class Failure {
        None,
        StartFolderGone, // the message could not be made (HandOverMessage::Problem)
        PathTooLong,
        NoAnswer,       // the window was not reached, or did not answer in time
        TakesNoReports, // the window runs without a socket
        BadRecord,      // the lock file names no socket of this user; `reason` says why
    };
    struct Claim {
        Outcome outcome = Outcome::Failed;
        Failure failure = Failure::None;
        // Failed, Unguarded: why. Owner: why later starts cannot hand over, when they cannot.
        QString reason;
    };

    // Where the owner listens: a path in a folder only this user can use, or none (`whyNone`).
    struct SocketChoice {
        std::optional<QString> path;
        QString whyNone;
        std::string madeFolder; // a folder made for this window alone, removed when it ends
    };
    // Asked only on becoming the owner, so that a start that hands its report over makes nothing.
    using SocketChooser = std::function<SocketChoice()>;

    // `lockPath`: the settings file's lock (InstanceLockPath).
    SingleInstance(std::string lockPath, SocketChooser chooseSocket, QObject* parent = nullptr);
    // With a socket path chosen beforehand, or none (`whyNoSocket`).
    SingleInstance(std::string lockPath, std::optional<QString> socketPath, QString whyNoSocket = {},
                   QObject* parent = nullptr);
    ~SingleInstance() override;

    // Becomes the owner, or hands `message` to the owner that runs. Blocks for some seconds at most;
    // may be called from a thread without an event loop.
    Claim claimOrHandOver(const HandOverMessage& message);

    // Where this process listens, once it owns the window; empty otherwise.
    QString listeningPath() const;

signals:
    // A later start's request, validated; an empty path asks only to come to the front.
    void handedOver(const QByteArray& reportPath);

private:
    Claim becomeOwner();
    Claim handOverToOwner(const std::string& bytes);
    void acceptConnection();
    void readFrom(QLocalSocket* socket);

    std::string m_lockPath;
    SocketChooser m_chooseSocket;
    std::string m_madeFolder;
    std::unique_ptr<InstanceLock> m_lock;
    QLocalServer* m_server = nullptr;
};

} // namespace korvid::app
