// The Polar Cloud client's posting against the scripted cloud: status
// reports, the camera picture uploaded with the picture form, and the
// time-lapse video made by the device script and uploaded twice. The
// cloud's form receiver logs every multipart POST, so the tests read the
// parts and bytes that really arrived.
#include "PolarClientRig.h"
#include "StatusManager/StatusManager.h"
#include "sparkCloud/myPolar3D.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {

const QString kCameraPic = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/cameraPic");
const QString kCameraVideo = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/cameraVideo");
const QString kVideo = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/cameraVideo/polar-timelapse.mp4");
const QMap<QString, QString> kRegistered{{QStringLiteral("polarSN"), QStringLiteral("SN1")}};
const QStringList kFormParts{"key",        "bucket",      "acl",    "X-Amz-Algorithm", "X-Amz-Credential",
                             "X-Amz-Date", "Policy", "X-Amz-Signature", "file"};

// A small whole JPEG (start and end markers around some bytes).
QByteArray jpeg(const QByteArray &tag)
{
    return QByteArray("\xff\xd8\xff\xe0") + tag + QByteArray(300, char(0x42)) + QByteArray("\xff\xd9");
}

bool write(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString sha256(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

QList<QJsonObject> uploads(const PolarClientRig &rig)
{
    return rig.peer.events(QStringLiteral("upload"), QStringLiteral("post"));
}

QStringList partNames(const QJsonObject &upload)
{
    QStringList names;
    for (const QJsonValue &p : upload.value("parts").toArray())
        names << p.toObject().value("name").toString();
    return names;
}

QJsonObject part(const QJsonObject &upload, const QString &name)
{
    for (const QJsonValue &p : upload.value("parts").toArray())
        if (p.toObject().value("name").toString() == name)
            return p.toObject();
    return {};
}

QStringList formTypesAskedFor(const PolarClientRig &rig)
{
    QStringList types;
    for (const QJsonObject &o : rig.peer.events("in", "getUrl"))
        types << o.value("data").toObject().value("type").toString();
    return types;
}

int curlRuns(const PolarClientRig &rig)
{
    int n = 0;
    for (const QStringList &c : rig.root.runnerCommands())
        n += c.value(0) == QLatin1String("/opt/lib/curl/bin/curl");
    return n;
}

QStringList videoLog(const PolarClientRig &rig)
{
    return QString::fromUtf8(readAll(rig.root.host("/sim/video.log"))).split('\n', Qt::SkipEmptyParts);
}

using Files = QMap<QString, QByteArray>;   // camera folder entries (relative) and their bytes

}  // namespace

Q_DECLARE_METATYPE(Files)

class tst_polarposting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void picturePosted_data();
    void picturePosted();
    void pictureNotPosted_data();
    void pictureNotPosted();
    void silentReceiverIsGivenUp();
    void timeLapseIsPostedTwice();
    void videoMaking_data();
    void videoMaking();
    void printEndsInQuickSuccessionNeverOverlapScripts();
    void clientEndStopsARunningScript();
    void reportsKeepTheStateTheyWereAskedIn();

private:
    // Online with forms from the cloud; `form` changes the next one handed out.
    bool online(PolarClientRig &rig, const QJsonObject &form = {});
};

void tst_polarposting::initTestCase()
{
    QVERIFY2(PolarCloudPeer::available(), "node and the scripted cloud are needed (scripts/install-deps.sh)");
    installLogCapture();
    Singleton<StatusManager>::instance()->initialize();
}

bool tst_polarposting::online(PolarClientRig &rig, const QJsonObject &form)
{
    if (!rig.start({QStringLiteral("--forms")}))
        return false;
    if (!form.isEmpty())
        rig.peer.control(QJsonObject{{"form", form}});
    rig.client->slot_connect_cloud(false);
    QElapsedTimer t;
    t.start();
    while (!rig.client->isConnectPolarCloud() && t.elapsed() < 60000)
        QTest::qWait(20);
    return rig.client->isConnectPolarCloud();
}

void tst_polarposting::picturePosted_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QJsonObject>("form");       // changes to the picture form handed out
    QTest::addColumn<QString>("posted");         // the camera file whose bytes arrive
    QTest::addColumn<QString>("partName");       // file name of the file part
    QTest::addColumn<QJsonObject>("texts");      // text parts that must arrive as given

    const Files two{{"a_001.jpg", jpeg("one")}, {"sub/a_002.jpg", jpeg("two")}};
    QTest::newRow("newest of two, one in a subfolder")
        << two << QJsonObject{} << "sub/a_002.jpg" << "a_002.jpg" << QJsonObject{};
    QTest::newRow("a value beginning with @ is text, not a printer file")
        << two << QJsonObject{{"fields", QJsonObject{{"key", "@/opt/var/settings.conf"}, {"Policy", "</opt/var/x"}}}}
        << "sub/a_002.jpg" << "a_002.jpg"
        << QJsonObject{{"key", "@/opt/var/settings.conf"}, {"Policy", "</opt/var/x"}};
    QTest::newRow("line breaks are taken out of values")
        << two << QJsonObject{{"fields", QJsonObject{{"X-Amz-Signature", "ab\r\ncd\n"}}}} << "sub/a_002.jpg"
        << "a_002.jpg" << QJsonObject{{"X-Amz-Signature", "abcd"}};
    QTest::newRow("a file name with form separators")
        << Files{{"b;type=image,x.jpg", jpeg("odd")}, {"a.jpg", jpeg("plain")}} << QJsonObject{}
        << "b;type=image,x.jpg" << "b;type=image,x.jpg" << QJsonObject{};
}

// Two reports with a picture form: one status each, one picture posted.
void tst_polarposting::picturePosted()
{
    QFETCH(Files, files);
    QFETCH(QJsonObject, form);
    QFETCH(QString, posted);
    QFETCH(QString, partName);
    QFETCH(QJsonObject, texts);

    PolarClientRig rig(kRegistered);
    for (auto it = files.begin(); it != files.end(); ++it)
        QVERIFY(write(rig.root.host(kCameraPic + "/" + it.key()), it.value()));
    QVERIFY(online(rig, form));
    rig.client->setPrintingFlag(true);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.client->pictureForm().url.isEmpty(), 30000);

    rig.client->polar3dStatusUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(rig.peerCount("in", "status"), 1, 30000);
    rig.client->polar3dStatusUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(rig.peerCount("in", "status"), 2, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(uploads(rig).size(), 1, 30000);

    const QJsonObject up = uploads(rig).first();
    QCOMPARE(up.value("path").toString(), QStringLiteral("/upload/printing/1"));
    QCOMPARE(partNames(up), kFormParts);
    const QJsonObject file = part(up, "file");
    QCOMPARE(file.value("filename").toString(), partName);
    QCOMPARE(file.value("sha256").toString(), sha256(files.value(posted)));
    QCOMPARE(part(up, "key").value("text").toString(),
             texts.contains("key") ? texts.value("key").toString() : QStringLiteral("SN1/printing/1"));
    for (auto it = texts.begin(); it != texts.end(); ++it)
        QCOMPARE(part(up, it.key()).value("text").toString(), it.value().toString());
    QVERIFY(!QFileInfo::exists(rig.root.host("/opt/var/x")));
    // The copy it posted from is not left behind.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(rig.root.host("/tmp/polar-picture.jpg")), 30000);
}

void tst_polarposting::pictureNotPosted_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QJsonObject>("form");
    QTest::addColumn<QString>("logged");   // the decision the client logs

    const Files one{{"a_001.jpg", jpeg("one")}};
    QTest::newRow("no jpg in the camera folder")
        << Files{{"a.png", "png"}, {"a.JPG.txt", "x"}} << QJsonObject{} << "picture file is none.";
    QTest::newRow("picture still being written")
        << Files{{"a_001.jpg", jpeg("one")}, {"a_002.jpg", jpeg("two").left(100)}} << QJsonObject{}
        << "not whole; not posted";
    QTest::newRow("empty picture") << Files{{"a_001.jpg", QByteArray()}} << QJsonObject{} << "not whole; not posted";
    QTest::newRow("address read as an option") << one << QJsonObject{{"url", "-o/opt/var/x"}}
                                               << "not an https address";
    QTest::newRow("plain http address") << one << QJsonObject{{"url", "http://127.0.0.1:9/upload"}}
                                        << "not an https address";
    QTest::newRow("local file address") << one << QJsonObject{{"url", "file:///opt/var/settings.conf"}}
                                        << "not an https address";
}

void tst_polarposting::pictureNotPosted()
{
    QFETCH(Files, files);
    QFETCH(QJsonObject, form);
    QFETCH(QString, logged);

    PolarClientRig rig(kRegistered);
    for (auto it = files.begin(); it != files.end(); ++it)
        QVERIFY(write(rig.root.host(kCameraPic + "/" + it.key()), it.value()));
    QVERIFY(online(rig, form));
    rig.client->setPrintingFlag(true);
    QTRY_COMPARE_WITH_TIMEOUT(rig.peerCount("out", "getUrlResponse"), 1, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(rig.client->pictureForm().key == "SN1/printing/1", 30000);
    const int before = capturedLogCount(logged);
    rig.client->polar3dStatusUpdate();
    QTRY_VERIFY_WITH_TIMEOUT(capturedLogCount(logged) > before, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.peerCount("in", "status"), 1, 30000);

    QCOMPARE(uploads(rig).size(), 0);
    QCOMPARE(curlRuns(rig), 0);
    QVERIFY(!QFileInfo::exists(rig.root.host("/opt/var/x")));
    QVERIFY(!QFileInfo::exists(rig.root.host("/x")));
}

// A receiver that takes the POST and never answers: the upload is given up
// at its bound, and the next picture is posted again.
void tst_polarposting::silentReceiverIsGivenUp()
{
    PolarClientRig rig(kRegistered);
    QVERIFY(write(rig.root.host(kCameraPic + "/a_001.jpg"), jpeg("one")));
    QVERIFY(online(rig));
    rig.peer.control(QJsonObject{{"upload", "stall"}});
    rig.client->setPrintingFlag(true);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.client->pictureForm().url.isEmpty(), 30000);
    rig.client->polar3dStatusUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(uploads(rig).size(), 1, 30000);
    const int ended = capturedLogCount("picture posting ended");
    QTRY_VERIFY_WITH_TIMEOUT(capturedLogCount("stopped, it took too long") > 0, 120000);
    QTRY_COMPARE_WITH_TIMEOUT(capturedLogCount("picture posting ended"), ended + 1, 30000);

    rig.peer.control(QJsonObject{{"upload", QJsonValue()}});
    rig.client->polar3dStatusUpdate();   // no picture at this one
    QTRY_COMPARE_WITH_TIMEOUT(rig.peerCount("in", "status"), 2, 30000);
    rig.client->polar3dStatusUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(uploads(rig).size(), 2, 30000);
    QCOMPARE(uploads(rig).last().value("answer").toInt(), 204);
}

// A print's end: one script run, then the video goes up twice, each time with
// a form of its own, and no third form is asked for.
void tst_polarposting::timeLapseIsPostedTwice()
{
    PolarClientRig rig(kRegistered);
    for (int i = 1; i <= 3; ++i)
        QVERIFY(write(rig.root.host(kCameraVideo + QStringLiteral("/frame_%1.jpg").arg(i)), jpeg("frame")));
    QVERIFY(online(rig));

    rig.client->createVideo();
    QTRY_COMPARE_WITH_TIMEOUT(uploads(rig).size(), 2, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(capturedLogCount("have been post video, not send again") > 0, 30000);
    // Requests leave in order: once a later one is in, a third form request
    // would be in too.
    rig.client->getQueue(0, 1);
    QTRY_COMPARE_WITH_TIMEOUT(rig.peerCount("in", "getQueue"), 1, 30000);

    QCOMPARE(videoLog(rig).size(), 2);
    QCOMPARE(formTypesAskedFor(rig).count("timelapse"), 2);
    QCOMPARE(uploads(rig).size(), 2);
    const QByteArray video = readAll(rig.root.host(kVideo));
    QVERIFY(video.startsWith("QV61 simulated time-lapse"));
    QVERIFY(video.contains("frame_3.jpg"));
    QStringList paths;
    for (const QJsonObject &up : uploads(rig)) {
        paths << up.value("path").toString();
        QCOMPARE(partNames(up), kFormParts);
        const QJsonObject file = part(up, "file");
        QCOMPARE(file.value("type").toString(), QStringLiteral("video/mp4"));
        QCOMPARE(file.value("filename").toString(), QStringLiteral("polar-timelapse.mp4"));
        QCOMPARE(file.value("sha256").toString(), sha256(video));
    }
    QCOMPARE(paths.size(), 2);
    QVERIFY(paths.at(0).startsWith("/upload/timelapse/"));
    QVERIFY(paths.at(1).startsWith("/upload/timelapse/"));
    QVERIFY(paths.at(0) != paths.at(1));
}

void tst_polarposting::videoMaking_data()
{
    QTest::addColumn<int>("scriptExit");     // -1: the script leaves its video
    QTest::addColumn<bool>("olderVideo");   // the last print's video is still there
    QTest::addColumn<QString>("logged");
    QTest::addColumn<int>("formsAsked");

    QTest::newRow("video made") << -1 << false << "send getUrl(timelapse)" << 1;
    QTest::newRow("script failed, no video") << 1 << false << " polar-timelapse.mp4 is not exist" << 0;
    QTest::newRow("script failed, the last print's video is not posted again")
        << 1 << true << " polar-timelapse.mp4 is not exist" << 0;
}

void tst_polarposting::videoMaking()
{
    QFETCH(int, scriptExit);
    QFETCH(bool, olderVideo);
    QFETCH(QString, logged);
    QFETCH(int, formsAsked);

    PolarClientRig rig(kRegistered);
    if (scriptExit >= 0)
        rig.root.setToolOutput("video.sh", QByteArray(), scriptExit);
    if (olderVideo)
        QVERIFY(write(rig.root.host(kVideo), "the last print's video"));
    QVERIFY(rig.start());   // no forms: the request is what is looked at
    rig.client->slot_connect_cloud(false);
    QTRY_COMPARE_WITH_TIMEOUT(rig.rec->count("online"), 1, 60000);

    const int before = capturedLogCount(logged);
    rig.client->createVideo();
    QTRY_VERIFY_WITH_TIMEOUT(capturedLogCount(logged) > before, 60000);
    rig.client->getQueue(0, 1);
    QTRY_COMPARE_WITH_TIMEOUT(rig.peerCount("in", "getQueue"), 1, 30000);
    QCOMPARE(formTypesAskedFor(rig).count("timelapse"), formsAsked);
    QCOMPARE(videoLog(rig).size(), 2);
}

// Two print ends while the script still runs: the second makes no video, so
// two scripts never write the same file; a later one runs after it.
void tst_polarposting::printEndsInQuickSuccessionNeverOverlapScripts()
{
    PolarClientRig rig(kRegistered);
    QVERIFY(write(rig.root.host("/sim/video.wait"), "hold\n"));
    QVERIFY(rig.root.isValid());
    rig.makeClient();

    const int dropped = capturedLogCount("still being made");
    const int made = capturedLogCount("Polar Create Video shell success.");
    rig.client->createVideo();
    QTRY_COMPARE_WITH_TIMEOUT(videoLog(rig).size(), 1, 30000);
    rig.client->createVideo();
    QTRY_COMPARE_WITH_TIMEOUT(capturedLogCount("still being made"), dropped + 1, 30000);
    QCOMPARE(videoLog(rig).size(), 1);
    QVERIFY(write(rig.root.host("/sim/video.release"), ""));
    QTRY_COMPARE_WITH_TIMEOUT(capturedLogCount("Polar Create Video shell success."), made + 1, 60000);
    rig.client->createVideo();
    QTRY_COMPARE_WITH_TIMEOUT(capturedLogCount("Polar Create Video shell success."), made + 2, 60000);

    const QStringList log = videoLog(rig);
    QCOMPARE(log.size(), 4);
    for (int i = 0; i < log.size(); ++i)
        QVERIFY2(log.at(i).startsWith(i % 2 == 0 ? "start " : "end "), qPrintable(log.join(" | ")));
}

// The program ends while the script still runs: the script is stopped, not
// waited for. It takes 20 s, less than its bound, so a client that waited
// would find its end written.
void tst_polarposting::clientEndStopsARunningScript()
{
    PolarClientRig rig(kRegistered);
    QVERIFY(write(rig.root.host("/sim/video.wait"), "20\n"));
    QVERIFY(rig.root.isValid());
    rig.makeClient();
    rig.client->createVideo();
    QTRY_COMPARE_WITH_TIMEOUT(videoLog(rig).size(), 1, 30000);
    rig.rec.reset();
    rig.client.reset();
    QCOMPARE(videoLog(rig), QStringList{videoLog(rig).value(0)});
    QVERIFY(videoLog(rig).value(0).startsWith("start "));
}

// Reports asked for one right after another each go out, in order, with the
// state the printer had when each was asked for: a brief state (the platform
// confirmed clear) is not lost to a report still on its way, nor read after
// it has passed.
void tst_polarposting::reportsKeepTheStateTheyWereAskedIn()
{
    PolarClientRig rig(kRegistered);
    QVERIFY(online(rig));
    StatusManager *hub = Singleton<StatusManager>::instance();
    const int before = rig.peerCount("in", "status");
    const QList<PolarStatusType> asked{POLAR_Printing, POLAR_Clear_Plate, POLAR_Idle, POLAR_DoorOpen};
    for (PolarStatusType state : asked) {
        hub->setPolarStatus(POLAR_STATUS, QString(), state);
        rig.client->polar3dStatusUpdate();
    }
    hub->setPolarStatus(POLAR_STATUS, QString(), POLAR_Complete);   // never asked for
    QTRY_COMPARE_WITH_TIMEOUT(rig.peerCount("in", "status"), before + asked.size(), 30000);
    QList<int> states;
    for (const QJsonObject &e : rig.peer.events("in", "status").mid(before))
        states << e.value("data").toObject().value("status").toInt();
    QList<int> expected;
    for (PolarStatusType state : asked)
        expected << int(state);
    QCOMPARE(states, expected);
    hub->setPolarStatus(POLAR_STATUS, QString(), POLAR_Idle);
}

QTEST_GUILESS_MAIN(tst_polarposting)
#include "tst_polarposting.moc"
