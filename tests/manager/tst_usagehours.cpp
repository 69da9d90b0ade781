// The printer's usage-hours count on the simulated printer: what it writes
// to the settings file as the seconds go by, its code, and that leaving the
// workflow stops it and gives the idle demo back as it was.
#include "ControllerSim.h"
#include "DeviceRootFixture.h"
#include "LinkFixture.h"
#include "WorkflowBench.h"
#include "StatusManager/StatusManager.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "manager/BuildManager.h"
#include "serial/SerialObject.h"

#include <QLoggingCategory>
#include <QSet>
#include <QSettings>
#include <QThread>
#include <QtTest>

namespace {

struct Counter : WorkflowBench {
    QString stored(const QString &key)
    {
        QSettings s(root.host("/opt/var/settings.conf"), QSettings::IniFormat);
        return s.value(key).toString();
    }
};

}  // namespace

class TestUsageHours : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void code_data();
    void code();
    void codesAreDistinct();
    void hourRollsOver();
    void pausedTicksAddNothing();
    void leavingStopsAndRestoresDemo_data();
    void leavingStopsAndRestoresDemo();
};

void TestUsageHours::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestUsageHours::code_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("cut to four places") << "1234" << "12345" << true;
    QTest::newRow("leading places are entry 0") << "7" << "0007" << true;
    QTest::newRow("units differ") << "7" << "8" << false;
    QTest::newRow("thousands differ") << "1000" << "2000" << false;
}

void TestUsageHours::code()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(BuildManager::usageCode(a).size(), 4);
    QCOMPARE(BuildManager::usageCode(a) == BuildManager::usageCode(b), same);
}

// Ten distinct characters in each place give every figure its own code.
void TestUsageHours::codesAreDistinct()
{
    QSet<QString> seen;
    for (int h = 0; h < 10000; ++h)
        seen.insert(BuildManager::usageCode(QString::number(h)));
    QCOMPARE(seen.size(), 10000);
}

void TestUsageHours::hourRollsOver()
{
    Counter c;
    QVERIFY(c.build);
    QCOMPARE(c.stored("about"), BuildManager::usageCode("0"));
    int minuteWrites = 0;
    QString lastMinutes = c.stored("minutes");
    for (int tick = 1; tick <= 3599; ++tick) {
        c.build->dealWithBuildingCountTimeout();
        if (tick % 60 == 0 || tick % 60 == 59) {
            const QString now = c.stored("minutes");
            if (now != lastMinutes)
                ++minuteWrites;
            lastMinutes = now;
        }
    }
    QCOMPARE(minuteWrites, 59);
    QCOMPARE(c.stored("minutes"), QStringLiteral("59"));
    QCOMPARE(c.stored("hours"), QString());
    c.build->dealWithBuildingCountTimeout();
    QCOMPARE(c.stored("hours"), QStringLiteral("1"));
    QCOMPARE(c.stored("minutes"), QStringLiteral("0"));
    QCOMPARE(c.stored("about"), BuildManager::usageCode("1"));
}

// A paused job's seconds are no usage: two paused minutes of ticks leave the
// count where it was, and the next minute of printing counts as the first.
void TestUsageHours::pausedTicksAddNothing()
{
    Counter c;
    QVERIFY(c.build);
    SerialObject *link = c.build->serialObj();
    const auto setPause = [link](const char *slot) {
        const Qt::ConnectionType how =
            link->thread() == QThread::currentThread() ? Qt::DirectConnection : Qt::BlockingQueuedConnection;
        return QMetaObject::invokeMethod(link, slot, how);
    };
    QVERIFY(setPause("slo_setGetIntoPause"));
    QVERIFY(link->isPrintingPause());
    for (int tick = 0; tick < 120; ++tick)
        c.build->dealWithBuildingCountTimeout();
    QCOMPARE(c.stored("minutes"), QString());
    QVERIFY(setPause("slo_resetGetFromPause"));
    for (int tick = 0; tick < 60; ++tick)
        c.build->dealWithBuildingCountTimeout();
    QCOMPARE(c.stored("minutes"), QStringLiteral("1"));
}

// Each row: whether the demo was on before, and how many Builds were pressed
// before the workflow was left for the home page.
void TestUsageHours::leavingStopsAndRestoresDemo_data()
{
    QTest::addColumn<bool>("demoBefore");
    QTest::addColumn<int>("builds");
    QTest::newRow("demo on, one build") << true << 1;
    QTest::newRow("demo on, two builds") << true << 2;
    QTest::newRow("demo off, two builds") << false << 2;
}

void TestUsageHours::leavingStopsAndRestoresDemo()
{
    QFETCH(bool, demoBefore);
    QFETCH(int, builds);
    Counter c;
    QVERIFY(c.build);
    if (demoBefore)
        PickSettingsConf().setDemo();
    else
        PickSettingsConf().resetDemo();
    QSignalSpy woke(c.build.get(), &BuildManager::sig_activeScreen);
    for (int i = 0; i < builds; ++i)
        c.build->buildingCountStart();
    QVERIFY(c.build->isCountingHours());
    QVERIFY(!PickSettingsConf().isDemoOn());
    QCOMPARE(woke.count(), demoBefore ? 1 : 0);
    // The count runs on its own timer.
    QTRY_VERIFY_WITH_TIMEOUT(!c.stored("minutes").isEmpty(), 30000);
    c.build->bntBackToHome();
    QVERIFY(!c.build->isCountingHours());
    QCOMPARE(PickSettingsConf().isDemoOn(), demoBefore);
}

QTEST_MAIN(TestUsageHours)
#include "tst_usagehours.moc"
