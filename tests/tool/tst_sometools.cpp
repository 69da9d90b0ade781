// File digests and the wpa_supplicant file, on a device root.
#include "FileBytes.h"
#include "DeviceRootFixture.h"
#include "JobFileFactory.h"
#include "tool/SomeTools.h"

#include <QFile>
#include <QNetworkInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

}  // namespace

// Exercises the writer of the Wi-Fi configuration and the digest and comparison helpers on real
// files, with a new device root for each row. The tests prepare and inspect files through host
// paths, while the digest and comparison helpers are given device paths. The configuration is
// checked in three ways: byte for byte against golden files, by refusals that must leave an old
// file alone, and by letting an installed wpa_supplicant read the result.
class TestSomeTools : public QObject
{
    Q_OBJECT
private slots:
    void wifiConfGolden_data();
    void wifiConfGolden();
    void wifiConfRefused_data();
    void wifiConfRefused();
    void wifiConfFolderMissing();
    void wifiConfTakenByWpaSupplicant_data();
    void wifiConfTakenByWpaSupplicant();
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
    // Shares its golden file with the next row, which has no key, so any trace of this key in the
    // output fails.
    QTest::newRow("open, key not written") << "HomeNet" << "ignored-secret" << "open" << "wifi_open.conf";
    QTest::newRow("no type is open") << "HomeNet" << "" << "" << "wifi_open.conf";
    QTest::newRow("wep text key quoted") << "Cafe" << "ab1#9" << "wep" << "wifi_wep_text.conf";
    QTest::newRow("wep hex key bare") << "Lab" << "0123456789abcdef0123456789" << "wep" << "wifi_wep_hex.conf";
    QTest::newRow("wpa") << "Office 5G" << "correct horse battery" << "wpa2" << "wifi_wpa.conf";
    // After the C++ escapes the key is pa"ss\word$(id); quotes, backslash and shell syntax must
    // come out as the golden file has them, with nothing expanded.
    QTest::newRow("quotes, backslash, $(...)") << "My \"Net\" \\ $(reboot) `id`" << "pa\"ss\\word$(id)" << "wpa"
                                               << "wifi_wpa_hostile.conf";
    // The type is matched with its case. As "wep" this key of eight letters would be refused, but
    // eight characters are enough for a WPA pass phrase.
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
    // The new file is shorter, so a write that did not replace the whole content would leave a
    // tail of these bytes and fail the comparison.
    QVERIFY(JobFileFactory::write(conf, QByteArray(5000, 'o')));   // a longer old file
    QVERIFY(SomeTools::writeWifiConfFile(ssid, key, type));
    const QString expected = DeviceRootFixture::sourceFile("tests/tool/golden/" + golden);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(fileBytes(conf), fileBytes(expected));
    // The mask leaves out the 0x0700 bits, Qt's permissions for the current user, which depend on
    // who runs the test; owner, group and others remain.
    QCOMPARE(int(QFile::permissions(conf) & 0x7077), int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));   // 0600
    QCOMPARE(QDir(fx.host("/opt/tmp")).entryList(QDir::Files), QStringList{"wifi.conf"});   // no temporary left
}

void TestSomeTools::wifiConfRefused_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("type");
    // Written as it is, the line feed would end the ssid line and the rest would be read as a
    // configuration line of its own.
    QTest::newRow("line feed in ssid") << "Home\nnetwork={" << "secret123" << "wpa";
    QTest::newRow("carriage return in key") << "Home" << "secret\r123" << "wpa";
    QTest::newRow("line break, open network") << "Home\r" << "" << "open";
    QTest::newRow("wpa key of 7") << "Home" << "1234567" << "wpa";
    QTest::newRow("wpa key of 64") << "Home" << QString(64, 'k') << "wpa";
    // Length counts in UTF-8 bytes: 40 letters are 80 bytes, over the limit of 63, although 40
    // characters would fit.
    QTest::newRow("wpa key of 40 two-byte letters") << "Home" << QString(40, QChar(0xe9)) << "wpa";
    QTest::newRow("wep bare key not hex") << "Home" << "01234567zz" << "wep";
    // All hex digits, but 12 of them is neither the 10 nor the 26 a bare WEP key needs.
    QTest::newRow("wep bare key of 12") << "Home" << "0123456789ab" << "wep";
    QTest::newRow("wep text key of 4") << "Home" << "abcd" << "wep";
    QTest::newRow("wep text key of 6") << "Home" << "abcdef" << "wep";
    QTest::newRow("wep text key of 14") << "Home" << "fourteen chars" << "wep";
    QTest::newRow("wep empty key") << "Home" << "" << "wep";
    QTest::newRow("ssid of 33 bytes") << QString(33, 'n') << "secret123" << "wpa";
    // 11 letters of three bytes make 33 bytes, one more than an ssid may have; the ssid is checked
    // for open networks too.
    QTest::newRow("ssid of 11 three-byte letters") << QString(11, QChar(0x4e2d)) << "" << "open";
    QTest::newRow("empty ssid") << "" << "secret123" << "wpa";
    QTest::newRow("NUL in ssid") << QString::fromLatin1("Ho\0me", 5) << "secret123" << "wpa";
    QTest::newRow("NUL in key") << "Home" << QString::fromLatin1("secret\0123", 10) << "wpa";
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
    QVERIFY(!SomeTools::wifiConfRefusal(ssid, key, type).isEmpty());
    // A refusal has to come before the old file is touched, so that a bad entry does not cost the
    // device its last configuration.
    QCOMPARE(fileBytes(conf), QByteArray("old configuration\n"));
    QCOMPARE(QDir(fx.host("/opt/tmp")).entryList(QDir::Files), QStringList{"wifi.conf"});
}

void TestSomeTools::wifiConfTakenByWpaSupplicant_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("keyLine");   // the key's line as written; empty: refused
    QTest::newRow("open") << "HomeNet" << "" << "open" << QByteArray("key_mgmt=NONE");
    QTest::newRow("ssid of 32 bytes") << QString(32, 's') << "" << "open" << QByteArray("key_mgmt=NONE");
    QTest::newRow("ssid of 10 three-byte letters") << QString(10, QChar(0x4e2d)) << "" << "open"
                                                   << QByteArray("key_mgmt=NONE");
    QTest::newRow("ssid of 33 bytes") << QString(33, 's') << "" << "open" << QByteArray();
    // The expected line keeps the quote inside the key unescaped; only the outermost pair encloses
    // the value.
    QTest::newRow("quotes and $(...)") << "My \"Net\" $(reboot)" << "pa\"ss$(id)x" << "wpa"
                                       << QByteArray("psk=\"pa\"ss$(id)x\"");
    QTest::newRow("wep text key of 5") << "Cafe" << "ab1#9" << "wep" << QByteArray("wep_key0=\"ab1#9\"");
    QTest::newRow("wep text key of 13") << "Cafe" << "thirteenchars" << "wep"
                                        << QByteArray("wep_key0=\"thirteenchars\"");
    QTest::newRow("wep hex key of 10") << "Lab" << "0123456789" << "wep" << QByteArray("wep_key0=0123456789");
    QTest::newRow("wep hex key of 26") << "Lab" << "0123456789abcdef0123456789" << "wep"
                                       << QByteArray("wep_key0=0123456789abcdef0123456789");
    QTest::newRow("wep text key of 3") << "Cafe" << "abc" << "wep" << QByteArray();
    QTest::newRow("wep text key of 8") << "Cafe" << "abcdefgh" << "wep" << QByteArray();
    QTest::newRow("wpa pass phrase of 8") << "Office" << "12345678" << "wpa2" << QByteArray("psk=\"12345678\"");
    QTest::newRow("wpa pass phrase of 63") << "Office" << QString(63, 'p') << "wpa2"
                                           << "psk=\"" + QByteArray(63, 'p') + "\"";
    // 64 hex digits are the key itself rather than a pass phrase, so they are written without
    // quotes. The next row has the same length but is not hex, and is refused.
    QTest::newRow("wpa key of 64 hex digits") << "Office" << QString(64, 'a') << "wpa2" << "psk=" + QByteArray(64, 'a');
    QTest::newRow("wpa key of 64, not hex") << "Office" << QString(64, 'k') << "wpa2" << QByteArray();
    QTest::newRow("wpa key of 65 hex digits") << "Office" << QString(65, 'a') << "wpa2" << QByteArray();
}

void TestSomeTools::wifiConfTakenByWpaSupplicant()
{
    // Written means usable: what the writer accepts, wpa_supplicant reads
    // without a complaint; what it would refuse or drop is never written.
    QFETCH(QString, ssid);
    QFETCH(QString, key);
    QFETCH(QString, type);
    QFETCH(QByteArray, keyLine);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    const QString conf = fx.host("/opt/tmp/wifi.conf");
    QCOMPARE(SomeTools::writeWifiConfFile(ssid, key, type), !keyLine.isEmpty());
    // The web console turns away exactly what would not be written.
    QCOMPARE(SomeTools::wifiConfRefusal(ssid, key, type).isEmpty(), !keyLine.isEmpty());
    if (keyLine.isEmpty()) {
        // This root starts without a configuration, so a refused row must not leave even an empty
        // file.
        QVERIFY(!QFile::exists(conf));
        return;
    }
    const QByteArray written = fileBytes(conf);
    // The line feed before and the CR LF after make this a match of the whole line, so an indented
    // line or extra characters behind the key fail.
    QVERIFY2(written.contains("\n" + keyLine + "\r\n"), written.constData());

    // With folders given, findExecutable looks only there and not in PATH, which for ordinary
    // users often lacks the sbin folders.
    const QString wpa = QStandardPaths::findExecutable(QStringLiteral("wpa_supplicant"), {"/sbin", "/usr/sbin"});
    if (wpa.isEmpty())
        QSKIP("wpa_supplicant is not installed (scripts/install-deps.sh installs it): file not checked by it");
    // Its configuration is read before any interface is used; the made-up
    // interface and the "none" driver keep it away from this machine's
    // network, and its control socket goes into the test's folder.
    const QString ifname = QStringLiteral("qv61chk0");
    QVERIFY(!QNetworkInterface::interfaceFromName(ifname).isValid());
    QProcess check;
    // Complaints may go to either output stream; merged, readAll() returns them all.
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(wpa, {"-D", "none", "-i", ifname, "-c", conf, "-O", fx.host("/tmp/wpa-ctrl")});
    QVERIFY(check.waitForStarted(30000));
    QVERIFY(check.waitForFinished(60000));
    const QByteArray out = check.readAll();
    QVERIFY2(!out.contains("Failed to read or parse configuration"), out.constData());
    QVERIFY2(!out.contains("Line "), out.constData());   // every complaint names its line
    // The two checks before this one look for text that must be absent, so a run that printed
    // nothing would pass them. This one proves that the program really started.
    QVERIFY2(out.contains("Successfully initialized wpa_supplicant"), out.constData());
}

// The writer has to report failure when its folder is gone; creating the folder and succeeding
// would fail this test.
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
    // 20483 bytes is five blocks of 4096 and three bytes more, so a reader working in such blocks
    // must also hash the short last one, and only its three valid bytes.
    QByteArray big(4096 * 5 + 3, 'q');
    QVERIFY(JobFileFactory::write(fx.host("/opt/var/big"), big));
    QCOMPARE(SomeTools::getFileMd5("/opt/var/big"), QCryptographicHash::hash(big, QCryptographicHash::Md5));
    // A file that cannot be read gives an empty result, distinct from the digest of an empty file,
    // which has 16 bytes.
    QVERIFY(SomeTools::getFileMd5("/opt/var/none").isEmpty());
}

void TestSomeTools::filesSame_data()
{
    QTest::addColumn<QByteArray>("a");   // "<missing>": no such file
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("equal") << QByteArray("busybox v1") << QByteArray("busybox v1") << true;
    QTest::newRow("different") << QByteArray("busybox v1") << QByteArray("busybox v2") << false;
    // Both files are created with no content, so they exist and are equal; the rows below show
    // that a missing file is not treated as an empty one.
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
