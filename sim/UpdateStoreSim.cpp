/*
 * Makes a short-lived TLS certificate with the openssl tool, serves one folder with it on the
 * loopback address, and records the certificate and the port in a device root. command() writes
 * into the root only after listening has succeeded, because the port is not known earlier and a
 * failed start should leave the root as it was. StoreServer then gathers each connection's bytes
 * until a request head is complete, answer() sends one response, and the connection closes. All of
 * this runs on the event loop that command() enters last.
 */
#include "UpdateStoreSim.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

namespace {

class StoreServer : public QTcpServer
{
public:
    // The folder is stored in canonical form because answer() compares canonical file paths
    // against it; a link or ".." left in m_dir would make every comparison fail.
    StoreServer(const QString &dir, const QSslCertificate &cert, const QSslKey &key)
        : m_dir(QDir(dir).canonicalPath()), m_cert(cert), m_key(key)
    {
    }

protected:
    // Replaces the base class's plain socket with a TLS one. The socket is a child of the server,
    // and the handlers must be connected before encryption starts.
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_cert);
        socket->setPrivateKey(m_key);
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        // The buffer has to outlive this function, so it is on the heap and belongs to the
        // connection: the disconnected handler frees it together with the socket.
        auto *buffer = new QByteArray;
        connect(socket, &QSslSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // The limit is 65536 gathered bytes. abort() emits disconnected at once, which frees
            // the buffer, so nothing may touch it after this call.
            if (buffer->size() > 64 * 1024) {
                socket->abort();
                return;
            }
            // A request head can arrive in several pieces; until its closing blank line is there,
            // the bytes stay in the buffer for the next readyRead.
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // "GET /a.bin HTTP/1.1" gives the method and the target. value() returns an empty
            // array for a missing part, so a malformed line ends as a 404.
            const QList<QByteArray> request = buffer->left(buffer->indexOf("\r\n")).split(' ');
            buffer->clear();
            answer(socket, request.value(0), request.value(1));
            // Closes only after the queued response has been written out.
            socket->disconnectFromHost();
        });
        socket->startServerEncryption();
    }

private:
    void answer(QSslSocket *socket, const QByteArray &method, const QByteArray &target)
    {
        // The query is cut off before decoding, so an encoded question mark (%3F) stays part of
        // the file name.
        const QString path = QUrl::fromPercentEncoding(target.left(target.indexOf('?') < 0 ? target.size()
                                                                                          : target.indexOf('?')));
        // Resolves links and ".." and gives an empty string for a path that does not exist. The
        // prefix test below then rejects both cases; its trailing slash keeps /srv/ab out when the
        // folder is /srv/a.
        const QString file = QFileInfo(m_dir + QLatin1Char('/') + path).canonicalFilePath();
        QTextStream(stdout) << method << ' ' << target << Qt::endl;
        QFile f(file);
        if (method != "GET" || !file.startsWith(m_dir + QLatin1Char('/')) || !QFileInfo(file).isFile()
            || !f.open(QIODevice::ReadOnly)) {
            const QByteArray body = "<html>not found</html>";
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: " + QByteArray::number(body.size())
                          + "\r\nConnection: close\r\n\r\n" + body);
            return;
        }
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                      + QByteArray::number(f.size()) + "\r\nConnection: close\r\n\r\n");
        while (!f.atEnd())
            socket->write(f.read(1 << 16));
    }

    QString m_dir;
    QSslCertificate m_cert;
    QSslKey m_key;
};

}  // namespace

int UpdateStoreSim::command(const QStringList &args)
{
    if (args.size() != 2 && !(args.size() == 4 && args.at(2) == QLatin1String("--port"))) {
        QTextStream(stderr) << "usage: qv61-sim update-store ROOT DIR [--port N]\n";
        return 2;
    }
    const QString root = args.at(0);
    const QString dir = args.at(1);
    // Port 0 lets the system pick a free port, which serverPort() reports later.
    const quint16 port = args.size() == 4 ? quint16(args.at(3).toUInt()) : 0;
    if (!QFileInfo(dir).isDir() || !QFileInfo(root + QStringLiteral("/sim")).isDir()) {
        QTextStream(stderr) << "update-store: " << dir << " is no folder or " << root << " no device root\n";
        return 1;
    }

    QTemporaryDir pki;
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), pki.filePath(QStringLiteral("key.pem")), QStringLiteral("-out"),
                   pki.filePath(QStringLiteral("cert.pem")), QStringLiteral("-days"), QStringLiteral("30"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=QV61 update store"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
    if (!pki.isValid() || !openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
        QTextStream(stderr) << "update-store: openssl could not make a certificate\n";
        return 1;
    }
    QFile certFile(pki.filePath(QStringLiteral("cert.pem")));
    QFile keyFile(pki.filePath(QStringLiteral("key.pem")));
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray certPem = certFile.readAll();
    const QSslCertificate cert(certPem, QSsl::Pem);
    const QSslKey key(keyFile.readAll(), QSsl::Ec, QSsl::Pem);
    certFile.close();
    keyFile.close();
    // The store runs until a signal ends it, which no destructor outlives:
    // the key and its certificate leave the disk as soon as they are held
    // in memory, so no run leaves a private key behind.
    if (!pki.remove()) {
        QTextStream(stderr) << "update-store: cannot remove " << pki.path() << "\n";
        return 1;
    }
    if (cert.isNull() || key.isNull()) {
        QTextStream(stderr) << "update-store: openssl made no usable certificate\n";
        return 1;
    }

    StoreServer server(dir, cert, key);
    if (!server.listen(QHostAddress::LocalHost, port)) {
        QTextStream(stderr) << "update-store: cannot listen: " << server.errorString() << "\n";
        return 1;
    }
    // The printer trusts this store from now on; earlier entries stay.
    QDir().mkpath(root + QStringLiteral("/etc/ssl/certs"));
    QFile store(root + QStringLiteral("/etc/ssl/certs/ca-certificates.crt"));
    QFile named(root + QStringLiteral("/sim/update-store"));
    // The certificate store is appended to, while the port file is truncated and so names only the
    // latest run.
    if (!store.open(QIODevice::Append) || store.write(certPem) != certPem.size() || !named.open(QIODevice::WriteOnly)
        || named.write("127.0.0.1:" + QByteArray::number(server.serverPort()) + "\n") <= 0) {
        QTextStream(stderr) << "update-store: cannot write into " << root << "\n";
        return 1;
    }
    // Closing flushes both files now; exec() below does not return while the store runs.
    store.close();
    named.close();
    QTextStream(stdout) << "update store at https://127.0.0.1:" << server.serverPort() << "/ serving " << dir
                        << Qt::endl;
    return QCoreApplication::exec();
}
