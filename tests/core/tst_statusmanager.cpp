// The status hub: start values, the selector-to-field mapping (with its two
// crossed pairs), type conversions, and what happens before initialize().
#include "StatusManager/StatusManager.h"

#include <QtTest>

// Feeds text into a StatusManager through its selector-based setters and reads it back, either as
// single texts from getStatus() or as whole records that the getters fill in for the caller. Apart
// from the singleton test, each test builds its own hub on the stack, so nothing carries over
// between them. initialize() has to come before the first write or read, because until then the
// hub only logs a warning and changes nothing. The two table-driven tests take a snapshot of a
// record before and after one write, turn both into name-to-value maps and compare them key by
// key.
class TestStatusManager : public QObject
{
    Q_OBJECT
private slots:
    void startValues();
    void singleTextsIgnoreIndex();
    // Qt Test does not run a slot ending in _data as a test. It calls it first to collect rows for
    // the slot of the same name without the suffix, which then runs once per row.
    void webPrintInfoSelectors_data();
    void webPrintInfoSelectors();
    void webJobSelectors_data();
    void webJobSelectors();
    void webStatusSelectors();
    void polarFields();
    void webConsoleFields();
    void webConsoleAboutFields();
    void usbFlags();
    void selectorOutOfRangeChangesNothing();
    void beforeInitializeNothingChanges();
    void initializeAgainStartsFresh();
    void singletonIsOneObject();
};

// Pins what a reader sees after initialize() and before any write, so a changed default shows up
// here first.
void TestStatusManager::startValues()
{
    StatusManager hub;
    hub.initialize();
    QCOMPARE(hub.getStatus(ST_PRINTER, INDEX_NUM1), QStringLiteral("ready"));
    QCOMPARE(hub.getStatus(ST_USBDEVICE, INDEX_NUM1), QStringLiteral("READY"));
    QCOMPARE(hub.getStatus(ST_MACHINE, INDEX_NUM1), QStringLiteral("0"));
    // The job and web status kinds have no single text. getStatus() answers them with this
    // fallback, compared letter for letter, and their values come only from the record getters
    // below.
    QCOMPARE(hub.getStatus(ST_WEB_JOB, INDEX_NUM1), QStringLiteral("getStatus unknow"));
    QCOMPARE(hub.getStatus(ST_WEB_STATUS, INDEX_NUM1), QStringLiteral("getStatus unknow"));

    web_printStatus s;
    hub.getWebStatus(s);
    QCOMPARE(s.status, QString());
    QCOMPARE(s.temperature, QStringLiteral("0"));
    QCOMPARE(s.error_code, QStringLiteral("200"));

    web_printInfo i;
    hub.getWebPrintInfo(i);
    QCOMPARE(i.api_version, QStringLiteral("1.0.0-alpha"));
    QCOMPARE(i.error_code, QStringLiteral("200"));
    QCOMPARE(i.ethernet_connected_flag, QStringLiteral("0"));
    QCOMPARE(i.wifi_connected_flag, QStringLiteral("0"));
    QVERIFY(i.machine_type.isEmpty() && i.SN.isEmpty() && i.wifi_ip.isEmpty());

    web_jobStatus j;
    hub.getWebJobStatus(j);
    QCOMPARE(j.status, QStringLiteral("ready"));
    QCOMPARE(j.layer, QStringLiteral("50"));
    // The job record's error code starts at "0", while the two records above start theirs at
    // "200", so the defaults cannot be shared between records.
    QCOMPARE(j.error_code, QStringLiteral("0"));
    QCOMPARE(j.elaspedtime, QStringLiteral("0"));
    QVERIFY(j.totalTime.isEmpty() && j.jobname.isEmpty() && j.filamentType.isEmpty());

    polar_cloud_status p;
    hub.getPolarStatus(p);
    // QCOMPARE wants both sides of one type, and the record keeps its status as an int, so the
    // enum value is cast.
    QCOMPARE(p.status, int(POLAR_Idle));
    QCOMPARE(p.targetChamber, 80);
    QCOMPARE(p.progress, QStringLiteral("0"));
    QCOMPARE(p.startTime, QStringLiteral("0"));

    webConsole_info w;
    hub.getWebconsoleInfo(w);
    QCOMPARE(w.ErrorCode, 200);
    QCOMPARE(w.Message, std::string("success"));
    QCOMPARE(w.PrinterStatus, std::string("idle"));
    QCOMPARE(w.PrinterMicrons, std::string("50-300 microns"));
    // The three escaped bytes are the UTF-8 form of U+2103, the degree Celsius sign. The console
    // texts are std::string, so the comparison is byte for byte.
    QCOMPARE(w.PrinterBedMessage, std::string("Bed 0-100 \xe2\x84\x83"));
    QCOMPARE(w.PrinterNozzleMessage, std::string("Nozzle 0-280 \xe2\x84\x83"));

    usb_status u;
    hub.getUsbStatusInfo(u);
    QCOMPARE(u.usb_connect_flag, QStringLiteral("0"));
    QCOMPARE(u.usb_build_flag, QStringLiteral("0"));
}

// Each kind is written under one index and read under another. "printing" goes in at INDEX_NUM10
// and must come out at INDEX_NUM5, which works only if the index plays no part.
void TestStatusManager::singleTextsIgnoreIndex()
{
    StatusManager hub;
    hub.initialize();
    hub.setStatus(ST_PRINTER, INDEX_NUM10, "printing");
    hub.setStatus(ST_MACHINE, INDEX_NUM3, "4");
    hub.setStatus(ST_USBDEVICE, INDEX_NUM1, "WAIT_ON_TOOL");
    QCOMPARE(hub.getStatus(ST_PRINTER, INDEX_NUM5), QStringLiteral("printing"));
    QCOMPARE(hub.getStatus(ST_MACHINE, INDEX_NUM1), QStringLiteral("4"));
    QCOMPARE(hub.getStatus(ST_USBDEVICE, INDEX_NUM9), QStringLiteral("WAIT_ON_TOOL"));
}

// Each row pairs a selector with the one field it may change. The selector travels as an int and
// is cast back to StructIndex in the test. The field name must be spelled exactly like a key in
// fields(), because checkOnlyField() finds the field by that key.
void TestStatusManager::webPrintInfoSelectors_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("field");
    QTest::newRow("1") << int(INDEX_NUM1) << "machine_type";
    QTest::newRow("2") << int(INDEX_NUM2) << "firmware_version";
    QTest::newRow("3") << int(INDEX_NUM3) << "api_version";
    QTest::newRow("4") << int(INDEX_NUM4) << "SN";
    QTest::newRow("5") << int(INDEX_NUM5) << "error_code";
    QTest::newRow("6") << int(INDEX_NUM6) << "ethernet_ip";
    // Selectors 7 and 8 do not follow the field order: writing "value-x" at 7 must land in
    // ethernet_connected_flag and leave wifi_ip as it was. Putting these two rows "in order" would
    // make both fail.
    QTest::newRow("7 crosses to the eighth field") << int(INDEX_NUM7) << "ethernet_connected_flag";
    QTest::newRow("8 crosses to the seventh field") << int(INDEX_NUM8) << "wifi_ip";
    QTest::newRow("9") << int(INDEX_NUM9) << "wifi_connected_flag";
}

// Turns a record into a map so that two snapshots can be compared without naming each member
// again. A member added to the record must be added here too, or a stray write to it goes
// unnoticed.
static QMap<QString, QString> fields(const web_printInfo &i)
{
    return {{"machine_type", i.machine_type}, {"firmware_version", i.firmware_version},
            {"api_version", i.api_version}, {"SN", i.SN}, {"error_code", i.error_code},
            {"ethernet_ip", i.ethernet_ip}, {"wifi_ip", i.wifi_ip},
            {"ethernet_connected_flag", i.ethernet_connected_flag},
            {"wifi_connected_flag", i.wifi_connected_flag}};
}

// The overload for job records; checkOnlyField() picks between the two by the record's type. Its
// ten keys match the ten rows of webJobSelectors_data(), "elaspedtime" included.
static QMap<QString, QString> fields(const web_jobStatus &j)
{
    return {{"status", j.status}, {"progress", j.progress}, {"remaining", j.remaining},
            {"layer", j.layer}, {"totalTime", j.totalTime}, {"error_code", j.error_code},
            {"jobname", j.jobname}, {"elaspedtime", j.elaspedtime},
            {"networkBuild", j.networkBuild}, {"filamentType", j.filamentType}};
}

// Exactly the named field took the value; every other field kept its start value.
template <typename Record>
static void checkOnlyField(const Record &before, const Record &after, const QString &field, const QString &value)
{
    // Both maps come from the same overload and so hold the same keys, which means the lookup in b
    // below finds an entry for every key of a.
    const QMap<QString, QString> b = fields(before), a = fields(after);
    for (auto it = a.begin(); it != a.end(); ++it) {
        // A failing check returns from this helper only, not from the test that called it. Both
        // callers make this call their last statement, so nothing runs on after a failure.
        if (it.key() == field)
            QCOMPARE(it.value(), value);
        else
            QVERIFY2(it.value() == b.value(it.key()), qPrintable(it.key()));
    }
}

void TestStatusManager::webPrintInfoSelectors()
{
    QFETCH(int, index);
    QFETCH(QString, field);
    StatusManager hub;
    hub.initialize();
    web_printInfo before, after;
    hub.getWebPrintInfo(before);
    // The text must differ from every start value of the record. If a field already held
    // "value-x", a write that never arrived would pass unnoticed.
    hub.setStatus(ST_WEB_PRINT_INFO, StructIndex(index), "value-x");
    hub.getWebPrintInfo(after);
    checkOnlyField(before, after, field, "value-x");
}

void TestStatusManager::webJobSelectors_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("field");
    QTest::newRow("1") << int(INDEX_NUM1) << "status";
    QTest::newRow("2") << int(INDEX_NUM2) << "progress";
    QTest::newRow("3") << int(INDEX_NUM3) << "remaining";
    QTest::newRow("4") << int(INDEX_NUM4) << "layer";
    // The second crossed pair: selector 5 writes error_code and selector 6 writes totalTime, so a
    // caller counting fields would hit the wrong one.
    QTest::newRow("5 crosses to the sixth field") << int(INDEX_NUM5) << "error_code";
    QTest::newRow("6 crosses to the fifth field") << int(INDEX_NUM6) << "totalTime";
    QTest::newRow("7") << int(INDEX_NUM7) << "jobname";
    QTest::newRow("8") << int(INDEX_NUM8) << "elaspedtime";
    QTest::newRow("9") << int(INDEX_NUM9) << "networkBuild";
    QTest::newRow("10") << int(INDEX_NUM10) << "filamentType";
}

void TestStatusManager::webJobSelectors()
{
    QFETCH(int, index);
    QFETCH(QString, field);
    StatusManager hub;
    hub.initialize();
    web_jobStatus before, after;
    hub.getWebJobStatus(before);
    hub.setStatus(ST_WEB_JOB, StructIndex(index), "value-y");
    hub.getWebJobStatus(after);
    checkOnlyField(before, after, field, "value-y");
}

void TestStatusManager::webStatusSelectors()
{
    StatusManager hub;
    hub.initialize();
    hub.setStatus(ST_WEB_STATUS, INDEX_NUM1, "busy");
    // The comma-separated temperatures are stored as one text and come back unchanged; the hub
    // does not split them.
    hub.setStatus(ST_WEB_STATUS, INDEX_NUM2, "210,60,0,210,60");
    hub.setStatus(ST_WEB_STATUS, INDEX_NUM3, "500");
    web_printStatus s;
    hub.getWebStatus(s);
    QCOMPARE(s.status, QStringLiteral("busy"));
    QCOMPARE(s.temperature, QStringLiteral("210,60,0,210,60"));
    QCOMPARE(s.error_code, QStringLiteral("500"));
}

void TestStatusManager::polarFields()
{
    StatusManager hub;
    hub.initialize();
    // For POLAR_STATUS the enum argument is the value and the text is ignored. The calls after it
    // pass POLAR_Idle, yet the status must stay POLAR_Paused, so the third argument counts for
    // this selector alone.
    hub.setPolarStatus(POLAR_STATUS, "ignored", POLAR_Paused);
    hub.setPolarStatus(POLAR_TOOL0, "hot", POLAR_Idle);
    hub.setPolarStatus(POLAR_BED, "59.5", POLAR_Idle);
    hub.setPolarStatus(POLAR_ESTIMATEDTIME, "3600", POLAR_Idle);
    hub.setPolarStatus(POLAR_FILESIZE, "12.5", POLAR_Idle);
    hub.setPolarStatus(POLAR_JOBID, "job-7", POLAR_Idle);
    hub.setPolarStatus(POLAR_DOOROPEN, "1", POLAR_Idle);
    hub.setPolarStatus(POLAR_CONFIG, "{}", POLAR_Idle);
    polar_cloud_status p;
    hub.getPolarStatus(p);
    QCOMPARE(p.status, int(POLAR_Paused));
    // Fixes the number behind the enum name, so renumbering PolarStatus values fails here even
    // though the line above would still pass.
    QCOMPARE(p.status, 4);
    // "hot" is no number, and a failed conversion gives 0 instead of keeping the text or reporting
    // an error.
    QCOMPARE(p.tool0, 0.0f);
    QCOMPARE(p.bed, 59.5f);
    QCOMPARE(p.estimatedTime, 3600);
    // "12.5" goes into an integer field and gives 0, not 12: Qt's integer parsing rejects a text
    // with a fraction instead of cutting it off.
    QCOMPARE(p.fileSize, 0);
    QCOMPARE(p.jobId, QStringLiteral("job-7"));
    QCOMPARE(p.doorOpen, 1);
    QCOMPARE(p.config, QStringLiteral("{}"));
    QCOMPARE(p.targetChamber, 80);
}

void TestStatusManager::webConsoleFields()
{
    StatusManager hub;
    hub.initialize();
    hub.setWebConsoleMessage(WCT_NOZZLETEMP, "205");
    hub.setWebConsoleMessage(WCT_PRINTINGPROGRESS, "42.5");
    hub.setWebConsoleMessage(WCT_FILAMENTTYPE, "3");
    hub.setWebConsoleMessage(WCT_REMAINTIME, "x");
    // fromUtf8() decodes the two bytes c3 bc into the single character ü. The getter hands the
    // name back as std::string, where the same two bytes must reappear.
    hub.setWebConsoleMessage(WCT_PRINTINGFILENAME, QString::fromUtf8("w\xc3\xbcrfel.g3tolv"));
    hub.setWebConsoleMessage(WCT_PRINTERSTATUS, "printing");
    webConsole_info w;
    hub.getWebconsoleInfo(w);
    QCOMPARE(w.NozzleTemp, 205);
    QCOMPARE(w.PrintingProgress, 42.5);
    QCOMPARE(w.FilamentType, 3);
    QCOMPARE(w.remainTime, 0);
    QCOMPARE(w.PrintingFileName, std::string("w\xc3\xbcrfel.g3tolv"));
    QCOMPARE(w.PrinterStatus, std::string("printing"));
    QCOMPARE(w.ErrorCode, 200);
}

void TestStatusManager::webConsoleAboutFields()
{
    StatusManager hub;
    hub.initialize();
    webConsole_about_info a;
    // Zoffset is an integer, so "0.2" reads back as 0. The later write of "2" gives 2, which shows
    // that the selector works and that the zero came from the conversion.
    hub.setWebConsoleAboutMessage(WCAT_ZOFFSET, "0.2");
    hub.getWebconsoleAboutInfo(a);
    QCOMPARE(a.Zoffset, 0);
    hub.setWebConsoleAboutMessage(WCAT_ZOFFSET, "2");
    hub.setWebConsoleAboutMessage(WCAT_DOWNLOADPROGRESS, "0.75");
    hub.setWebConsoleAboutMessage(WCAT_USAGECOUNTER, "17");
    hub.setWebConsoleAboutMessage(WCAT_CONNECTWIFISTATUS, "connected");
    hub.setWebConsoleAboutMessage(WCAT_PRINTERNAME, "QV61");
    hub.getWebconsoleAboutInfo(a);
    QCOMPARE(a.Zoffset, 2);
    QCOMPARE(a.DownloadProgress, 0.75);
    QCOMPARE(a.UsageCounter, 17);
    QCOMPARE(a.ConnectWifiStatus, QStringLiteral("connected"));
    QCOMPARE(a.PrinterName, QStringLiteral("QV61"));
    QVERIFY(a.Token.isEmpty());
}

void TestStatusManager::usbFlags()
{
    StatusManager hub;
    hub.initialize();
    hub.setUsbStatusInfo(US_CONNECT, "1");
    hub.setUsbStatusInfo(US_BUILD, "1");
    usb_status u;
    hub.getUsbStatusInfo(u);
    QCOMPARE(u.usb_connect_flag, QStringLiteral("1"));
    QCOMPARE(u.usb_build_flag, QStringLiteral("1"));
}

// Every setter gets a selector its record has no field for. Each must log one line ending in "
// default" and leave the records as the first snapshots show them.
void TestStatusManager::selectorOutOfRangeChangesNothing()
{
    StatusManager hub;
    hub.initialize();
    web_printStatus s0, s1;
    web_printInfo i0, i1;
    usb_status u0, u1;
    hub.getWebStatus(s0);
    hub.getWebPrintInfo(i0);
    hub.getUsbStatusInfo(u0);

    const QRegularExpression defaultLine(" default$");
    // The expectation must be set before the call that logs. Each one covers a single message, and
    // one that never arrives fails the test, so this also proves that the default branch was
    // reached.
    QTest::ignoreMessage(QtDebugMsg, defaultLine);
    hub.setStatus(ST_WEB_STATUS, INDEX_NUM10, "x");
    QTest::ignoreMessage(QtDebugMsg, defaultLine);
    // INDEX_NUM10 is a valid selector for job records, but the print info record stops at 9.
    hub.setStatus(ST_WEB_PRINT_INFO, INDEX_NUM10, "x");
    QTest::ignoreMessage(QtDebugMsg, defaultLine);
    hub.setStatus(StatusType(6), INDEX_NUM1, "x");
    QTest::ignoreMessage(QtDebugMsg, defaultLine);
    hub.setUsbStatusInfo(US_END, "x");
    QTest::ignoreMessage(QtDebugMsg, defaultLine);
    // The cast makes a value the hub has no case for. If the enum grows to use 22, the write is
    // handled, the default line stays away and this number has to move up; the same goes for the
    // other casts here.
    hub.setPolarStatus(PolarIndex(22), "x", POLAR_Idle);
    QTest::ignoreMessage(QtDebugMsg, defaultLine);
    hub.setWebConsoleMessage(WebconsoleType(18), "x");
    QTest::ignoreMessage(QtDebugMsg, defaultLine);
    hub.setWebConsoleAboutMessage(WebconsoleAboutType(23), "x");

    hub.getWebStatus(s1);
    hub.getWebPrintInfo(i1);
    hub.getUsbStatusInfo(u1);
    QCOMPARE(fields(i1), fields(i0));
    QCOMPARE(s1.status, s0.status);
    QCOMPARE(s1.temperature, s0.temperature);
    QCOMPARE(s1.error_code, s0.error_code);
    QCOMPARE(u1.usb_connect_flag, u0.usb_connect_flag);
    QCOMPARE(u1.usb_build_flag, u0.usb_build_flag);
    QCOMPARE(hub.getStatus(ST_PRINTER, INDEX_NUM1), QStringLiteral("ready"));
}

void TestStatusManager::beforeInitializeNothingChanges()
{
    StatusManager hub;
    const QRegularExpression noStore("StatusManager\\.cpp.* m_colStatus is NULL");
    // One warning for each of the 13 hub calls made before initialize(): six setters... counted as
    // five setters, seven getters and the getStatus() call. Adding or removing a call means
    // changing this number.
    for (int n = 0; n < 13; ++n)
        QTest::ignoreMessage(QtWarningMsg, noStore);

    hub.setStatus(ST_PRINTER, INDEX_NUM1, "printing");
    QCOMPARE(hub.getStatus(ST_PRINTER, INDEX_NUM1), QStringLiteral("get status error"));

    web_jobStatus j;
    // A marker in the caller's record: without a store the getter must leave the record alone, not
    // clear it.
    j.jobname = "mine";
    hub.getWebJobStatus(j);
    QCOMPARE(j.jobname, QStringLiteral("mine"));
    web_printStatus s;
    hub.getWebStatus(s);
    web_printInfo i;
    hub.getWebPrintInfo(i);
    QVERIFY(i.api_version.isEmpty());

    polar_cloud_status p;
    hub.setPolarStatus(POLAR_TARGETCHAMBER, "60", POLAR_Idle);
    hub.getPolarStatus(p);
    // A fresh record holds 0 here. Neither the hub's start value of 80 nor the 60 just written may
    // reach it.
    QCOMPARE(p.targetChamber, 0);

    webConsole_info w;
    hub.setWebConsoleMessage(WCT_MESSAGE, "x");
    hub.getWebconsoleInfo(w);
    QVERIFY(w.Message.empty());

    webConsole_about_info a;
    hub.setWebConsoleAboutMessage(WCAT_TOKEN, "t");
    hub.getWebconsoleAboutInfo(a);
    QVERIFY(a.Token.isEmpty());

    usb_status u;
    hub.setUsbStatusInfo(US_CONNECT, "1");
    hub.getUsbStatusInfo(u);
    QVERIFY(u.usb_connect_flag.isEmpty());

    // The store made afterwards starts from its own start values.
    hub.initialize();
    QCOMPARE(hub.getStatus(ST_PRINTER, INDEX_NUM1), QStringLiteral("ready"));
}

// A second initialize() discards earlier writes: "paused" goes back to "ready" and the build flag
// from "1" to "0".
void TestStatusManager::initializeAgainStartsFresh()
{
    StatusManager hub;
    hub.initialize();
    hub.setStatus(ST_PRINTER, INDEX_NUM1, "paused");
    hub.setUsbStatusInfo(US_BUILD, "1");
    hub.initialize();
    QCOMPARE(hub.getStatus(ST_PRINTER, INDEX_NUM1), QStringLiteral("ready"));
    usb_status u;
    hub.getUsbStatusInfo(u);
    QCOMPARE(u.usb_build_flag, QStringLiteral("0"));
}

// This object is shared by the whole process, so it is initialized before use, and the value
// written through one pointer must be visible through a new instance() call.
void TestStatusManager::singletonIsOneObject()
{
    StatusManager *hub = Singleton<StatusManager>::instance();
    QVERIFY(hub);
    QCOMPARE(Singleton<StatusManager>::instance(), hub);
    hub->initialize();
    hub->setStatus(ST_PRINTER, INDEX_NUM1, "downloading");
    QCOMPARE(Singleton<StatusManager>::instance()->getStatus(ST_PRINTER, INDEX_NUM1), QStringLiteral("downloading"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestStatusManager)
#include "tst_statusmanager.moc"
