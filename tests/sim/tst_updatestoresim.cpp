// The simulated update store (`qv61-sim update-store`): it runs until a
// signal ends it, so the key pair it makes at start must not outlive the
// start on the disk, while the store still serves with it.
#include "DeviceRootFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Everything in a folder, hidden entries included.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// GET over HTTPS, trusting only the root's certificate store, as the printer does.
QByteArray fetch(const QString &root, quint16 port, const QByteArray &path)
{
    QSslSocket socket;
    QSslConfiguration config = socket.sslConfiguration();
    config.setCaCertificates(QSslCertificate::fromPath(root + QStringLiteral("/etc/ssl/certs/ca-certificates.crt")));
    socket.setSslConfiguration(config);
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForEncrypted(30000))
        return "not encrypted: " + socket.errorString().toUtf8();
    socket.write("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray reply;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(30000))
        reply += socket.readAll();
    return reply + socket.readAll();
}

}  // namespace

class TestUpdateStoreSim : public QObject
{
    Q_OBJECT
private slots:
    void keyPairLeavesTheDiskAtStart();
};

void TestUpdateStoreSim::keyPairLeavesTheDiskAtStart()
{
    QTemporaryDir root, offers, temp;
    QVERIFY(root.isValid() && offers.isValid() && temp.isValid());
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("sim"))));
    QVERIFY(QDir().mkpath(offers.filePath(QStringLiteral("qv61"))));
    {
        QFile info(offers.filePath(QStringLiteral("qv61/appInfoTestQV61")));
        QVERIFY(info.open(QIODevice::WriteOnly));
        info.write("version=QV61-9.9.9\n");
    }

    // The store's temporary folder goes where TMPDIR says: a folder of this
    // test, empty before the start.
    QProcess store;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), temp.path());
    store.setProcessEnvironment(env);
    store.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    store.start(DeviceRootFixture::simProgram(), {QStringLiteral("update-store"), root.path(), offers.path()});
    QVERIFY(store.waitForStarted(10000));
    const QString named = root.filePath(QStringLiteral("sim/update-store"));
    QTRY_VERIFY_WITH_TIMEOUT(fileBytes(named).endsWith('\n') || store.state() == QProcess::NotRunning, 60000);
    QCOMPARE(store.state(), QProcess::Running);

    QCOMPARE(entries(temp.path()), QStringList());
    const quint16 port = quint16(fileBytes(named).trimmed().split(':').value(1).toUInt());
    QVERIFY(port > 0);
    const QByteArray reply = fetch(root.path(), port, "/qv61/appInfoTestQV61");
    QVERIFY2(reply.startsWith("HTTP/1.1 200 ") && reply.endsWith("version=QV61-9.9.9\n"), reply.constData());

    // Ended the way it always is: by a signal, with no clean-up of its own.
    store.terminate();
    QVERIFY(store.waitForFinished(30000));
    QCOMPARE(entries(temp.path()), QStringList());
}

QTEST_GUILESS_MAIN(TestUpdateStoreSim)
#include "tst_updatestoresim.moc"
