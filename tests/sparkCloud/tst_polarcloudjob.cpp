// A Polar Cloud job through the whole controller on the simulated printer:
// the scripted cloud's print event, the file fetched from the cloud's own
// file host, and the print that waits for the platform to be confirmed clear.
#include "HostFixture.h"
#include "PanelView.h"
#include "PolarClientRig.h"
#include "PolarCloudPeer.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/ViewBase/ViewBase.h"
#include "manager/BuildManager.h"
#include "manager/HostManager.h"
#include "sparkCloud/Polar3D.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kReceived = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/modelFromDevice");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QMap<QString, QString> cloudSettings()
{
    QMap<QString, QString> s = HostFixture::normalSettings();
    s.insert("justUsePolar", "on");
    s.insert("polarEmail", "owner@example.com");
    s.insert("polarPin", PolarClientRig::kPin);
    s.insert("polarSN", "SN1");
    return s;
}

}  // namespace

class TestPolarCloudJob : public QObject
{
    Q_OBJECT
private slots:
    void cloudJobPrintsOncePlatformIsClear();
    void printEndPostsTheTimeLapseTwice();
};

void TestPolarCloudJob::cloudJobPrintsOncePlatformIsClear()
{
    QVERIFY2(PolarCloudPeer::available(), "node and the scripted cloud are needed (scripts/install-deps.sh)");
    HostFixture fx(cloudSettings());
    QVERIFY(fx.isValid());
    {
        QFile sn(fx.root().host("/opt/var/serial_number"));
        QVERIFY(sn.open(QIODevice::WriteOnly));
        sn.write(QByteArray(PolarClientRig::kMfgSn) + "\n");
    }
    // The job file on the cloud's file host: a sample job of the printer.
    QTemporaryDir samples;
    QCOMPARE(QProcess::execute("tar", {"-xJf", fx.root().host("/tmp/mnt/dev/mmcblk0p3/model.tar.xz"), "-C",
                                       samples.path()}),
             0);
    const QString served = fx.root().host("/sim/polar-files/cube");
    QVERIFY(QDir().mkpath(QFileInfo(served).path()));
    QVERIFY(QFile::copy(samples.path() + "/source/calibration_cube.g3tolv", served));
    PolarCloudPeer peer(fx.root().root());
    QVERIFY(peer.start());

    HostManager *host = fx.startHost();
    BuildManager *build = host->buildManager();
    Polar3D *polar = host->polar3D();
    QVERIFY(polar);
    QStringList started;
    connect(build->preparePage().bntBuildPro(), &ButtonBase::released, build,
            [&] { started << build->preparePage().jobPath(); });
    build->clearBedLock();   // the last job has ended; its platform is not confirmed clear
    QVERIFY(!build->isPlateClear());

    QSignalSpy online(polar, &Polar3D::sig_polar3D_online);
    QSignalSpy progress(polar, &Polar3D::sigSendDownloadPersent);
    QSignalSpy handOver(polar, &Polar3D::sig_start_printFile);
    polar->openPolar(false);
    QTRY_COMPARE_WITH_TIMEOUT(online.count(), 1, 60000);

    peer.control(QJsonObject{{"send", "print"},
                             {"data", QJsonObject{{"serialNumber", "SN1"},
                                                  {"jobId", "J1"},
                                                  {"jobName", "cube"},
                                                  {"gcodeFile", peer.url() + "files/cube"}}}});
    QTRY_COMPARE_WITH_TIMEOUT(handOver.count(), 1, 60000);
    QCOMPARE(handOver.at(0), (QList<QVariant>{"W_POLAR", kReceived + "/", "cube.gcode"}));
    QList<qreal> percents;
    for (const QList<QVariant> &args : progress)
        percents << args.at(0).toReal();
    QCOMPARE(percents, (QList<qreal>{1, 100}));
    QCOMPARE(QProcess::execute("cmp", {served, fx.root().host(kReceived + "/source/cube.gcode")}), 0);
    QVERIFY(QFileInfo(fx.root().host(kReceived + "/pic/cube_gcode.bmp")).size() > 0);
    QTRY_VERIFY_WITH_TIMEOUT(build->preparePage().isPrintingFromPolar(), 30000);

    // Several of the controller's one-second checks (scaled) go by: no start.
    QTest::qWait(600);
    QVERIFY(started.isEmpty());

    // The user confirms the platform is clear on the print source page.
    emit build->buildingPage().sig_buildCancelNotMove();
    build->initShowScene();
    build->view()->show();
    QString why;
    QVERIFY2(PanelView::press(build->view(), "m_bnt_bedCleanAccept", &why), qPrintable(why));
    QTRY_COMPARE_WITH_TIMEOUT(started, QStringList{kReceived + "/source/cube.gcode"}, 30000);
    polar->closePolar();
}

// A print's end while the session is established: one script run, the video
// posted twice with forms of its own. An end while offline makes no video.
void TestPolarCloudJob::printEndPostsTheTimeLapseTwice()
{
    QVERIFY2(PolarCloudPeer::available(), "node and the scripted cloud are needed (scripts/install-deps.sh)");
    HostFixture fx(cloudSettings());
    QVERIFY(fx.isValid());
    {
        QFile sn(fx.root().host("/opt/var/serial_number"));
        QVERIFY(sn.open(QIODevice::WriteOnly));
        sn.write(QByteArray(PolarClientRig::kMfgSn) + "\n");
        QFile frame(fx.root().host("/tmp/mnt/dev/mmcblk0p3/cameraVideo/frame_1.jpg"));
        QVERIFY(frame.open(QIODevice::WriteOnly));
        frame.write("\xff\xd8 a frame \xff\xd9");
    }
    PolarCloudPeer peer(fx.root().root());
    QVERIFY(peer.start({"--forms"}));
    HostManager *host = fx.startHost();
    BuildManager *build = host->buildManager();
    Polar3D *polar = host->polar3D();
    QVERIFY(polar);

    emit build->sig_sendCameraVideoToPolar();   // offline: nothing
    QSignalSpy online(polar, &Polar3D::sig_polar3D_online);
    polar->openPolar(false);
    QTRY_COMPARE_WITH_TIMEOUT(online.count(), 1, 60000);
    emit build->sig_sendCameraVideoToPolar();

    QTRY_COMPARE_WITH_TIMEOUT(peer.events("upload", "post").size(), 2, 60000);
    // Requests leave in order: once a later one is in, a third form request
    // would be in too.
    polar->getQueue(0, 1);
    QTRY_COMPARE_WITH_TIMEOUT(peer.events("in", "getQueue").size(), 1, 30000);
    int timelapseForms = 0;
    for (const QJsonObject &o : peer.events("in", "getUrl"))
        timelapseForms += o.value("data").toObject().value("type").toString() == QLatin1String("timelapse");
    QCOMPARE(timelapseForms, 2);
    QCOMPARE(peer.events("upload", "post").size(), 2);
    QCOMPARE(QString::fromUtf8(readAll(fx.root().host("/sim/video.log"))).split('\n', Qt::SkipEmptyParts).size(), 2);
    polar->closePolar();
}

QTEST_MAIN(TestPolarCloudJob)
#include "tst_polarcloudjob.moc"
