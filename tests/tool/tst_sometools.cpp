// File digests and the wpa_supplicant file, on a device root.
#include "DeviceRootFixture.h"
#include "JobFileFactory.h"
#include "tool/SomeTools.h"

#include <QFile>
#include <QtTest>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

class TestSomeTools : public QObject
{
    Q_OBJECT
private slots:
    void wifiConfGolden_data();
    void wifiConfGolden();
    void wifiConfRefused_data();
    void wifiConfRefused();
    void wifiConfFolderMissing();
    void md5();
    void filesSame_data();
    void filesSame();
};

void TestSomeTools::wifiConfGolden_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("golden");
    QTest::newRow("open, key not written") << "HomeNet" << "ignored-secret" << "open" << "wifi_open.conf";
    QTest::newRow("no type is open") << "HomeNet" << "" << "" << "wifi_open.conf";
    QTest::newRow("wep text key quoted") << "Cafe" << "ab1#9" << "wep" << "wifi_wep_text.conf";
    QTest::newRow("wep hex key bare") << "Lab" << "0123456789abcdef0123456789" << "wep" << "wifi_wep_hex.conf";
    QTest::newRow("wpa") << "Office 5G" << "correct horse battery" << "wpa2" << "wifi_wpa.conf";
    QTest::newRow("quotes, backslash, $(...)") << "My \"Net\" \\ $(reboot) `id`" << "pa\"ss\\word$(id)" << "wpa"
                                               << "wifi_wpa_hostile.conf";
    QTest::newRow("WEP upper case is WPA") << "Lab" << "abcdefgh" << "WEP" << "wifi_upper_wep.conf";
}

void TestSomeTools::wifiConfGolden()
{
    QFETCH(QString, ssid);
    QFETCH(QString, key);
    QFETCH(QString, type);
    QFETCH(QString, golden);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    const QString conf = fx.host("/opt/tmp/wifi.conf");
    QVERIFY(JobFileFactory::write(conf, QByteArray(5000, 'o')));   // a longer old file
    QVERIFY(SomeTools::writeWifiConfFile(ssid, key, type));
    const QString expected = QFINDTESTDATA("golden/" + golden);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(fileBytes(conf), fileBytes(expected));
    QCOMPARE(int(QFile::permissions(conf) & 0x7077), int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));   // 0600
    QCOMPARE(QDir(fx.host("/opt/tmp")).entryList(QDir::Files), QStringList{"wifi.conf"});   // no temporary left
}

void TestSomeTools::wifiConfRefused_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("type");
    QTest::newRow("line feed in ssid") << "Home\nnetwork={" << "secret123" << "wpa";
    QTest::newRow("carriage return in key") << "Home" << "secret\r123" << "wpa";
    QTest::newRow("line break, open network") << "Home\r" << "" << "open";
    QTest::newRow("wpa key of 7") << "Home" << "1234567" << "wpa";
    QTest::newRow("wpa key of 64") << "Home" << QString(64, 'k') << "wpa";
    QTest::newRow("wpa key of 40 two-byte letters") << "Home" << QString(40, QChar(0xe9)) << "wpa";
    QTest::newRow("wep bare key not hex") << "Home" << "01234567zz" << "wep";
    QTest::newRow("wep bare key of 12") << "Home" << "0123456789ab" << "wep";
    QTest::newRow("wep ascii key of 13") << "Home" << "thirteenchars" << "wep";
}

void TestSomeTools::wifiConfRefused()
{
    QFETCH(QString, ssid);
    QFETCH(QString, key);
    QFETCH(QString, type);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    const QString conf = fx.host("/opt/tmp/wifi.conf");
    QVERIFY(JobFileFactory::write(conf, "old configuration\n"));
    QVERIFY(!SomeTools::writeWifiConfFile(ssid, key, type));
    QCOMPARE(fileBytes(conf), QByteArray("old configuration\n"));
    QCOMPARE(QDir(fx.host("/opt/tmp")).entryList(QDir::Files), QStringList{"wifi.conf"});
}

void TestSomeTools::wifiConfFolderMissing()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QVERIFY(QDir(fx.host("/opt/tmp")).removeRecursively());
    QVERIFY(!SomeTools::writeWifiConfFile("Home", "secret123", "wpa"));
}

void TestSomeTools::md5()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QVERIFY(JobFileFactory::write(fx.host("/opt/var/abc"), "abc"));
    QCOMPARE(SomeTools::getFileMd5("/opt/var/abc").toHex(), QByteArray("900150983cd24fb0d6963f7d28e17f72"));
    QByteArray big(4096 * 5 + 3, 'q');
    QVERIFY(JobFileFactory::write(fx.host("/opt/var/big"), big));
    QCOMPARE(SomeTools::getFileMd5("/opt/var/big"), QCryptographicHash::hash(big, QCryptographicHash::Md5));
    QVERIFY(SomeTools::getFileMd5("/opt/var/none").isEmpty());
}

void TestSomeTools::filesSame_data()
{
    QTest::addColumn<QByteArray>("a");   // "<missing>": no such file
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("equal") << QByteArray("busybox v1") << QByteArray("busybox v1") << true;
    QTest::newRow("different") << QByteArray("busybox v1") << QByteArray("busybox v2") << false;
    QTest::newRow("both empty") << QByteArray() << QByteArray() << true;
    QTest::newRow("first missing") << QByteArray("<missing>") << QByteArray("x") << false;
    QTest::newRow("second missing") << QByteArray("x") << QByteArray("<missing>") << false;
}

void TestSomeTools::filesSame()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, same);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    if (a != "<missing>")
        QVERIFY(JobFileFactory::write(fx.host("/opt/project/busybox"), a));
    if (b != "<missing>")
        QVERIFY(JobFileFactory::write(fx.host("/bin/busybox"), b));
    QCOMPARE(SomeTools::isFilesSame("/opt/project/busybox", "/bin/busybox"), same);
}

QTEST_GUILESS_MAIN(TestSomeTools)
#include "tst_sometools.moc"
