// The 3DPrinterOS camera post and job queue against the loopback 3DPrinterOS.
#include "DeviceRootFixture.h"
#include "JobFileFactory.h"
#include "PrinterOsPeer.h"
#include "StatusManager/StatusManager.h"
#include "sparkCloud/PrinterOs.h"
#include "sparkCloud/SparkObj.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

namespace {

// Puts a settings file with a registration code and the given token into the test's own root. It
// has to be there before startConnect(), because the tests expect exactly this token back in the
// client's posts. A failed open is not reported here and shows only later, as a token that does
// not match.
void writeToken(const DeviceRootFixture &root, const QByteArray &token)
{
    QDir().mkpath(root.host(QStringLiteral("/opt/project/sparkCloud")));
    QFile f(root.host(QStringLiteral("/opt/project/sparkCloud/tokenNew.txt")));
    if (f.open(QIODevice::WriteOnly))
        f.write("[General]\nregistration_code=QQ1234\nauth_token=" + token + "\n");
}

// Takes the posted JSON out of a request the peer recorded. A missing or non-object body gives an
// empty object, so the comparison in the test fails instead of crashing.
QJsonObject body(const QJsonObject &request)
{
    return request.value(QStringLiteral("body")).toObject();
}

}  // namespace

// The tests share the StatusManager singleton, set up once in initTestCase(). Root, peer and
// client are built anew in every test, in that order, so that the client is destroyed before the
// peer it talks to and the folder both work in.
class tst_printerosqueue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cameraPicture_data();
    void cameraPicture();
    void silentCameraPostIsGivenUp();
    void jobList_data();
    void jobList();
    void jobFields();
    void queuedJobComesAsAPrintJob();
};

void tst_printerosqueue::initTestCase()
{
    // A failed check in initTestCase() makes Qt Test skip the remaining tests, so a machine
    // without the tools gives one clear message instead of a row of timeouts.
    QVERIFY2(PrinterOsPeer::available(), "node and qv61-sim are needed (scripts/install-deps.sh)");
    Singleton<StatusManager>::instance()->initialize();
    Singleton<StatusManager>::instance()->setStatus(ST_PRINTER, INDEX_NUM1, QStringLiteral("ready"));
}

// The rows fix the choice: among names ending in exactly ".jpg", the first in an order that
// ignores case. From "B.jpg", "a.jpg" and "0.png" the png drops out and "a.jpg" wins, whereas
// plain byte order would put "B.jpg" first. "A.JPG" and "x.jpeg" do not count as pictures at all.
void tst_printerosqueue::cameraPicture_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("sent");   // the picture posted, "" for none
    QTest::newRow("b.jpg and a.jpg") << QStringList{"b.jpg", "a.jpg"} << "a.jpg";
    QTest::newRow("A.JPG alone") << QStringList{"A.JPG"} << "";
    QTest::newRow("empty folder") << QStringList() << "";
    QTest::newRow("order ignores case") << QStringList{"B.jpg", "a.jpg", "0.png"} << "a.jpg";
    QTest::newRow("other suffixes") << QStringList{"x.jpeg", "y.JPG", "z.jpg"} << "z.jpg";
}

void tst_printerosqueue::cameraPicture()
{
    QFETCH(QStringList, files);
    QFETCH(QString, sent);
    DeviceRootFixture root({{QStringLiteral("camera"), QStringLiteral("on")}}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    writeToken(root, "cam-token");
    const QString dir = root.host(QStringLiteral("/tmp/mnt/dev/mmcblk0p3/cameraPic/"));
    // Stays empty when no picture qualifies. The client must post even then, with 0 bytes and the
    // SHA-256 of empty input; a post without an image would also read as 0 bytes, but its hash
    // would be "" and fail.
    QByteArray expected;
    for (const QString &name : files) {
        // The name is part of the content because "a.jpg" and "b.jpg" both give 4 + 9 + 5 + 300 =
        // 318 bytes: only the hash tells which one was sent.
        const QByteArray picture = "\xff\xd8\xff\xe0 picture " + name.toUtf8() + QByteArray(300, 'p');
        QVERIFY(JobFileFactory::write(dir + name, picture));
        if (name == sent)
            expected = picture;
    }
    PrinterOsPeer peer(root.root());
    QVERIFY(peer.start());

    SparkObj spark;
    spark.startConnect();
    QTRY_VERIFY_WITH_TIMEOUT(!peer.requests(QStringLiteral("camera")).isEmpty(), 30000);
    // The first post is the one judged, so the pictures must all be in the folder before
    // startConnect().
    const QJsonObject posted = body(peer.requests(QStringLiteral("camera")).first());
    QCOMPARE(posted.value(QStringLiteral("auth_token")).toString(), QStringLiteral("cam-token"));
    const QJsonObject image = posted.value(QStringLiteral("image")).toObject();
    QCOMPARE(image.value(QStringLiteral("bytes")).toInt(), expected.size());
    QCOMPARE(image.value(QStringLiteral("sha256")).toString(),
             QString::fromLatin1(QCryptographicHash::hash(expected, QCryptographicHash::Sha256).toHex()));
}

void tst_printerosqueue::silentCameraPostIsGivenUp()
{
    DeviceRootFixture root({{QStringLiteral("camera"), QStringLiteral("on")}}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    writeToken(root, "cam-token");
    PrinterOsPeer peer(root.root());
    QVERIFY(peer.start());
    // Set before the client starts so that it hits the very first picture; with "times" at 1 the
    // following posts are answered normally.
    QVERIFY(peer.controlAndWait({{"fault", QJsonObject{{"endpoint", "camera"}, {"kind", "never"}, {"times", 1}}}}));

    SparkObj spark;
    QSignalSpy offline(&spark, &SparkObj::sigSparkOffline);
    spark.startConnect();
    QTRY_VERIFY_WITH_TIMEOUT(!peer.requests(QStringLiteral("camera")).isEmpty(), 30000);
    // Taken while the first post is still hanging. A larger count later proves that reports do not
    // queue up behind the picture.
    const int reports = peer.requests(QStringLiteral("command")).size();
    // A few ticks later the silent post is given up and pictures go out again,
    // while the reports never stopped.
    QTRY_VERIFY_WITH_TIMEOUT(peer.requests(QStringLiteral("camera")).size() >= 2, 30000);
    QVERIFY(peer.requests(QStringLiteral("command")).size() > reports);
    // Makes sure the first post really was the unanswered one; otherwise two ordinary posts would
    // pass for a recovery.
    QCOMPARE(peer.requests(QStringLiteral("camera")).first().value(QStringLiteral("fault")).toString(),
             QStringLiteral("never"));
    // A lost picture must not be announced as a lost cloud.
    QCOMPARE(offline.count(), 0);
}

// An entry without an id, or one that is no object, is skipped and reading goes on. An id of the
// wrong type ends the reading with false but keeps what was read before it: "5", then the number
// 6, then "7" gives false and just "5". A queue that is no array counts as an empty list and still
// gives true, while an error status or a reply that is not JSON gives false and no jobs.
void tst_printerosqueue::jobList_data()
{
    QTest::addColumn<QJsonValue>("queue");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("ids");
    const QJsonObject j5{{"id", "5"}, {"filename", "five.gcode"}};
    const QJsonObject j7{{"id", "7"}, {"filename", "seven.gcode"}};
    QTest::newRow("one without id") << QJsonValue(QJsonArray{j5, QJsonObject{{"filename", "x"}}, j7}) << ""
                                    << true << QStringList{"5", "7"};
    QTest::newRow("numeric id stops") << QJsonValue(QJsonArray{j5, QJsonObject{{"id", 6}}, j7}) << "" << false
                                      << QStringList{"5"};
    QTest::newRow("empty") << QJsonValue(QJsonArray()) << "" << true << QStringList();
    QTest::newRow("an object") << QJsonValue(QJsonObject{{"id", "5"}}) << "" << true << QStringList();
    QTest::newRow("not objects") << QJsonValue(QJsonArray{1, "x", j7}) << "" << true << QStringList{"7"};
    QTest::newRow("server error") << QJsonValue(QJsonArray{j5}) << "500" << false << QStringList();
    QTest::newRow("not JSON") << QJsonValue(QJsonArray{j5}) << "text" << false << QStringList();
}

void tst_printerosqueue::jobList()
{
    QFETCH(QJsonValue, queue);
    QFETCH(QString, fault);
    QFETCH(bool, result);
    QFETCH(QStringList, ids);
    DeviceRootFixture root({{QStringLiteral("camera"), QStringLiteral("off")}}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    writeToken(root, "queue-token");
    PrinterOsPeer peer(root.root());
    QVERIFY(peer.start());
    QVERIFY(peer.controlAndWait({{"queue", queue}}));
    if (!fault.isEmpty())
        QVERIFY(peer.controlAndWait({{"fault", QJsonObject{{"endpoint", "get_queued_jobs"}, {"kind", fault}}}}));

    SparkObj spark;
    spark.startConnect();
    // The list goes in with one default entry to show that old content is cleared, on a failure
    // too. If it survived, its empty id would turn up in got.
    QList<queued_job_t> jobs{queued_job_t()};
    // The answer is complete when the call returns, so jobs is read straight away without waiting
    // for a signal.
    QCOMPARE(spark.facade()->requestJobList(jobs, 10), result);
    QStringList got;
    for (const queued_job_t &j : jobs)
        got << j.job_id;
    QCOMPARE(got, ids);
    const QList<QJsonObject> asked = peer.requests(QStringLiteral("get_queued_jobs"));
    // Exactly one request, also in the rows that fail: a failed query is not repeated by itself.
    QCOMPARE(asked.size(), 1);
    // The whole object is compared, so an additional field or a limit sent as a string would fail.
    QCOMPARE(body(asked.first()), (QJsonObject{{"auth_token", "queue-token"}, {"limit", 10}}));
}

void tst_printerosqueue::jobFields()
{
    DeviceRootFixture root({{QStringLiteral("camera"), QStringLiteral("off")}}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    writeToken(root, "queue-token");
    PrinterOsPeer peer(root.root());
    QVERIFY(peer.start());
    // The second job has a number for its name, a number for its weight and a "T" instead of the
    // space in its date. Such fields are left empty or invalid.
    const QJsonArray queue{
        QJsonObject{{"id", "a1"}, {"filename", "cube.gcode"}, {"datetime", "2016-03-01 10:20:30"},
                    {"weight", "12 g"}, {"material_type", "PLA"}, {"layer_height", "0.2"},
                    {"email", "me@example.com"}, {"printing_duration", "1h"},
                    {"preview_image", "https://127.0.0.1/p/cube"}},
        QJsonObject{{"id", "a2"}, {"filename", 5}, {"datetime", "2016-03-01T10:20:30"}, {"weight", 12}},
    };
    QVERIFY(peer.controlAndWait({{"queue", queue}}));

    SparkObj spark;
    spark.startConnect();
    QList<queued_job_t> jobs;
    // Through the wrapper, as the queue page asks.
    spark.requestJobList(jobs, 10);
    // Both jobs must be there: unlike an id of the wrong type, a bad field costs neither its own
    // job nor the list.
    QCOMPARE(jobs.size(), 2);
    const queued_job_t &full = jobs.at(0);
    QCOMPARE(full.job_name, QStringLiteral("cube.gcode"));
    QCOMPARE(full.job_date_time, QDateTime(QDate(2016, 3, 1), QTime(10, 20, 30)));
    QCOMPARE(full.job_weight, QStringLiteral("12 g"));
    QCOMPARE(full.job_material_type, QStringLiteral("PLA"));
    QCOMPARE(full.job_layer_height, QStringLiteral("0.2"));
    QCOMPARE(full.job_email, QStringLiteral("me@example.com"));
    QCOMPARE(full.job_printing_duration, QStringLiteral("1h"));
    QCOMPARE(full.job_preview_image, QStringLiteral("https://127.0.0.1/p/cube"));
    const queued_job_t &odd = jobs.at(1);
    QCOMPARE(odd.job_name, QString());
    QVERIFY(!odd.job_date_time.isValid());
    QCOMPARE(odd.job_weight, QString());
}

// Follows a queued job from the start request, over the download from its payload address, to the
// signal that hands over the saved file.
void tst_printerosqueue::queuedJobComesAsAPrintJob()
{
    DeviceRootFixture root({{QStringLiteral("camera"), QStringLiteral("off")}}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    writeToken(root, "queue-token");
    PrinterOsPeer peer(root.root());
    QVERIFY(peer.start());
    QVERIFY(peer.putFile(QStringLiteral("five.gcode"), JobFileFactory::slicedGcode({})));
    QVERIFY(peer.controlAndWait(
        {{"queue", QJsonArray{QJsonObject{{"id", "5"}, {"filename", "five.gcode"},
                                          {"payload", peer.fileUrl(QStringLiteral("five.gcode"))}}}}}));

    SparkObj spark;
    QSignalSpy online(&spark, &SparkObj::sigRegisterSparkOk);
    QSignalSpy handed(&spark, &SparkObj::sig_fileSendOver);
    spark.startConnect();
    // Registration has to be through before the job is asked for. The wait counts just signals
    // emitted while it runs, which is why it directly follows startConnect().
    QVERIFY(online.wait(30000));
    spark.getPrinterStatus();
    spark.startBuildFromQueue_sparkObj(QStringLiteral("5"));
    // Passes only if the handover comes later from the event loop; a signal emitted inside the
    // start call itself would already be over and the wait would time out.
    QVERIFY(handed.wait(30000));
    QCOMPARE(handed.first().at(0).toString(), QStringLiteral("W_PRINTOS"));
    QCOMPARE(handed.first().at(2).toString(), QStringLiteral("five.gcode"));
    const QList<QJsonObject> starts = peer.requests(QStringLiteral("start_queued_job"));
    // One start request for one call, since a second would ask the cloud to start the same job
    // twice.
    QCOMPARE(starts.size(), 1);
    QCOMPARE(body(starts.first()), (QJsonObject{{"auth_token", "queue-token"}, {"job_id", "5"}}));
}

QTEST_MAIN(tst_printerosqueue)
#include "tst_printerosqueue.moc"
