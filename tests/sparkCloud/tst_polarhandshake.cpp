// The Polar Cloud client's registration and signed hello against the scripted
// cloud, and what each handshake answer does. Runs inside a private user and
// network namespace entered before any thread starts: loopback for the cloud,
// and veth ends named eth0 and wlan0 whose addresses the client reports, so
// nothing touches this machine's own network.
#include "PolarClientRig.h"
#include "PrivateNetwork.h"

#include "StatusManager/StatusManager.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "sparkCloud/myPolar3D.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>


namespace {

// The interfaces of one case; the links stay down, so no IPv6 link-local
// address is listed before the IPv4 one given here.
struct Interfaces {
    // Clears at both ends: the rows share one process and one namespace, so links left by an
    // earlier row would make the next add() fail on a name already taken. The results of the
    // deletions are ignored, since a link that is not there is the normal case.
    Interfaces() { clear(); }
    ~Interfaces() { clear(); }
    static void clear()
    {
        // Deleting one end of a veth pair takes the other end with it, so the "-far" peers need no
        // deletion of their own.
        PrivateNetwork::ip({"link", "del", "eth0"});
        PrivateNetwork::ip({"link", "del", "wlan0"});
    }
    static bool add(const QString &name, const QString &address)
    {
        QStringList addr{"addr", "add", address, "dev", name};
        // An IPv6 address normally stays tentative until duplicate address detection has passed;
        // nodad leaves that step out.
        if (address.contains(QLatin1Char(':')))
            addr << "nodad";
        return PrivateNetwork::ip({"link", "add", name, "type", "veth", "peer", "name", name + "-far"})
            && (address.isEmpty() || PrivateNetwork::ip(addr));
    }
    // As the kernel of this namespace tells it (its /sys is the machine's).
    static QString mac(const QString &name)
    {
        QProcess p;
        p.start(QStringLiteral("ip"), {"-o", "link", "show", name});
        if (!p.waitForFinished(10000) || p.exitCode() != 0)
            return QString();
        // With -o the link comes on one line, and simplified() makes each run of blanks a single
        // space, so the MAC is the word right after "link/ether". A failed command or a missing
        // word gives an empty string, which the caller checks for.
        const QList<QByteArray> words = p.readAllStandardOutput().simplified().split(' ');
        const int at = words.indexOf("link/ether");
        return at >= 0 ? QString::fromLatin1(words.value(at + 1)) : QString();
    }
};

// Has openssl check the signature independently of the client's code. The signature arrives as
// base64 and is decoded first, because openssl reads the raw bytes; exit code 0 means that it
// matches the challenge under this public key.
bool verifies(const QByteArray &challenge, const QString &signature, const QString &publicKeyFile)
{
    QTemporaryDir dir;
    QFile sig(dir.filePath(QStringLiteral("sig"))), data(dir.filePath(QStringLiteral("data")));
    if (!sig.open(QIODevice::WriteOnly) || !data.open(QIODevice::WriteOnly))
        return false;
    sig.write(QByteArray::fromBase64(signature.toLatin1()));
    data.write(challenge);
    // Closing flushes the buffered bytes, so openssl, a separate process, finds both files
    // complete.
    sig.close();
    data.close();
    QProcess verify;
    verify.start(QStringLiteral("openssl"), {"dgst", "-sha256", "-verify", publicKeyFile, "-signature",
                                            sig.fileName(), data.fileName()});
    return verify.waitForFinished(30000) && verify.exitCode() == 0;
}

// The payload of a logged event. A missing one gives an empty object, so the comparisons made on
// it fail instead of crashing.
QJsonObject data(const QJsonObject &logged)
{
    return logged.value(QStringLiteral("data")).toObject();
}

}  // namespace

class TestPolarHandshake : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void registersThenSaysSignedHello_data();
    void registersThenSaysSignedHello();
    void handshakeAnswers_data();
    void handshakeAnswers();
};

void TestPolarHandshake::initTestCase()
{
    QVERIFY2(PolarCloudPeer::available(), "scripts/install-deps.sh installs the Polar Cloud peer");
    // A new network namespace starts with its loopback down, and the scripted cloud could not be
    // reached until it is up. A refusal does not fail here; the case that needs the interfaces
    // skips itself.
    if (PrivateNetwork::refusal().isEmpty())
        QVERIFY(PrivateNetwork::ip({"link", "set", "lo", "up"}));
    // Capture starts before any client exists, so the later search of the log for the PIN covers
    // all that the client logged.
    installLogCapture();
    g_loadLanguage(ENGLISH);
    Singleton<StatusManager>::instance()->initialize();
}

void TestPolarHandshake::registersThenSaysSignedHello_data()
{
    QTest::addColumn<QString>("ethAddress");   // "-": no eth0
    QTest::addColumn<QString>("wifiAddress");  // "-": no wlan0
    QTest::addColumn<QString>("wifiUsed");
    QTest::addColumn<QString>("macOf");
    // Expected without the prefix length; empty when no address is to be reported.
    QTest::addColumn<QString>("localIP");

    QTest::newRow("eth0 and wlan0") << "192.0.2.10/24" << "198.51.100.7/24" << "1" << "eth0" << "192.0.2.10";
    // The MAC and the address are chosen separately: eth0 still gives the MAC here, while the
    // address comes from wlan0.
    QTest::newRow("eth0 without address, Wi-Fi in use") << "" << "198.51.100.7/24" << "1" << "eth0" << "198.51.100.7";
    QTest::newRow("eth0 with only an IPv6 address") << "2001:db8:1:2::5a/64" << "198.51.100.7/24" << "1" << "eth0"
                                                    << "198.51.100.7";
    QTest::newRow("wlan0 only, Wi-Fi in use") << "-" << "198.51.100.7/24" << "1" << "wlan0" << "198.51.100.7";
    QTest::newRow("wlan0 only, Wi-Fi not in use") << "-" << "198.51.100.7/24" << "0" << "wlan0" << "";
}

// An unregistered printer registers with the owner's account, its key and
// its hardware address; the cloud's serial number is kept, and after the
// reconnection a hello signed with the private key makes the session online.
void TestPolarHandshake::registersThenSaysSignedHello()
{
    QFETCH(QString, ethAddress);
    QFETCH(QString, wifiAddress);
    QFETCH(QString, wifiUsed);
    QFETCH(QString, macOf);
    QFETCH(QString, localIP);
    // This has to come before the Interfaces object, whose constructor and destructor delete eth0
    // and wlan0.
    if (!PrivateNetwork::refusal().isEmpty())
        QSKIP(qPrintable(PrivateNetwork::refusal()));
    // Declared before the rig and so destroyed after it: the links outlast the client that reads
    // them, also when a check returns early.
    Interfaces interfaces;
    if (ethAddress != QLatin1String("-"))
        QVERIFY(Interfaces::add(QStringLiteral("eth0"), ethAddress));
    if (wifiAddress != QLatin1String("-"))
        QVERIFY(Interfaces::add(QStringLiteral("wlan0"), wifiAddress));
    const QString mac = Interfaces::mac(macOf);
    QVERIFY(!mac.isEmpty());

    PolarClientRig rig({{QStringLiteral("wifiUsed"), wifiUsed}});
    QVERIFY(rig.start());
    rig.client->slot_connect_cloud(false);

    QTRY_COMPARE_WITH_TIMEOUT(rig.peerCount("in", "register"), 1, 30000);
    const QJsonObject reg = data(rig.peer.events("in", "register").first());
    // The rig's own key file, read after the registration came in; its whole text must be what the
    // client sent.
    QFile pub(rig.root.host(QStringLiteral("/opt/sslKey/key.pub")));
    QVERIFY(pub.open(QIODevice::ReadOnly));
    QCOMPARE(reg.value("mfg").toString(), QStringLiteral("tolvan"));
    QCOMPARE(reg.value("email").toString(), QStringLiteral("owner@example.com"));
    QCOMPARE(reg.value("pin").toString(),
             "sha256:" + QCryptographicHash::hash(PolarClientRig::kPin, QCryptographicHash::Sha256).toHex());
    QCOMPARE(reg.value("mfgSn").toString(), QString::fromLatin1(PolarClientRig::kMfgSn));
    QCOMPARE(reg.value("publicKey").toString(), QString::fromLatin1(pub.readAll()));
    // Lowered because the ip tool prints lower case, so the case the client uses does not matter.
    QCOMPARE(reg.value("myInfo").toObject().value("MAC").toString().toLower(), mac);

    // The serial number is kept, then a reconnection a (scaled) 6 s later.
    QTRY_COMPARE_WITH_TIMEOUT(rig.peerCount("in", "hello"), 1, 30000);
    QCOMPARE(rig.setting("polarSN"), QStringLiteral("SN1"));
    // One session for the registration, one for the hello.
    QCOMPARE(rig.sessions(), 2);
    // Both times come from the peer's log, so one clock measures the pause. The lower bound
    // catches a client that reconnects at once.
    const qint64 answered = rig.peer.events("out", "registerResponse").first().value("t").toVariant().toLongLong();
    const qint64 reconnected = rig.peer.sessions().at(1).value("t").toVariant().toLongLong();
    QVERIFY2(reconnected - answered >= 300, qPrintable(QString::number(reconnected - answered)));

    const QJsonObject hello = data(rig.peer.events("in", "hello").first());
    // Each session's welcome brings its own challenge. The hello belongs to the second session,
    // hence at(1); the first challenge would not verify.
    const QByteArray challenge = data(rig.peer.events("out", "welcome").at(1)).value("challenge").toString().toUtf8();
    QVERIFY(verifies(challenge, hello.value("signature").toString(), pub.fileName()));
    QCOMPARE(hello.value("serialNumber").toString(), QStringLiteral("SN1"));
    QCOMPARE(hello.value("mfgSn").toString(), QString::fromLatin1(PolarClientRig::kMfgSn));
    QCOMPARE(hello.value("protocol").toString(), QStringLiteral("2.0"));
    QCOMPARE(hello.value("version").toString(), QString::fromLatin1(PolarClientRig::kVersion));
    QCOMPARE(hello.value("printerMake").toString(), QStringLiteral("Tolvan Tesvind QV61"));
    QCOMPARE(hello.value("MAC").toString().toLower(), mac);
    QCOMPARE(hello.value("localIP").toString(), localIP);
    // Compared as JSON values: toInt() would also give 0 for a missing field, and this tells the
    // two apart.
    QCOMPARE(hello.value("rotateImg"), QJsonValue(0));
    QCOMPARE(hello.value("camOff"), QJsonValue(0));
    QCOMPARE(hello.value("camUrl").toString(), "http://" + localIP + ":10123/?action=stream");

    QTRY_COMPARE_WITH_TIMEOUT(rig.rec->count("online"), 1, 30000);
    QVERIFY(rig.client->isConnectPolarCloud());
    QCOMPARE(rig.rec->commands(), QStringList());

    // The PIN went to the cloud and nowhere else.
    for (const QString &line : capturedLog())
        QVERIFY2(!line.contains(QLatin1String(PolarClientRig::kPin)), qPrintable(line));
    // The peer's log holds what the client sent, so it has the PIN's hash from the registration
    // but must not have the PIN itself.
    QFile peerLog(rig.root.host(QStringLiteral("/sim/polar.log")));
    QVERIFY(peerLog.open(QIODevice::ReadOnly));
    QVERIFY(!peerLog.readAll().contains(PolarClientRig::kPin));
}

void TestPolarHandshake::handshakeAnswers_data()
{
    QTest::addColumn<QString>("storedSerial");
    QTest::addColumn<QJsonArray>("registerAnswers");  // scripted, in order; then the cloud's default
    QTest::addColumn<QJsonArray>("helloAnswers");
    QTest::addColumn<int>("failText");                // a text of the tables, -1 none, -2 the reason word
    QTest::addColumn<int>("keyRuns");
    QTest::addColumn<int>("registers");
    QTest::addColumn<int>("hellos");
    QTest::addColumn<int>("reconnects");
    QTest::addColumn<QString>("finalSerial");

    const auto failed = [](const char *reason) {
        return QJsonObject{{"status", "FAILED"}, {"reason", QString::fromLatin1(reason)}};
    };
    // Each of these ends the attempt at the first answer: one registration, no new key, no
    // reconnection, and the serial number stays empty.
    const struct {
        const char *reason;
        int text;
    } reasons[] = {{"EMAIL_PIN_ERROR", T_EMAIL_PIN_ERROR}, {"FORBIDDEN", T_FORBIDDEN},
                   {"MFG_MISSING", T_MFG_MISSING},         {"MFG_UNKNOWN", T_MFG_UNKNOWN},
                   {"SERVER_ERROR", T_SERVER_ERROR},       {"NOT_A_KNOWN_REASON", -2}};
    for (const auto &r : reasons)
        QTest::newRow(r.reason) << "" << QJsonArray{failed(r.reason)} << QJsonArray{} << r.text << 0 << 1 << 0 << 0
                                << "";
    // The first three refusals each bring a key run and a reconnection; the fourth is final and
    // shows the text. That makes 3 key runs, 3 reconnections and 4 registrations.
    QTest::newRow("INVALID_KEY four times") << ""
                                            << QJsonArray{failed("INVALID_KEY"), failed("INVALID_KEY"),
                                                          failed("INVALID_KEY"), failed("INVALID_KEY")}
                                            << QJsonArray{} << int(T_INVALID_KEY) << 3 << 4 << 0 << 3 << "";
    // Refused, new key, reconnection, registered as SN1, reconnection, hello: 1 key run, 2
    // registrations, 1 hello, 2 reconnections.
    QTest::newRow("INVALID_KEY once, then registered")
        << "" << QJsonArray{failed("INVALID_KEY")} << QJsonArray{} << -1 << 1 << 2 << 1 << 2 << "SN1";
    QTest::newRow("SUCCESS without a serial number registers again")
        << "" << QJsonArray{QJsonObject{{"status", "SUCCESS"}}} << QJsonArray{} << -1 << 0 << 2 << 1 << 2 << "SN1";
    // With a serial number stored the client skips registration, and a refused hello leaves that
    // number in place.
    QTest::newRow("hello FAILED") << "SN1" << QJsonArray{} << QJsonArray{QJsonObject{{"status", "FAILED"}}}
                                  << int(T_MESSAGEERROR) << 0 << 0 << 1 << 0 << "SN1";
    // The final serial equals the stored one, so the single registration and the second hello are
    // what show that it was issued anew.
    QTest::newRow("hello DELETED registers anew with a new key")
        << "SN1" << QJsonArray{} << QJsonArray{QJsonObject{{"status", "DELETED"}}} << -1 << 1 << 1 << 2 << 2 << "SN1";
}

// What each answer of the handshake does: the text shown for a failure for
// good, key renewals with reconnections, a new registration.
void TestPolarHandshake::handshakeAnswers()
{
    QFETCH(QString, storedSerial);
    QFETCH(QJsonArray, registerAnswers);
    QFETCH(QJsonArray, helloAnswers);
    QFETCH(int, failText);
    QFETCH(int, keyRuns);
    QFETCH(int, registers);
    QFETCH(int, hellos);
    QFETCH(int, reconnects);
    QFETCH(QString, finalSerial);

    PolarClientRig rig({{QStringLiteral("polarSN"), storedSerial}});
    QVERIFY(rig.start());
    // Read before connecting, because a renewal replaces this file and the last check needs the
    // key from before.
    QFile pub(rig.root.host(QStringLiteral("/opt/sslKey/key.pub")));
    QVERIFY(pub.open(QIODevice::ReadOnly));
    const QByteArray firstKey = pub.readAll();
    pub.close();
    for (const QJsonValue &a : registerAnswers)
        rig.peer.control({{"answer", "register"}, {"with", a}});
    for (const QJsonValue &a : helloAnswers)
        rig.peer.control({{"answer", "hello"}, {"with", a}});
    // The peer reads its control file every 30 ms and logs each line it obeys.
    const int lines = registerAnswers.size() + helloAnswers.size();
    // Connecting sooner could let a registration or hello meet the default answer instead of the
    // scripted one.
    QTRY_COMPARE_WITH_TIMEOUT(rig.peerCount("control", QString()), lines, 30000);
    rig.client->slot_connect_cloud(false);

    if (failText == -1) {
        QTRY_COMPARE_WITH_TIMEOUT(rig.rec->count("online"), 1, 60000);
        QVERIFY(rig.client->isConnectPolarCloud());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(rig.rec->count("failed"), 1, 60000);
        const QString expected = failText == -2 ? QStringLiteral("NOT_A_KNOWN_REASON") : g_TextManager[failText];
        QCOMPARE(rig.rec->args("failed"), QStringList{expected});
        QVERIFY(!rig.client->isConnectPolarCloud());
    }
    // Every close so far has had its notice: each reconnection's, and the
    // failure's own.
    QTRY_COMPARE_WITH_TIMEOUT(rig.rec->count("offline"), reconnects + (failText == -1 ? 0 : 1), 30000);
    // The counts below are exact, so they are read only once the closes have settled.
    SETTLE_CLOSES(rig);
    QCOMPARE(rig.rec->count("reconnect"), reconnects);
    QCOMPARE(rig.sessions(), reconnects + 1);
    QCOMPARE(rig.keyScriptRuns(), keyRuns);
    QCOMPARE(rig.peerCount("in", "register"), registers);
    QCOMPARE(rig.peerCount("in", "hello"), hellos);
    QCOMPARE(rig.setting("polarSN"), finalSerial);
    // A renewal's registration carries the new public key.
    const QList<QJsonObject> regs = rig.peer.events("in", "register");
    for (int i = 0; i < regs.size(); ++i) {
        // Without a stored serial, registration 0 still carries the first key and only later ones
        // a new key. With one stored, the registration follows the DELETED answer, so even number
        // 0 has the new key. With no key runs, a repeated registration must carry the first key
        // again.
        const bool renewed = keyRuns > 0 && (storedSerial.isEmpty() ? i > 0 : true);
        QCOMPARE(data(regs.at(i)).value("publicKey").toString() != QString::fromLatin1(firstKey), renewed);
    }
}

QV61_PRIVATE_NETWORK_TEST_MAIN(TestPolarHandshake, QCoreApplication)

#include "tst_polarhandshake.moc"
