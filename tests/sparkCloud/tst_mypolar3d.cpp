// The Polar Cloud client against the scripted cloud: the cloud's commands,
// the session's closes and reconnections, the requests and the answers.
#include "DeviceRootFixture.h"
#include "LogCapture.h"
#include "PolarClientRig.h"

#include "StatusManager/StatusManager.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "sparkCloud/myPolar3D.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QtTest>

namespace {

// Takes the payload out of one record of the peer's log. A payload that is absent or is not an
// object comes back as an empty object, so a comparison with expected fields fails instead of the
// test stopping on a bad type.
QJsonObject data(const QJsonObject &logged)
{
    return logged.value(QStringLiteral("data")).toObject();
}

// Builds the control message that has the scripted cloud emit one event to the client. The payload
// is any JSON value, not only an object, because some rows send strings, numbers, arrays and null
// where the client expects an object.
QJsonObject send(const QString &event, const QJsonValue &payload)
{
    return {{"send", event}, {"data", payload}};
}

// Payload of the resume that SEND_THEN_SETTLE sends as its end marker. Several tests also use it
// for a cancel, since that command too needs nothing but the printer's serial number.
const QJsonObject kResumeMe{{"serialNumber", "SN1"}};

// A registered printer (cloud serial number SN1) whose session is online.
#define GO_ONLINE(rig, settings, ...)                                                       \
    PolarClientRig rig(settings);                                                            \
    QVERIFY(rig.start(__VA_ARGS__));                                                         \
    rig.client->slot_connect_cloud(false);                                                   \
    QTRY_COMPARE_WITH_TIMEOUT(rig.rec->count("online"), 1, 60000)

// Start settings of a printer the cloud already knows. Tests that need more, such as justUsePolar,
// copy the map and insert into the copy, so the shared one stays the same for all rows.
const QMap<QString, QString> kRegistered{{QStringLiteral("polarSN"), QStringLiteral("SN1")}};

// Sends the events, then a resume for this printer; the handlers run in
// order, so once the resume is seen every event before it was handled.
#define SEND_THEN_SETTLE(rig, events)                                                     \
    do {                                                                                  \
        for (const QJsonValue &e : (events))                                              \
            (rig).peer.control(e.toObject());                                             \
        const int resumesBefore = (rig).rec->count("resume");                             \
        (rig).peer.control(send("resume", kResumeMe));                                    \
        QTRY_COMPARE_WITH_TIMEOUT((rig).rec->count("resume"), resumesBefore + 1, 30000);  \
    } while (0)

// Drops the marker that SEND_THEN_SETTLE adds, so that a row lists only the signals of its own
// events: cancel, resume becomes cancel. Just one trailing entry goes; a second resume would stay
// in the list and fail the comparison.
QStringList withoutLastResume(QStringList commands)
{
    if (!commands.isEmpty() && commands.last() == QLatin1String("resume"))
        commands.removeLast();
    return commands;
}

// Turns the client's job list into JSON with the same six keys the rows use, so one QCOMPARE
// checks the number of jobs, their order and each field.
QJsonArray queueAsJson(myPolar3D &client)
{
    QList<polar_queued_job> jobs;
    client.getPolarJobList(jobs);
    QJsonArray out;
    for (const polar_queued_job &j : jobs)
        out.append(QJsonObject{{"jobId", j.jobId},
                               {"imageFile", j.imageFile},
                               {"owner", j.owner},
                               {"ownerPhotoFile", j.ownerPhotoFile},
                               {"jobName", j.jobName},
                               {"imageThumbnailFile", j.imageThumbnailFile}});
    return out;
}

// Flattens an upload form into nine strings in a fixed order: url, key, acl, bucket, algorithm,
// credential, date, policy, signature. The expected lists in answers_data() rely on these
// positions, with 0 for the url and 1 for the key, so a change of order here must be made there
// too.
QStringList formAsList(const myPolar3D::UploadForm &f)
{
    QStringList out;
    for (const QByteArray *b : {&f.url, &f.key, &f.acl, &f.bucket, &f.XAmzAlgorithm, &f.XAmzCredential, &f.XAmzDate,
                                &f.Policy, &f.XAmzSignature})
        out << QString::fromUtf8(*b);
    return out;
}

}  // namespace

// Qt Test calls initTestCase() first and feeds each slot from the _data() slot of the same name.
// Each test builds its own rig, but the StatusManager singleton and the captured log belong to the
// whole process. That is why tests reset the former where its values matter and compare log counts
// with a count taken beforehand.
class TestMyPolar3D : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void commands_data();
    void commands();
    void closesThatNeverReconnect_data();
    void closesThatNeverReconnect();
    void networkLossReconnectsAfterTheLongerDelay();
    void peerDropIsReconnectedByTheLayer();
    void overlappingOpensGiveOneConnection();
    void reopenRightAfterACloseComesOnline_data();
    void reopenRightAfterACloseComesOnline();
    void closeByHandAfterNetworkLossStaysClosed();
    void slowSigningKeepsTheConnection();
    void requestsCarryTheirFields();
    void statusReport_data();
    void statusReport();
    void answers_data();
    void answers();
};

void TestMyPolar3D::initTestCase()
{
    // A failure in initTestCase() makes Qt Test skip the remaining test functions, so a missing
    // peer gives one clear message instead of a timeout in each row.
    QVERIFY2(PolarCloudPeer::available(), "scripts/install-deps.sh installs the Polar Cloud peer");
    // The capture has to be in place before any test runs, because later tests count log lines and
    // one hooks into a line as it is written.
    installLogCapture();
    g_loadLanguage(ENGLISH);
    Singleton<StatusManager>::instance()->initialize();
}

// Each row gives the events to send, the exact list of signals they must cause and the job id the
// client holds afterwards. An empty jobIdAfter means that no print was taken far enough to store
// its id.
void TestMyPolar3D::commands_data()
{
    QTest::addColumn<bool>("askedFromQueue");
    QTest::addColumn<QJsonArray>("events");
    QTest::addColumn<QStringList>("signals_");
    QTest::addColumn<QString>("jobIdAfter");

    const QString url = QStringLiteral("https://files.example.com/j1.gcode");
    const QJsonObject print{{"serialNumber", "SN1"}, {"jobId", "J1"},         {"jobName", "Benchy"},
                            {"gcodeFile", url},      {"stlFile", "b.stl"},     {"configFile", "b.ini"}};
    // Takes the object by value, so the base object stays as it is for the following rows.
    // Inserting an existing key replaces its value, which is how a row changes the type or content
    // of one field.
    const auto with = [](QJsonObject o, const char *key, const QJsonValue &v) {
        o.insert(QLatin1String(key), v);
        return o;
    };
    // The counterpart for a missing field. It works on a copy as well, so calls can be nested to
    // take out two fields.
    const auto without = [](QJsonObject o, const char *key) {
        o.remove(QLatin1String(key));
        return o;
    };
    // The text the recorder keeps for a print signal: the file's address, then the job name.
    const QString printed = "print(" + url + ",Benchy)";

    QTest::newRow("print") << false << QJsonArray{send("print", print)} << QStringList{printed} << "J1";
    QTest::newRow("print for another printer") << false << QJsonArray{send("print", with(print, "serialNumber", "SN2"))}
                                               << QStringList{} << "";
    // The serial number must be the string SN1. A number is not converted to text first, so this
    // counts as a print for some other printer.
    QTest::newRow("print with a numeric serial number")
        << false << QJsonArray{send("print", with(print, "serialNumber", 1))} << QStringList{} << "";
    QTest::newRow("print without serial number") << false << QJsonArray{send("print", without(print, "serialNumber"))}
                                                 << QStringList{} << "";
    // Without a usable job id the print is dropped as a whole: no signal, and the stored id stays
    // empty.
    QTest::newRow("print without jobId") << false << QJsonArray{send("print", without(print, "jobId"))} << QStringList{}
                                         << "";
    QTest::newRow("print with a numeric jobId") << false << QJsonArray{send("print", with(print, "jobId", 7))}
                                                << QStringList{} << "";
    // The job id is stored before the file's address is looked at. So J1 remains as the current
    // job although nothing is printed, unlike the rows without a usable jobId.
    QTest::newRow("print without gcodeFile") << false << QJsonArray{send("print", without(print, "gcodeFile"))}
                                             << QStringList{} << "J1";
    QTest::newRow("print with gcodeFile an object")
        << false << QJsonArray{send("print", with(print, "gcodeFile", QJsonObject{{"u", url}}))} << QStringList{}
        << "J1";
    // An empty name counts as no name, and the job id J1 takes its place in the signal.
    QTest::newRow("print with an empty jobName") << false << QJsonArray{send("print", with(print, "jobName", ""))}
                                                 << QStringList{"print(" + url + ",J1)"} << "J1";
    QTest::newRow("print without jobName") << false << QJsonArray{send("print", without(print, "jobName"))}
                                           << QStringList{"print(" + url + ",J1)"} << "J1";
    // commands() has asked for queue job Q7 under the name Queued cube. The print that follows
    // carries no name, so that remembered name is used. Its job id is J1, not Q7, so the name goes
    // to the next print without matching ids.
    QTest::newRow("queue job printed without jobName")
        << true << QJsonArray{send("print", without(print, "jobName"))}
        << QStringList{"print(" + url + ",Queued cube)"} << "J1";
    // A name in the print itself wins over the one remembered from the queue request.
    QTest::newRow("queue job printed with its jobName")
        << true << QJsonArray{send("print", print)} << QStringList{printed} << "J1";
    // The first print stores J1 but has no file, so it gives no signal and leaves the remembered
    // name in place. The second print, J2, has a file but no name and so takes Queued cube.
    QTest::newRow("queue request outlives a print without gcodeFile")
        << true
        << QJsonArray{send("print", without(without(print, "gcodeFile"), "jobName")),
                      send("print", with(without(print, "jobName"), "jobId", "J2"))}
        << QStringList{"print(" + url + ",Queued cube)"} << "J2";
    // The first print uses up the remembered name. The second has no name either and falls back to
    // its own id, which gives Queued cube for J1 and then J2 for J2.
    QTest::newRow("queue request ends with its print")
        << true
        << QJsonArray{send("print", without(print, "jobName")), send("print", with(without(print, "jobName"), "jobId", "J2"))}
        << QStringList{"print(" + url + ",Queued cube)", "print(" + url + ",J2)"} << "J2";

    const QJsonObject me{{"serialNumber", "SN1"}};
    const QJsonObject other{{"serialNumber", "SN2"}};
    QTest::newRow("pause") << false << QJsonArray{send("pause", with(me, "type", "pause"))} << QStringList{"pause"} << "";
    QTest::newRow("pause cold") << false << QJsonArray{send("pause", with(me, "type", "cold"))} << QStringList{"pause"}
                                << "";
    // The type field chooses the signal: filament leads to a filament change, while pause and cold
    // both give a plain pause.
    QTest::newRow("pause for filament") << false << QJsonArray{send("pause", with(me, "type", "filament"))}
                                        << QStringList{"changeFilament"} << "";
    // An unknown type is ignored, not treated as a plain pause; the same holds for a type that is
    // missing or is not a string.
    QTest::newRow("pause of an unknown type") << false << QJsonArray{send("pause", with(me, "type", "nap"))}
                                              << QStringList{} << "";
    QTest::newRow("pause without type") << false << QJsonArray{send("pause", me)} << QStringList{} << "";
    QTest::newRow("pause with a numeric type") << false << QJsonArray{send("pause", with(me, "type", 1))}
                                               << QStringList{} << "";
    QTest::newRow("pause for another printer") << false << QJsonArray{send("pause", with(other, "type", "pause"))}
                                               << QStringList{} << "";
    QTest::newRow("cancel") << false << QJsonArray{send("cancel", me)} << QStringList{"cancel"} << "";
    QTest::newRow("cancel for another printer") << false << QJsonArray{send("cancel", other)} << QStringList{} << "";
    // Resume is also the marker that ends each row, so this row shows that a resume for SN2 is not
    // counted. If it were, the marker's count would be off or an extra entry would stay in the
    // list.
    QTest::newRow("resume for another printer") << false << QJsonArray{send("resume", other)} << QStringList{} << "";
    QTest::newRow("delete for another printer") << false << QJsonArray{send("delete", other)} << QStringList{} << "";
    // A null serial number is not read as "for every printer": the cancel is dropped.
    QTest::newRow("cancel with serialNumber null") << false << QJsonArray{send("cancel", with(me, "serialNumber", QJsonValue()))}
                                                   << QStringList{} << "";

    // One value of each JSON type other than object. The array holds a complete, valid print
    // command, which must not be unwrapped and carried out.
    const QJsonValue notObjects[] = {QJsonValue(QStringLiteral("SN1")), QJsonValue(7), QJsonValue(QJsonArray{print}),
                                     QJsonValue(), QJsonValue(true)};
    QJsonArray junk;
    // Pairs the five values with seven event names, 35 events in one session, so a single handler
    // that trips over one of them spoils the row.
    for (const QJsonValue &v : notObjects)
        for (const char *event : {"print", "pause", "cancel", "delete", "welcome", "helloResponse", "getQueueResponse"})
            junk.append(send(QString::fromLatin1(event), v));
    QTest::newRow("payloads that are not objects") << false << junk << QStringList{} << "";
    // These events are either of no interest to the client or answers that report failure or no
    // usable status. The checks at the end of commands() matter most here: a failed
    // unregisterResponse must not clear the stored serial number and email.
    QTest::newRow("events without effect")
        << false
        << QJsonArray{send("temperature", me), send("update", me), send("command", me), send("new message", me),
                      send("unknownEvent", me), send("sendNextPrintResponse", QJsonObject{{"status", "OK"}}),
                      send("unregisterResponse", QJsonObject{{"status", "FAILED"}, {"message", "no"}}),
                      send("unregisterResponse", QJsonObject{{"message", "no status"}}),
                      send("registerResponse", QJsonObject{{"status", "FAILED"}}),
                      send("helloResponse", QJsonObject{{"status", "MAYBE"}}),
                      send("helloResponse", QJsonObject{{"status", 1}}),
                      send("getUrlResponse", QJsonObject{{"status", "FAILED"}})}
        << QStringList{} << "";
}

// Each command of the cloud gives exactly its signal, and only for this
// printer; anything malformed changes nothing and never ends the session.
void TestMyPolar3D::commands()
{
    QFETCH(bool, askedFromQueue);
    QFETCH(QJsonArray, events);
    QFETCH(QStringList, signals_);
    QFETCH(QString, jobIdAfter);

    GO_ONLINE(rig, kRegistered);
    // The request has to reach the peer before the row's events are sent, so that the print
    // commands come after the client has asked for the queue job.
    if (askedFromQueue) {
        rig.client->printFromQueue("Q7", "Queued cube");
        QTRY_COMPARE_WITH_TIMEOUT(rig.peerCount("in", "sendNextPrint"), 1, 30000);
    }
    SEND_THEN_SETTLE(rig, events);
    // The whole list is compared, so a missing, extra, repeated or reordered signal fails the row.
    QCOMPARE(withoutLastResume(rig.rec->commands()), signals_);
    QCOMPARE(QString::fromUtf8(rig.client->jobId()), jobIdAfter);
    // The session went on as it was.
    QCOMPARE(rig.rec->count("offline"), 0);
    QVERIFY(rig.client->isConnectPolarCloud());
    // One session over the whole row shows that no event made the client drop the connection and
    // quietly open a new one.
    QCOMPARE(rig.sessions(), 1);
    QCOMPARE(rig.setting("polarSN"), QStringLiteral("SN1"));
    QCOMPARE(rig.setting("polarEmail"), QStringLiteral("owner@example.com"));
}

// Each row names a way to close and the three settings left behind: serial number, email and PIN.
// Deletion by the owner clears the serial number alone, while an unregistration clears all three.
// The other closes clear nothing.
void TestMyPolar3D::closesThatNeverReconnect_data()
{
    QTest::addColumn<QString>("justUsePolar");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("settingsAfter");  // polarSN, polarEmail, polarPin

    const QStringList kept{"SN1", "owner@example.com", PolarClientRig::kPin};
    QTest::newRow("closed by hand") << "on" << "disconnectPolar" << kept;
    QTest::newRow("network lost, Polar off") << "off" << "disconnectWithWifi" << kept;
    QTest::newRow("deleted by the owner") << "on" << "delete" << QStringList{"", "owner@example.com", PolarClientRig::kPin};
    QTest::newRow("unregistered") << "on" << "unregisterResponse" << QStringList{"", "", ""};
}

// Closes the session in the row's way, checks that it stays closed with no reconnection requested,
// then opens it by hand. What that opening does depends on the settings the close left behind.
void TestMyPolar3D::closesThatNeverReconnect()
{
    QFETCH(QString, justUsePolar);
    QFETCH(QString, how);
    QFETCH(QStringList, settingsAfter);

    QMap<QString, QString> settings = kRegistered;
    settings.insert(QStringLiteral("justUsePolar"), justUsePolar);
    // The row's settings must be complete before the rig is built from them, because justUsePolar
    // decides whether a lost network leads to a reconnection.
    GO_ONLINE(rig, settings);
    // A close the client starts itself says so at once, then its notice follows.
    int offline = 1;
    // For the two closes started here, offline is counted once right after the call and a second
    // time when the close notice arrives, so 2 is expected. For the two started by the cloud, a
    // single offline is expected.
    if (how == QLatin1String("disconnectPolar")) {
        rig.client->disconnectPolar(false);
        QCOMPARE(rig.rec->count("offline"), 1);
        offline = 2;
    } else if (how == QLatin1String("disconnectWithWifi")) {
        rig.client->disconnectWithWifi();
        QCOMPARE(rig.rec->count("offline"), 1);
        offline = 2;
    } else if (how == QLatin1String("delete")) {
        rig.peer.control(send("delete", QJsonObject{{"serialNumber", "SN1"}}));
    } else {
        rig.peer.control(send("unregisterResponse", QJsonObject{{"status", "SUCCESS"}, {"message", "bye"}}));
    }
    QTRY_COMPARE_WITH_TIMEOUT(rig.rec->count("offline"), offline, 30000);
    QVERIFY(!rig.client->isConnectPolarCloud());
    SETTLE_CLOSES(rig);
    // Checked only after the closes have settled, because a reconnection request that comes late
    // would otherwise be missed.
    QCOMPARE(rig.rec->count("reconnect"), 0);
    QCOMPARE(rig.sessions(), 1);
    // The peer has to see the session end too; an offline signal alone would not show that the
    // connection is really gone.
    QTRY_COMPARE_WITH_TIMEOUT(rig.sessionEnds(), 1, 30000);
    QCOMPARE((QStringList{rig.setting("polarSN"), rig.setting("polarEmail"), rig.setting("polarPin")}), settingsAfter);

    // Opened again, it comes online again, or registers when it was forgotten.
    rig.client->slot_connect_cloud(false);
    // Serial number gone but email kept means deleted by the owner: the client registers once and
    // comes online with the new registration. With the email gone too, only the register request
    // is awaited, not a session online. With the serial number kept, it simply comes online again.
    if (settingsAfter.first().isEmpty() && !settingsAfter.at(1).isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(rig.rec->count("online"), 2, 60000);
        QCOMPARE(rig.peerCount("in", "register"), 1);
    } else if (settingsAfter.first().isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(rig.peerCount("in", "register"), 1, 60000);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(rig.rec->count("online"), 2, 60000);
    }
}

// A close for network loss reconnects by itself, after the longer delay.
void TestMyPolar3D::networkLossReconnectsAfterTheLongerDelay()
{
    GO_ONLINE(rig, kRegistered);
    // Taken before the close, so the time measured below covers the close itself as well as the
    // delay after its notice.
    const qint64 closed = QDateTime::currentMSecsSinceEpoch();
    rig.client->disconnectWithWifi();
    QCOMPARE(rig.rec->count("offline"), 1);
    QVERIFY(!rig.client->isConnectPolarCloud());
    QTRY_COMPARE_WITH_TIMEOUT(rig.rec->count("online"), 2, 60000);
    // Exactly one request to reconnect and, below, exactly two sessions: the delay must not lead
    // to several attempts that each connect.
    QCOMPARE(rig.rec->count("reconnect"), 1);
    QCOMPARE(rig.sessions(), 2);
    // The start time of the second session, in milliseconds since the epoch like the time noted
    // above. It goes through a 64-bit number because such a value is far beyond the range of an
    // int.
    const qint64 reconnected = rig.peer.sessions().at(1).value("t").toVariant().toLongLong();
    // 10 s at the time scale of 0.05; an ordinary reconnection waits 6 s (300 ms).
    QVERIFY2(reconnected - closed >= 500, qPrintable(QString::number(reconnected - closed)));
}

// A drop nobody asked for is mended by the socket.io layer itself: no close
// notice, no reconnection request, and the new connection says hello again.
void TestMyPolar3D::peerDropIsReconnectedByTheLayer()
{
    GO_ONLINE(rig, kRegistered);
    // The peer cuts the connection without sending the client any command, so none of the client's
    // own ways to close is involved.
    rig.peer.control({{"drop", true}});
    // The second hello shows that the client introduces itself on the new connection, not just
    // that a transport came up.
    QTRY_COMPARE_WITH_TIMEOUT(rig.peerCount("in", "hello"), 2, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.rec->count("online"), 2, 60000);
    QCOMPARE(rig.rec->count("reconnect"), 0);
    QCOMPARE(rig.sessions(), 2);
    // The subscriptions survived the drop.
    SEND_THEN_SETTLE(rig, QJsonArray{send("cancel", kResumeMe)});
    QCOMPARE(withoutLastResume(rig.rec->commands()), QStringList{"cancel"});
}

// Two networks coming up and a retry each schedule a start: one connection,
// and no start ever asks a live client to connect again.
void TestMyPolar3D::overlappingOpensGiveOneConnection()
{
    // GO_ONLINE is not used here, because the log counts have to be taken after the rig has
    // started but before the first open.
    PolarClientRig rig(kRegistered);
    QVERIFY(rig.start());
    // Earlier tests in the same process have written these lines as well, so only the differences
    // from here on mean anything.
    const int startsBefore = capturedLogCount(QStringLiteral("start_connect_cloud"));
    const int refusedBefore = capturedLogCount(QStringLiteral("already connecting or connected"));
    const int ignoredBefore = capturedLogCount(QStringLiteral("connect ignored"));
    rig.client->slot_connect_cloud(false);
    rig.client->slot_connect_cloud(false);
    // The argument true selects the longer wait of a retry: 6 s, or 300 ms at the time scale of
    // 0.05. This start therefore comes when the first two have already been dealt with.
    rig.client->slot_connect_cloud(true);
    QTRY_COMPARE_WITH_TIMEOUT(rig.rec->count("online"), 1, 60000);
    // All three timers have fired; the 6 s one last.
    QTRY_COMPARE_WITH_TIMEOUT(capturedLogCount(QStringLiteral("start_connect_cloud")), startsBefore + 3, 30000);
    // No start may get as far as asking a live client to connect, which would leave this line in
    // the log.
    QCOMPARE(capturedLogCount(QStringLiteral("connect ignored")), ignoredBefore);
    // Of the three starts the first connects and the other two are turned away: 3 - 1 = 2 more
    // lines.
    QCOMPARE(capturedLogCount(QStringLiteral("already connecting or connected")), refusedBefore + 2);
    QCOMPARE(rig.sessions(), 1);
    QCOMPARE(rig.peerCount("in", "hello"), 1);
    SEND_THEN_SETTLE(rig, QJsonArray{send("cancel", kResumeMe)});
    QCOMPARE(withoutLastResume(rig.rec->commands()), QStringList{"cancel"});
}

// The rows set two things apart from each other: whether the new start comes from inside the close
// notice, and how long the peer holds back its answer after a connection opens.
void TestMyPolar3D::reopenRightAfterACloseComesOnline_data()
{
    QTest::addColumn<bool>("startDuringNotice");
    QTest::addColumn<int>("peerStallMs");
    QTest::newRow("start before the close notice") << false << 0;
    QTest::newRow("start while the close notice runs") << true << 0;
    // Longer than the client waits for the namespace (1 s at the rig's time
    // scale): the layer gives that connection up and connects again.
    QTest::newRow("namespace answered after the client gave up") << false << 1500;
}

// A start that comes while a close is still on its way waits for the close
// notice; started at once, that notice would take the new subscriptions
// away and leave a connection that hears nothing. A start that comes while
// the notice itself runs (the open's timer firing on the GUI thread just as
// the notice has ended the close) keeps its subscriptions too. A connection
// the layer gave up on before its namespace opened is no session.
void TestMyPolar3D::reopenRightAfterACloseComesOnline()
{
    QFETCH(bool, startDuringNotice);
    QFETCH(int, peerStallMs);
    GO_ONLINE(rig, kRegistered);
    // Sent once the first session is up, so that the stall meets the connection made by the
    // reopening. The wait makes sure the peer has taken the message before the close begins.
    if (peerStallMs > 0) {
        rig.peer.control({{"stallAfterOpen", peerStallMs}});
        QTRY_COMPARE_WITH_TIMEOUT(rig.peerCount("control", QString()), 1, 30000);
    }
    // The hook runs the start from within the log call of the close notice, which hits that moment
    // exactly instead of by timing. It must be set before the close, or the line could pass
    // unnoticed.
    if (startDuringNotice)
        LogCapture::onFirst(QStringLiteral("polar: closed, by hand"), [&rig] { rig.client->start_connect_cloud(); });
    // A failing check returns from the test at once, so the hook is removed by a guard. The guard
    // is declared after the rig and is therefore destroyed before it; the hook holds a reference
    // to the rig and must not outlive it.
    const auto unwatch = qScopeGuard([] { LogCapture::onFirst(QString(), nullptr); });
    rig.client->disconnectPolar(true);
    // This open schedules a start of its own, besides the one made directly or by the hook. Both
    // together must give a single new connection.
    rig.client->slot_connect_cloud(false);
    if (!startDuringNotice)
        rig.client->start_connect_cloud();  // as if the open's timer fired at once
    QTRY_COMPARE_WITH_TIMEOUT(rig.rec->count("online"), 2, 60000);
    // The first session plus one for the reopening. In the stalled row the abandoned connection
    // must not add a third.
    QCOMPARE(rig.sessions(), 2);
    // Being online is not enough: a connection whose subscriptions were taken away would look the
    // same. The cancel has to come through as a signal to show that the client still hears the
    // cloud.
    SEND_THEN_SETTLE(rig, QJsonArray{send("cancel", kResumeMe)});
    QCOMPARE(withoutLastResume(rig.rec->commands()), QStringList{"cancel"});
}

// The network goes (a reconnection is due 10 s after its close notice),
// then the user closes by hand: the session stays closed.
void TestMyPolar3D::closeByHandAfterNetworkLossStaysClosed()
{
    GO_ONLINE(rig, kRegistered);
    // The pending reconnection can be refused at two points, when it would be scheduled or when
    // its start fires. Which one it is depends on timing, so the two counts are added up.
    const int refusedBefore = capturedLogCount(QStringLiteral("closed by hand; no reconnection"))
        + capturedLogCount(QStringLiteral("closed by hand; this start does nothing"));
    rig.client->disconnectWithWifi();
    rig.client->disconnectPolar(true);
    // Two closes, each with an offline at once and another from its notice: 2 + 2 = 4. Waiting for
    // all four makes sure both notices have run.
    QTRY_COMPARE_WITH_TIMEOUT(rig.rec->count("offline"), 4, 30000);
    // Exactly one refusal is expected in total, whichever of the two lines it writes. Waiting for
    // it also means the reconnection has been dealt with before the sessions are counted.
    QTRY_COMPARE_WITH_TIMEOUT(capturedLogCount(QStringLiteral("closed by hand; no reconnection"))
                                  + capturedLogCount(QStringLiteral("closed by hand; this start does nothing")),
                              refusedBefore + 1, 30000);
    QCOMPARE(rig.sessions(), 1);
    // Opened again by hand, it comes online.
    rig.client->slot_connect_cloud(false);
    QTRY_COMPARE_WITH_TIMEOUT(rig.rec->count("online"), 2, 60000);
    QCOMPARE(rig.sessions(), 2);
}

// Signing blocks the client's handler thread for seconds; the peer gives up
// on a missing pong 1.2 s after its ping, and still the connection stays.
void TestMyPolar3D::slowSigningKeepsTheConnection()
{
    // The signing tool has to be replaced before the peer starts and the client connects, so this
    // test builds the rig by hand instead of with GO_ONLINE.
    PolarClientRig rig(kRegistered);
    const QString tool = rig.root.host(QStringLiteral("/opt/lib/openssl/bin/openssl"));
    // The real tool stays next to the script under the added suffix, where the script finds it
    // through its own path.
    QVERIFY(QFile::rename(tool, tool + QStringLiteral(".real")));
    QFile slow(tool);
    QVERIFY(slow.open(QIODevice::WriteOnly));
    // The script sleeps 4 s and then hands over to the real tool with the arguments unchanged, so
    // the signature is late but correct. Four seconds is more than three times the 200 + 1000 ms
    // after which the peer gives up on a pong.
    slow.write("#!/bin/sh\n# A slow signing tool.\nsleep 4\nexec \"$0.real\" \"$@\"\n");
    slow.close();
    // A file newly written this way is not executable, and the client could not run it as a
    // program without this step.
    QVERIFY(slow.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QVERIFY(rig.start({QStringLiteral("--ping-interval"), QStringLiteral("200"), QStringLiteral("--ping-timeout"),
                       QStringLiteral("1000")}));
    rig.client->slot_connect_cloud(false);
    QTRY_COMPARE_WITH_TIMEOUT(rig.rec->count("online"), 1, 60000);
    // A connection lost during signing could be replaced and still end up online, so one session
    // and no session end are what prove the point.
    QCOMPARE(rig.sessions(), 1);
    QCOMPARE(rig.sessionEnds(), 0);
    // Shows that the slow script really passed its work on to the real tool and that the hello was
    // not sent without a valid signature.
    QCOMPARE(rig.peer.events("in", "hello").first().value("signatureOk").toBool(), true);
}

// Each request is one event with its fields, whether or not it is answered.
void TestMyPolar3D::requestsCarryTheirFields()
{
    // The singleton may still hold values from an earlier test, so it is reset before the two
    // values that the job requests report are set.
    Singleton<StatusManager>::instance()->initialize();
    Singleton<StatusManager>::instance()->setPolarStatus(POLAR_FILAMENTUSED, QStringLiteral("1234"), POLAR_Idle);
    Singleton<StatusManager>::instance()->setPolarStatus(POLAR_PRINTSECONDS, QStringLiteral("3600"), POLAR_Idle);
    GO_ONLINE(rig, kRegistered);
    // The print gives the client J5 as its current job. Waiting for the signal makes sure the id
    // is in place before the requests below use it.
    rig.peer.control(send("print", QJsonObject{{"serialNumber", "SN1"}, {"jobId", "J5"}, {"gcodeFile", "https://x/5"}}));
    QTRY_COMPARE_WITH_TIMEOUT(rig.rec->count("print"), 1, 30000);

    rig.client->getUrl("printing");
    rig.client->getQueue(0, 10);
    // Asking for a queue job sends Q7 but does not make it the current job: the job report that
    // follows still carries J5.
    rig.client->printFromQueue("Q7", "Queued cube");
    rig.client->job("completed");
    // From here on the client reports a local print, whose job id is 123, so the next getUrl and
    // job requests differ from the first ones in that field.
    rig.client->setIdLocalPrint();
    rig.client->getUrl("timelapse");
    rig.client->job("canceled");
    rig.client->unregister();
    // Unregister is the last request made, and requests leave in order, so once it is logged the
    // ones before it are there too.
    QTRY_COMPARE_WITH_TIMEOUT(rig.peerCount("in", "unregister"), 1, 30000);

    // The requests in the order of the calls above; setIdLocalPrint() sends nothing and has no
    // entry. The filament and time values were set as text but must be sent as numbers.
    const QList<QPair<const char *, QJsonObject>> calls = {
        {"getUrl", {{"serialNumber", "SN1"}, {"method", "post"}, {"type", "printing"}, {"jobId", "J5"}}},
        {"getQueue", {{"serialNumber", "SN1"}, {"skip", 0}, {"limit", 10}}},
        {"sendNextPrint", {{"serialNumber", "SN1"}, {"jobId", "Q7"}}},
        {"job", {{"serialNumber", "SN1"}, {"jobId", "J5"}, {"state", "completed"}, {"filamentUsed", 1234}, {"printSeconds", 3600}}},
        {"getUrl", {{"serialNumber", "SN1"}, {"method", "post"}, {"type", "timelapse"}, {"jobId", "123"}}},
        {"job", {{"serialNumber", "SN1"}, {"jobId", "123"}, {"state", "canceled"}, {"filamentUsed", 1234}, {"printSeconds", 3600}}},
        {"unregister", {{"serialNumber", "SN1"}}},
    };
    // Both sides become lines of event name and compact JSON. QJsonObject keeps its keys sorted,
    // so the order in which fields are written above does not matter, while a field too many or of
    // another type does.
    QStringList expected, got;
    for (const auto &c : calls)
        expected << QString::fromLatin1(c.first) + QLatin1Char(' ')
                        + QString::fromUtf8(QJsonDocument(c.second).toJson(QJsonDocument::Compact));
    for (const QJsonObject &o : rig.peer.log()) {
        const QString event = o.value("event").toString();
        // Only what the client sent counts. Its hello belongs to opening the session and is not
        // one of the requests made here.
        if (o.value("dir").toString() == QLatin1String("in") && event != QLatin1String("hello"))
            got << event + QLatin1Char(' ') + QString::fromUtf8(QJsonDocument(data(o)).toJson(QJsonDocument::Compact));
    }
    QCOMPARE(got, expected);
}

// The rows cover a record filled as during a print, one straight after a reset and one whose
// progress is an empty text, each with its own golden file.
void TestMyPolar3D::statusReport_data()
{
    QTest::addColumn<bool>("printing");
    QTest::addColumn<bool>("emptyProgress");
    QTest::addColumn<QString>("golden");
    QTest::newRow("printing") << true << false << "golden/polar-status-printing.json";
    QTest::newRow("start values") << false << false << "golden/polar-status-start.json";
    QTest::newRow("empty progress") << false << true << "golden/polar-status-empty-progress.json";
}

// The status report sent to the cloud equals the golden one for the record.
void TestMyPolar3D::statusReport()
{
    QFETCH(bool, printing);
    QFETCH(bool, emptyProgress);
    QFETCH(QString, golden);
    StatusManager *hub = Singleton<StatusManager>::instance();
    // Earlier rows share this record, so each one starts from a reset; otherwise the values of the
    // printing row would show up in the next.
    hub->initialize();
    if (emptyProgress)
        hub->setPolarStatus(POLAR_PROGRESS, QString(), POLAR_Idle);
    if (printing) {
        const QList<QPair<PolarIndex, QString>> values = {
            {POLAR_PROGRESS, "42"},          {POLAR_ESTIMATEDTIME, "5400"},   {POLAR_FILAMENTUSED, "1234"},
            {POLAR_STARTTIME, "2026-12-16T15:00:00"}, {POLAR_PRINTSECONDS, "3600"}, {POLAR_BYTESREAD, "70000"},
            {POLAR_FILESIZE, "160000"},      {POLAR_TOOL0, "210.5"},          {POLAR_TOOL1, "0"},
            {POLAR_BED, "60.25"},            {POLAR_TARGETTOOL0, "215"},      {POLAR_TARGETTOOL1, "0"},
            {POLAR_TARGETBED, "60"},         {POLAR_FILE, "benchy.gcode"},    {POLAR_CHAMBERTEMP, "31"},
            {POLAR_TARGETCHAMBER, "35"},     {POLAR_DOOROPEN, "1"},           {POLAR_CONFIG, "PLA"},
        };
        // The state passed along with each value stays idle; the call after the loop sets the
        // printing state on its own, with an empty text.
        for (const auto &v : values)
            hub->setPolarStatus(v.first, v.second, POLAR_Idle);
        hub->setPolarStatus(POLAR_STATUS, QString(), POLAR_Printing);
    }
    GO_ONLINE(rig, kRegistered);
    if (printing)
        rig.client->setIdLocalPrint();
    // The report is asked for directly, so the test does not depend on when the client would send
    // one by itself.
    rig.client->polar3dStatusUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(rig.peerCount("in", "status"), 1, 30000);
    QFile file(DeviceRootFixture::sourceFile("tests/sparkCloud/" + golden));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject expected = QJsonDocument::fromJson(file.readAll()).object();
    // A golden file that is not valid JSON, or holds no object, parses to an empty object. This
    // check reports that plainly before the comparison.
    QVERIFY(!expected.isEmpty());
    // The objects are compared whole, so a field added to the report fails the row just as a
    // missing or changed one does.
    QCOMPARE(data(rig.peer.events("in", "status").first()), expected);
}

// Each row gives the cloud's answers and what the client must hold afterwards: both upload forms,
// the job queue, and the types of any forms it asked for in turn.
void TestMyPolar3D::answers_data()
{
    QTest::addColumn<bool>("localPrint");
    QTest::addColumn<QJsonArray>("events");
    QTest::addColumn<QStringList>("signals_");
    QTest::addColumn<QStringList>("pictureForm");
    QTest::addColumn<QStringList>("videoForm");
    QTest::addColumn<QStringList>("formsAskedFor");
    QTest::addColumn<QJsonArray>("queue");

    const QJsonObject fields{{"key", "k1"},
                             {"acl", "private"},
                             {"bucket", "b1"},
                             {"X-Amz-Algorithm", "AWS4-HMAC-SHA256"},
                             {"X-Amz-Credential", "cred"},
                             {"X-Amz-Date", "20261216T150000Z"},
                             {"Policy", "@policy"},
                             {"X-Amz-Signature", "sig1"}};
    // A complete answer. Only its url and the eight entries under fields end up in the stored
    // form; expires, maxSize, ctype and method are not checked.
    const QJsonObject picture{{"status", "SUCCESS"}, {"serialNumber", "SN1"}, {"type", "printing"},
                              {"expires", 600},       {"maxSize", 1000000},    {"ctype", "image/jpeg"},
                              {"method", "post"},     {"url", "https://up.example.com/p"}, {"fields", fields}};
    // Written in the order of formAsList(); the rows below change single positions of it, so both
    // must stay in step.
    const QStringList pictureForm{"https://up.example.com/p", "k1", "private", "b1", "AWS4-HMAC-SHA256", "cred",
                                  "20261216T150000Z", "@policy", "sig1"};
    const QStringList noForm{"", "", "", "", "", "", "", "", ""};
    QJsonObject video = picture;
    video.insert("type", "timelapse");
    video.insert("ctype", "video/mp4");
    video.insert("url", "https://up.example.com/v");
    QStringList videoForm = pictureForm;
    videoForm[0] = "https://up.example.com/v";
    // An answer that brings only a new key, has no url and gives its policy as a number instead of
    // a string.
    QJsonObject partial{{"status", "SUCCESS"}, {"serialNumber", "SN1"}, {"type", "idle"},
                        {"fields", QJsonObject{{"key", "k2"}, {"Policy", 5}}}};
    // Only position 1 changes, to k2. The numeric policy counts as left out, so the old policy
    // stays, as do the url and the other fields.
    QStringList partialForm = pictureForm;
    partialForm[1] = "k2";

    QTest::newRow("picture form") << false << QJsonArray{send("getUrlResponse", picture)} << QStringList{} << pictureForm
                                  << noForm << QStringList{} << QJsonArray{};
    QTest::newRow("a later form keeps what it leaves out")
        << false << QJsonArray{send("getUrlResponse", picture), send("getUrlResponse", partial)} << QStringList{}
        << partialForm << noForm << QStringList{} << QJsonArray{};
    // The failed answer carries a url on purpose: it must not replace the one already stored.
    QTest::newRow("a failed answer keeps the form")
        << false
        << QJsonArray{send("getUrlResponse", picture),
                      send("getUrlResponse", QJsonObject{{"status", "FAILED"}, {"message", "expired"}, {"url", "x"}})}
        << QStringList{} << pictureForm << noForm << QStringList{} << QJsonArray{};
    // A time-lapse form is stored both as the video form and as the picture form. The client then
    // asks for a new picture form of type idle; the peer sends none here, so the picture form
    // still shows the video's url.
    QTest::newRow("time-lapse form asks for an idle picture form")
        << false << QJsonArray{send("getUrlResponse", video)} << QStringList{} << videoForm << videoForm
        << QStringList{"idle"} << QJsonArray{};
    // With a local print set, the two forms are filled in the same way but no idle form is asked
    // for.
    QTest::newRow("time-lapse form during a local print")
        << true << QJsonArray{send("getUrlResponse", video)} << QStringList{} << videoForm << videoForm << QStringList{}
        << QJsonArray{};
    // The url is taken on its own even though fields is a string; the other eight entries stay
    // empty.
    QTest::newRow("form without fields") << false
                                         << QJsonArray{send("getUrlResponse", QJsonObject{{"status", "SUCCESS"},
                                                                                          {"url", "https://u"},
                                                                                          {"fields", "not an object"}})}
                                         << QStringList{} << QStringList{"https://u", "", "", "", "", "", "", "", ""}
                                         << noForm << QStringList{} << QJsonArray{};

    const QJsonObject j1{{"jobId", "1"}, {"imageFile", "i1"}, {"owner", "ann"}, {"ownerPhotoFile", "o1"},
                         {"jobName", "one"}, {"imageThumbnailFile", "t1"}};
    const QJsonObject j2{{"jobId", "2"}, {"imageFile", "i2"}, {"owner", ""}, {"ownerPhotoFile", "o2"},
                         {"jobName", "two"}, {"imageThumbnailFile", "t2"}};
    // Sent without an owner, and expected in the list as j2 with an empty owner: a missing field
    // does not cost the job its place.
    QJsonObject j2Sent = j2;
    j2Sent.remove("owner");
    j2Sent.insert("imageFile", "i2");
    const QJsonObject j3{{"jobId", "3"}, {"imageFile", ""}, {"owner", "cy"}, {"ownerPhotoFile", ""},
                         {"jobName", "three"}, {"imageThumbnailFile", ""}};
    // Two fields are missing and imageFile is a number. All three are expected as empty text, as
    // j3 shows.
    QJsonObject j3Sent{{"jobId", "3"}, {"owner", "cy"}, {"jobName", "three"}, {"imageFile", 9}};
    // The counts are fixed at 3 whatever the jobs are, so rows with one job or none also show that
    // the client goes by the array and not by the announced numbers.
    const auto queue = [](const QJsonValue &jobs) {
        return QJsonObject{{"totalCount", 3}, {"skip", 0}, {"limit", 10}, {"jobCount", 3}, {"jobs", jobs}};
    };
    // An empty list is still announced, with a signal of its own, so it can be told apart from no
    // answer.
    QTest::newRow("empty queue") << false << QJsonArray{send("getQueueResponse", queue(QJsonArray{}))}
                                 << QStringList{"queue(empty)"} << noForm << noForm << QStringList{} << QJsonArray{};
    QTest::newRow("three jobs in the cloud's order")
        << false << QJsonArray{send("getQueueResponse", queue(QJsonArray{j1, j2Sent, j3Sent}))}
        << QStringList{"queue(jobs)"} << noForm << noForm << QStringList{} << QJsonArray{j1, j2, j3};
    QTest::newRow("entries that are not objects are skipped")
        << false << QJsonArray{send("getQueueResponse", queue(QJsonArray{7, j1, "x", QJsonArray{}}))}
        << QStringList{"queue(jobs)"} << noForm << noForm << QStringList{} << QJsonArray{j1};
    // The second answer empties the list filled by the first but gives no signal, so just one
    // queue signal is recorded for the two answers.
    QTest::newRow("jobs not an array empties the list")
        << false
        << QJsonArray{send("getQueueResponse", queue(QJsonArray{j1})), send("getQueueResponse", queue("many"))}
        << QStringList{"queue(jobs)"} << noForm << noForm << QStringList{} << QJsonArray{};
    QTest::newRow("no jobs field empties the list")
        << false
        << QJsonArray{send("getQueueResponse", queue(QJsonArray{j1})), send("getQueueResponse", QJsonObject{{"skip", 0}})}
        << QStringList{"queue(jobs)"} << noForm << noForm << QStringList{} << QJsonArray{};
}

// What the client keeps of the answers to its requests.
void TestMyPolar3D::answers()
{
    QFETCH(bool, localPrint);
    QFETCH(QJsonArray, events);
    QFETCH(QStringList, signals_);
    QFETCH(QStringList, pictureForm);
    QFETCH(QStringList, videoForm);
    QFETCH(QStringList, formsAskedFor);
    QFETCH(QJsonArray, queue);

    GO_ONLINE(rig, kRegistered);
    // Must come before the events, because it decides whether a time-lapse form leads to a request
    // for an idle one.
    if (localPrint)
        rig.client->setIdLocalPrint();
    SEND_THEN_SETTLE(rig, events);
    QCOMPARE(withoutLastResume(rig.rec->commands()), signals_);
    QCOMPARE(formAsList(rig.client->pictureForm()), pictureForm);
    QCOMPARE(formAsList(rig.client->videoForm()), videoForm);
    QCOMPARE(queueAsJson(*rig.client), queue);
    // Requests leave in order: once a later one is in, any form asked for
    // while the row's events were handled is in too.
    rig.client->getQueue(0, 1);
    // getQueue serves only as an end marker here. Without it, an unwanted request could still be
    // on its way when the requests are counted.
    QTRY_COMPARE_WITH_TIMEOUT(rig.peerCount("in", "getQueue"), 1, 30000);
    QStringList asked;
    for (const QJsonObject &o : rig.peer.events("in", "getUrl"))
        asked << data(o).value("type").toString();
    // In most rows the expected list is empty, which also shows that the client asks for no form
    // merely by coming online.
    QCOMPARE(asked, formsAskedFor);
    QVERIFY(rig.client->isConnectPolarCloud());
}

// Runs the tests with a QCoreApplication, which gives timers and sockets their event loop without
// needing a display.
QTEST_GUILESS_MAIN(TestMyPolar3D)
#include "tst_mypolar3d.moc"
