// The socket.io client layer against a raw, hostile WebSocket server of the
// test's own (TLS with a certificate of the test's CA): broken upgrades,
// malformed frames, bad JSON, unknown packets and binary data. The layer
// never crashes; a fault it cannot read past is a drop it mends by
// reconnecting, anything else is skipped and the connection goes on.
#include "DeviceRootFixture.h"
#include "ProcessMemory.h"
#include "TestCa.h"
#include "device/DeviceRoot.h"
#include "sparkCloud/ssio.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

namespace {

QByteArray frame(int opcode, const QByteArray &payload, bool fin = true, quint8 extraBits = 0, bool masked = false)
{
    QByteArray f;
    f.append(char((fin ? 0x80 : 0) | extraBits | opcode));
    const quint8 maskBit = masked ? 0x80 : 0;
    const int len = payload.size();
    if (len < 126) {
        f.append(char(maskBit | len));
    } else if (len < 65536) {
        f.append(char(maskBit | 126));
        f.append(char(len >> 8));
        f.append(char(len & 0xff));
    } else {
        f.append(char(maskBit | 127));
        for (int s = 56; s >= 0; s -= 8)
            f.append(char((quint64(len) >> s) & 0xff));
    }
    if (masked)
        f.append(QByteArray(4, '\0'));  // a zero mask leaves the payload as it is
    return f + payload;
}

QByteArray text(const QByteArray &payload)
{
    return frame(1, payload);
}

// One socket.io peer that speaks just enough of the protocol, and lets the
// first connection carry a fault. Its manners on every connection can be
// made hostile too (the Manners below).
class RawServer : public QTcpServer
{
public:
    enum Stage { Upgrade, Frames };

    struct Manners {
        QByteArray openPacket = R"(0{"sid":"e1","upgrades":[],"pingInterval":25000,"pingTimeout":20000})";
        bool answerNamespace = true;     // false: "40" is never answered
        bool closeAfterNamespace = false;
        int pingEveryMs = 0;             // > 0: the peer pings, as socket.io servers do
        // Events of this many bytes sent on the first connection once the
        // namespace is open, each as soon as the one before has left.
        int floodEvents = 0;
        int floodEventBytes = 0;
    };

    RawServer(const TestCa::Cert &cert, Stage stage, const QByteArray &fault)
        : m_cert(cert), m_stage(stage), m_fault(fault)
    {
    }
    RawServer(const TestCa::Cert &cert, const Manners &manners) : m_cert(cert), m_stage(Frames), m_manners(manners) {}
    int connections() const { return m_connections; }
    QList<qint64> connectedAt() const { return m_connectedAt; }   // ms on the server's clock
    int floodSent() const { return m_floodSent; }

protected:
    void incomingConnection(qintptr fd) override
    {
        auto *s = new QSslSocket(this);
        const int n = ++m_connections;
        if (!m_clock.isValid())
            m_clock.start();
        m_connectedAt << m_clock.elapsed();
        s->setSocketDescriptor(fd);
        s->setLocalCertificate(QSslCertificate(m_cert.certPem));
        s->setPrivateKey(QSslKey(m_cert.keyPem, QSsl::Ec));
        s->setPeerVerifyMode(QSslSocket::VerifyNone);
        auto *inbuf = new QByteArray;
        auto *upgraded = new bool(false);
        connect(s, &QObject::destroyed, [inbuf, upgraded] {
            delete inbuf;
            delete upgraded;
        });
        connect(s, &QSslSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QSslSocket::readyRead, s, [this, s, n, inbuf, upgraded] {
            *inbuf += s->readAll();
            const bool faulty = n == 1 && !m_fault.isEmpty();
            if (!*upgraded) {
                const int end = inbuf->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                QByteArray key;
                for (const QByteArray &line : inbuf->left(end).split('\n'))
                    if (line.toLower().startsWith("sec-websocket-key:"))
                        key = line.mid(line.indexOf(':') + 1).trimmed();
                inbuf->remove(0, end + 4);
                *upgraded = true;
                if (faulty && m_stage == Upgrade) {
                    s->write(m_fault);
                    return;
                }
                const QByteArray accept = QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11",
                                                                   QCryptographicHash::Sha1)
                                              .toBase64();
                s->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                         "Sec-WebSocket-Accept: " + accept + "\r\n\r\n");
                s->write(text(m_manners.openPacket));
                if (m_manners.pingEveryMs > 0) {
                    auto *ping = new QTimer(s);
                    connect(ping, &QTimer::timeout, s, [s] { s->write(text("2")); });
                    ping->start(m_manners.pingEveryMs);
                }
            }
            // The client's frames are masked text frames; only "40" matters.
            while (inbuf->size() >= 6) {
                const int len = quint8(inbuf->at(1)) & 0x7f;
                if (len >= 126 || inbuf->size() < 6 + len)
                    return;
                QByteArray payload = inbuf->mid(6, len);
                for (int i = 0; i < payload.size(); ++i)
                    payload[i] = char(payload.at(i) ^ inbuf->at(2 + i % 4));
                inbuf->remove(0, 6 + len);
                if (payload == "40" && m_manners.answerNamespace) {
                    s->write(text(R"(40{"sid":"n1"})"));
                    if (faulty)
                        s->write(m_fault);
                    s->write(text(R"(42["print","after"])"));
                    if (m_manners.closeAfterNamespace)
                        s->disconnectFromHost();
                    else if (n == 1 && m_manners.floodEvents > 0)
                        startFlood(s);
                }
            }
        });
        s->startServerEncryption();
    }

private:
    // Never more than a few events wait in this process: what the test
    // measures is the client's memory, not the server's.
    void startFlood(QSslSocket *s)
    {
        const QByteArray event = text("42[\"flood\",\"" + QByteArray(m_manners.floodEventBytes, 'f') + "\"]");
        auto pump = [this, s, event] {
            while (m_floodSent < m_manners.floodEvents && s->state() == QAbstractSocket::ConnectedState
                   && s->bytesToWrite() < 2 * event.size()) {
                s->write(event);
                ++m_floodSent;
            }
        };
        connect(s, &QSslSocket::bytesWritten, s, pump);
        pump();
    }

    TestCa::Cert m_cert;
    Stage m_stage;
    QByteArray m_fault;
    Manners m_manners;
    int m_connections = 0;
    QElapsedTimer m_clock;
    QList<qint64> m_connectedAt;
    int m_floodSent = 0;
};

// A device root at a time scale, trusting a CA made for the test, and the
// server certificate that CA issued for 127.0.0.1.
struct TrustedRoot {
    explicit TrustedRoot(const QString &timeScale) : root({}, timeScale)
    {
        QDir().mkpath(root.host(QStringLiteral("/etc/ssl/certs")));
        QFile bundle(root.host(QStringLiteral("/etc/ssl/certs/ca-certificates.crt")));
        ok = root.isValid() && ca.create(caDir.path())
            && ca.issue(QStringLiteral("127.0.0.1"), {QStringLiteral("IP:127.0.0.1")}, &cert)
            && bundle.open(QIODevice::Append) && bundle.write(ca.caPem()) == ca.caPem().size() && bundle.flush();
    }
    DeviceRootFixture root;
    QTemporaryDir caDir;
    TestCa ca;
    TestCa::Cert cert;
    bool ok = false;
};

QString urlOf(const QTcpServer &server)
{
    return QStringLiteral("https://127.0.0.1:%1/").arg(server.serverPort());
}

}  // namespace

class TestSsioHostile : public QObject
{
    Q_OBJECT
private slots:
    void hostileServer_data();
    void hostileServer();
    void openThenCloseBacksOff();
    void quietPeerIsGivenUp_data();
    void quietPeerIsGivenUp();
    void eventFloodDropsTheConnection();
};

void TestSsioHostile::hostileServer_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<bool>("drops");

    const int U = RawServer::Upgrade, F = RawServer::Frames;
    QTest::newRow("upgrade refused") << U << QByteArray("HTTP/1.1 403 Forbidden\r\n\r\n") << true;
    QTest::newRow("upgrade with a wrong accept key")
        << U << QByteArray("HTTP/1.1 101 Switching Protocols\r\nSec-WebSocket-Accept: AAAA\r\n\r\n") << true;
    QTest::newRow("upgrade answer without end") << U << QByteArray(20000, 'h') << true;
    QTest::newRow("not HTTP at all") << U << QByteArray("\x00\x01\x02\r\n\r\n", 7) << true;

    QTest::newRow("bad JSON") << F << text(R"(42["print",{)") << false;
    QTest::newRow("event name not a string") << F << text(R"(42[1,{"a":2}])") << false;
    QTest::newRow("event not an array") << F << text(R"(42{"print":1})") << false;
    QTest::newRow("unknown engine packet") << F << text("7what") << false;
    QTest::newRow("unknown socket packet") << F << text("49x") << false;
    QTest::newRow("empty text frame") << F << text("") << false;
    QTest::newRow("invalid UTF-8") << F << text("42[\"print\",\"\xff\xfe\"]") << false;
    QTest::newRow("binary frame") << F << frame(2, QByteArray(3000, '\x42')) << false;
    QTest::newRow("binary attachment packet") << F << text(R"(451-["print",{"_placeholder":true,"num":0}])") << false;
    QTest::newRow("ping frame") << F << frame(9, "are you there") << false;
    QTest::newRow("unsolicited pong frame") << F << frame(10, "") << false;
    QTest::newRow("fragmented junk") << F << frame(1, "42[\"pr", false) + frame(0, "int\",", false) + frame(0, "]") << false;
    QTest::newRow("second open packet") << F << text(R"(0{"sid":"e2","pingInterval":1,"pingTimeout":1})") << false;

    QTest::newRow("masked frame") << F << frame(1, "42[\"print\",1]", true, 0, true) << true;
    QTest::newRow("reserved bits") << F << frame(1, "42[\"print\",1]", true, 0x40) << true;
    QTest::newRow("length beyond any limit")
        << F << QByteArray("\x81\x7f\x00\x00\x01\x00\x00\x00\x00\x00", 10) << true;
    QTest::newRow("continuation without a start") << F << frame(0, "x") << true;
    QTest::newRow("new message inside a fragmented one") << F << frame(1, "42", false) + text("3") << true;
    QTest::newRow("control frame too long") << F << frame(9, QByteArray(200, 'p')) << true;
    QTest::newRow("fragmented control frame") << F << frame(9, "p", false) << true;
    QTest::newRow("unknown opcode") << F << frame(3, "x") << true;
    QTest::newRow("close frame") << F << frame(8, QByteArray("\x03\xe8" "bye", 5)) << true;
    QTest::newRow("open packet not JSON") << F << text("0{") << false;
    QTest::newRow("namespace refused") << F << text(R"(44{"message":"no"})") << true;
}

void TestSsioHostile::hostileServer()
{
    QFETCH(int, stage);
    QFETCH(QByteArray, fault);
    QFETCH(bool, drops);

    TrustedRoot trusted(QStringLiteral("0.05"));
    QVERIFY(trusted.ok);

    RawServer server(trusted.cert, RawServer::Stage(stage), fault);
    QVERIFY(server.listen(QHostAddress::LocalHost));

    std::atomic<int> opens{0}, fails{0}, afters{0};
    ssio::client c;
    c.set_open_listener([&] { ++opens; });
    c.set_fail_listener([&] { ++fails; });
    c.socket()->on(QStringLiteral("print"), [&](const QString &, const ssio::message &m) {
        if (m == QJsonValue(QStringLiteral("after")))
            ++afters;
    });
    c.connect(urlOf(server));

    // The event sent after the fault arrives: on the same connection, or
    // after the layer reconnected by itself.
    QTRY_COMPARE_WITH_TIMEOUT(afters.load(), 1, 30000);
    QVERIFY(c.opened());
    QCOMPARE(server.connections(), drops ? 2 : 1);
    QCOMPARE(fails.load(), drops ? 1 : 0);
    QCOMPARE(opens.load(), drops && stage == RawServer::Frames ? 2 : 1);
}

// A peer that opens the namespace and closes at once: the back-off grows
// as after any other drop, so over 30 s (at a fifth of the time) the client
// comes back at most about ten times, not every half second.
void TestSsioHostile::openThenCloseBacksOff()
{
    TrustedRoot trusted(QStringLiteral("0.2"));
    QVERIFY(trusted.ok);
    RawServer::Manners manners;
    manners.closeAfterNamespace = true;
    RawServer server(trusted.cert, manners);
    QVERIFY(server.listen(QHostAddress::LocalHost));

    std::atomic<int> opens{0};
    ssio::client c;
    c.set_open_listener([&] { ++opens; });
    c.connect(urlOf(server));
    QTRY_VERIFY_WITH_TIMEOUT(opens.load() >= 1, 30000);
    // A count over a span of time: the span is what is measured.
    const int windowMs = DeviceRoot::scaledMs(30000);
    QTest::qWait(windowMs);
    int inWindow = 0;
    const QList<qint64> at = server.connectedAt();
    for (qint64 t : at)
        inWindow += t - at.first() < windowMs;
    // Delays of at least 250, 500, 1000, 2000, 4000, 5000, 5000 ... ms
    // (half of each step) leave room for ten connections in 30 s.
    QVERIFY2(inWindow >= 2 && inWindow <= 10, qPrintable(QString::number(inWindow)));
}

void TestSsioHostile::quietPeerIsGivenUp_data()
{
    QTest::addColumn<QString>("timeScale");
    QTest::addColumn<QByteArray>("openPacket");
    QTest::addColumn<bool>("answerNamespace");
    QTest::addColumn<int>("pingEveryMs");
    QTest::addColumn<int>("opens");
    // Ping timing far beyond any sane value is bounded: silence after the
    // namespace opened is noticed after at most the socket.io defaults
    // (25 s + 20 s) under a time scale.
    QTest::newRow("huge ping timing, then silence")
        << "0.01" << QByteArray(R"(0{"sid":"e1","upgrades":[],"pingInterval":2000000000,"pingTimeout":2000000000})")
        << true << 0 << 1;
    // A peer that pings but never answers "40": the namespace connect has a
    // deadline of its own, so the ping watchdog is not all there is.
    QTest::newRow("pings, namespace never opened")
        << "0.05" << QByteArray(R"(0{"sid":"e1","upgrades":[],"pingInterval":25000,"pingTimeout":20000})") << false
        << 500 << 0;
}

// A peer that goes quiet in either way is given up, and the client makes a
// new connection by itself.
void TestSsioHostile::quietPeerIsGivenUp()
{
    QFETCH(QString, timeScale);
    QFETCH(QByteArray, openPacket);
    QFETCH(bool, answerNamespace);
    QFETCH(int, pingEveryMs);
    QFETCH(int, opens);
    TrustedRoot trusted(timeScale);
    QVERIFY(trusted.ok);
    RawServer::Manners manners;
    manners.openPacket = openPacket;
    manners.answerNamespace = answerNamespace;
    manners.pingEveryMs = pingEveryMs;
    RawServer server(trusted.cert, manners);
    QVERIFY(server.listen(QHostAddress::LocalHost));

    std::atomic<int> opened{0}, fails{0};
    ssio::client c;
    c.set_open_listener([&] { ++opened; });
    c.set_fail_listener([&] { ++fails; });
    c.connect(urlOf(server));
    QTRY_VERIFY_WITH_TIMEOUT(fails.load() >= 1, 120000);
    QTRY_VERIFY_WITH_TIMEOUT(server.connections() >= 2, 30000);
    QCOMPARE(opened.load() >= 1, opens >= 1);
}

// While a handler blocks (a slow signing script), a flood of large events
// is queued only up to a bound; past it the connection is dropped and the
// test process's memory stays bounded.
void TestSsioHostile::eventFloodDropsTheConnection()
{
    TrustedRoot trusted(QStringLiteral("0.05"));
    QVERIFY(trusted.ok);
    RawServer::Manners manners;
    manners.floodEvents = 300;
    manners.floodEventBytes = 1024 * 1024;
    RawServer server(trusted.cert, manners);
    QVERIFY(server.listen(QHostAddress::LocalHost));

    std::atomic<bool> release{false};
    std::atomic<int> fails{0}, handled{0};
    ssio::client c;
    // However the test ends, the blocked handler is let go before the client.
    struct Release {
        std::atomic<bool> &flag;
        ~Release() { flag = true; }
    } releaseAtEnd{release};
    c.set_fail_listener([&] { ++fails; });
    c.socket()->on(QStringLiteral("print"), [&](const QString &, const ssio::message &) {
        while (!release)
            QThread::msleep(10);   // stands for a signing script that takes its time
    });
    c.socket()->on(QStringLiteral("flood"), [&](const QString &, const ssio::message &) { ++handled; });
    const long before = residentKb();
    c.connect(urlOf(server));
    // The fail listener waits behind the blocked handler: the drop shows as
    // the client's next connection.
    QTRY_VERIFY_WITH_TIMEOUT(server.connections() >= 2, 60000);
    const long grown = residentKb() - before;
    QVERIFY2(grown < 250 * 1024, qPrintable(QStringLiteral("%1 KiB more").arg(grown)));
    release = true;
    QTRY_VERIFY_WITH_TIMEOUT(fails.load() >= 1, 30000);
    QVERIFY2(handled.load() < manners.floodEvents, qPrintable(QString::number(handled.load())));
}

QTEST_GUILESS_MAIN(TestSsioHostile)
#include "tst_ssiohostile.moc"
