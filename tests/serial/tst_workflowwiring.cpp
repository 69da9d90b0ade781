// The print workflow's side of the controller link: the link on its own
// thread, a job handed over by signal, the job's pause request answered, and
// the end of a job read back on the GUI thread.
#include "ControllerSim.h"
#include "DeviceRootFixture.h"
#include "LinkFixture.h"
#include "StatusManager/StatusManager.h"
#include "manager/BuildManager.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "serial/SerialObject.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

namespace {

struct Workflow {
    DeviceRootFixture root{LinkFixture::defaultSettings(), "0.01"};
    ControllerSim sim;
    std::unique_ptr<BuildManager> build;

    Workflow()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        sim.setDeviceRoot(root.root());
        sim.setTimeScale(1e-6);
        QString error;
        if (sim.start(root.host("/dev/ttyO1"), root.host("/sim/controller.log"), &error)) {
            Singleton<StatusManager>::instance()->initialize();
            build.reset(new BuildManager);
        }
    }
    ~Workflow()
    {
        build.reset();
        sim.stop();
    }
    QString job(const QByteArray &content)
    {
        const QString device = "/tmp/mnt/dev/mmcblk0p3/model/source/job.gcode";
        QFile f(root.host(device));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(content);
        return device;
    }
};

}  // namespace

class TestWorkflowWiring : public QObject
{
    Q_OBJECT
private slots:
    void jobWithPauseLineRunsToTheEnd();
    void failedJobsTakeTheFailedPath_data();
    void failedJobsTakeTheFailedPath();
    void handOverStartsProbing();
};

void TestWorkflowWiring::jobWithPauseLineRunsToTheEnd()
{
    Workflow w;
    QVERIFY(w.build);
    SerialObject *link = w.build->serialObj();
    QVERIFY(link->thread() != QThread::currentThread());
    link->setPrintMp(1, 1, 1);
    QVERIFY(w.build->isPlateClear());
    emit w.build->sendFileDir(w.job("G1 X1 F600\nG5 [SWAP]\nG1 X2\n"));
    QTRY_VERIFY(link->isPrintingPause());
    // The paused dialog took the job's message (and cleared it on the link).
    QVERIFY(w.build->buildingPage().pausedTip()->backGround()->text().contains(QLatin1String("SWAP")));
    QCOMPARE(link->getG5Msg(), QString());
    QVERIFY(w.sim.receivedLines().contains("M152 R0"));
    // The resume as the page makes it: each step in turn on the link's lane,
    // never from this thread while the link's own calls run.
    link->postCall([link] { link->slo_printingContinuePre(); });
    link->postCall([link] {
        link->slo_setXYZAFromPause();
        link->slo_printingContinue();
    });
    // The end locks the print source page until the platform is confirmed clear.
    QTRY_VERIFY(!w.build->isPlateClear());
    QCOMPARE(link->printingPersent(), 100.0);
    QVERIFY(!link->getJobIsFailed() && !link->getGcodeIsError());
    // The stream's own last line follows the job's last one; the printing
    // page's finish sequence comes after it.
    QList<QByteArray> lines;
    for (const QByteArray &l : w.sim.receivedLines())
        if (!l.startsWith("M117") && !l.startsWith("M121") && !l.startsWith("M122"))
            lines << l;
    const int last = lines.lastIndexOf("G1 X2");
    QVERIFY(last >= 0);
    QCOMPARE(lines.value(last + 1), QByteArray("M107"));
}

void TestWorkflowWiring::failedJobsTakeTheFailedPath_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<int>("errorLine");
    QTest::newRow("syntax") << QByteArray("G1 X1\nT1\n") << false << 5;
    QTest::newRow("missing file") << QByteArray() << true << 0;
}

void TestWorkflowWiring::failedJobsTakeTheFailedPath()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, missing);
    QFETCH(int, errorLine);
    Workflow w;
    QVERIFY(w.build);
    SerialObject *link = w.build->serialObj();
    link->setPrintMp(1, 1, 1);
    const QString path = missing ? QString("/tmp/mnt/dev/mmcblk0p3/model/source/none.gcode") : w.job(content);
    emit w.build->sendFileDir(path);
    // A failed job ends like any other: the platform must be confirmed clear.
    QTRY_VERIFY(!w.build->isPlateClear());
    QVERIFY(link->getJobIsFailed() || link->getGcodeIsError());
    QCOMPARE(link->getGcodeIsError() ? link->getGcodeErrorNum() : 0, errorLine);
    if (missing)
        QVERIFY(link->getJobFailReason().contains("cannot open"));
}

void TestWorkflowWiring::handOverStartsProbing()
{
    Workflow w;
    QVERIFY(w.build);
    SerialObject *link = w.build->serialObj();
    emit w.build->sig_coordinate();
    QTRY_VERIFY(link->isCoordinate());
    QTRY_VERIFY_WITH_TIMEOUT(!link->isCoordinate(), 30000);
    QVERIFY(link->isLevelArmOk());
}

QTEST_MAIN(TestWorkflowWiring)
#include "tst_workflowwiring.moc"
