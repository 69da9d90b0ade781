// The chamber fan on the whole printer: the chamber temperature set on the
// running simulator reaches the printing page through the controller's own
// temperature poll, and the page's fan commands reach the simulated board.
#include "HostFixture.h"
#include "JobFileFactory.h"
#include "RunningSim.h"

#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "manager/BuildManager.h"
#include "manager/HostManager.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kStore = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model");

// A job that stays on the page for as long as a test looks at it.
QByteArray longJob()
{
    QByteArray g;
    for (int i = 0; i < 200; ++i)
        g += "G4 P200000\n";
    return g;
}

QList<QByteArray> fanCommands(const QList<QByteArray> &lines)
{
    QList<QByteArray> fan;
    for (const QByteArray &line : lines)
        if (line.startsWith("M150"))
            fan << line;
    return fan;
}

}  // namespace

class TestChamberFan : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fanFollowsTheChamber_data();
    void fanFollowsTheChamber();
};

void TestChamberFan::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestChamberFan::fanFollowsTheChamber_data()
{
    // An untagged spool's chamber setting is 1 °C and its fan speed 85 %; the
    // job starts with a cold chamber and the fan off.
    QTest::addColumn<QStringList>("chamber");   // set one after the other
    QTest::addColumn<QList<QByteArray>>("sent");
    QTest::newRow("below the setting: nothing") << QStringList{"0"} << QList<QByteArray>{};
    QTest::newRow("2 above with the fan off: nothing") << QStringList{"3"} << QList<QByteArray>{};
    QTest::newRow("3 above: on") << QStringList{"4"} << QList<QByteArray>{"M150 R85"};
    QTest::newRow("on, then 2 above: off") << QStringList{"4", "3"} << QList<QByteArray>{"M150 R85", "M150 R0"};
    QTest::newRow("on, then below: stays on") << QStringList{"4", "0"} << QList<QByteArray>{"M150 R85"};
    QTest::newRow("on, off, on again")
        << QStringList{"9", "1", "4"} << QList<QByteArray>{"M150 R85", "M150 R0", "M150 R85"};
    // Left to itself the chamber warms with the plate far above the setting.
    QTest::newRow("auto with the plate warm: on") << QStringList{"auto"} << QList<QByteArray>{"M150 R85"};
    QTest::newRow("auto, then back at the setting: off")
        << QStringList{"auto", "1"} << QList<QByteArray>{"M150 R85", "M150 R0"};
}

void TestChamberFan::fanFollowsTheChamber()
{
    QFETCH(QStringList, chamber);
    QFETCH(QList<QByteArray>, sent);
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    const QString root = fx.root().root();
    QVERIFY(RunningSim::tool({"chamber", root, "0"}));
    HostManager *host = fx.startHostAtHome(HostFixture::View::Hidden, 120000);
    QVERIFY(host);
    BuildManager *build = host->buildManager();
    BuildBuildingPage &page = build->buildingPage();
    QSignalSpy ready(&page, &BuildBuildingPage::sig_stopBuildPre);
    QSignalSpy reports(build, &BuildManager::sig_buildTemperature);
    // The job as the panel starts it: the print view in front.
    build->view()->show();
    QVERIFY(JobFileFactory::write(fx.root().host(kStore + "/source/job.gcode"), longJob()));
    build->exJumpToPrinting(kStore, QStringLiteral("job.gcode"));
    QTRY_VERIFY_WITH_TIMEOUT(ready.count() > 0, 60000);
    QVERIFY(page.isSupervising());
    QCOMPARE(page.buildingInfo().print_chamber, 1);
    const int first = fx.commands().size();
    int last = 0;
    for (const QString &c : chamber) {
        QVERIFY(RunningSim::tool({"chamber", root, c}));
        // The poll has brought the new temperature to the page ...
        const int seen = reports.count();
        auto reported = [&] {
            for (int i = seen; i < reports.count(); ++i) {
                const int value = reports.at(i).at(2).toInt();
                if (c == "auto" ? value > last + 2 : value == c.toInt())
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(reported(), 30000);
        last = reports.constLast().at(2).toInt();
        // ... and the supervision has looked at it twice since.
        const int ticks = page.supervisionTicks();
        QTRY_VERIFY_WITH_TIMEOUT(page.supervisionTicks() >= ticks + 2, 30000);
    }
    QVERIFY(page.isPrinterPrinting());
    QVERIFY(!page.getIsPause());
    QCOMPARE(fanCommands(fx.commands().mid(first)), sent);
}

QTEST_MAIN(TestChamberFan)
#include "tst_chamberfan.moc"
