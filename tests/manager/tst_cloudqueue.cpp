// The cloud job queue on the whole controller with both loopback clouds: the
// merged list in screens of four, thumbnails from a loopback HTTPS server that
// the root's CA bundle trusts, build requests to the right cloud, and download
// reports. A thumbnail that stalls, fails or is no picture never replaces a
// good one and never leaves half a file.
#include "CloudBench.h"
#include "HttpsTestServer.h"
#include "LogCapture.h"
#include "PanelView.h"
#include "TestCa.h"

#include "classBase/ViewBase/ViewBase.h"
#include "classParts/BuildWorks/NoConnectCloud.h"
#include "classParts/BuildWorks/QueuePage.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "device/DeviceRoot.h"
#include "manager/BuildManager.h"
#include "sparkCloud/myPolar3D.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const QString kPic = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/modelFromDevice/pic/");
const QString kPolarFallback = QStringLiteral("/opt/bin/gcode-file-thumbnail.png");

QByteArray png(const QColor &colour, int side = 24)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Both clouds online beside the controller, a thumbnail server the root
// trusts, and a Polar Cloud that answers every queue request with polarJobs.
struct QueueRig {
    CloudBench b;
    QTemporaryDir caDir;
    TestCa ca;
    std::unique_ptr<HttpsTestServer> pics;
    QJsonArray polarJobs;
    QTimer answerer;
    int answered = 0;

    static QMap<QString, QString> settings(const QMap<QString, QString> &changes)
    {
        QMap<QString, QString> s{{"polarSN", "SN1"}};
        for (auto it = changes.begin(); it != changes.end(); ++it)
            s.insert(it.key(), it.value());
        return s;
    }

    // The time scale leaves a loopback answer room under a loaded machine:
    // 2 s for the Polar queue, 2.5 s for a thumbnail.
    explicit QueueRig(const QMap<QString, QString> &changes = {}) : b(settings(changes), QStringLiteral("0.25")) {}

    bool start(bool printerOs, bool polar)
    {
        if (printerOs && !b.linkPrinterOs())
            return false;
        if (!b.start())
            return false;
        if (polar && !b.polarOnline())
            return false;
        if (printerOs && !b.printerOsOnline())
            return false;
        TestCa::Cert cert;
        if (!ca.create(caDir.path()) || !ca.issue("127.0.0.1", {"IP:127.0.0.1"}, &cert))
            return false;
        QFile bundle(b.fx.root().host("/etc/ssl/certs/ca-certificates.crt"));
        if (!bundle.open(QIODevice::Append) || bundle.write("\n" + ca.caPem()) <= 0)
            return false;
        bundle.close();
        pics.reset(new HttpsTestServer(cert.certPem, cert.keyPem));
        if (!pics->startServing())
            return false;
        QObject::connect(&answerer, &QTimer::timeout, [this] { answerPolar(); });
        answerer.start(20);
        return true;
    }

    int polarAsks() const { return b.polar.events("in", "getQueue").size(); }

    void answerPolar()
    {
        const int asks = polarAsks();
        for (; answered < asks; ++answered)
            sendPolarQueue(polarJobs);
    }

    void sendPolarQueue(const QJsonArray &jobs) const
    {
        b.polar.control(QJsonObject{{"send", "getQueueResponse"},
                                    {"data", QJsonObject{{"serialNumber", "SN1"}, {"jobs", jobs}}}});
    }

    QString picUrl(const QString &path) const { return QString::fromLatin1(pics->url(path.toUtf8())); }

    void addPolarJob(const QString &id, const QString &name, const QString &thumbPath)
    {
        polarJobs.append(QJsonObject{{"jobId", id}, {"jobName", name}, {"imageThumbnailFile", picUrl(thumbPath)}});
    }

    bool setPrinterOsQueue(const QJsonArray &jobs) const
    {
        return b.printeros.controlAndWait(QJsonObject{{"queue", jobs}});
    }

    BuildManager *build() const { return b.host->buildManager(); }
    QueuePage &queue() const { return build()->queuePage(); }

    // The queue button's road: the filling, then the queue page or the notice.
    bool fill()
    {
        BuildManager *m = build();
        if (m->view()->scene() == queue().scene() || m->view()->scene() == m->noCloudPage().scene())
            m->view()->setScene(nullptr);
        m->bntPrintQueue();
        return QTest::qWaitFor(
            [&] {
                return !queue().isFilling()
                    && (m->view()->scene() == queue().scene() || m->view()->scene() == m->noCloudPage().scene());
            },
            CloudBench::kWaitMs);
    }

    QString host(const QString &devicePath) const { return b.fx.root().host(devicePath); }
};

}  // namespace

class TestCloudQueue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void mergedQueueInScreensWithThumbnails();
    void brokenThumbnail_data();
    void brokenThumbnail();
    void lateAnswersAndSecondPressDuringFilling();
    void buildAsksTheJobsCloud_data();
    void buildAsksTheJobsCloud();
    void downloadReports_data();
    void downloadReports();
    void proxyForThumbnails_data();
    void proxyForThumbnails();
};

void TestCloudQueue::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QVERIFY2(PolarCloudPeer::available() && PrinterOsPeer::available(),
             "node and the loopback clouds are needed (scripts/install-deps.sh)");
}

// 3 + 2 jobs: three 3DPrinterOS jobs and the first Polar job, then the second
// alone. Each thumbnail lands under its job's base name only.
void TestCloudQueue::mergedQueueInScreensWithThumbnails()
{
    QueueRig rig;
    QVERIFY(rig.start(true, true));
    const QByteArray cube = png(Qt::red), gear = png(Qt::green), bracket = png(Qt::blue), hinge = png(Qt::yellow);
    rig.pics->setFile("/os/cube.png.square.png", cube);
    rig.pics->setFile("/os/gear.png.square.png", gear);
    rig.pics->setFile("/p/bracket.png", bracket);
    rig.pics->setFile("/p/hinge.png", hinge);
    QVERIFY(rig.setPrinterOsQueue(QJsonArray{
        QJsonObject{{"id", "os1"}, {"filename", "cube.gcode"}, {"preview_image", rig.picUrl("/os/cube")}},
        QJsonObject{{"id", "os2"}, {"filename", "../../../../opt/bin/gear.v2.gcode"},
                    {"preview_image", rig.picUrl("/os/gear")}},
        QJsonObject{{"id", "os3"}, {"filename", "lid"}, {"preview_image", rig.picUrl("/os/missing")}}}));
    rig.addPolarJob("p1", "bracket.gcode", "/p/bracket.png");
    rig.addPolarJob("p2", "hinge.gcode", "/p/hinge.png");

    QVERIFY(rig.fill());
    QueuePage &q = rig.queue();
    QCOMPARE(rig.build()->view()->scene(), q.scene());
    QCOMPARE(q.visibleRows(), QStringList({"cube.gcode", "../../../../opt/bin/gear.v2.gcode", "lid", "bracket.gcode"}));

    QCOMPARE(readFile(rig.host(kPic + "cube_printeros.png")), cube);
    QCOMPARE(readFile(rig.host(kPic + "gear.v2_printeros.png")), gear);
    QCOMPARE(readFile(rig.host(kPic + "bracket_polar.png")), bracket);
    QCOMPARE(readFile(rig.host(kPic + "hinge_polar.png")), hinge);
    QVERIFY(!QFileInfo::exists(rig.host(kPic + "lid_printeros.png")));
    QVERIFY(!QFileInfo::exists(rig.host("/opt/bin/gear.v2_printeros.png")));
    QCOMPARE(q.rowPicture(0), kPic + "cube_printeros.png");
    QCOMPARE(q.rowPicture(2), QStringLiteral("/opt/bin/base.bmp"));
    QCOMPARE(q.rowPicture(3), kPic + "bracket_polar.png");

    PanelView panel(q.scene());
    QVERIFY(panel.pressButton("m_bnt_nextPage"));
    QCOMPARE(q.visibleRows(), QStringList({"hinge.gcode"}));
    QCOMPARE(q.rowPicture(0), kPic + "hinge_polar.png");
    QVERIFY(panel.pressButton("m_bnt_nextPage"));
    QCOMPARE(q.screenIndex(), 1);
    QCOMPARE(q.visibleRows(), QStringList({"hinge.gcode"}));
    QVERIFY(panel.pressButton("m_bnt_prePage"));
    QCOMPARE(q.screenIndex(), 0);
    QCOMPARE(q.visibleRows().size(), 4);

    // A 3DPrinterOS job without a thumbnail file: stock picture in the list,
    // the built-in face in the detail view.
    QVERIFY(panel.pressButton("m_queueFileButtons2"));
    QVERIFY(q.isDetailView());
    QCOMPARE(q.detailPicture(), QStringLiteral(":/img/BuildPage/default_face.bmp"));
    QVERIFY(q.isBuildButtonVisible() && q.isBuildButtonEnabled());
}

void TestCloudQueue::brokenThumbnail_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("earlier");
    for (const char *fault : {"stalled", "not found", "oversized", "not a picture", "cut off", "local file"})
        QTest::newRow(qPrintable(QStringLiteral("%1, earlier file").arg(fault))) << fault << true;
    QTest::newRow("stalled, no earlier file") << "stalled" << false;
    QTest::newRow("not a picture, no earlier file") << "not a picture" << false;
}

// A failed thumbnail writes nothing: an earlier one stays and is shown, or the
// fallback is shown; no temporary file is left behind.
void TestCloudQueue::brokenThumbnail()
{
    QFETCH(QString, fault);
    QFETCH(bool, earlier);
    QueueRig rig;
    QVERIFY(rig.start(false, true));
    const QString file = kPic + "part_polar.png";
    const QByteArray old = png(Qt::darkCyan);
    if (earlier) {
        QVERIFY(QDir().mkpath(rig.host(kPic)));
        QFile f(rig.host(file));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
    }
    const QByteArray big = png(Qt::gray, 24) + QByteArray(3 * 1024 * 1024, 'x');
    if (fault == "stalled")
        rig.pics->setStallPath("/p/part.png");
    else if (fault == "not found")
        rig.pics->setStatus("/p/part.png", 404);
    else if (fault == "oversized")
        rig.pics->setFile("/p/part.png", big);
    else if (fault == "not a picture")
        rig.pics->setFile("/p/part.png", "<html><body>Service unavailable</body></html>");
    else if (fault == "cut off") {
        rig.pics->setFile("/p/part.png", png(Qt::magenta, 200));
        rig.pics->cutAfter(60, 1);
    }
    if (fault == "local file")
        rig.polarJobs.append(QJsonObject{{"jobId", "p1"}, {"jobName", "part.gcode"},
                                         {"imageThumbnailFile", "file://" + rig.host(kPolarFallback)}});
    else
        rig.addPolarJob("p1", "part.gcode", "/p/part.png");

    QVERIFY(rig.fill());
    QueuePage &q = rig.queue();
    QCOMPARE(q.visibleRows(), QStringList({"part.gcode"}));
    QCOMPARE(rig.pics->requests().isEmpty(), fault == "local file");
    if (earlier) {
        QCOMPARE(readFile(rig.host(file)), old);
        QCOMPARE(q.rowPicture(0), file);
    } else {
        QVERIFY(!QFileInfo::exists(rig.host(file)));
        QCOMPARE(q.rowPicture(0), kPolarFallback);
    }
    QCOMPARE(QDir(rig.host(kPic)).entryList(QDir::Files | QDir::Hidden),
             earlier ? QStringList({"part_polar.png"}) : QStringList());
}

// A Polar answer nobody asked for arrives while a thumbnail is still on its
// way, and the queue button is pressed again: the run goes on over the list
// it started with, the page is laid out from the newest list, and no second
// filling starts inside the first.
void TestCloudQueue::lateAnswersAndSecondPressDuringFilling()
{
    QueueRig rig;
    QVERIFY(rig.start(false, true));
    rig.pics->setStallPath("/p/slow.png");
    rig.pics->setFile("/p/fast.png", png(Qt::blue));
    for (int i = 0; i < 2; ++i)
        rig.addPolarJob(QStringLiteral("p%1").arg(i), QStringLiteral("slow%1.gcode").arg(i), "/p/slow.png");
    rig.addPolarJob("p9", "fast.gcode", "/p/fast.png");

    const QJsonArray unasked{QJsonObject{{"jobId", "n1"}, {"jobName", "new.gcode"}, {"imageThumbnailFile", ""}}};
    QSignalSpy answers(rig.b.host->polar3D(), &Polar3D::sig_polar3D_queue_list);
    bool interfered = false;
    QTimer meddler;
    QObject::connect(&meddler, &QTimer::timeout, [&] {
        if (interfered || rig.pics->requests().isEmpty())
            return;
        interfered = true;
        rig.sendPolarQueue(unasked);
        rig.build()->bntPrintQueue();
    });
    meddler.start(10);

    QVERIFY(rig.fill());
    meddler.stop();
    QVERIFY(interfered);
    QueuePage &q = rig.queue();
    // The unasked answer came during the run (it is the second one).
    QVERIFY(answers.count() >= 2);
    QCOMPARE(q.visibleRows(), QStringList({"new.gcode"}));
    // Every job the run started with was asked for, in order, the fast one last.
    QCOMPARE(rig.pics->requests().size(), 3);
    QCOMPARE(rig.pics->requests().last().path, QByteArray("/p/fast.png"));
    QCOMPARE(readFile(rig.host(kPic + "fast_polar.png")), png(Qt::blue));

    // The second press came while the page was filling: it asked the cloud nothing.
    QCOMPARE(rig.polarAsks(), 1);
}

void TestCloudQueue::buildAsksTheJobsCloud_data()
{
    QTest::addColumn<QString>("cloud");
    QTest::newRow("Polar Cloud") << "polar";
    QTest::newRow("3DPrinterOS") << "printeros";
}

void TestCloudQueue::buildAsksTheJobsCloud()
{
    QFETCH(QString, cloud);
    const bool polar = cloud == "polar";
    QueueRig rig;
    QVERIFY(rig.start(!polar, polar));
    const QString longName = QStringLiteral("a-very-long-job-name-of-33-chars.gcode");
    if (polar)
        rig.addPolarJob("J-77", longName, "/p/none.png");
    else
        QVERIFY(rig.setPrinterOsQueue(QJsonArray{QJsonObject{{"id", "J-77"}, {"filename", longName}}}));
    QVERIFY(rig.fill());
    QueuePage &q = rig.queue();
    PanelView panel(q.scene());
    QVERIFY(panel.pressButton("m_queueFileButtons0"));
    QCOMPARE(q.detailCaption(), longName.left(30) + "...");
    if (polar)
        QCOMPARE(q.detailPicture(), kPolarFallback);

    // The client signals from its own thread: names are taken on this one.
    QStringList printNames;
    QObject context;
    QObject::connect(rig.b.host->polar3D()->client(), &myPolar3D::sig_polar_print, &context,
                     [&](QString, QString name) { printNames << name; }, Qt::QueuedConnection);
    QVERIFY(panel.pressButton("m_bnt_build"));
    QVERIFY(!q.isBuildButtonEnabled());
    if (polar) {
        QTRY_COMPARE_WITH_TIMEOUT(rig.b.polar.events("in", "sendNextPrint").size(), 1, CloudBench::kWaitMs);
        QCOMPARE(rig.b.polar.events("in", "sendNextPrint").first().value("data").toObject().value("jobId").toString(),
                 QStringLiteral("J-77"));
        // The cloud then sends the job without its name: the one from the queue is used.
        rig.b.polar.control(QJsonObject{
            {"send", "print"},
            {"data", QJsonObject{{"serialNumber", "SN1"}, {"jobId", "J-77"}, {"gcodeFile", rig.picUrl("/none")}}}});
        QTRY_COMPARE_WITH_TIMEOUT(printNames, QStringList({longName}), CloudBench::kWaitMs);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(rig.b.printeros.requests("start_queued_job").size(), 1, CloudBench::kWaitMs);
        QCOMPARE(rig.b.printeros.requests("start_queued_job").first().value("body").toObject().value("job_id").toString(),
                 QStringLiteral("J-77"));
    }
}

void TestCloudQueue::downloadReports_data()
{
    QTest::addColumn<QList<qreal>>("reports");
    QTest::addColumn<bool>("detailOpen");
    QTest::addColumn<bool>("buildEnabled");
    QTest::newRow("no report: usable again after the wait") << QList<qreal>{} << true << true;
    QTest::newRow("0.5 keeps the detail view") << QList<qreal>{0.5} << true << false;
    QTest::newRow("1 closes the detail view") << QList<qreal>{1} << false << false;
    QTest::newRow("111, a failed download") << QList<qreal>{1, 111} << false << true;
    QTest::newRow("100, the job arrived") << QList<qreal>{1, 50, 100} << false << true;
}

// The download reports of 3DPrinterOS reach the page through the controller
// and the cloud object both; the build key of the job, opened again, tells
// whether another start may be asked for.
void TestCloudQueue::downloadReports()
{
    QFETCH(QList<qreal>, reports);
    QFETCH(bool, detailOpen);
    QFETCH(bool, buildEnabled);
    QueueRig rig;
    QVERIFY(rig.start(true, false));
    QVERIFY(rig.setPrinterOsQueue(QJsonArray{QJsonObject{{"id", "J1"}, {"filename", "cube.gcode"}}}));
    QVERIFY(rig.fill());
    QueuePage &q = rig.queue();
    PanelView panel(q.scene());
    QVERIFY(panel.pressButton("m_queueFileButtons0"));
    QVERIFY(panel.pressButton("m_bnt_build"));
    for (qreal p : reports)
        emit rig.b.host->sparkObj()->sigSendDownloadPersent(p);
    QCOMPARE(q.isDetailView(), detailOpen);
    if (reports.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(q.isBuildButtonEnabled(), CloudBench::kWaitMs);
        return;
    }
    if (!detailOpen)
        QVERIFY(panel.pressButton("m_queueFileButtons0"));
    QCOMPARE(q.isBuildButtonEnabled(), buildEnabled);
}

void TestCloudQueue::proxyForThumbnails_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("expected");
    QTest::newRow("port 1") << "1" << 1;
    QTest::newRow("port abc") << "abc" << 0;
}

// Thumbnails go through the configured proxy; the logged proxy address names
// neither its user nor its password.
void TestCloudQueue::proxyForThumbnails()
{
    QFETCH(QString, port);
    QFETCH(int, expected);
    QueueRig rig;
    QVERIFY(rig.start(false, true));
    rig.pics->setFile("/p/part.png", png(Qt::blue));
    rig.addPolarJob("p1", "part.gcode", "/p/part.png");
    {
        // After the cloud is online, so only the thumbnails meet the proxy.
        PickSettingsConf s;
        s.setProxyServer(QStringLiteral("127.0.0.1"));
        s.setProxyPort(port);
        s.setProxyUsername(QStringLiteral("alice-proxy"));
        s.setProxyPassword(QStringLiteral("Pw-s3cret-91"));
        s.enableProxy();
    }
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
    LogCapture::install();
    const bool filled = rig.fill();
    LogCapture::uninstall();
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QVERIFY(filled);
    QueuePage &q = rig.queue();
    QCOMPARE(q.proxy().type(), QNetworkProxy::HttpProxy);
    QCOMPARE(int(q.proxy().port()), expected);
    // No proxy answers there: the server was never reached and the fallback shows.
    QVERIFY(rig.pics->requests().isEmpty());
    QCOMPARE(q.rowPicture(0), kPolarFallback);
    QVERIFY(!LogCapture::mentions(QStringLiteral("Pw-s3cret-91")));
    QVERIFY(!LogCapture::mentions(QStringLiteral("alice-proxy@")));
    QVERIFY(LogCapture::mentions(QStringLiteral("proxy url:")));
}

QTEST_MAIN(TestCloudQueue)
#include "tst_cloudqueue.moc"
