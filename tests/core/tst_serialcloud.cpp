// The serial number's length rule and the cloud hosts of the two regions.
// Cloud keeps its hosts for the whole process, so the region cases run in
// the order a program would meet them: nothing set, then each region.
#include "DeviceRootFixture.h"
#include "classBase/PickSNR/Cloud.h"
#include "classBase/PickSNR/PickSNR.h"

#include <QFile>
#include <QtTest>

// Checks PickSNR against serial files written into a device root fixture, and Cloud against the
// regions set on it and a hosts file in a fixture. Qt Test runs the slots in declaration order,
// and Cloud's hosts outlive each slot, so hostsEmptyBeforeRegion has to stay ahead of the slots
// that set WESTUS or WESTEU. The serial cases share no such state: each builds its own fixture and
// writes or removes the file first.
class TestSerialCloud : public QObject
{
    Q_OBJECT
private slots:
    void serialNumber_data();
    void serialNumber();
    void serialNumberFileMissing();
    void hostsEmptyBeforeRegion();
    void hostsPerRegion();
    void simulatedCloudHosts();
};

// getSNR returns the trimmed text whatever its length, while getSNRWithChecks returns it only
// within the length bounds: 4 characters give an empty string, 5 and 63 pass, 64 gives an empty
// string again.
void TestSerialCloud::serialNumber_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("snr");
    QTest::addColumn<QString>("checked");
    QTest::newRow("four characters between blanks") << QByteArray("  AB12 \n") << "AB12" << "";
    QTest::newRow("five characters") << QByteArray("QV612\n") << "QV612" << "QV612";
    QTest::newRow("nine from the scanner") << QByteArray("\tQV6100042\r\n") << "QV6100042" << "QV6100042";
    QTest::newRow("63 characters") << QByteArray(63, 'S') << QString(63, 'S') << QString(63, 'S');
    QTest::newRow("64 characters") << QByteArray(64, 'S') << QString(64, 'S') << "";
    QTest::newRow("empty file") << QByteArray() << "" << "";
    QTest::newRow("white space only") << QByteArray(" \n\t ") << "" << "";
}

void TestSerialCloud::serialNumber()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, snr);
    QFETCH(QString, checked);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QFile file(fx.host("/opt/var/serial_number"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    // Closing flushes QFile's buffer, so the getters below find the content on disk.
    file.close();
    QCOMPARE(PickSNR::getSNR(), snr);
    QCOMPARE(PickSNR::getSNRWithChecks(), checked);
}

void TestSerialCloud::serialNumberFileMissing()
{
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QFile::remove(fx.host("/opt/var/serial_number"));
    QCOMPARE(PickSNR::getSNR(), QString());
    QCOMPARE(PickSNR::getSNRWithChecks(), QString());
}

void TestSerialCloud::hostsEmptyBeforeRegion()
{
    QCOMPARE(Cloud::getCloudDomain(false), QString());
    QCOMPARE(Cloud::getPrintCloudDomain(false), QString());
    QCOMPARE(Cloud::getCloudDomain(true), QStringLiteral("https:///"));
    // Neither value brings hosts with it, so the API host is still empty after both calls.
    Cloud::setRegion(REGION_UNSET);
    Cloud::setRegion(LAST_REGION);
    QCOMPARE(Cloud::getCloudDomain(false), QString());
}

void TestSerialCloud::hostsPerRegion()
{
    Cloud::setRegion(WESTUS);
    const QString apiUs = Cloud::getCloudDomain(false);
    const QString printUs = Cloud::getPrintCloudDomain(false);
    Cloud::setRegion(WESTEU);
    const QString apiEu = Cloud::getCloudDomain(false);
    const QString printEu = Cloud::getPrintCloudDomain(false);
    // Checked first, because two empty API hosts would satisfy the equality below.
    QVERIFY(!apiUs.isEmpty() && !printUs.isEmpty() && !printEu.isEmpty());
    QCOMPARE(apiEu, apiUs);
    QVERIFY(printEu != printUs);
    QCOMPARE(Cloud::getCloudDomain(true), "https://" + apiEu + "/");
    QCOMPARE(Cloud::getPrintCloudDomain(true), "https://" + printEu + "/");

    // An unset region afterwards keeps the hosts of the last one.
    Cloud::setRegion(REGION_UNSET);
    QCOMPARE(Cloud::getPrintCloudDomain(false), printEu);
    // The region does change although the hosts stay, so region() alone does not tell which hosts
    // are in use.
    QCOMPARE(Cloud::region(), REGION_UNSET);
}

void TestSerialCloud::simulatedCloudHosts()
{
    Cloud::setRegion(WESTUS);
    // Read before the fixture exists, as the value expected when the file's api line is refused.
    const QString builtInApi = Cloud::getCloudDomain(false);
    DeviceRootFixture fx;
    QVERIFY(fx.isValid());
    QCOMPARE(Cloud::getPolarCloudDomain(false), QStringLiteral(QV61_POLAR_CLOUD_HOST));

    // The peers' file overrides per key; lines that are not host[:port] are
    // no host at all, whatever they hold.
    const auto write = [&](const QByteArray &text) {
        QFile file(fx.host("/sim/cloud-hosts"));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
    };
    // Only the polar line has the host[:port] form, so polar is overridden and api falls back to
    // the built-in host.
    QVERIFY(write("junk\npolar=127.0.0.1:4431\napi=;rm -rf /\n"));
    QCOMPARE(Cloud::getPolarCloudDomain(true), QStringLiteral("https://127.0.0.1:4431/"));
    QCOMPARE(Cloud::getCloudDomain(false), builtInApi);
    // No setRegion() comes between the two writes, so the getters must pick up the changed file
    // themselves. It has no print line, which leaves the WESTUS print host.
    QVERIFY(write("polar=127.0.0.1:4431\napi=127.0.0.1:4432\n"));
    QCOMPARE(Cloud::getCloudDomain(false), QStringLiteral("127.0.0.1:4432"));
    QCOMPARE(Cloud::getPrintCloudDomain(false), QStringLiteral(QV61_PRINT_CLOUD_HOST_US));
}

QTEST_GUILESS_MAIN(TestSerialCloud)
#include "tst_serialcloud.moc"
