// What the two clouds hear of the printer: the Polar Cloud report of every
// tenth heartbeat tick (doors, a finished print, a download, the print time,
// the platform confirmed clear), the 3DPrinterOS report of every second tick
// (runout, a print stopped on the printer), the web status, and the status
// bar's cloud icon.
#include "CloudBench.h"
#include "JobFileFactory.h"
#include "PanelView.h"
#include "PrintingRig.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ViewBase/ViewBase.h"
#include "mainStatus/mainStatus.h"
#include "manager/BuildManager.h"
#include "sparkCloud/PrinterOs.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace {

StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

QString storedSetting(const HostFixture &fx, const QString &key)
{
    QSettings s(fx.root().host("/opt/var/settings.conf"), QSettings::IniFormat);
    return s.value(key).toString();
}

QString webStatus()
{
    web_printStatus s;
    hub()->getWebStatus(s);
    return s.status;
}

bool cloudIconShown(HostManager *host)
{
    return host->statusBar()->statusMap().contains(QStringLiteral("C_spark"));
}

}  // namespace

class TestCloudStatus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void polarReportFollowsDoorsAndJobs_data();
    void polarReportFollowsDoorsAndJobs();
    void polarPrintSecondsCountTheTicks();
    void plateClearReportGoesOutAtOnce();
    void printerOsReportsRunoutAndStoppedPrint();
    void webStatusFollowsPrinterState_data();
    void webStatusFollowsPrinterState();
    void printerOsOnlineNeedsANetwork();
    void cloudIconWhileEitherCloudIsOnline_data();
    void cloudIconWhileEitherCloudIsOnline();
};

void TestCloudStatus::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QVERIFY2(PolarCloudPeer::available() && PrinterOsPeer::available(),
             "node and the loopback clouds are needed (scripts/install-deps.sh)");
}

void TestCloudStatus::polarReportFollowsDoorsAndJobs_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QList<int>>("states");   // the Polar state of the next reports
    QTest::addColumn<QList<int>>("doors");    // and their door field
    QTest::newRow("doors closed") << "" << QList<int>{POLAR_Idle, POLAR_Idle} << QList<int>{1, 1};
    QTest::newRow("front door open") << "front" << QList<int>{POLAR_DoorOpen, POLAR_DoorOpen} << QList<int>{0, 0};
    QTest::newRow("top door open") << "top" << QList<int>{POLAR_DoorOpen} << QList<int>{0};
    QTest::newRow("door opened after a finished print")
        << "complete+front" << QList<int>{POLAR_Complete, POLAR_Complete} << QList<int>{1, 1};
    QTest::newRow("Polar job downloading") << "download" << QList<int>{POLAR_Preparing, POLAR_Preparing}
                                           << QList<int>{1, 1};
    QTest::newRow("Polar job downloaded") << "download+end" << QList<int>{POLAR_Idle} << QList<int>{1};
}

void TestCloudStatus::polarReportFollowsDoorsAndJobs()
{
    QFETCH(QString, change);
    QFETCH(QList<int>, states);
    QFETCH(QList<int>, doors);
    CloudBench b;
    QVERIFY(b.start());
    QVERIFY(b.polarOnline());
    // Nine ticks bring nothing, the tenth one report.
    const int before = b.polarReports().size();
    b.ticks(9);
    const QJsonObject first = b.nextPolarReport();
    QCOMPARE(b.polarReports().size(), before + 1);
    QCOMPARE(first.value("status").toInt(), int(POLAR_Idle));
    QCOMPARE(first.value("door").toInt(), 1);

    if (change.contains("complete"))
        hub()->setPolarStatus(POLAR_STATUS, QString(), POLAR_Complete);
    if (change.contains("front"))
        QVERIFY(b.gpio(22, 1));
    if (change.contains("top"))
        QVERIFY(b.gpio(44, 1));
    if (change.contains("download"))
        emit b.host->polar3D()->sigSendDownloadPersent(1);
    if (change.contains("end"))
        emit b.host->polar3D()->sigSendDownloadPersent(100);

    for (int i = 0; i < states.size(); ++i) {
        const QJsonObject report = b.nextPolarReport();
        QVERIFY2(!report.isEmpty(), "no report");
        QCOMPARE(report.value("status").toInt(), states.at(i));
        QCOMPARE(report.value("door").toInt(), doors.at(i));
    }
}

// While a print runs the cloud's print time is the controller's own count,
// 10 more at every report, whatever was written in between.
void TestCloudStatus::polarPrintSecondsCountTheTicks()
{
    CloudBench b;
    QVERIFY(b.start());
    QVERIFY(b.polarOnline());
    BuildManager *build = b.host->buildManager();
    QSignalSpy ready(&build->buildingPage(), &BuildBuildingPage::sig_stopBuildPre);
    // Dwells of 200 ms on the wall clock: the job outlasts the reports.
    QVERIFY(JobFileFactory::write(b.fx.root().host(kPrintStore + "/source/job.gcode"),
                                  wallClockDwells(3000, b.fx.boardScale())));
    build->exJumpToPrinting(kPrintStore, QStringLiteral("job.gcode"));
    QTRY_VERIFY_WITH_TIMEOUT(ready.count() > 0, CloudBench::kWaitMs);
    QVERIFY(build->isPrinterPrinting());
    QList<int> seconds;
    for (int i = 0; i < 3; ++i) {
        hub()->setPolarStatus(POLAR_PRINTSECONDS, QStringLiteral("999"), POLAR_Idle);
        seconds << b.nextPolarReport().value("printSeconds").toInt(-1);
    }
    QCOMPARE(seconds, (QList<int>{10, 20, 30}));
    b.fx.sim().setTimeScale(1e-6);
}

// The platform confirmed clear goes out at once; the next periodic report is
// left out, the one after it is normal again.
void TestCloudStatus::plateClearReportGoesOutAtOnce()
{
    // Unscaled: the platform-clear state stands for its real three seconds
    // before the print source page sets the idle state, so the report, built
    // on the client's posting thread, finds it even on a loaded machine.
    CloudBench b({}, QStringLiteral("1"));
    QVERIFY(b.start());
    QVERIFY(b.polarOnline());
    BuildManager *build = b.host->buildManager();
    build->clearBedLock();
    QVERIFY(!b.nextPolarReport().isEmpty());
    const int before = b.polarReports().size();

    emit build->buildingPage().sig_buildCancelNotMove();   // the head stands
    build->initShowScene();
    build->view()->show();
    QString why;
    QVERIFY2(PanelView::press(build->view(), "m_bnt_bedCleanAccept", &why), qPrintable(why));
    QTRY_COMPARE_WITH_TIMEOUT(b.polarReports().size(), before + 1, CloudBench::kWaitMs);
    QCOMPARE(b.polarReports().at(before).value("status").toInt(), int(POLAR_Clear_Plate));

    b.ticks(10);   // skipped
    const QJsonObject next = b.nextPolarReport();
    QCOMPARE(b.polarReports().size(), before + 2);
    QCOMPARE(next.value("status").toInt(), int(POLAR_Idle));
}

void TestCloudStatus::printerOsReportsRunoutAndStoppedPrint()
{
    CloudBench b;
    QVERIFY(b.linkPrinterOs());
    QVERIFY(b.start());
    QVERIFY(b.printerOsOnline());
    b.ticks(2);
    int mark = b.printerOsReports().size();
    const auto reportsSince = [&](int from) { return b.printerOsReports().mid(from); };
    const auto anyWith = [&](int from, const std::function<bool(const QJsonObject &)> &match) {
        for (const QJsonObject &r : reportsSince(from))
            if (match(r))
                return true;
        return false;
    };

    QVERIFY(b.gpio(23, 0));
    b.ticks(2);
    QTRY_VERIFY_WITH_TIMEOUT(anyWith(mark, [](const QJsonObject &r) {
                                 return r.value("report").toObject().value("no_filament").toInt() == 1;
                             }),
                             CloudBench::kWaitMs);

    // A print stopped on the printer: one "error" state, then the printer's own.
    mark = b.printerOsReports().size();
    emit b.host->buildManager()->sig_stopBuilding();
    b.ticks(2);
    const auto isError = [](const QJsonObject &r) {
        const QJsonObject e = r.value("error").toArray().first().toObject();
        return r.value("report").toObject().value("state").toString() == "error" && e.value("code").toInt() == 100
            && e.value("message").toString() == "Printing was cancelled from printer...";
    };
    QTRY_VERIFY_WITH_TIMEOUT(anyWith(mark, isError), CloudBench::kWaitMs);
    b.ticks(2);
    const auto isReady = [](const QJsonObject &r) {
        return r.value("report").toObject().value("state").toString() == "ready" && !r.contains("error");
    };
    // The reporter posts on a thread of its own: a report it sent before the
    // stop reached it may land after the mark, and says "ready". The states
    // are read from the first error on.
    const auto fromError = [&] {
        const QList<QJsonObject> since = reportsSince(mark);
        int first = 0;
        while (first < since.size() && !isError(since.at(first)))
            ++first;
        return since.mid(first);
    };
    const auto readyAfterError = [&] {
        const QList<QJsonObject> after = fromError();
        return std::any_of(after.cbegin(), after.cend(), isReady);
    };
    QTRY_VERIFY_WITH_TIMEOUT(readyAfterError(), CloudBench::kWaitMs);
    for (const QJsonObject &r : reportsSince(mark)) {
        if (isError(r))
            break;
        QVERIFY(isReady(r));
    }
    QStringList states;
    for (const QJsonObject &r : fromError()) {
        const QString s = r.value("report").toObject().value("state").toString();
        if (states.isEmpty() || states.last() != s)
            states << s;
    }
    QCOMPARE(states, (QStringList{"error", "ready"}));
}

void TestCloudStatus::webStatusFollowsPrinterState_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("web");
    QTest::newRow("ready") << "ready" << "ready";
    QTest::newRow("printing") << "printing" << "busy";
    QTest::newRow("paused") << "paused" << "busy";
    QTest::newRow("change_filament") << "change_filament" << "busy";
    QTest::newRow("downloading") << "downloading" << "before";
    QTest::newRow("error") << "error" << "before";
}

void TestCloudStatus::webStatusFollowsPrinterState()
{
    QFETCH(QString, state);
    QFETCH(QString, web);
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHostAtHome(HostFixture::View::Hidden, CloudBench::kWaitMs);
    QVERIFY(host);
    host->stopHeartBeat();
    hub()->setStatus(ST_WEB_STATUS, INDEX_NUM1, QStringLiteral("before"));
    hub()->setStatus(ST_PRINTER, INDEX_NUM1, state);
    host->heartBeatMoniter();
    QCOMPARE(webStatus(), QStringLiteral("before"));   // every second tick
    host->heartBeatMoniter();
    QCOMPARE(webStatus(), web);
}

// 3DPrinterOS online while neither network is up shows nothing and leaves
// the stored network flag alone.
void TestCloudStatus::printerOsOnlineNeedsANetwork()
{
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHostAtHome(HostFixture::View::Hidden, CloudBench::kWaitMs);
    QVERIFY(host);
    QSignalSpy flags(host, &HostManager::sig_hostSendSparkFlag);
    const QString network = storedSetting(fx, "network");
    emit host->sparkObj()->facade()->sigRegisterSparkOk();
    QCOMPARE(flags.count(), 0);
    QCOMPARE(storedSetting(fx, "network"), network);
    QVERIFY(!cloudIconShown(host));

    host->slo_ethConnected();
    flags.clear();
    emit host->sparkObj()->facade()->sigRegisterSparkOk();
    QCOMPARE(flags.count(), 1);
    QCOMPARE(flags.at(0).at(0).toBool(), true);
    QCOMPARE(storedSetting(fx, "network"), QStringLiteral("1"));
    QVERIFY(cloudIconShown(host));
}

void TestCloudStatus::cloudIconWhileEitherCloudIsOnline_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("shown");
    QTest::newRow("Polar online") << QStringList{"polar+"} << true;
    QTest::newRow("Polar online and offline") << QStringList{"polar+", "polar-"} << false;
    QTest::newRow("3DPrinterOS online") << QStringList{"spark+"} << true;
    QTest::newRow("3DPrinterOS offline, Polar still online")
        << QStringList{"spark+", "polar+", "spark-"} << true;
    QTest::newRow("Polar offline, 3DPrinterOS still online")
        << QStringList{"polar+", "spark+", "polar-"} << true;
    QTest::newRow("both offline") << QStringList{"polar+", "spark+", "polar-", "spark-"} << false;
}

void TestCloudStatus::cloudIconWhileEitherCloudIsOnline()
{
    QFETCH(QStringList, events);
    QFETCH(bool, shown);
    HostFixture fx(HostFixture::normalSettings());
    QVERIFY(fx.isValid());
    HostManager *host = fx.startHostAtHome(HostFixture::View::Hidden, CloudBench::kWaitMs);
    QVERIFY(host);
    host->slo_ethConnected();
    for (const QString &e : events) {
        if (e == "polar+")
            emit host->polar3D()->sig_polar3D_online();
        else if (e == "polar-")
            emit host->polar3D()->sig_polar3D_offline();
        else if (e == "spark+")
            emit host->sparkObj()->facade()->sigRegisterSparkOk();
        else
            emit host->sparkObj()->facade()->sigSparkOffline();
    }
    QCOMPARE(cloudIconShown(host), shown);
}

QTEST_MAIN(TestCloudStatus)
#include "tst_cloudstatus.moc"
