// The 3DPrinterOS client against the loopback 3DPrinterOS in node:
// registration and token, the status report, the commands in its answers,
// and the offline rule.
#include "DeviceRootFixture.h"
#include "LogCapture.h"
#include "PrinterOsPeer.h"
#include "ProcessMemory.h"
#include "StatusManager/StatusManager.h"
#include "sparkCloud/PrinterOs.h"
#include "sparkCloud/SparkObj.h"
#include "sparkCloud/mySpark.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <malloc.h>
#include <sys/stat.h>

namespace {

// This is a device path, so every use here goes through root.host(), which gives the file to open
// for the fixture at hand.
const QString kTokenFile = QStringLiteral("/opt/project/sparkCloud/tokenNew.txt");
// What an exchange with a peer that never stops answering may add to the
// test's resident size, with a wide margin; unbounded it takes gigabytes.
const long kMaxGrowthKb = 256 * 1024;

// Call this before the client starts, since the tests rely on the token being there at the first
// look. The QSettings object is local: its destructor writes the values out, so the file is
// complete when the function returns. An empty code or token is stored as an empty value, which
// the client treats as not claimed (see startFromTheTokenFile).
void writeTokenFile(const DeviceRootFixture &root, const QString &code, const QString &token)
{
    QSettings s(root.host(kTokenFile), QSettings::IniFormat);
    s.setValue(QStringLiteral("registration_code"), code);
    s.setValue(QStringLiteral("auth_token"), token);
}

// A claimed printer (its token in the token file) that has come online with
// the loopback cloud.
struct ClaimedPrinter {
    // The camera setting decides whether pictures are exchanged too. With "off" the status reports
    // can be counted on their own, with "on" the camera endpoint can be tested.
    explicit ClaimedPrinter(const QString &camera = QStringLiteral("off"))
        : root({{QStringLiteral("camera"), camera}}, QStringLiteral("0.05")), peer(root.root())
    {
    }
    // Returns false when the fixture or the peer can't be set up, or when no online signal comes
    // within 30 seconds. The token file comes before the client, and both spies are attached
    // before startConnect(), so no early signal is missed. The signal waited for here stays in the
    // spy: a test that looks for a second time online must expect a count of 2.
    bool goOnline(const QString &token)
    {
        if (!root.isValid())
            return false;
        writeTokenFile(root, QStringLiteral("QQ1234"), token);
        if (!peer.start())
            return false;
        spark.reset(new SparkObj);
        online.reset(new QSignalSpy(spark.get(), &SparkObj::sigRegisterSparkOk));
        offline.reset(new QSignalSpy(spark.get(), &SparkObj::sigSparkOffline));
        spark->startConnect();
        return online->wait(30000);
    }
    // The order of these members matters. The peer is built from root.root(), so root must be
    // declared first. Destruction runs the other way: the spies go before the client they watch,
    // the client before its peer, and the root last.
    DeviceRootFixture root;
    PrinterOsPeer peer;
    std::unique_ptr<SparkObj> spark;
    std::unique_ptr<QSignalSpy> online;
    std::unique_ptr<QSignalSpy> offline;
};

// The state sits in a process-wide singleton and so outlasts a test. A test that sets another
// state relies on init() to put "ready" back before the next one.
void setHub(const QString &state)
{
    Singleton<StatusManager>::instance()->setStatus(ST_PRINTER, INDEX_NUM1, state);
}

// What the client signalled, in the order its worker sent it, and what the
// wrapper asked of the printer.
class Recorder : public QObject
{
public:
    // Filled through connections with this object as context, so the entries are added on the
    // thread the Recorder lives in, the test's own. That is why it needs no lock, unlike the
    // client's list, and why entries sent from another thread appear only once events are
    // processed.
    QStringList printer;
    // Returns a copy made under the lock, because a worker may append while the test compares.
    QStringList client()
    {
        QMutexLocker lock(&m_mutex);
        return m_client;
    }
    // Call this before startConnect(), or the first commands go unrecorded.
    void watch(SparkObj &spark)
    {
        mySpark *c = spark.facade()->client();
        // A direct connection runs the lambda on the emitting thread, within the emit itself. The
        // list thus keeps the order of sending, and an entry is there as soon as the emit returns,
        // without the test's event loop. A queued connection would break the check that compares
        // the list as soon as the next report has arrived.
        connect(c, &mySpark::SparkCmdPrintEvent, this, [this](QString, QString name) { add(QStringLiteral("print ") + name); },
                Qt::DirectConnection);
        connect(c, &mySpark::SparkCmdPauseEvent, this, [this] { add(QStringLiteral("pause")); }, Qt::DirectConnection);
        connect(c, &mySpark::SparkCmdResumeEvent, this, [this] { add(QStringLiteral("resume")); }, Qt::DirectConnection);
        connect(c, &mySpark::SparkCmdCancelEvent, this, [this] { add(QStringLiteral("cancel")); }, Qt::DirectConnection);
        // These use the default connection type, so a signal from another thread is queued to the
        // test's thread. The list fills a little later than the client's, and the test has to wait
        // for it.
        connect(&spark, &SparkObj::sig_printPause, this, [this] { printer << QStringLiteral("pause"); });
        connect(&spark, &SparkObj::sig_printContinue, this, [this] { printer << QStringLiteral("continue"); });
        connect(&spark, &SparkObj::sig_printAbort, this, [this] { printer << QStringLiteral("abort"); });
    }

private:
    void add(const QString &event)
    {
        QMutexLocker lock(&m_mutex);
        m_client << event;
    }
    QMutex m_mutex;
    QStringList m_client;
};

// The index of the first logged request to `endpoint` at or after `from`
// that satisfies `test`, or -1.
template <typename Test>
int findRequest(const PrinterOsPeer &peer, const QString &endpoint, int from, Test test)
{
    // The search works on one copy of the log. A request that arrives meanwhile is found only by a
    // later call, so callers repeat the search inside QTRY_VERIFY.
    const QList<QJsonObject> all = peer.requests(endpoint);
    // The index counts from the start of the endpoint's log and not from `from`, so it can be used
    // with requests().at() or, plus one, as the next starting point. A `from` beyond the end skips
    // the loop and gives -1.
    for (int i = from; i < all.size(); ++i)
        if (test(all.at(i)))
            return i;
    return -1;
}

// A request without a body, or with one that isn't an object, gives an empty object. The tests can
// then ask for any key: contains() is false and value() is undefined.
QJsonObject body(const QJsonObject &request)
{
    return request.value(QStringLiteral("body")).toObject();
}

// The bytes this process holds on its heap, every arena and the mapped
// blocks together.
size_t heapInUse()
{
    // mallinfo2 is a glibc call with size_t fields; the int fields of the older mallinfo wrap
    // around on large heaps. Large blocks are mapped on their own and appear only in hblkhd, so
    // leaving it out would hide big buffers that are kept.
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

}  // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row.
// Each row builds its own root, peer and client. What outlives a row is the StatusManager
// singleton and the captured log, and init() resets both.
class tst_printeros : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void registrationRequestBody_data();
    void registrationRequestBody();
    void claimedPrinterKeepsItsTokenAndReports();
    void startFromTheTokenFile_data();
    void startFromTheTokenFile();
    void reportBodyAndResetJob();
    void changedRecordIsReportedAtOnce();
    void answersBecomeCommands_data();
    void answersBecomeCommands();
    void failuresReportOfflineOnce_data();
    void failuresReportOfflineOnce();
    void silentStatusExchangeIsGivenUp();
    void silentPollIsGivenUp();
    void hostileAnswersChangeNothing_data();
    void hostileAnswersChangeNothing();
    void endlessAnswersAreCutOff_data();
    void endlessAnswersAreCutOff();
    void reportsLeaveNothingOnTheHeap();
};

void tst_printeros::initTestCase()
{
    // A failure here makes Qt Test skip all the test functions, so a machine without the tools
    // gives one clear message instead of a row of timeouts.
    QVERIFY2(PrinterOsPeer::available(), "node and qv61-sim are needed (scripts/install-deps.sh)");
    Singleton<StatusManager>::instance()->initialize();
    LogCapture::install(LogCapture::Pass::AllButDebug);
}

void tst_printeros::cleanupTestCase()
{
    LogCapture::uninstall();
}

void tst_printeros::init()
{
    // The captured log is shared by the whole run. Without this, LogCapture::mentions() could find
    // a line from an earlier row: both rows of endlessAnswersAreCutOff look for the same text, and
    // the second would pass on the first one's warning.
    LogCapture::clear();
    setHub(QStringLiteral("ready"));
}

void tst_printeros::registrationRequestBody_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QJsonValue>("sent");
    QTest::newRow("WESTUS") << QStringLiteral("1") << QJsonValue(QStringLiteral("US"));
    QTest::newRow("WESTEU") << QStringLiteral("2") << QJsonValue(QStringLiteral("Europe"));
    // Undefined stands for a key that must be missing from the body, which is not the same as a
    // key with the value null.
    QTest::newRow("no region") << QStringLiteral("0") << QJsonValue(QJsonValue::Undefined);
}

void tst_printeros::registrationRequestBody()
{
    QFETCH(QString, region);
    QFETCH(QJsonValue, sent);
    DeviceRootFixture root({{QStringLiteral("region"), region}, {QStringLiteral("version"), QStringLiteral("QV61-2.3.4")},
                            {QStringLiteral("camera"), QStringLiteral("off")}},
                           QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    QFile serial(root.host(QStringLiteral("/opt/var/serial_number")));
    QVERIFY(serial.open(QIODevice::WriteOnly));
    // The blank in front and the line break are deliberate: the request must carry the number
    // without them, as "QV61SN0042".
    serial.write(" QV61SN0042\n");
    serial.close();
    PrinterOsPeer peer(root.root());
    QVERIFY(peer.start());

    SparkObj spark;
    // The spy has to exist before startConnect(), or a code that arrives early would be lost and
    // the wait would run its full 30 seconds.
    QSignalSpy code(&spark, &SparkObj::sigSendReToken);
    spark.startConnect();
    QVERIFY(code.wait(30000));
    QCOMPARE(code.first().at(0).toString(), QStringLiteral("ABC123"));
    QVERIFY(!code.first().at(1).toString().isEmpty());

    const QList<QJsonObject> registers = peer.requests(QStringLiteral("register"));
    QVERIFY(!registers.isEmpty());
    QJsonObject expected{{"VID", "1209"},      {"PID", "0001"},       {"SNR", "QV61SN0042"},
                         {"mac", "02005e610001"}, {"type", "DOVUDEVA61"}, {"version", "QV61-2.3.4"},
                         {"qrcode", 1}};
    // The body is compared as a whole below, so a region sent when none is set fails the test just
    // as a missing or wrong one does.
    if (!sent.isUndefined())
        expected.insert(QStringLiteral("region"), sent);
    QCOMPARE(body(registers.first()), expected);
    QCOMPARE(registers.first().value(QStringLiteral("contentType")).toString(), QStringLiteral("application/json"));
    // Connection options are case-insensitive in HTTP, hence the lower-casing before the
    // comparison.
    QCOMPARE(registers.first().value(QStringLiteral("connection")).toString().toLower(), QStringLiteral("keep-alive"));
}

// Follows one client from an empty device to reporting: it registers, shows its code, polls with
// that code, receives the token once the peer is told of a claim, stores it and begins to report.
void tst_printeros::claimedPrinterKeepsItsTokenAndReports()
{
    DeviceRootFixture root({{QStringLiteral("region"), QStringLiteral("1")}, {QStringLiteral("camera"), QStringLiteral("off")}},
                           QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    PrinterOsPeer peer(root.root());
    QVERIFY(peer.start());
    const QString token = QStringLiteral("tok-7f3a9c-SECRET");

    SparkObj spark;
    QSignalSpy code(&spark, &SparkObj::sigSendReToken);
    QSignalSpy online(&spark, &SparkObj::sigRegisterSparkOk);
    QSignalSpy auth(&spark, &SparkObj::sigSendAuthToken);
    spark.startConnect();
    QVERIFY(code.wait(30000));
    // The answered registration request already counts as online.
    QTRY_COMPARE_WITH_TIMEOUT(online.count(), 1, 30000);
    QVERIFY(spark.isRegisterOnSpark());

    // Polls carry the code until the owner claims the printer.
    auto isPoll = [](const QJsonObject &r) { return body(r).contains(QStringLiteral("registration_code")); };
    // Waits for two polls, since one alone would not show that polling repeats. With a log of
    // registration, poll, poll, the inner search gives 1, the outer one starts at 2 and finds the
    // second poll there. The first condition guards the second: without a poll the inner search
    // gives -1 and nothing further is looked for.
    QTRY_VERIFY_WITH_TIMEOUT(findRequest(peer, QStringLiteral("register"), 0, isPoll) >= 0
                                 && findRequest(peer, QStringLiteral("register"),
                                                findRequest(peer, QStringLiteral("register"), 0, isPoll) + 1, isPoll) >= 0,
                             30000);
    // Entry 0 is the registration request itself, so entry 1 is the first poll. The length of 6
    // below is that of "ABC123".
    const QJsonObject poll = body(peer.requests(QStringLiteral("register")).at(1));
    QCOMPARE(poll.value(QStringLiteral("registration_code")).toString(), QStringLiteral("ABC123"));
    QCOMPARE(poll.value(QStringLiteral("registration_code_length")).toInt(), 6);
    QCOMPARE(poll.value(QStringLiteral("registration_code_ttl")).toInt(), 20);
    QVERIFY(!poll.contains(QStringLiteral("qrcode")));
    QVERIFY(!poll.contains(QStringLiteral("region")));
    // Before the claim there is no token, so no status report may have gone out.
    QVERIFY(peer.requests(QStringLiteral("command")).isEmpty());

    QVERIFY(peer.controlAndWait({{"claim", QJsonObject{{"auth_token", token}, {"email", "owner@example.com"}}}}));
    QVERIFY(auth.wait(30000));
    QCOMPARE(auth.first().at(0).toString(), token);
    QCOMPARE(auth.first().at(1).toString(), QStringLiteral("owner@example.com"));

    // The token file: the two keys only, the owner's alone.
    const QString file = root.host(kTokenFile);
    {
        QSettings stored(file, QSettings::IniFormat);
        // Exactly two keys: the owner's email came with the same answer and must not end up on
        // disk.
        QCOMPARE(stored.allKeys().size(), 2);
        QCOMPARE(stored.value(QStringLiteral("registration_code")).toString(), QStringLiteral("ABC123"));
        QCOMPARE(stored.value(QStringLiteral("auth_token")).toString(), token);
    }
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
    // The mask drops the file type bits and keeps the permissions. 0600 lets the owner read and
    // write and gives group and others nothing, which the token needs.
    QCOMPARE(int(st.st_mode & 0777), 0600);
    QVERIFY(!QFileInfo::exists(file + QStringLiteral(".new")));

    // Reports begin with the token, and the polls end.
    QTRY_VERIFY_WITH_TIMEOUT(peer.requests(QStringLiteral("command")).size() >= 3, 30000);
    // A poll may already have been on its way when the counts are taken, hence the allowance of
    // one below. Three further reports give a client that still polls the time to show it.
    const int polls = peer.requests(QStringLiteral("register")).size();
    const int reports = peer.requests(QStringLiteral("command")).size();
    QTRY_VERIFY_WITH_TIMEOUT(peer.requests(QStringLiteral("command")).size() >= reports + 3, 30000);
    QVERIFY(peer.requests(QStringLiteral("register")).size() <= polls + 1);
    QCOMPARE(body(peer.requests(QStringLiteral("command")).first()).value(QStringLiteral("auth_token")).toString(), token);

    // This check gives the next one its worth: it proves that the client's lines do reach the
    // capture. With a capture that records nothing, the search for the token would pass for the
    // wrong reason.
    QVERIFY(LogCapture::mentions(QStringLiteral("registration_code")));
    QVERIFY2(!LogCapture::mentions(token), "the auth token reached the log");
}

void tst_printeros::startFromTheTokenFile_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("reports");
    // Only a file with both values lets the client skip registration. With either one empty it
    // starts anew, even when the other is usable.
    QTest::newRow("both keys") << QStringLiteral("QQ1234") << QStringLiteral("stored-token") << true;
    QTest::newRow("token empty") << QStringLiteral("QQ1234") << QString() << false;
    QTest::newRow("code empty") << QString() << QStringLiteral("stored-token") << false;
}

void tst_printeros::startFromTheTokenFile()
{
    QFETCH(QString, code);
    QFETCH(QString, token);
    QFETCH(bool, reports);
    DeviceRootFixture root({{QStringLiteral("camera"), QStringLiteral("off")}}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    writeTokenFile(root, code, token);
    PrinterOsPeer peer(root.root());
    QVERIFY(peer.start());

    SparkObj spark;
    QSignalSpy newCode(&spark, &SparkObj::sigSendReToken);
    QSignalSpy auth(&spark, &SparkObj::sigSendAuthToken);
    spark.startConnect();
    if (reports) {
        QTRY_VERIFY_WITH_TIMEOUT(peer.requests(QStringLiteral("command")).size() >= 2, 30000);
        QCOMPARE(body(peer.requests(QStringLiteral("command")).first()).value(QStringLiteral("auth_token")).toString(),
                 token);
        // With a stored token there is nothing to register, and neither a code nor a token is
        // announced, since nobody has to be told of a new one.
        QVERIFY(peer.requests(QStringLiteral("register")).isEmpty());
        QCOMPARE(newCode.count(), 0);
        QCOMPARE(auth.count(), 0);
    } else {
        QVERIFY(newCode.wait(30000));
        // The code is the fresh one from the peer and not the "QQ1234" of the file. The first
        // request carries no code at all, so it is a registration and not a poll with the stored
        // code.
        QCOMPARE(newCode.first().at(0).toString(), QStringLiteral("ABC123"));
        QVERIFY(!body(peer.requests(QStringLiteral("register")).first()).contains(QStringLiteral("registration_code")));
        QVERIFY(peer.requests(QStringLiteral("command")).isEmpty());
    }
}

void tst_printeros::reportBodyAndResetJob()
{
    DeviceRootFixture root({{QStringLiteral("camera"), QStringLiteral("off")}}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    writeTokenFile(root, QStringLiteral("QQ1234"), QStringLiteral("tk1"));
    PrinterOsPeer peer(root.root());
    QVERIFY(peer.start());
    // The first report fails: it still was the one with "reset_job".
    QVERIFY(peer.controlAndWait({{"fault", QJsonObject{{"endpoint", "command"}, {"kind", "500"}, {"times", 1}}}}));

    SparkObj spark;
    // The record is filled and handed over before startConnect(), so that the very first report
    // already carries these values. Handed over later, the first report could still show the state
    // before them, and its comparison would fail.
    spark.getPrinterStatus();
    printer_status_t_os *s = spark.printerStatus();
    s->printer_report.printer_status = QStringLiteral("printing");
    s->printer_report.printer_status_percent = 42;
    s->printer_report.printer_temp[0] = 60;
    s->printer_report.printer_temp[1] = 210;
    // The third temperature, here and in the targets, is set to a value of its own to show that it
    // stays out: the report's arrays hold only the first two entries.
    s->printer_report.printer_temp[2] = 99;
    s->printer_report.printer_target_temp[0] = 65;
    s->printer_report.printer_target_temp[1] = 215;
    s->printer_report.printer_target_temp[2] = 77;
    s->printer_report.printer_totalLine = 1234;
    s->printer_report.door_open = 1;
    s->printer_report.bed_not_clear = 1;
    // The error is filled in but not yet flagged, so the first two reports must go out without it.
    s->printer_error_data.code = 100;
    s->printer_error_data.data = QStringLiteral("Printing was cancelled from printer...");
    spark.printerStatusChanged();
    spark.setPrinterStatus();
    spark.startConnect();

    QTRY_VERIFY_WITH_TIMEOUT(peer.requests(QStringLiteral("command")).size() >= 2, 30000);
    // Compared as objects, so the order of the keys doesn't matter but a missing or extra one
    // does. The two filament entries were not set above and must still be sent, as 0.
    const QJsonObject golden = QJsonDocument::fromJson(R"({"auth_token":"tk1",
        "report":{"state":"printing","percent":42,"line_number":1234,"temps":[60,210],"target_temps":[65,215],
                  "door_open":1,"no_filament":0,"filament_clogged":0,"bed_not_clear":1}})").object();
    QJsonObject first = golden;
    first.insert(QStringLiteral("reset_job"), 1);
    QList<QJsonObject> sent = peer.requests(QStringLiteral("command"));
    // The first report was answered with the fault and yet must not be repeated as it was:
    // "reset_job" belongs to the first attempt, whether it succeeds or not.
    QCOMPARE(sent.at(0).value(QStringLiteral("fault")).toString(), QStringLiteral("500"));
    QCOMPARE(body(sent.at(0)), first);
    QCOMPARE(body(sent.at(1)), golden);

    // The error entry goes out only while flagged.
    spark.isHaveError(true);
    // Reports sent after this snapshot may have been built before the flag was set. The test
    // therefore looks for the first one with an error entry instead of taking the next index.
    int from = sent.size();
    auto hasError = [](const QJsonObject &r) { return body(r).contains(QStringLiteral("error")); };
    QTRY_VERIFY_WITH_TIMEOUT(findRequest(peer, QStringLiteral("command"), from, hasError) >= 0, 30000);
    const QJsonObject withError = body(peer.requests(QStringLiteral("command")).at(
        findRequest(peer, QStringLiteral("command"), from, hasError)));
    QJsonObject expected = golden;
    expected.insert(QStringLiteral("error"),
                    QJsonArray{QJsonObject{{"code", 100}, {"message", "Printing was cancelled from printer..."}}});
    QCOMPARE(withError, expected);

    spark.isHaveError(false);
    from = peer.requests(QStringLiteral("command")).size();
    // The flag is read when a report is built: the second one built from now on is surely without it.
    QTRY_VERIFY_WITH_TIMEOUT(peer.requests(QStringLiteral("command")).size() >= from + 2, 30000);
    QCOMPARE(body(peer.requests(QStringLiteral("command")).at(from + 1)), golden);
}

void tst_printeros::changedRecordIsReportedAtOnce()
{
    DeviceRootFixture root({{QStringLiteral("camera"), QStringLiteral("on")}}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    writeTokenFile(root, QStringLiteral("QQ1234"), QStringLiteral("tk2"));
    PrinterOsPeer peer(root.root());
    QVERIFY(peer.start());

    SparkObj spark;
    QSignalSpy online(&spark, &SparkObj::sigRegisterSparkOk);
    spark.startConnect();
    QVERIFY(online.wait(30000));
    // No timer from here on: a report now can only come from the change.
    spark.facade()->client()->setStatusTimer(false);
    // Taken after the timer is stopped: anything logged from this index on was sent after this
    // moment.
    const int reports = peer.requests(QStringLiteral("command")).size();
    const int pictures = peer.requests(QStringLiteral("camera")).size();
    spark.getPrinterStatus();
    spark.printerStatus()->printer_report.printer_status = QStringLiteral("change_filament");
    // Matches on the new state, so a report still under way with the old one is passed over and
    // doesn't count as the reaction to the change.
    auto changed = [](const QJsonObject &r) {
        return body(r).value(QStringLiteral("report")).toObject().value(QStringLiteral("state")).toString()
            == QLatin1String("change_filament");
    };
    // A report the timer had started may still be under way: the change is
    // handed over again until a report carries it.
    QTRY_VERIFY_WITH_TIMEOUT((spark.printerStatusChanged(), spark.setPrinterStatus(),
                              findRequest(peer, QStringLiteral("command"), reports, changed) >= 0),
                             30000);
    // A report that was already on its way may have brought its picture; this one brings none.
    QVERIFY(peer.requests(QStringLiteral("camera")).size() <= pictures + 1);
}

// Each row gives the peer's answer, the printer state it meets, the signals expected from the
// client and the requests the wrapper should pass on. The two lists differ on purpose: the client
// signals a command in every state tried here, while the wrapper holds some of them back depending
// on the state.
void tst_printeros::answersBecomeCommands_data()
{
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<QString>("hub");
    QTest::addColumn<QStringList>("client");
    QTest::addColumn<QStringList>("printer");
    // The payload address is on the loopback interface, so any attempt to fetch it stays on this
    // machine. The test is about the signal and not the download.
    const QJsonObject job{{"payload", "https://127.0.0.1:1/none.gcode"}, {"job_id", "j7"}, {"filename", "cube.gcode"}};
    QJsonObject jobAndPause = job;
    jobAndPause.insert(QStringLiteral("command"), QStringLiteral("pause"));
    QJsonObject noJobId = job;
    noJobId.remove(QStringLiteral("job_id"));
    auto command = [](const char *word) { return QJsonObject{{"command", word}, {"number", 3}}; };
    const QStringList none;
    // One answer may hold a job and a command. The print signal must come first, then the pause;
    // the order in the client's list is part of the check.
    QTest::newRow("job and pause") << jobAndPause << "printing" << QStringList{"print cube.gcode", "pause"}
                                   << QStringList{"pause"};
    QTest::newRow("no job_id") << noJobId << "ready" << none << none;
    QTest::newRow("pause while ready") << command("pause") << "ready" << QStringList{"pause"} << QStringList{"pause"};
    // The word the client acts on is "unpause". "resume" is ignored, though the signal for
    // "unpause" is the one recorded as resume.
    QTest::newRow("resume") << command("resume") << "paused" << none << none;
    QTest::newRow("unpause") << command("unpause") << "paused" << QStringList{"resume"} << QStringList{"continue"};
    // During a filament change the client still signals, but the wrapper must not tell the printer
    // to continue.
    QTest::newRow("unpause during filament change") << command("unpause") << "change_filament" << QStringList{"resume"}
                                                    << none;
    // Of the four states tried with cancel, only printing leads to an abort.
    QTest::newRow("cancel while printing") << command("cancel") << "printing" << QStringList{"cancel"}
                                           << QStringList{"abort"};
    QTest::newRow("cancel while ready") << command("cancel") << "ready" << QStringList{"cancel"} << none;
    QTest::newRow("cancel during filament change") << command("cancel") << "change_filament" << QStringList{"cancel"}
                                                   << none;
    QTest::newRow("cancel in error") << command("cancel") << "error" << QStringList{"cancel"} << none;
    // A command of the wrong JSON type must be dropped without a signal, even while printing, when
    // a pause or cancel would have an effect.
    QTest::newRow("command not a string") << QJsonObject{{"command", 5}} << "printing" << none << none;
}

void tst_printeros::answersBecomeCommands()
{
    QFETCH(QJsonObject, answer);
    QFETCH(QString, hub);
    QFETCH(QStringList, client);
    QFETCH(QStringList, printer);
    DeviceRootFixture root({{QStringLiteral("camera"), QStringLiteral("off")}}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    writeTokenFile(root, QStringLiteral("QQ1234"), QStringLiteral("tk3"));
    PrinterOsPeer peer(root.root());
    QVERIFY(peer.start());
    // Set before the answer is given to the peer, because the wrapper's reaction depends on the
    // state at the time the command arrives.
    setHub(hub);

    SparkObj spark;
    Recorder seen;
    seen.watch(spark);
    QSignalSpy online(&spark, &SparkObj::sigRegisterSparkOk);
    spark.startConnect();
    QVERIFY(online.wait(30000));
    QVERIFY(peer.controlAndWait({{"answer", answer}}));
    // The peer's log notes the answer given to each request. This finds the report whose answer
    // carried the row's command.
    auto carried = [&answer](const QJsonObject &r) { return r.value(QStringLiteral("answer")).toObject() == answer; };
    QTRY_VERIFY_WITH_TIMEOUT(findRequest(peer, QStringLiteral("command"), 0, carried) >= 0, 30000);
    // Exchanges run one at a time: once the next report has arrived, the
    // answer's signals were all sent.
    const int at = findRequest(peer, QStringLiteral("command"), 0, carried);
    // Two more than the index means that the following report is logged as well: with the answer
    // at index 3, a size of 5 shows that entry 4 exists.
    QTRY_VERIFY_WITH_TIMEOUT(peer.requests(QStringLiteral("command")).size() >= at + 2, 30000);
    // No waiting is needed here, as the client's signals are recorded directly on the sending
    // thread.
    QCOMPARE(seen.client(), client);
    // The wrapper's signals may still be queued, and this wait processes events until enough have
    // come. It asks for at least the expected number, so a surplus entry isn't waited away but
    // fails the full comparison below.
    QTRY_COMPARE_WITH_TIMEOUT(seen.printer.size() >= printer.size(), true, 30000);
    QCOMPARE(seen.printer, printer);
}

void tst_printeros::failuresReportOfflineOnce_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("offline");
    // Nine failures in a row are still tolerated and the tenth reports offline. The rows sit on
    // both sides of that limit.
    QTest::newRow("9") << 9 << 0;
    QTest::newRow("10") << 10 << 1;
    // Already offline, the second count of ten reports nothing more.
    QTest::newRow("20") << 20 << 1;
}

void tst_printeros::failuresReportOfflineOnce()
{
    QFETCH(int, failures);
    QFETCH(int, offline);
    ClaimedPrinter printer;
    QVERIFY(printer.goOnline(QStringLiteral("tk4")));
    PrinterOsPeer &peer = printer.peer;
    QVERIFY(peer.controlAndWait(
        {{"fault", QJsonObject{{"endpoint", "command"}, {"kind", "500"}, {"times", failures}}}}));
    // Through the failures and one answered report after them.
    auto answered = [](const QJsonObject &r) { return r.value(QStringLiteral("fault")).isNull(); };
    // Both conditions read the peer's "fault" entry. For an answered request it has to be present
    // and null: a missing key gives an undefined value, for which isNull() is false.
    auto failed = [](const QJsonObject &r) { return r.value(QStringLiteral("fault")).toString() == QLatin1String("500"); };
    QTRY_VERIFY_WITH_TIMEOUT(findRequest(peer, QStringLiteral("command"), 0, failed) >= 0, 30000);
    const int firstFailure = findRequest(peer, QStringLiteral("command"), 0, failed);
    QTRY_VERIFY_WITH_TIMEOUT(findRequest(peer, QStringLiteral("command"), firstFailure, answered) >= 0, 60000);
    // Shows that the failures came in one unbroken run of the wanted length. With ten failures
    // beginning at index 4, entries 4 to 13 failed and entry 14 is the first answered one. An
    // answer in between would make the offline count meaningless.
    QCOMPARE(findRequest(peer, QStringLiteral("command"), firstFailure, answered), firstFailure + failures);
    // The answer after the failures brings the client online again when it had gone offline.
    QTRY_COMPARE_WITH_TIMEOUT(printer.online->count(), 1 + (offline > 0 ? 1 : 0), 30000);
    // Read only after the client is back online, so an offline signal sent before that has had its
    // turn.
    QCOMPARE(printer.offline->count(), offline);
    // Offline never undoes the registration.
    QVERIFY(printer.spark->isRegisterOnSpark());
}

void tst_printeros::silentStatusExchangeIsGivenUp()
{
    ClaimedPrinter printer;
    QVERIFY(printer.goOnline(QStringLiteral("tk5")));
    PrinterOsPeer &peer = printer.peer;
    // The online spy already holds the signal from goOnline(), which is why the return is checked
    // with a count of 2 further down. The offline spy starts empty.
    QSignalSpy &online = *printer.online;
    QSignalSpy &offline = *printer.offline;
    QVERIFY(peer.controlAndWait({{"fault", QJsonObject{{"endpoint", "command"}, {"kind", "never"}, {"times", 1}}}}));
    auto held = [](const QJsonObject &r) { return r.value(QStringLiteral("fault")).toString() == QLatin1String("never"); };
    QTRY_VERIFY_WITH_TIMEOUT(findRequest(peer, QStringLiteral("command"), 0, held) >= 0, 30000);
    const int at = findRequest(peer, QStringLiteral("command"), 0, held);
    // Forty busy ticks later the exchange is given up and the client goes offline ...
    QVERIFY(offline.wait(60000));
    QCOMPARE(offline.count(), 1);
    // The held request is still the last one logged: while it was pending, the client started no
    // other report beside it.
    QCOMPARE(peer.requests(QStringLiteral("command")).size(), at + 1);
    // ... and reporting goes on: the next answer brings it online again.
    QTRY_COMPARE_WITH_TIMEOUT(online.count(), 2, 30000);
    QVERIFY(peer.requests(QStringLiteral("command")).size() > at + 1);
    QCOMPARE(offline.count(), 1);
}

// The same as for a status report, but for a printer not yet claimed. No token file is written, so
// the client registers first and then polls.
void tst_printeros::silentPollIsGivenUp()
{
    DeviceRootFixture root({{QStringLiteral("camera"), QStringLiteral("off")}}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    PrinterOsPeer peer(root.root());
    QVERIFY(peer.start());

    SparkObj spark;
    QSignalSpy code(&spark, &SparkObj::sigSendReToken);
    QSignalSpy offline(&spark, &SparkObj::sigSparkOffline);
    QSignalSpy auth(&spark, &SparkObj::sigSendAuthToken);
    // The registration request is answered; the first poll never is.
    QVERIFY(peer.controlAndWait({{"fault", QJsonObject{{"endpoint", "register"}, {"kind", "none"}}}}));
    spark.startConnect();
    QVERIFY(code.wait(30000));
    // Set only after the code has arrived, when the registration request has been answered. The
    // single fault therefore falls on a poll and not on the registration.
    QVERIFY(peer.controlAndWait({{"fault", QJsonObject{{"endpoint", "register"}, {"kind", "never"}, {"times", 1}}}}));
    auto held = [](const QJsonObject &r) { return r.value(QStringLiteral("fault")).toString() == QLatin1String("never"); };
    QTRY_VERIFY_WITH_TIMEOUT(findRequest(peer, QStringLiteral("register"), 0, held) >= 0, 30000);
    const int at = findRequest(peer, QStringLiteral("register"), 0, held);
    QVERIFY(offline.wait(60000));
    QCOMPARE(offline.count(), 1);
    // No second poll was sent beside the one left unanswered.
    QCOMPARE(peer.requests(QStringLiteral("register")).size(), at + 1);
    // Polling goes on, and a claim still comes through.
    QTRY_VERIFY_WITH_TIMEOUT(peer.requests(QStringLiteral("register")).size() > at + 1, 30000);
    QVERIFY(peer.controlAndWait({{"claim", QJsonObject{{"auth_token", "late-token"}, {"email", "x@example.com"}}}}));
    QVERIFY(auth.wait(30000));
    // The polls after the lost one were answered, so no second offline signal may have come.
    QCOMPARE(offline.count(), 1);
}

void tst_printeros::hostileAnswersChangeNothing_data()
{
    // The kind is the fault asked of the peer. The warning is a piece of the log line that the
    // client writes for it, so a change to that wording has to be made here too.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("warning");
    QTest::newRow("not JSON") << QStringLiteral("text") << QStringLiteral(": json parse error");
    QTest::newRow("server error") << QStringLiteral("500") << QStringLiteral("RESPONSE Error: ");
    QTest::newRow("endless answer") << QStringLiteral("endless") << QStringLiteral("answer too large from");
}

void tst_printeros::hostileAnswersChangeNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, warning);
    DeviceRootFixture root({{QStringLiteral("camera"), QStringLiteral("off")}}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    PrinterOsPeer peer(root.root());
    QVERIFY(peer.start());
    // Every registration answer is broken: no code, no poll, and the
    // request is not repeated.
    QVERIFY(peer.controlAndWait({{"fault", QJsonObject{{"endpoint", "register"}, {"kind", kind}, {"times", -1}}}}));
    SparkObj spark;
    QSignalSpy code(&spark, &SparkObj::sigSendReToken);
    spark.startConnect();
    // No code is going to be announced, so the warning is the sign that the broken answer has been
    // dealt with. The counts below would prove nothing if read earlier.
    QTRY_VERIFY_WITH_TIMEOUT(LogCapture::mentions(warning), 30000);
    QVERIFY(peer.controlAndWait({{"queue", QJsonArray()}}));
    QCOMPARE(code.count(), 0);
    // The fault stays on for all further requests, so a repeated registration would show up here
    // as a second entry.
    QCOMPARE(peer.requests(QStringLiteral("register")).size(), 1);
    QVERIFY(!QFileInfo::exists(root.host(kTokenFile)));
}

void tst_printeros::endlessAnswersAreCutOff_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::newRow("status report") << QStringLiteral("command");
    QTest::newRow("camera picture") << QStringLiteral("camera");
}

// An answer that never ends is cut off at its size limit and counts as a
// failed exchange; the next one is made as usual, and memory stays bounded.
void tst_printeros::endlessAnswersAreCutOff()
{
    QFETCH(QString, endpoint);
    // The camera must be on for the row that waits for a picture request, and is off otherwise.
    ClaimedPrinter printer(endpoint == QLatin1String("camera") ? QStringLiteral("on") : QStringLiteral("off"));
    QVERIFY(printer.goOnline(QStringLiteral("tk6")));
    PrinterOsPeer &peer = printer.peer;
    // Measured once the client is online, so the memory taken for starting up and connecting is
    // not counted as growth.
    const long before = residentKb();
    QVERIFY(peer.controlAndWait({{"fault", QJsonObject{{"endpoint", endpoint}, {"kind", "endless"}, {"times", 1}}}}));
    auto endless = [](const QJsonObject &r) { return r.value(QStringLiteral("fault")).toString() == QLatin1String("endless"); };
    QTRY_VERIFY_WITH_TIMEOUT(findRequest(peer, endpoint, 0, endless) >= 0, 30000);
    const int at = findRequest(peer, endpoint, 0, endless);
    // One entry beyond the cut-off exchange proves that the client carried on after it.
    QTRY_VERIFY_WITH_TIMEOUT(peer.requests(endpoint).size() > at + 1, 30000);
    QVERIFY2(residentKb() - before < kMaxGrowthKb, qPrintable(QStringLiteral("%1 KiB more").arg(residentKb() - before)));
    QVERIFY(LogCapture::mentions(QStringLiteral("answer too large from")));
    // One oversized answer is a single failure, well short of the ten that report offline. An
    // exchange given up for silence behaves differently and goes offline at once.
    QCOMPARE(printer.offline->count(), 0);
}

// A linked printer reports every few seconds for days, each report and its
// camera picture on a fresh worker thread with a network manager of its own:
// whatever an exchange takes must be given back. Six hundred exchanges of
// each kind, one after the other as the client's timer starts them, leave the
// heap as the warmed-up client had it. The bound is well above what the
// allocator's own bookkeeping moves (up to some 70 KiB seen here) and well
// below a reply or its buffers kept per exchange (kilobytes each, megabytes
// here).
void tst_printeros::reportsLeaveNothingOnTheHeap()
{
    DeviceRootFixture root({{QStringLiteral("camera"), QStringLiteral("on")}}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    writeTokenFile(root, QStringLiteral("QQ1234"), QStringLiteral("tk-heap"));
    {
        // A picture of the camera's usual size.
        QDir().mkpath(root.host(QStringLiteral("/tmp/mnt/dev/mmcblk0p3/cameraPic")));
        // The file is local to this block, so it is closed and its content written out before any
        // exchange can read it.
        QFile picture(root.host(QStringLiteral("/tmp/mnt/dev/mmcblk0p3/cameraPic/camera.jpg")));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        QVERIFY(picture.write(QByteArray(3000, 'j')) == 3000);
    }
    PrinterOsPeer peer(root.root());
    QVERIFY(peer.start());

    // The client without its timers: only the workers below exchange.
    mySpark client(root.host(kTokenFile));
    // Loads the token by hand, since this test doesn't go through startConnect().
    QVERIFY(client.getTokenFromLocal());
    // Both workers hold a pointer to the client. Declared after it, they are destroyed before it.
    SparkCommandThread report;
    SparkCameraThread picture;
    report.setSpark(&client);
    picture.setSpark(&client);
    // Starts one report and one picture and waits for both before the next round, so at most one
    // exchange of each kind runs at a time. Returns false as soon as a worker takes longer than 30
    // seconds.
    const auto exchange = [&](int times) {
        for (int i = 0; i < times; ++i) {
            report.startExchange();
            picture.startExchange();
            if (!report.wait(30000) || !picture.wait(30000))
                return false;
            // What the workers handed to this thread is delivered, as the
            // panel's event loop does between two reports.
            QCoreApplication::sendPostedEvents();
            // The plain call above does not carry out deleteLater() requests when no event loop is
            // running, so they are asked for by type. Otherwise objects waiting for deletion would
            // pile up and look like a leak.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return true;
    };
    // Qt's and OpenSSL's one-off set-up (tables, caches) is taken by then.
    const int kWarmUp = 50;
    // Without these rounds the one-off set-up would fall into the measured part and count as
    // growth.
    QVERIFY(exchange(kWarmUp));
    // The lines this test keeps of the client's log are not the client's.
    LogCapture::clear();
    const size_t warm = heapInUse();
    const int kExchanges = 600;
    QVERIFY(exchange(kExchanges));
    // The log has filled again during the measured exchanges. Cleared before the reading, as it
    // was before the first one, it adds nothing to the difference.
    LogCapture::clear();
    const size_t after = heapInUse();
    // Each exchange must have reached the peer exactly once, 50 + 600 = 650 per endpoint. If
    // requests had failed to go out, a steady heap would say nothing about them.
    QCOMPARE(peer.requests(QStringLiteral("command")).size(), kWarmUp + kExchanges);
    QCOMPARE(peer.requests(QStringLiteral("camera")).size(), kWarmUp + kExchanges);
    // Converted to signed first, because the heap may also have shrunk. The difference of two
    // size_t values would then wrap to a huge number and fail the bound.
    const qint64 grown = qint64(after) - qint64(warm);
    qInfo("heap in use after warm-up %zu bytes, after %d more exchanges of each kind %+lld bytes", warm, kExchanges,
          static_cast<long long>(grown));
    // 262144 bytes over 600 rounds is about 437 bytes for a report and a picture together, so even
    // half a kilobyte kept per round goes over the bound.
    const qint64 kMaxGrowth = 256 * 1024;
    QVERIFY2(grown < kMaxGrowth, qPrintable(QStringLiteral("the heap grew by %1 bytes").arg(grown)));
}

// Supplies main() with the application object that the signals, timers and waits above need. The
// .moc file is included below because the class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_MAIN(tst_printeros)
#include "tst_printeros.moc"
