// Remote heating from the web console and the local API: the print workflow
// sends its command, and the preheat page's own heaters follow, the page on
// the screen while one of them heats, the home page once both are off.
#include "HostFixture.h"
#include "JobFileFactory.h"

#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "localDevice/WebServer.h"
#include "manager/BuildManager.h"
#include "manager/HostManager.h"
#include "webConsole/ChatDaemon.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

namespace {

// What a peer can ask for, as its own signal.
void ask(HostManager *host, const QString &peer, const QString &what)
{
    if (peer == QLatin1String("web console")) {
        ChatDaemon *c = host->webConsole();
        if (what == QLatin1String("nozzle"))
            emit c->sig_startNozzleHeat();
        else if (what == QLatin1String("plate"))
            emit c->sig_startBedHeat();
        else if (what == QLatin1String("nozzle off"))
            emit c->sig_stopNozzleHeat();
        else if (what == QLatin1String("plate off"))
            emit c->sig_stopBedHeat();
        return;
    }
    WebServer *api = host->localApi();
    if (what == QLatin1String("nozzle"))
        emit api->sig_cmdNozzleHeat();
    else if (what == QLatin1String("plate"))
        emit api->sig_cmdPlateHeat();
    else if (what == QLatin1String("nozzle off"))
        emit api->sig_cmdStopNozzleHeat();
    else if (what == QLatin1String("plate off"))
        emit api->sig_cmdStopPlateHeat();
}

QList<QByteArray> heating(const QList<QByteArray> &lines)
{
    QList<QByteArray> out;
    for (const QByteArray &line : lines)
        if (line.startsWith("M104") || line.startsWith("M140") || line == "M112")
            out << line;
    return out;
}

}  // namespace

class TestRemotePreheat : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void remoteHeatingReachesThePreheatPage_data();
    void remoteHeatingReachesThePreheatPage();
    void noPreheatPageDuringAPrint_data();
    void noPreheatPageDuringAPrint();
    void noPreheatPageOverTheFilamentWizard();
    void remoteHeatingEndsAfterItsHour();
    void aPrintKeepsTheHeatersOn();
};

void TestRemotePreheat::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestRemotePreheat::remoteHeatingReachesThePreheatPage_data()
{
    QTest::addColumn<QString>("peer");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("pageShown");
    QTest::addColumn<bool>("nozzleOn");
    QTest::addColumn<bool>("plateOn");
    QTest::addColumn<QList<QByteArray>>("sent");
    // The print workflow's command first, then the page's (the nozzle's with
    // the settings' offset of 0).
    for (const QString peer : {"web console", "local API"}) {
        const QByteArray p = peer.toUtf8();
        QTest::newRow(p + ": nozzle") << peer << QStringList{"nozzle"} << true << true << false
                                      << QList<QByteArray>{"M104 S230 T0", "M104 S230 T0"};
        QTest::newRow(p + ": plate") << peer << QStringList{"plate"} << true << false << true
                                     << QList<QByteArray>{"M140 S50", "M140 S50"};
        QTest::newRow(p + ": nozzle twice, switched once")
            << peer << QStringList{"nozzle", "nozzle"} << true << true << false
            << QList<QByteArray>{"M104 S230 T0", "M104 S230 T0", "M104 S230 T0"};
        QTest::newRow(p + ": nozzle on and off: home")
            << peer << QStringList{"nozzle", "nozzle off"} << false << false << false
            << QList<QByteArray>{"M104 S230 T0", "M104 S230 T0", "M104 S0 T0", "M104 S0 T0"};
        QTest::newRow(p + ": both, then the nozzle off: the page stays")
            << peer << QStringList{"nozzle", "plate", "nozzle off"} << true << false << true
            << QList<QByteArray>{"M104 S230 T0", "M104 S230 T0", "M140 S50", "M140 S50", "M104 S0 T0", "M104 S0 T0"};
        QTest::newRow(p + ": off while nothing heats")
            << peer << QStringList{"plate off"} << false << false << false << QList<QByteArray>{"M140 S0"};
    }
}

void TestRemotePreheat::remoteHeatingReachesThePreheatPage()
{
    QFETCH(QString, peer);
    QFETCH(QStringList, asked);
    QFETCH(bool, pageShown);
    QFETCH(bool, nozzleOn);
    QFETCH(bool, plateOn);
    QFETCH(QList<QByteArray>, sent);
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHostAtHome(HostFixture::View::Hidden, 120000);
    QVERIFY(host);
    QVERIFY(host->webConsole());
    QVERIFY(host->localApi());
    QVERIFY(HostFixture::laneDone(host));
    const int first = fx.commands().size();
    for (const QString &what : asked)
        ask(host, peer, what);
    QVERIFY(HostFixture::laneDone(host));
    QCOMPARE(heating(fx.commands().mid(first)), sent);
    QCOMPARE(host->preheatPage().isNozzleHeating(), nozzleOn);
    QCOMPARE(host->preheatPage().isPlateHeating(), plateOn);
    QCOMPARE(host->mainView()->scene(),
             pageShown ? host->preheatPage().scene() : host->homePage().scene());
    // The hour after which heating switches itself off runs from the first
    // heater switched on, also after that heater is off again.
    QCOMPARE(host->preheatPage().isAutoOffRunning(), !asked.contains(QStringLiteral("plate off")));
}

void TestRemotePreheat::noPreheatPageDuringAPrint_data()
{
    QTest::addColumn<QString>("peer");
    QTest::newRow("web console") << "web console";
    QTest::newRow("local API") << "local API";
}

// A job's heaters are its own: only the print workflow's command goes out,
// and the printing page stays in front.
void TestRemotePreheat::noPreheatPageDuringAPrint()
{
    QFETCH(QString, peer);
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHostAtHome(HostFixture::View::Hidden, 120000);
    QVERIFY(host);
    BuildManager *build = host->buildManager();
    QSignalSpy ready(&build->buildingPage(), &BuildBuildingPage::sig_stopBuildPre);
    const QString store = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model");
    QByteArray job;
    for (int i = 0; i < 100; ++i)
        job += "G4 P200000\n";
    QVERIFY(JobFileFactory::write(fx.root().host(store + "/source/job.gcode"), job));
    build->exJumpToPrinting(store, QStringLiteral("job.gcode"));
    QTRY_VERIFY_WITH_TIMEOUT(ready.count() > 0, 60000);
    QVERIFY(build->isPrinterPrinting());
    QGraphicsScene *shown = host->mainView()->scene();
    QVERIFY(HostFixture::laneDone(host));
    const int first = fx.commands().size();
    ask(host, peer, QStringLiteral("plate"));
    QVERIFY(HostFixture::laneDone(host));
    QCOMPARE(heating(fx.commands().mid(first)), QList<QByteArray>{"M140 S50"});
    QVERIFY(!host->preheatPage().isPlateHeating());
    QVERIFY(!host->preheatPage().isEntered());
    QCOMPARE(host->mainView()->scene(), shown);
}

// The change-filament wizard keeps the screen (and its own heating): the
// page is neither switched nor shown, and it is again once the wizard ends.
void TestRemotePreheat::noPreheatPageOverTheFilamentWizard()
{
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHostAtHome(HostFixture::View::Hidden, 120000);
    QVERIFY(host);
    const int entry = fx.commands().size();
    emit host->filamentPreparePage().sig_btnFilamentChange();
    QCOMPARE(host->mainView()->scene(), host->filamentPage().scene());
    // The wizard's own moves and heat-up ("M104 S0 T0" ... "M104 S230 T0",
    // "G92 E0") go out on the link's thread: all of them before the mark.
    QTRY_VERIFY_WITH_TIMEOUT(fx.commands().mid(entry).contains("G92 E0"), 60000);
    QVERIFY(HostFixture::laneDone(host));
    const int first = fx.commands().size();
    ask(host, QStringLiteral("web console"), QStringLiteral("nozzle"));
    QVERIFY(HostFixture::laneDone(host));
    QCOMPARE(heating(fx.commands().mid(first)), QList<QByteArray>{"M104 S230 T0"});
    QVERIFY(!host->preheatPage().isNozzleHeating());
    QCOMPARE(host->mainView()->scene(), host->filamentPage().scene());
    emit host->filamentPage().backToHome();
    QCOMPARE(host->mainView()->scene(), host->homePage().scene());
    ask(host, QStringLiteral("web console"), QStringLiteral("nozzle"));
    QVERIFY(host->preheatPage().isNozzleHeating());
    QCOMPARE(host->mainView()->scene(), host->preheatPage().scene());
    // The page's arrival is announced as the panel's other pages are.
    auto soundPlayed = [&] {
        for (const QStringList &c : fx.root().runnerCommands())
            if (c.join(' ').contains(QLatin1String("soundFile/preheat.wav")))
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(soundPlayed(), 30000);
}

// Heating switched on from afar and left alone goes off after its hour
// (shortened by the time scale).
void TestRemotePreheat::remoteHeatingEndsAfterItsHour()
{
    HostFixture fx(HostFixture::normalSettings(), QStringLiteral("0.002"));
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHostAtHome(HostFixture::View::Hidden, 120000);
    QVERIFY(host);
    QVERIFY(HostFixture::laneDone(host));
    const int first = fx.commands().size();
    ask(host, QStringLiteral("local API"), QStringLiteral("nozzle"));
    ask(host, QStringLiteral("local API"), QStringLiteral("plate"));
    QVERIFY(host->preheatPage().isAutoOffRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!host->preheatPage().isAutoOffRunning(), 120000);
    QVERIFY(HostFixture::laneDone(host));
    QCOMPARE(heating(fx.commands().mid(first)),
             (QList<QByteArray>{"M104 S230 T0", "M104 S230 T0", "M140 S50", "M140 S50", "M112", "M104 S0 T0", "M140 S0"}));
    QVERIFY(!host->preheatPage().isNozzleHeating());
    QVERIFY(!host->preheatPage().isPlateHeating());
}

// A job started while the page heats takes the heaters over: the page's
// hour no longer runs and switches nothing off under the print.
void TestRemotePreheat::aPrintKeepsTheHeatersOn()
{
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHostAtHome(HostFixture::View::Hidden, 120000);
    QVERIFY(host);
    ask(host, QStringLiteral("web console"), QStringLiteral("nozzle"));
    QVERIFY(host->preheatPage().isAutoOffRunning());
    BuildManager *build = host->buildManager();
    QSignalSpy homing(build, &BuildManager::sig_coordinate);
    const QString store = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model");
    QVERIFY(JobFileFactory::write(fx.root().host(store + "/source/job.gcode"), "G4 P200000\n"));
    build->exJumpToPrinting(store, QStringLiteral("job.gcode"));
    QTRY_VERIFY_WITH_TIMEOUT(homing.count() > 0, 60000);
    QVERIFY(!host->preheatPage().isAutoOffRunning());
}

QTEST_MAIN(TestRemotePreheat)
#include "tst_remotepreheat.moc"
