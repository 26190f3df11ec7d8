// A small HTTP/1.1 server on 127.0.0.1 for the wizard's tests, served from
// the test's own event loop, and a tinyproxy started on loopback.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <memory>

// What one path answers with. The defaults give a 200 zip response with a Content-Length header,
// sent in one write.
struct TestResponse {
    int status = 200;
    QByteArray reason = "OK";
    QByteArray contentType = "application/zip";
    QByteArray body;
    int chunkSize = 0;     // > 0: the body is sent in pieces of this size...
    int chunkDelayMs = 0;  // ...this far apart, so that progress events arrive
    // false leaves out Content-Length, so the client learns the size only when the connection
    // closes.
    bool sendLength = true;
};

class TestHttpServer : public QObject {
public:
    // Each signal drains every pending connection, so connections arriving together are all
    // accepted.
    TestHttpServer() {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) accept(s);
        });
    }

    // Port 0 lets the system pick a free loopback port, which port() reads back after a successful
    // listen.
    bool listen() { return server_.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return server_.serverPort(); }
    QString base() const { return QString("http://127.0.0.1:%1").arg(port()); }
    QString url(const QString& path) const { return base() + path; }

    // A later route for the same path replaces the earlier one. Routes stay in place for every
    // later connection.
    void route(const QString& path, const TestResponse& response) { routes_[path] = response; }

    // Serves each file of `folder` at `prefix` + its name.
    void serveFolder(const QString& prefix, const QString& folder, int chunkSize = 0, int chunkDelayMs = 0) {
        // Files only, no subfolders. Files ending in .xml go out as text/xml, all others as
        // application/zip.
        for (const QFileInfo& fi : QDir(folder).entryInfoList(QDir::Files)) {
            QFile f(fi.absoluteFilePath());
            f.open(QIODevice::ReadOnly);
            TestResponse r;
            r.contentType = fi.suffix() == "xml" ? "text/xml" : "application/zip";
            r.body = f.readAll();
            r.chunkSize = chunkSize;
            r.chunkDelayMs = chunkDelayMs;
            routes_[prefix + fi.fileName()] = r;
        }
    }

    // The head (request line and headers) of every request received.
    QList<QByteArray> requests;

private:
    // The socket becomes a child of the server, so at the latest it goes with it, and it deletes
    // itself once the client disconnects. The shared head gathers bytes across readyRead calls
    // until the blank line ends the headers.
    void accept(QTcpSocket* socket) {
        socket->setParent(this);
        auto head = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, head] {
            // After a full head has been taken, further bytes such as a request body are ignored.
            if (head->endsWith("\r\n\r\n")) return;  // one request a connection
            *head += socket->readAll();
            const qsizetype end = head->indexOf("\r\n\r\n");
            if (end < 0) return;
            // Bytes after the blank line are cut, so the recorded head holds only the request line
            // and headers.
            head->truncate(end + 4);
            requests << *head;
            // The second space-separated word of the request line is the target: "GET
            // /dl/dic/a.zip HTTP/1.1" gives "/dl/dic/a.zip".
            QByteArray target = head->split(' ').value(1);
            // A proxy may pass the absolute form on.
            if (target.startsWith("http://")) target = target.mid(target.indexOf('/', 7));
            // The target is percent-decoded before lookup, so a path with escaped non-ASCII
            // characters matches the route stored under its plain name. An unknown path gets the
            // 404 page.
            respond(socket, routes_.value(QUrl::fromPercentEncoding(target), notFound()));
        });
    }

    static TestResponse notFound() {
        TestResponse r;
        r.status = 404;
        r.reason = "Not Found";
        r.contentType = "text/html";
        r.body = "<html><body><h1>Not Found</h1></body></html>";
        return r;
    }

    void respond(QTcpSocket* socket, const TestResponse& r) {
        // Every response ends the connection after its body.
        QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + " " + r.reason + "\r\n";
        head += "Content-Type: " + r.contentType + "\r\n";
        if (r.sendLength) head += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        // Without chunking, the whole body is queued and the socket disconnects after the pending
        // bytes are written.
        if (r.chunkSize <= 0) {
            socket->write(r.body);
            socket->disconnectFromHost();
            return;
        }
        sendChunks(QPointer<QTcpSocket>(socket), r, 0);
    }

    // Sends one piece, then schedules the next on the event loop after chunkDelayMs. The QPointer
    // ends the chain if the socket has been deleted meanwhile. For a 10000-byte body in 4096-byte
    // pieces, pieces start at 0, 4096 and 8192; after the third, from is 12288, so the socket
    // disconnects.
    void sendChunks(QPointer<QTcpSocket> socket, TestResponse r, qsizetype from) {
        if (!socket) return;
        socket->write(r.body.mid(from, r.chunkSize));
        socket->flush();
        from += r.chunkSize;
        if (from >= r.body.size()) {
            socket->disconnectFromHost();
            return;
        }
        QTimer::singleShot(r.chunkDelayMs, this, [this, socket, r, from] { sendChunks(socket, r, from); });
    }

    QTcpServer server_;
    QHash<QString, TestResponse> routes_;
};

// tinyproxy on a free loopback port with its own configuration, stopped
// with the object.
class TestProxy {
public:
    // Asks tinyproxy to stop, and kills it if it has not ended within three seconds.
    ~TestProxy() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(3000)) {
                process_.kill();
                process_.waitForFinished(3000);
            }
        }
    }

    // Empty when no tinyproxy executable is found on the search path.
    static QString program() { return QStandardPaths::findExecutable("tinyproxy"); }

    // Starts it and waits until it accepts connections.
    bool start(QString& error) {
        if (program().isEmpty()) {
            error = "tinyproxy is not installed";
            return false;
        }
        // Up to three tries, because the probed port may be taken between closing the probe and
        // tinyproxy binding it.
        for (int attempt = 0; attempt < 3; ++attempt) {
            {
                QTcpServer probe;  // a port free just now
                if (!probe.listen(QHostAddress::LocalHost, 0)) continue;
                port_ = probe.serverPort();
            }
            QFile conf(dir_.filePath("tinyproxy.conf"));
            conf.open(QIODevice::WriteOnly | QIODevice::Truncate);
            conf.write(QString("Port %1\nListen 127.0.0.1\nTimeout 30\nMaxClients 20\nAllow 127.0.0.1\n"
                               "LogLevel Info\nLogFile \"%2\"\n")
                           .arg(port_)
                           .arg(dir_.filePath("tinyproxy.log"))
                           .toUtf8());
            conf.close();
            process_.start(program(), {"-d", "-c", conf.fileName()});
            if (!process_.waitForStarted(5000)) continue;
            const QDeadlineTimer deadline(5000);
            // Polls until a connection succeeds, the process exits, or five seconds pass. Each
            // round waits up to 200 ms to connect and 100 ms for the process. A port that never
            // opens leads to a kill and another try.
            while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
                QTcpSocket probe;
                probe.connectToHost(QHostAddress::LocalHost, port_);
                if (probe.waitForConnected(200)) return true;
                process_.waitForFinished(100);
            }
            process_.kill();
            process_.waitForFinished(3000);
        }
        error = "tinyproxy did not start: " + log();
        return false;
    }

    quint16 port() const { return port_; }
    // Empty when no log file was written.
    QString log() const {
        QFile f(dir_.filePath("tinyproxy.log"));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }

private:
    QTemporaryDir dir_;
    QProcess process_;
    quint16 port_ = 0;
};
