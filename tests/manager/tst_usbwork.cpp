// A USB stick coming and going as the print workflow sees it: the picture
// mirror of its jobs (also of a stick built to lead the mirror astray), its
// size, and a pull while the workflow works on it.
#include "ControllerSim.h"
#include "DeviceRootFixture.h"
#include "JobFileFactory.h"
#include "LinkFixture.h"
#include "StatusManager/StatusManager.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classParts/BuildWorks/USBWork.h"
#include "manager/BuildManager.h"
#include "tool/assistantFuncs.h"

#include <QDir>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kStick = QStringLiteral("/tmp/mnt/exUsb");
const QString kMirror = QStringLiteral("/opt/usb/pic");
const int kLongMs = 30000;

}  // namespace

class TestUsbWork : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sizes_data();
    void sizes();
    void mirrorAndPull();
    void hostileStick();
    void pullWhileBrowsing();
};

void TestUsbWork::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestUsbWork::sizes_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("available");
    QTest::addColumn<int>("usedMb");
    QTest::addColumn<int>("totalMb");
    QTest::newRow("8 GB, 3.5 free") << Q_INT64_C(8000000000) << Q_INT64_C(3500000000) << 4500 << 8000;
    QTest::newRow("under a MB") << Q_INT64_C(999999) << Q_INT64_C(0) << 0 << 0;
    QTest::newRow("truncated apart") << Q_INT64_C(2999999) << Q_INT64_C(1999999) << 1 << 2;
}

void TestUsbWork::sizes()
{
    QFETCH(qint64, total);
    QFETCH(qint64, available);
    QFETCH(int, usedMb);
    QFETCH(int, totalMb);
    int used = -1, t = -1;
    USBWork::sizesOf(total, available, &used, &t);
    QCOMPARE(used, usedMb);
    QCOMPARE(t, totalMb);
}

void TestUsbWork::mirrorAndPull()
{
    DeviceRootFixture root({}, "0.01");
    JobFileFactory::JobSpec spec;
    spec.thumbnail = JobFileFactory::thumbnail(20, 10);
    spec.gcode = "G28\n";
    QVERIFY(JobFileFactory::write(root.host(kStick + "/cube.g3tolv"), JobFileFactory::jobFile(spec)));
    USBWork usb;
    QSignalSpy sizes(&usb, &USBWork::sig_sendUSBSize);
    QSignalSpy ok(&usb, &USBWork::USBOk);
    QSignalSpy gone(&usb, &USBWork::noUSB);
    usb.mountUSB("/dev/sda1", kStick);
    QCOMPARE(sizes.count(), 1);
    QVERIFY(sizes.first().at(1).toInt() > 0);
    QCOMPARE(ok.count(), 1);
    QVERIFY(QFile::exists(root.host(kMirror + "/cube.bmp")));
    usb.umountUSB();
    QCOMPARE(gone.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(QDir(root.host(kMirror)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                              QStringList(), kLongMs);
    QVERIFY(QDir(root.host(kMirror)).exists());
}

// Links to a job off the stick and to a folder off the stick, and folders
// nested deeper than anyone browses: none of it reaches the mirror.
void TestUsbWork::hostileStick()
{
    DeviceRootFixture root({}, "0.01");
    QVERIFY(JobFileFactory::write(root.host("/tmp/mnt/dev/mmcblk0p3/model/source/secret.gcode"), "G28\n"));
    QVERIFY(JobFileFactory::write(root.host(kStick + "/own.gcode"), "G28\n"));
    QVERIFY(QFile::link(root.host("/tmp/mnt/dev/mmcblk0p3/model/source/secret.gcode"),
                        root.host(kStick + "/linked.gcode")));
    QVERIFY(QFile::link(root.host("/tmp/mnt/dev/mmcblk0p3/model/source"), root.host(kStick + "/store")));
    QString deep = kStick;
    for (int i = 0; i < 40; ++i)
        deep += "/d";
    QVERIFY(JobFileFactory::write(root.host(deep + "/deep.gcode"), "G28\n"));
    USBWork usb;
    usb.mountUSB("/dev/sda1", kStick);
    const QString mirror = root.host(kMirror);
    QVERIFY(QFile::exists(mirror + "/own_gcode.bmp"));
    QVERIFY(!QFile::exists(mirror + "/linked_gcode.bmp"));
    QVERIFY(!QFileInfo::exists(mirror + "/store"));
    QString mirrored = mirror;
    for (int i = 0; i < 40; ++i)
        mirrored += "/d";
    QVERIFY(!QFile::exists(mirrored + "/deep_gcode.bmp"));
}

// A stick pulled while its jobs are listed: back to the machine page, the
// stick mode and the usage count ended.
void TestUsbWork::pullWhileBrowsing()
{
    DeviceRootFixture root{LinkFixture::defaultSettings(), "0.01"};
    ControllerSim sim;
    sim.setDeviceRoot(root.root());
    sim.setTimeScale(1e-6);
    QString error;
    QVERIFY2(sim.start(root.host("/dev/ttyO1"), root.host("/sim/controller.log"), &error), qPrintable(error));
    Singleton<StatusManager>::instance()->initialize();
    {
        BuildManager build;
        QVERIFY(JobFileFactory::write(root.host(kStick + "/a.gcode"), "G28\n"));
        emit build.usbObj()->mountUSB("/dev/sda1", kStick);
        build.mountUSB("/dev/sda1", kStick);
        build.buildingCountStart();
        QVERIFY(JobFileFactory::write(root.host("/sys/class/gpio/gpio23/value"), "1\n"));   // filament in
        usbBlock = true;   // as the stick button marks it
        build.bntUSB();
        QCOMPARE(build.view()->scene(), build.filesPage().scene());
        build.usbObj()->umountUSB();
        QCOMPARE(build.view()->scene(), build.machinePage().scene());
        QVERIFY(!usbBlock);
        QVERIFY(!build.isCountingHours());
    }
    sim.stop();
}

QTEST_MAIN(TestUsbWork)
#include "tst_usbwork.moc"
