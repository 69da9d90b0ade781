/*
 * Runs a small scripted web server on its own thread, so tests can give a client both good and
 * broken downloads. A test sets up paths and faults through the setters, which share m_mutex with
 * the serving side. The run() method owns the listening socket and its event loop; each connection
 * collects bytes until the request head is complete, then asks respond() for the answer. Besides
 * the bytes to send, respond() hands back a cut position or a special marker, and the connection
 * handler acts on it. Call startServing() before using the port or url().
 */
#include "HttpsTestServer.h"

#include <QMutexLocker>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

#include <zlib.h>

namespace {

// Created inside run(), so its sockets and their handlers all live on the server thread. It keeps
// no scripted state itself and asks the owner for each decision.
class TlsServer : public QTcpServer
{
public:
    explicit TlsServer(HttpsTestServer *owner) : m_owner(owner)
    {
        m_cert = QSslCertificate(owner->certPem(), QSsl::Pem);
        // The key must be an elliptic-curve key in PEM form; an RSA key would not load here.
        m_key = QSslKey(owner->keyPem(), QSsl::Ec, QSsl::Pem);
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_cert);
        socket->setPrivateKey(m_key);
        // The client is not asked for a certificate.
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        // Shared by the two handlers below and freed by the disconnect handler, since the lambdas
        // outlive this call.
        auto *buffer = new QByteArray;
        HttpsTestServer *owner = m_owner;
        connect(socket, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), socket,
                [owner](const QList<QSslError> &) { owner->noteHandshakeFailure(); });
        connect(socket, &QSslSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
        connect(socket, &QSslSocket::readyRead, socket, [socket, buffer, owner] {
            buffer->append(socket->readAll());
            const int end = buffer->indexOf("\r\n\r\n");
            // The head may arrive in several pieces; wait for the blank line that ends it.
            if (end < 0)
                return;
            // Checked before respond(), so a request stalled this way does not show up in
            // requests(). The connection stays open, and the kept bytes are looked at again only
            // when more arrive.
            if (owner->stalls())
                return;
            // Stays -1 for a whole answer; zero or more is the number of response bytes to send,
            // head included; kHold and kEndless are the negative markers.
            qint64 cutAt = -1;
            HttpsTestServer::Pace pace;
            const QByteArray response = owner->respond(buffer->left(end), &cutAt, &pace);
            buffer->clear();
            if (cutAt == HttpsTestServer::kHold)
                return;
            if (cutAt == HttpsTestServer::kEndless && pace.intervalMs > 0) {
                socket->write(response);
                // The timer is a child of the socket, so it goes away with the connection.
                auto *timer = new QTimer(socket);
                const QByteArray chunk(pace.chunkBytes, 'G');
                connect(timer, &QTimer::timeout, socket, [socket, chunk] {
                    if (socket->state() == QAbstractSocket::ConnectedState)
                        socket->write(chunk);
                });
                timer->start(pace.intervalMs);
                return;
            }
            if (cutAt == HttpsTestServer::kEndless) {
                socket->write(response);
                // Keeps about a megabyte queued for as long as the client reads.
                const QByteArray chunk(pace.chunkBytes, 'G');
                // Plain and encrypted bytes both count towards the limit, because with TLS the
                // data moves from one queue to the other. With the default 64 KiB chunk, about
                // sixteen chunks fill an empty queue. Each report of written bytes then tops it
                // up, so memory stays bounded when the client reads slowly.
                auto pump = [socket, chunk] {
                    while (socket->state() == QAbstractSocket::ConnectedState
                           && socket->bytesToWrite() + socket->encryptedBytesToWrite() < 1024 * 1024)
                        socket->write(chunk);
                };
                connect(socket, &QSslSocket::bytesWritten, socket, pump);
                connect(socket, &QSslSocket::encryptedBytesWritten, socket, pump);
                pump();
                return;
            }
            // Closing after the bytes are queued lets them go out first. For a cut answer the
            // close comes before the announced length is reached, which is what the client sees as
            // a dropped download.
            socket->write(cutAt >= 0 ? response.left(int(cutAt)) : response);
            socket->flush();
            socket->disconnectFromHost();
        });
        // Without this call the socket carries plain TCP, so the same handlers serve HTTP too.
        if (!owner->plain())
            socket->startServerEncryption();
    }

private:
    HttpsTestServer *m_owner;
    QSslCertificate m_cert;
    QSslKey m_key;
};

}  // namespace

HttpsTestServer::HttpsTestServer(const QByteArray &certPem, const QByteArray &keyPem)
    : m_certPem(certPem), m_keyPem(keyPem)
{
}

HttpsTestServer::~HttpsTestServer()
{
    // Ends the event loop and waits for run() to return, so the members outlive the thread that
    // uses them.
    quit();
    wait();
}

bool HttpsTestServer::startServing()
{
    start();
    // Polls for up to about ten seconds (1000 times 10 ms) until run() has reported whether it is
    // listening.
    for (int i = 0; i < 1000; ++i) {
        {
            QMutexLocker lock(&m_readyMutex);
            if (m_ready)
                return m_listenOk;
        }
        QThread::msleep(10);
    }
    return false;
}

void HttpsTestServer::run()
{
    // Lives on the stack of run(), so the listener and its child sockets are created and destroyed
    // on the server thread.
    TlsServer server(this);
    // Port 0 lets the system pick a free port, so servers in parallel tests do not collide.
    const bool ok = server.listen(QHostAddress::LocalHost, 0);
    {
        // The port is stored before m_ready under the same lock, so a caller that has seen
        // startServing() succeed reads the final port.
        QMutexLocker lock(&m_readyMutex);
        m_port = server.serverPort();
        m_listenOk = ok;
        m_ready = true;
    }
    if (ok)
        exec();
}

QByteArray HttpsTestServer::url(const QByteArray &path) const
{
    return (m_plain ? "http://127.0.0.1:" : "https://127.0.0.1:") + QByteArray::number(m_port) + path;
}

void HttpsTestServer::setFile(const QByteArray &path, const QByteArray &body)
{
    QMutexLocker lock(&m_mutex);
    m_files[path] = body;
}

void HttpsTestServer::setStatus(const QByteArray &path, int status)
{
    QMutexLocker lock(&m_mutex);
    m_status[path] = status;
}

void HttpsTestServer::setRedirect(const QByteArray &path, int status, const QByteArray &location)
{
    QMutexLocker lock(&m_mutex);
    m_redirects[path] = qMakePair(status, location);
}

void HttpsTestServer::setIgnoreRanges(bool ignore)
{
    QMutexLocker lock(&m_mutex);
    m_ignoreRanges = ignore;
}

// The count goes down only for answers built from a stored file; errors, redirects and encoded
// bodies do not use it up. With 0 bytes the client gets the head and no body.
void HttpsTestServer::cutAfter(qint64 bytes, int times)
{
    QMutexLocker lock(&m_mutex);
    m_cutBytes = bytes;
    m_cutTimes = times;
}

void HttpsTestServer::setStall(bool stall)
{
    QMutexLocker lock(&m_mutex);
    m_stall = stall;
}

void HttpsTestServer::setStallPath(const QByteArray &path)
{
    QMutexLocker lock(&m_mutex);
    m_stallPaths << path;
}

void HttpsTestServer::setEndless(const QByteArray &path, qint64 announcedLength)
{
    QMutexLocker lock(&m_mutex);
    m_endlessPaths[path] = announcedLength;
}

void HttpsTestServer::setTrickle(const QByteArray &path, int chunkBytes, int intervalMs)
{
    QMutexLocker lock(&m_mutex);
    Pace pace;
    pace.chunkBytes = chunkBytes;
    pace.intervalMs = intervalMs;
    m_tricklePaths[path] = pace;
}

void HttpsTestServer::setEncodedFile(const QByteArray &path, const QByteArray &body, const QByteArray &encoding)
{
    QMutexLocker lock(&m_mutex);
    m_encoded[path] = qMakePair(body, encoding);
}

QByteArray HttpsTestServer::gzip(const QByteArray &chunk, qint64 times)
{
    z_stream z = {};
    // 16 above the window bits: a gzip wrapper; run-length matching, which
    // is all a body of one repeated chunk needs, and quick.
    if (deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 9, Z_RLE) != Z_OK)
        return QByteArray();
    QByteArray out;
    QByteArray buffer(64 * 1024, '\0');
    const qint64 rounds = qMax<qint64>(1, times);   // none: an empty body, still a whole stream
    // Feeds the same chunk each round and finishes the stream on the last one: with times = 3,
    // rounds 0 and 1 pass Z_NO_FLUSH and round 2 passes Z_FINISH.
    for (qint64 i = 0; i < rounds; ++i) {
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(chunk.constData()));
        z.avail_in = uInt(times > 0 ? chunk.size() : 0);
        const int flush = i + 1 == rounds ? Z_FINISH : Z_NO_FLUSH;
        // A full output buffer means deflate may have more to give, so it is called again until it
        // leaves room; by then the round's input is used up.
        do {
            z.next_out = reinterpret_cast<Bytef *>(buffer.data());
            z.avail_out = uInt(buffer.size());
            deflate(&z, flush);
            out.append(buffer.constData(), buffer.size() - int(z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
}

void HttpsTestServer::setNoLength(bool noLength)
{
    QMutexLocker lock(&m_mutex);
    m_noLength = noLength;
}

bool HttpsTestServer::stalls() const
{
    QMutexLocker lock(&m_mutex);
    return m_stall;
}

QList<HttpsTestServer::Request> HttpsTestServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

int HttpsTestServer::handshakeFailures() const
{
    QMutexLocker lock(&m_mutex);
    return m_handshakeFailures;
}

void HttpsTestServer::noteHandshakeFailure()
{
    QMutexLocker lock(&m_mutex);
    ++m_handshakeFailures;
}

// The first matching rule wins: stalled path, endless or trickled body, encoded body, error
// status, redirect, stored file, then 404. A path given both a status and a file therefore answers
// with the status. The lock is held throughout, so one answer never mixes two configurations.
QByteArray HttpsTestServer::respond(const QByteArray &head, qint64 *cutAt, Pace *pace)
{
    QMutexLocker lock(&m_mutex);
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    Request req;
    req.method = requestLine.value(0);
    req.path = requestLine.value(1);
    // Header names are compared without regard to case, and trimming drops the carriage return
    // left by splitting at line feeds.
    for (const QByteArray &line : lines.mid(1)) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "range")
            req.range = line.mid(colon + 1).trimmed();
    }
    // Recorded before any rule is applied, so a test also sees requests to a path that gets no
    // answer.
    m_requests << req;
    if (m_stallPaths.contains(req.path)) {
        *cutAt = kHold;
        return QByteArray();
    }
    if (m_endlessPaths.contains(req.path) || m_tricklePaths.contains(req.path)) {
        *cutAt = kEndless;
        if (m_tricklePaths.contains(req.path))
            *pace = m_tricklePaths.value(req.path);
        if (req.range.startsWith("bytes=") && req.range.endsWith('-')) {
            // Cuts out the digits between "bytes=" and the final dash: "bytes=100-" has 10
            // characters, so mid(6, 3) gives "100". The total in the answer is made up, large
            // enough that the stream does not reach it.
            const QByteArray from = req.range.mid(6, req.range.size() - 7);
            return "HTTP/1.1 206 Partial Content\r\nContent-Type: application/octet-stream\r\nContent-Range: bytes "
                + from + "-999999999999/1000000000000\r\nConnection: close\r\n\r\n";
        }
        // A path that is only trickled is not in this map and gets -1, so no length is announced.
        const qint64 announced = m_endlessPaths.value(req.path, -1);
        return "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
            + (announced >= 0 ? "Content-Length: " + QByteArray::number(announced) + "\r\n" : QByteArray())
            + "Connection: close\r\n\r\n";
    }

    // Content-Length always states the full body size, so a later cut leaves the client short of
    // what was promised.
    auto reply = [](int status, const QByteArray &reason, const QByteArray &extra, const QByteArray &body) {
        return "HTTP/1.1 " + QByteArray::number(status) + " " + reason + "\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extra + "\r\n" + body;
    };
    if (m_encoded.contains(req.path)) {
        const QPair<QByteArray, QByteArray> encoded = m_encoded.value(req.path);
        return reply(200, "OK", "Content-Type: application/octet-stream\r\nContent-Encoding: " + encoded.second + "\r\n",
                     encoded.first);
    }
    if (m_status.contains(req.path)) {
        const int status = m_status.value(req.path);
        return reply(status, "Error", "Content-Type: text/html\r\n", "<html>error " + QByteArray::number(status) + "</html>");
    }
    if (m_redirects.contains(req.path)) {
        const QPair<int, QByteArray> redirect = m_redirects.value(req.path);
        return reply(redirect.first, "Moved",
                     "Content-Type: text/html\r\n"
                         + (redirect.second.isEmpty() ? QByteArray() : "Location: " + redirect.second + "\r\n"),
                     "<html>moved to " + redirect.second + "</html>");
    }
    if (!m_files.contains(req.path))
        return reply(404, "Not Found", "Content-Type: text/html\r\n", "<html>not found</html>");
    const QByteArray body = m_files.value(req.path);
    QByteArray response;
    qint64 headerSize = 0;
    // Only the open-ended form "bytes=N-" is honoured; "bytes=0-99" or "bytes=-500" falls through
    // to the whole file with 200.
    if (!m_ignoreRanges && req.range.startsWith("bytes=") && req.range.endsWith('-')) {
        const qint64 from = req.range.mid(6, req.range.size() - 7).toLongLong();
        // Nothing is left to send from this offset. For an empty file even offset 0 lands here.
        if (from >= body.size())
            return reply(416, "Range Not Satisfiable",
                         "Content-Range: bytes */" + QByteArray::number(body.size()) + "\r\n", QByteArray());
        // For a 1000-byte file and "bytes=400-" the part is 600 bytes and the range reads "bytes
        // 400-999/1000".
        const QByteArray part = body.mid(int(from));
        response = reply(206, "Partial Content",
                         "Content-Range: bytes " + QByteArray::number(from) + "-" + QByteArray::number(body.size() - 1)
                             + "/" + QByteArray::number(body.size()) + "\r\n",
                         part);
        headerSize = response.size() - part.size();
    } else if (m_noLength) {
        response = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n" + body;
        headerSize = response.size() - body.size();
    } else {
        response = reply(200, "OK", "Content-Type: application/octet-stream\r\n", body);
        headerSize = response.size() - body.size();
    }
    // The cut counts body bytes, so the head is added: with a 120-byte head and a cut at 50, the
    // first 170 bytes go out. On a range answer the count starts at the resumed part, not at the
    // start of the file.
    if (m_cutTimes > 0 && m_cutBytes >= 0) {
        --m_cutTimes;
        *cutAt = headerSize + m_cutBytes;
    }
    return response;
}
