#include "SingleInstance.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scrivona::gui {

namespace {

// A start's message is a short command line; anything longer is not one.
constexpr qint64 kMessageLimit = 64 * 1024;
constexpr int kTimeoutMs = 5000;
constexpr char kAccepted = '1';

// Whether the peer of a connected local socket runs as this user.
bool peerIsThisUser(QLocalSocket* socket) {
    ucred cred{};
    socklen_t length = sizeof cred;
    return getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &length) == 0 &&
           cred.uid == geteuid();
}

// A folder of this user's own, mode 0700: made if missing, refused if it
// belongs to someone else or others may write into it.
bool ownPrivateFolder(const QByteArray& folder) {
    mkdir(folder.constData(), 0700);
    struct stat st {};
    return lstat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
           (st.st_mode & 077) == 0;
}

// Holds an advisory lock on `path` for its lifetime, so that two copies
// starting at once do not both decide that none runs.
class StartLock {
public:
    explicit StartLock(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (fd_ >= 0) flock(fd_, LOCK_EX);
    }
    ~StartLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    StartLock(const StartLock&) = delete;
    StartLock& operator=(const StartLock&) = delete;

private:
    int fd_;
};

}  // namespace

TSingleInstance::TSingleInstance(const QString& program, QObject* parent)
    : QObject(parent), path_(socketPath(program)) {}

TSingleInstance::~TSingleInstance() = default;

QString TSingleInstance::socketPath(const QString& program) {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && ownPrivateFolder(runtime)) return QFile::decodeName(runtime) + "/scrivona-" + program;
    const QString folder = QDir::tempPath() + "/scrivona-" + QString::number(geteuid());
    ownPrivateFolder(QFile::encodeName(folder));
    return folder + "/" + program;
}

bool TSingleInstance::isListening() const { return server_ && server_->isListening(); }

bool TSingleInstance::handOverOrListen(const QStringList& arguments) {
    // The folder must be ours, or another user could stand in for the
    // running copy or read the command lines.
    if (!ownPrivateFolder(QFile::encodeName(QFileInfo(path_).absolutePath()))) return false;
    StartLock lock(path_ + ".lock");
    if (handOver(arguments)) return true;
    // Nobody answered: any socket file there is left over from a crash.
    QLocalServer::removeServer(path_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &TSingleInstance::accept);
    if (!server_->listen(path_)) {
        delete server_;
        server_ = nullptr;
    }
    return false;
}

bool TSingleInstance::handOver(const QStringList& arguments) {
    QLocalSocket socket;
    socket.connectToServer(path_);
    if (!socket.waitForConnected(kTimeoutMs)) return false;
    if (!peerIsThisUser(&socket)) return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << arguments;
    socket.write(message);
    if (!socket.waitForBytesWritten(kTimeoutMs)) return false;
    // The running copy confirms once it has taken the command line.
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(kTimeoutMs)) return false;
    char answer = 0;
    return socket.getChar(&answer) && answer == kAccepted;
}

void TSingleInstance::accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(socket)) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > kMessageLimit) {
                socket->abort();
                return;
            }
            QDataStream in(socket);
            in.startTransaction();
            QStringList arguments;
            in >> arguments;
            if (!in.commitTransaction()) {
                // Not all there yet, or not a command line at all.
                if (in.status() != QDataStream::ReadPastEnd) socket->abort();
                return;
            }
            socket->putChar(kAccepted);
            socket->flush();
            socket->disconnectFromServer();
            emit started(arguments);
        });
    }
}

}  // namespace scrivona::gui
