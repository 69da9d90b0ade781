// The 3DPrinterOS job download into the device job folder, against the
// loopback 3DPrinterOS serving the files: names, whole files only, and a
// facade that is free for the next job once a download failed. Hostile
// servings (endless, trickling, compressed, announced larger than the disk)
// end in a failed download with the process's memory bounded.
#include "DeviceRootFixture.h"
#include "JobFileFactory.h"
#include "PrinterOsPeer.h"
#include "ProcessMemory.h"
#include "StatusManager/StatusManager.h"
#include "sparkCloud/PrinterOs.h"
#include "sparkCloud/SparkObj.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

namespace {

// The simulated data partition: the download may use this less the room it
// leaves for the rest (32 MiB).
const QByteArray kDiskFree = QByteArray::number(64 * 1024 * 1024);
// What a download may add to the test's resident size: the read buffer and
// the file's pages, with a wide margin; an unbounded one takes gigabytes.
const long kMaxGrowthKb = 256 * 1024;
const QString kSource = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/modelFromDevice/source");
const QString kPic = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/modelFromDevice/pic");

QString hub()
{
    return Singleton<StatusManager>::instance()->getStatus(ST_PRINTER, INDEX_NUM1);
}

void setHub(const QString &state)
{
    Singleton<StatusManager>::instance()->setStatus(ST_PRINTER, INDEX_NUM1, state);
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every entry of the folder, hidden ones too.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray g3tolvJob()
{
    JobFileFactory::JobSpec spec;
    spec.thumbnail = JobFileFactory::thumbnail();
    spec.gcode = JobFileFactory::slicedGcode({});
    return JobFileFactory::jobFile(spec);
}

QByteArray plainGcode()
{
    return JobFileFactory::slicedGcode({});
}

}  // namespace

class tst_printerosdownload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void download_data();
    void download();
    void cloudJobIsDownloadedAndHandedOver();
};

void tst_printerosdownload::initTestCase()
{
    QVERIFY2(PrinterOsPeer::available(), "node and qv61-sim are needed (scripts/install-deps.sh)");
    Singleton<StatusManager>::instance()->initialize();
}

void tst_printerosdownload::download_data()
{
    QTest::addColumn<QString>("name");       // the cloud's "filename"
    QTest::addColumn<QByteArray>("content"); // what the peer serves
    QTest::addColumn<QString>("fault");      // how it serves it
    QTest::addColumn<QString>("url");        // "" for the peer's address of the file
    QTest::addColumn<QString>("older");      // a job of this name is in the folder already
    QTest::addColumn<QString>("state");      // the printer's state word meanwhile
    QTest::addColumn<QString>("saved");      // the job's name, or "" for a failed download
    const QByteArray job = g3tolvJob();
    const QByteArray gcode = plainGcode();
    const QString none;
    const QString ready = QStringLiteral("ready");
    QTest::newRow("g3tolv job") << "part.g3tolv" << job << none << none << none << ready << "part.g3tolv";
    QTest::newRow("g3tolv content under another suffix") << "part.gcode" << job << none << none << none << ready
                                                         << "part.gcode";
    QTest::newRow("plain G-code") << "cube.g" << gcode << none << none << none << ready << "cube.gcode";
    QTest::newRow("plain G-code named as a job") << "cube.g3tolv" << gcode << none << none << none << ready
                                                 << "cube.gcode";
    QTest::newRow("no suffix") << "cube" << gcode << none << none << none << ready << "cube.gcode";
    QTest::newRow("folder part dropped") << "a/b/cube.gcode" << gcode << none << none << none << ready << "cube.gcode";
    QTest::newRow("no length announced") << "long.gcode" << gcode << "nolength" << none << none << ready
                                         << "long.gcode";
    QTest::newRow("older job replaced") << "old.gcode" << gcode << none << none << "old.gcode" << ready << "old.gcode";
    QTest::newRow("older job kept on an error") << "old.gcode" << gcode << "500" << none << "old.gcode" << ready
                                                << none;
    QTest::newRow("error status with a body") << "cube.gcode" << gcode << "500" << none << none << ready << none;
    QTest::newRow("error while printing") << "cube.gcode" << gcode << "500" << none << none << "printing" << none;
    QTest::newRow("short body") << "cube.gcode" << gcode << "short" << none << none << ready << none;
    QTest::newRow("older job kept when cut short") << "old.gcode" << gcode << "short" << none << "old.gcode" << ready
                                                   << none;
    QTest::newRow("stall") << "cube.gcode" << gcode << "stall" << none << none << ready << none;
    QTest::newRow("file: address") << "cube.gcode" << gcode << none << "file:///opt/var/settings.conf" << none
                                   << ready << none;
    QTest::newRow("qrc: address") << "cube.gcode" << gcode << none << "qrc:" << none << ready << none;
    QTest::newRow("name ..") << ".." << gcode << none << none << none << ready << none;
    QTest::newRow("name a/..") << "a/.." << gcode << none << none << none << ready << none;
    QTest::newRow("name .") << "." << gcode << none << none << none << ready << none;
    QTest::newRow("empty name") << "" << gcode << none << none << none << ready << none;
    QTest::newRow("folder only") << "a/" << gcode << none << none << none << ready << none;
    QTest::newRow("control character") << "cube\n.gcode" << gcode << none << none << none << ready << none;
    QTest::newRow("endless body") << "cube.gcode" << gcode << "endless" << none << none << ready << none;
    QTest::newRow("announced larger than the disk") << "cube.gcode" << gcode << "huge" << none << none << ready
                                                    << none;
    QTest::newRow("trickle") << "cube.gcode" << gcode << "trickle" << none << none << ready << none;
    QTest::newRow("gzip bomb") << "cube.gcode" << gcode << "gzip" << none << none << ready << none;
}

void tst_printerosdownload::download()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, fault);
    QFETCH(QString, url);
    QFETCH(QString, older);
    QFETCH(QString, state);
    QFETCH(QString, saved);
    DeviceRootFixture root({{QStringLiteral("camera"), QStringLiteral("off")}}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    QVERIFY(JobFileFactory::write(root.root() + QStringLiteral("/sim/disk-free"), kDiskFree));
    PrinterOsPeer peer(root.root());
    QVERIFY(peer.start());
    QVERIFY(peer.putFile(QStringLiteral("served.bin"), content));
    QVERIFY(peer.putFile(QStringLiteral("next.gcode"), plainGcode()));
    if (!fault.isEmpty())
        QVERIFY(peer.controlAndWait({{"fileFault", QJsonObject{{"name", "served.bin"}, {"kind", fault}}}}));
    if (url.startsWith(QLatin1String("file://")))
        url = QStringLiteral("file://") + root.host(url.mid(7));
    if (url == QLatin1String("qrc:")) {
        // One of the program's own pictures.
        QDirIterator pictures(QStringLiteral(":/img"), QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(pictures.hasNext());
        url = QStringLiteral("qrc") + pictures.next();
    }
    const QString address = url.isEmpty() ? peer.fileUrl(QStringLiteral("served.bin")) : url;
    const QString source = root.host(kSource);
    const QByteArray olderContent = "; an older job, maybe printing now\nG28\n";
    if (!older.isEmpty())
        QVERIFY(JobFileFactory::write(source + QLatin1Char('/') + older, olderContent));
    const QStringList before = entries(source);
    setHub(state);

    SparkObj spark;
    QSignalSpy handed(&spark, &SparkObj::sig_fileSendOver);
    QSignalSpy percent(&spark, &SparkObj::sigSendDownloadPersent);
    PrinterOs *facade = spark.facade();
    const long residentBefore = residentKb();
    facade->doSparkCmdPrint(address, name);

    if (!saved.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(handed.count(), 1, 30000);
        QCOMPARE(handed.first(), (QVariantList{QStringLiteral("W_PRINTOS"),
                                               QStringLiteral("/tmp/mnt/dev/mmcblk0p3/modelFromDevice/"), saved}));
        QCOMPARE(readAll(source + QLatin1Char('/') + saved), content);
        QStringList expected = before;
        if (!expected.contains(saved))
            expected << saved;
        expected.sort();
        QCOMPARE(entries(source), expected);
        // Its picture: its own for a job file, the stock one for G-code.
        QVERIFY2(!entries(root.host(kPic)).isEmpty(), "no thumbnail");
        QCOMPARE(hub(), state);
        QVERIFY(!percent.isEmpty());
        QCOMPARE(percent.last().first().toDouble(), 100.0);
        return;
    }

    QTRY_VERIFY_WITH_TIMEOUT(!percent.isEmpty() && percent.last().first().toDouble() == 111, 30000);
    QVERIFY2(residentKb() - residentBefore < kMaxGrowthKb,
             qPrintable(QStringLiteral("%1 KiB more").arg(residentKb() - residentBefore)));
    QCOMPARE(handed.count(), 0);
    // Nothing of it is left, and an older job of that name is untouched.
    QCOMPARE(entries(source), before);
    if (!older.isEmpty())
        QCOMPARE(readAll(source + QLatin1Char('/') + older), olderContent);
    QCOMPARE(hub(), state);
    QCOMPARE(facade->printerStatus()->printer_error, QStringLiteral("download timeout"));
    if (state == QLatin1String("ready"))
        QCOMPARE(facade->printerStatus()->printer_report.printer_status, QStringLiteral("ready"));

    // The next job is taken at once.
    facade->doSparkCmdPrint(peer.fileUrl(QStringLiteral("next.gcode")), QStringLiteral("next.gcode"));
    QTRY_COMPARE_WITH_TIMEOUT(handed.count(), 1, 30000);
    QCOMPARE(handed.first().at(2).toString(), QStringLiteral("next.gcode"));
}

// The whole road: the cloud's answer to a report names the job, the client
// hands it to the facade, and the wrapper asks for it to be printed.
void tst_printerosdownload::cloudJobIsDownloadedAndHandedOver()
{
    DeviceRootFixture root({{QStringLiteral("camera"), QStringLiteral("off")}}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    {
        QFile token(root.host(QStringLiteral("/opt/project/sparkCloud/tokenNew.txt")));
        QVERIFY(QDir().mkpath(root.host(QStringLiteral("/opt/project/sparkCloud"))));
        QVERIFY(token.open(QIODevice::WriteOnly));
        token.write("[General]\nregistration_code=QQ1234\nauth_token=tk9\n");
    }
    PrinterOsPeer peer(root.root());
    QVERIFY(peer.start());
    const QByteArray job = g3tolvJob();
    QVERIFY(peer.putFile(QStringLiteral("cloud.g3tolv"), job));
    setHub(QStringLiteral("ready"));

    SparkObj spark;
    QSignalSpy handed(&spark, &SparkObj::sig_fileSendOver);
    QSignalSpy online(&spark, &SparkObj::sigRegisterSparkOk);
    spark.startConnect();
    QVERIFY(online.wait(30000));
    // As the controller's heartbeat does: its working copy starts from the client's record.
    spark.getPrinterStatus();
    QVERIFY(peer.controlAndWait({{"answer", QJsonObject{{"payload", peer.fileUrl(QStringLiteral("cloud.g3tolv"))},
                                                        {"job_id", "77"},
                                                        {"filename", "cloud.g3tolv"}}}}));
    QVERIFY(handed.wait(30000));
    QCOMPARE(handed.first(), (QVariantList{QStringLiteral("W_PRINTOS"),
                                           QStringLiteral("/tmp/mnt/dev/mmcblk0p3/modelFromDevice/"),
                                           QStringLiteral("cloud.g3tolv")}));
    QCOMPARE(readAll(root.host(kSource) + QStringLiteral("/cloud.g3tolv")), job);
    QVERIFY(QFile::exists(root.host(kPic) + QStringLiteral("/cloud.bmp")));
    // Once the job is in, the cloud hears "ready" again (the controller
    // decides when it prints).
    auto stateOf = [](const QJsonObject &r) {
        return r.value(QStringLiteral("body")).toObject().value(QStringLiteral("report")).toObject()
            .value(QStringLiteral("state")).toString();
    };
    const int from = peer.requests(QStringLiteral("command")).size();
    QTRY_VERIFY_WITH_TIMEOUT(peer.requests(QStringLiteral("command")).size() > from + 1, 30000);
    QCOMPARE(stateOf(peer.requests(QStringLiteral("command")).last()), QStringLiteral("ready"));
    QCOMPARE(peer.requests(QStringLiteral("command")).last().value(QStringLiteral("body")).toObject()
                 .value(QStringLiteral("auth_token")).toString(),
             QStringLiteral("tk9"));
}

QTEST_MAIN(tst_printerosdownload)
#include "tst_printerosdownload.moc"
