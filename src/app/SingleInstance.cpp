/*
 * Decides by a lock file and a local socket whether this process owns the window or passes its
 * request to the process that does. A start first tries to connect: if someone listens, it sends
 * one encoded HandOver and waits for a one-byte answer, otherwise it clears the path and listens
 * itself. On the owner's side each connection collects bytes in a property of its own socket until
 * ReadHandOver accepts or refuses them, and an accepted request goes out as the handedOver signal.
 * Accepting connections needs the owner's event loop, while the sending side uses blocking waits.
 */
#include "SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QTimer>
#include <QVariant>

namespace korvid::app {

namespace {

constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 5000;
// A connection that has not sent a whole request by then is dropped, so no client can hold the window.
constexpr int kRequestDeadlineMs = 5000;
// Both sides rely on this byte: ReadFrom sends it for a whole, valid request, and ClaimOrHandOver
// takes nothing else as success.
constexpr char kAccepted = '\x06';
constexpr const char* kBufferProperty = "korvidReceived";

} // namespace

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent), m_socketPath(std::move(socketPath)) {}

// The server is a child of this object, so it goes with it and the socket stops listening.
SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::ClaimOrHandOver(const HandOver& handOver) {
    const std::optional<std::string> request = EncodeHandOver(handOver);
    if (!request)
        return {Outcome::Failed, QStringLiteral("the report path cannot be handed over")};

    // Two starts at the same moment must not both find no window and both listen.
    QLockFile lock(m_socketPath + QStringLiteral(".lock"));
    // When this process becomes the owner, the lock is held until the function returns, by which
    // time the server listens and the next start can connect to it.
    if (!lock.tryLock(kAnswerMs))
        return {Outcome::Failed, QStringLiteral("cannot lock %1.lock").arg(m_socketPath)};

    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (socket.waitForConnected(kConnectMs)) {
        // An owner is known to exist now, so other starts need not wait while this one waits for
        // its answer.
        lock.unlock();
        socket.write(request->data(), static_cast<qint64>(request->size()));
        socket.flush();
        // One wait may write only part of the request, so this repeats until all is written or a
        // wait fails. Either way the answer below decides the outcome.
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kAnswerMs)) {
        }
        if (socket.waitForReadyRead(kAnswerMs) && socket.read(1) == QByteArray(1, kAccepted))
            return {Outcome::HandedOver, {}};
        return {Outcome::Failed, QStringLiteral("the running Korvid window did not answer")};
    }

    // No window listens: whatever is left at the path is a socket of a window that ended without
    // removing it.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    // Has to come before listen(), which creates the socket with the access rights set here.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketPath)) {
        // Copied first, since the error text goes with the server when it is deleted.
        const QString reason = m_server->errorString();
        delete m_server;
        m_server = nullptr;
        return {Outcome::Failed, reason};
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::AcceptConnection);
    return {Outcome::Owner, {}};
}

void SingleInstance::AcceptConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // The socket lives until it disconnects, by whichever side. The deadline timer below has
        // the socket as its context, so it cannot fire on a deleted one.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFrom(socket); });
        QTimer::singleShot(kRequestDeadlineMs, socket, [socket] { socket->abort(); });
        // Bytes that came before readyRead was connected would raise no signal for this slot, so
        // they are read at once.
        ReadFrom(socket);
    }
}

void SingleInstance::ReadFrom(QLocalSocket* socket) {
    QByteArray received = socket->property(kBufferProperty).toByteArray();
    // Reads no further than the longest valid message, so a client cannot make the buffer grow
    // without bound.
    const qint64 room = static_cast<qint64>(kMaxHandOverSize) - received.size();
    received += socket->read(room);
    const HandOverRead read = ReadHandOver(std::string_view(received.constData(), received.size()));
    switch (read.state) {
    case HandOverRead::State::NeedMore:
        // With a full buffer there is no room to read more, so waiting on could never complete the
        // request.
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
    // Later bytes on this connection must not be read as a second request, so handedOver is
    // emitted at most once for each connection.
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    socket->write(QByteArray(1, kAccepted));
    socket->flush();
    // Unlike abort(), this lets the answer still waiting to be written go out before the socket
    // closes.
    socket->disconnectFromServer();
    const std::string path = read.handOver.reportPath.value_or(std::string());
    emit handedOver(QByteArray::fromStdString(path));
}

} // namespace korvid::app
