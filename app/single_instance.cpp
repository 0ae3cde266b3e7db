#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

namespace tallyvan {

namespace {

// Marks a hand-over message, so a stray client cannot pass for a second start.
constexpr quint32 kHandOverMagic = 0x54564831; // "TVH1"
constexpr char kAcknowledged = '1';
// A command line is a few file names; anything bigger is not one of ours.
constexpr qint64 kLongestMessage = 1 << 20;

QString runtimeFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder;
}

QString folderKey(const QString& stateFolder) {
    const QFileInfo info(stateFolder);
    const QString canonical =
        info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    return QString::fromLatin1(
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

} // namespace

SingleInstance::SingleInstance(const QString& stateFolder, QObject* parent)
    : QObject(parent),
      m_lockPath(QDir(runtimeFolder())
                     .filePath(QStringLiteral("tallyvan-%1.lock").arg(folderKey(stateFolder)))),
      m_socketPath(QDir(runtimeFolder())
                       .filePath(QStringLiteral("tallyvan-%1.socket").arg(folderKey(stateFolder)))),
      m_lock(m_lockPath) {
    // A running program never refreshes its lock, so age says nothing; a lock is stale only when
    // the process that wrote it is gone, which QLockFile checks by itself.
    m_lock.setStaleLockTime(0);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::receive);
}

SingleInstance::~SingleInstance() {
    m_server.close();
}

SingleInstance::Claim SingleInstance::claim(const QStringList& files, int waitMs) {
    const QDeadlineTimer deadline(waitMs);
    do {
        if (m_lock.tryLock(0)) {
            listen();
            return Claim::Ours;
        }
        if (handOver(files, int(deadline.remainingTime())))
            return Claim::HandedOver;
        // The holder may still be starting (locked, not yet listening) or just ending.
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return Claim::Unreachable;
}

bool SingleInstance::listen() {
    // A socket file left by a run that died would refuse the name.
    QLocalServer::removeServer(m_socketPath);
    if (m_server.listen(m_socketPath))
        return true;
    qWarning("Tallyvan: cannot listen on %s: %s", qPrintable(m_socketPath),
             qPrintable(m_server.errorString()));
    return false;
}

bool SingleInstance::handOver(const QStringList& files, int waitMs) {
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    const QDeadlineTimer deadline(qMax(waitMs, 0));
    if (!socket.waitForConnected(int(qMin<qint64>(deadline.remainingTime(), 500))))
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kHandOverMagic << files;
    QByteArray framed;
    QDataStream frame(&framed, QIODevice::WriteOnly);
    frame.setVersion(QDataStream::Qt_6_0);
    frame << message;
    if (socket.write(framed) != framed.size())
        return false;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return false;
    }
    // Only the holder's answer says the files arrived; a holder that accepted the connection but
    // hangs has not taken them.
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == kAcknowledged;
}

void SingleInstance::receive() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // The frame's length comes first; refuse a frame no command line needs before
            // waiting for it.
            const QByteArray head = socket->peek(4);
            if (head.size() == 4) {
                const quint32 size = qFromBigEndian<quint32>(head.constData());
                if (size == 0xFFFFFFFF || size > kLongestMessage) {
                    socket->abort();
                    return;
                }
            }
            QDataStream in(socket);
            in.setVersion(QDataStream::Qt_6_0);
            in.startTransaction();
            QByteArray message;
            in >> message;
            if (!in.commitTransaction())
                return; // the rest has not arrived yet
            QDataStream body(message);
            body.setVersion(QDataStream::Qt_6_0);
            quint32 magic = 0;
            QStringList files;
            body >> magic >> files;
            if (body.status() != QDataStream::Ok || magic != kHandOverMagic) {
                socket->abort();
                return;
            }
            socket->putChar(kAcknowledged);
            socket->flush();
            socket->disconnectFromServer();
            emit handedOver(files);
        });
    }
}

} // namespace tallyvan
