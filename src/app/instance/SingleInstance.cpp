// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/SingleInstance.h"

#include "app/instance/LockRecord.h"
#include "app/instance/SocketFolder.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QVariant>

#include <chrono>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace korvid::app {

namespace {

// How long a later start looks for the window: the owner may have taken the lock a moment ago and
// not be listening yet.
constexpr std::chrono::milliseconds kReachTime{5000};
constexpr std::chrono::milliseconds kRetryPause{50};
constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 5000;
// A connection that has not sent a whole request by then is dropped, so no client can hold the window.
constexpr int kRequestDeadlineMs = 5000;
constexpr char kAccepted = '\x06';
constexpr const char* kBufferProperty = "korvidReceived";

unsigned UserId() {
    return static_cast<unsigned>(::geteuid());
}

bool Exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

SingleInstance::Claim Failed(SingleInstance::Failure failure, QString reason = {}) {
    return {SingleInstance::Outcome::Failed, failure, std::move(reason)};
}

SingleInstance::Claim Send(QLocalSocket& socket, const std::string& bytes) {
    socket.write(bytes.data(), static_cast<qint64>(bytes.size()));
    socket.flush();
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kAnswerMs)) {
    }
    if (socket.waitForReadyRead(kAnswerMs) && socket.read(1) == QByteArray(1, kAccepted))
        return {SingleInstance::Outcome::HandedOver, SingleInstance::Failure::None, {}};
    return Failed(SingleInstance::Failure::NoAnswer);
}

} // namespace

SingleInstance::SingleInstance(std::string lockPath, SocketChooser chooseSocket, QObject* parent)
    : QObject(parent), m_lockPath(std::move(lockPath)), m_chooseSocket(std::move(chooseSocket)) {}

SingleInstance::SingleInstance(std::string lockPath, std::optional<QString> socketPath, QString whyNoSocket,
                               QObject* parent)
    : SingleInstance(
          std::move(lockPath),
          [socketPath = std::move(socketPath), whyNoSocket = std::move(whyNoSocket)] {
              return SocketChoice{socketPath, whyNoSocket, {}};
          },
          parent) {}

SingleInstance::~SingleInstance() {
    // Closing the server removes its socket, which leaves the folder made for it empty.
    delete m_server;
    if (!m_madeFolder.empty())
        ::rmdir(m_madeFolder.c_str());
}

QString SingleInstance::listeningPath() const {
    return m_server ? m_server->fullServerName() : QString();
}

SingleInstance::Claim SingleInstance::claimOrHandOver(const HandOverMessage& message) {
    m_lock = std::make_unique<InstanceLock>(m_lockPath, UserId());
    switch (m_lock->state()) {
    case InstanceLock::State::Unavailable:
        return {Outcome::Unguarded, Failure::None, QString::fromLocal8Bit(m_lock->reason())};
    case InstanceLock::State::Held:
        return becomeOwner();
    case InstanceLock::State::HeldElsewhere:
        break;
    }
    switch (message.problem) {
    case HandOverMessage::Problem::StartFolderGone:
        return Failed(Failure::StartFolderGone);
    case HandOverMessage::Problem::PathTooLong:
        return Failed(Failure::PathTooLong);
    case HandOverMessage::Problem::None:
        break;
    }
    return handOverToOwner(message.bytes.value_or(std::string()));
}

SingleInstance::Claim SingleInstance::becomeOwner() {
    // The text still names the socket of a window that has ended, which no one listens at now.
    const LockRecord left = ReadLockRecord(m_lock->Read(kMaxLockRecordSize));
    m_lock->Write({});
    if (left.state == LockRecord::State::Socket)
        RemoveLeftoverSocketFolder(left.socketPath, UserId());

    const SocketChoice socket = m_chooseSocket();
    m_madeFolder = socket.madeFolder;
    if (!socket.path) {
        m_lock->Write(LockRecordText(std::nullopt));
        return {Outcome::Owner, Failure::None, socket.whyNone};
    }
    // Only the lock's holder listens at this path: what is left there is a socket of a window that
    // ended without removing it.
    QLocalServer::removeServer(*socket.path);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(*socket.path)) {
        const QString reason = *socket.path + QStringLiteral(": ") + m_server->errorString();
        delete m_server;
        m_server = nullptr;
        m_lock->Write(LockRecordText(std::nullopt));
        return {Outcome::Owner, Failure::None, reason};
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    if (const auto failure = m_lock->Write(LockRecordText(socket.path->toLocal8Bit().toStdString())))
        return {Outcome::Owner, Failure::None, QString::fromLocal8Bit(*failure)};
    return {Outcome::Owner, Failure::None, {}};
}

SingleInstance::Claim SingleInstance::handOverToOwner(const std::string& bytes) {
    const auto deadline = std::chrono::steady_clock::now() + kReachTime;
    Claim lastFailure = Failed(Failure::NoAnswer);
    for (;;) {
        switch (m_lock->TryAgain()) {
        case InstanceLock::State::Held:
            return becomeOwner();
        case InstanceLock::State::Unavailable:
            return {Outcome::Unguarded, Failure::None, QString::fromLocal8Bit(m_lock->reason())};
        case InstanceLock::State::HeldElsewhere:
            break;
        }
        const LockRecord record = ReadLockRecord(m_lock->Read(kMaxLockRecordSize));
        switch (record.state) {
        case LockRecord::State::Unfinished:
            break;
        case LockRecord::State::NoSocket:
            return Failed(Failure::TakesNoReports);
        case LockRecord::State::Bad:
            return Failed(Failure::BadRecord, QString::fromLocal8Bit(m_lockPath + ": " + record.reason));
        case LockRecord::State::Socket:
            if (const auto why = WhyNotOwnSocket(record.socketPath, UserId())) {
                lastFailure = Failed(Failure::BadRecord, QString::fromLocal8Bit(*why));
                // A socket that is gone may be one of a window that has just ended, which the lock
                // shows on the next round; one that is there but not this user's alone never changes.
                if (Exists(record.socketPath))
                    return lastFailure;
                break;
            }
            QLocalSocket socket;
            socket.connectToServer(QString::fromLocal8Bit(record.socketPath));
            if (socket.waitForConnected(kConnectMs))
                return Send(socket, bytes);
            lastFailure = Failed(Failure::NoAnswer);
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return lastFailure;
        std::this_thread::sleep_for(kRetryPause);
    }
}

void SingleInstance::acceptConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        QTimer::singleShot(kRequestDeadlineMs, socket, [socket] { socket->abort(); });
        readFrom(socket);
    }
}

void SingleInstance::readFrom(QLocalSocket* socket) {
    QByteArray received = socket->property(kBufferProperty).toByteArray();
    const qint64 room = static_cast<qint64>(kMaxHandOverSize) - received.size();
    received += socket->read(room);
    const HandOverRead read = ReadHandOver(std::string_view(received.constData(), received.size()));
    switch (read.state) {
    case HandOverRead::State::NeedMore:
        if (received.size() >= static_cast<qsizetype>(kMaxHandOverSize)) {
            socket->abort();
            return;
        }
        socket->setProperty(kBufferProperty, received);
        return;
    case HandOverRead::State::Bad:
        socket->abort();
        return;
    case HandOverRead::State::Done:
        break;
    }
    socket->setProperty(kBufferProperty, QByteArray());
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    socket->write(QByteArray(1, kAccepted));
    socket->flush();
    socket->disconnectFromServer();
    const std::string path = read.handOver.reportPath.value_or(std::string());
    emit handedOver(QByteArray::fromStdString(path));
}

} // namespace korvid::app
