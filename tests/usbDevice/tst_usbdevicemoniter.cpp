// The USB host protocol end to end: the scripted host (qv61-sim usbhost) on
// the simulated gadget, the interpreter on its own thread, the real controller
// link against the simulated controller.
#include "GadgetSim.h"
#include "JobFileFactory.h"
#include "LinkFixture.h"

#include "StatusManager/StatusManager.h"
#include "serial/SerialObject.h"
#include "usbDevice/UsbDeviceMoniter.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The path as the device sees it. root().host() maps it into the test's root for file checks,
// while sig_fileSendOver carries it unmapped.
const QString kFolder = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/modelFromDevice");
// Neither override has a line end, which shapes the replies expected for M105 and M114 in
// replies_data().
const QByteArray kM105 = "T0:25/0 B:24/0 C:23 ok";
const QByteArray kM114 = "ok X:1.00 Y:2.00 Z:3.00 A:0.00";

// The line that acknowledges a command: H("M17") is "CMD M17 Received.\r\n". E then closes the
// reply, and its "ok" is what ends the host's wait.
QByteArray H(const char *code)
{
    return QByteArray("CMD ") + code + " Received.\r\n";
}
const QByteArray E = "ok\r\n";

}  // namespace

// The link, the gadget and the interpreter are set up once and shared, so state carries over from
// test to test. Qt Test runs the slots in the order they are declared, and some tests need that:
// the M23 and M27 rows of replies() expect that nothing has been uploaded yet, and
// uploadArrivesWhole() expects a source folder with no other files. Put new upload tests after
// those.
class TestUsbDeviceMoniter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void replies_data();
    void replies();
    void pauseResumeCancel();
    void identityReport();
    void statusReport_data();
    void statusReport();
    void uploadArrivesWhole();
    void uploadStreamedRightBehindItsLine();
    void overLongLine_data();
    void overLongLine();
    void uploadNames_data();
    void uploadNames();
    void uploadTakesOnlyAnnouncedBytes();
    void cutOffUploadLeavesNothing();
    void emptyUpload();

private:
    // waitMs: how long the host listens for a reply that has not begun; a
    // reply ends with "ok" and ends the wait at once.
    QByteArray host(const QStringList &lines, int waitMs = 5000);
    QString source(const QString &name) const { return m_fx->root().host(kFolder + "/source/" + name); }
    QString tempFile(const QByteArray &bytes);

    std::unique_ptr<LinkFixture> m_fx;
    std::unique_ptr<GadgetSim> m_gadget;
    // A plain pointer, because the object lives on m_thread and may be deleted only once that
    // thread has ended. cleanupTestCase() does it by hand.
    UsbDeviceMoniter *m_moniter = nullptr;
    QThread m_thread;
    QTemporaryDir m_files;
};

void TestUsbDeviceMoniter::initTestCase()
{
    m_fx.reset(new LinkFixture);
    QVERIFY(m_fx->isValid());
    // With fixed answers from the controller, the replies to M105 and M114 can be compared byte
    // for byte.
    m_fx->sim().setReplyOverride("M105", kM105);
    m_fx->sim().setReplyOverride("M114", kM114);
    Singleton<StatusManager>::instance()->initialize();
    m_gadget.reset(new GadgetSim);
    QString error;
    QVERIFY2(m_gadget->start(m_fx->root().host("/dev/gadget"), m_fx->root().host("/sim/usbhost"), &error),
             qPrintable(error));
    m_moniter = new UsbDeviceMoniter(m_fx->link());
    m_moniter->moveToThread(&m_thread);
    m_thread.start();
    // The queued call is carried out by the event loop of m_thread. Calling run() directly would
    // execute it on the test's thread, which has to stay free to serve the gadget.
    QMetaObject::invokeMethod(m_moniter, "run", Qt::QueuedConnection);
}

void TestUsbDeviceMoniter::cleanupTestCase()
{
    // Still null when initTestCase() gave up before creating the interpreter.
    if (m_moniter) {
        // stop() has to come before quit(): quit() ends just the event loop, and a run() still
        // executing would keep the thread alive until wait() times out. The delete follows wait(),
        // when nothing on that thread can use the object any more.
        m_moniter->stop();
        m_thread.quit();
        QVERIFY(m_thread.wait(10000));
        delete m_moniter;
    }
    // The gadget works on files under the fixture's root, so it goes first.
    m_gadget.reset();
    m_fx.reset();
}

// Runs the scripted host while this thread keeps serving the simulated gadget.
QByteArray TestUsbDeviceMoniter::host(const QStringList &lines, int waitMs)
{
    QProcess p;
    p.start(DeviceRootFixture::simProgram(),
            QStringList{"usbhost", m_fx->root().root(), "--wait", QString::number(waitMs)} + lines);
    if (!p.waitForStarted(10000))
        return "not started";
    QElapsedTimer clock;
    clock.start();
    // qWait() runs this thread's event loop between the checks. waitForFinished() would block it,
    // and the host would wait for a gadget that nobody serves. After 60 seconds the loop gives up;
    // what was printed so far is returned, and the QProcess destructor kills the host.
    while (p.state() != QProcess::NotRunning && clock.elapsed() < 60000)
        QTest::qWait(5);
    const QByteArray err = p.readAllStandardError();
    // Complaints of the host go to the test log and stay out of the returned replies.
    if (!err.isEmpty())
        qWarning("usbhost: %s", err.constData());
    return p.readAllStandardOutput();
}

// The counter gives each call a new file name, so one test can hold several files at once. They
// stay until m_files is destroyed.
QString TestUsbDeviceMoniter::tempFile(const QByteArray &bytes)
{
    static int n = 0;
    const QString path = m_files.filePath(QString::number(++n));
    JobFileFactory::write(path, bytes);
    return path;
}

void TestUsbDeviceMoniter::replies_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QList<QByteArray>>("sent");   // what reaches the controller

    using L = QList<QByteArray>;
    QTest::newRow("M17") << "~M17" << H("M17") + E << L{"M17"};
    QTest::newRow("M18") << "~M18" << H("M18") + E << L{"M18"};
    // Leading blanks are skipped and the number is read as a number: "  ~M017" is acknowledged as
    // M17 and also reaches the controller as M17.
    QTest::newRow("blanks and a leading zero") << "  ~M017" << H("M17") + E << L{"M17"};
    // From here to "unknown G2" the host gets no answer at all, not even an error, and nothing
    // goes to the controller.
    QTest::newRow("lower case") << "~m17" << QByteArray() << L{};
    QTest::newRow("no tilde") << "M17" << QByteArray() << L{};
    QTest::newRow("M6") << "~M6" << QByteArray() << L{};
    QTest::newRow("M121") << "~M121" << QByteArray() << L{};
    QTest::newRow("M122") << "~M122" << QByteArray() << L{};
    QTest::newRow("G4") << "~G4 P100" << QByteArray() << L{};
    QTest::newRow("unknown M999") << "~M999" << QByteArray() << L{};
    QTest::newRow("unknown G2") << "~G2" << QByteArray() << L{};
    // The two blanks after "File opened:" stand around an empty file name. This holds only as long
    // as no upload has been announced.
    QTest::newRow("M23 before an upload") << "~M23" << H("M23") + "File opened:  Size: 0\r\nFile selected\r\n" + E << L{};
    QTest::newRow("M27 before an upload") << "~M27" << H("M27") + "SD printing byte 0/0\r\n" + E << L{};
    QTest::newRow("M29") << "~M29" << H("M29") + "Done saving file.\r\n" + E << L{};
    QTest::newRow("M104") << "~M104 S200 T0" << H("M104") + E << L{"M104 S200 T0"};
    // The controller's text has no line end of its own, so its "ok" runs into the closing one:
    // "T0:25/0 B:24/0 C:23 okok\r\n".
    QTest::newRow("M105") << "~M105" << H("M105") + kM105 + E << L{"M105"};
    // M106 and M107 are translated: the host sees its own code acknowledged, while the controller
    // receives M150 with R100 or R0.
    QTest::newRow("M106") << "~M106" << H("M106") + E << L{"M150 R100"};
    QTest::newRow("M107") << "~M107" << H("M107") + E << L{"M150 R0"};
    QTest::newRow("M112") << "~M112" << H("M112") + E << L{"M112"};
    // mid(3) drops the controller's leading "ok ", and "B:0" follows with no blank: "X:1.00 Y:2.00
    // Z:3.00 A:0.00B:0\r\n".
    QTest::newRow("M114") << "~M114" << H("M114") + kM114.mid(3) + "B:0\r\n" + E << L{"M114"};
    QTest::newRow("M140") << "~M140 S60" << H("M140") + E << L{"M140 S60"};
    QTest::newRow("M601") << "~M601" << H("M601") + "Control Success.\r\n" + E << L{};
    QTest::newRow("M602") << "~M602" << H("M602") + "Control Release.\r\n" + E << L{};
    QTest::newRow("M650") << "~M650" << H("M650") + "X: 1.0 Y: 0.5\r\n" + E << L{};
    QTest::newRow("G1") << "~G1 X10 Y5" << H("G1") + E << L{"G1 X10 Y5"};
    // These codes are acknowledged but not passed on. "~G28" gets "CMD G28 Received.\r\nok\r\n",
    // and the controller sees no G28.
    for (const char *code : {"M108", "M146", "M610", "M611", "M612", "G28", "G90", "G91", "G92"})
        QTest::newRow(code) << QString("~") + code << H(code) + E << L{};
}

void TestUsbDeviceMoniter::replies()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, reply);
    QFETCH(QList<QByteArray>, sent);
    // The simulated controller's log also holds the commands of earlier rows, so this row is
    // judged by what comes after the present count.
    const int before = m_fx->received(true).size();
    // A row that expects silence uses up the whole wait, hence 300 ms there. Where a reply is due,
    // its "ok" ends the wait early and the 5 seconds are just an upper limit.
    QCOMPARE(host({command}, reply.isEmpty() ? 300 : 5000), reply);
    // M17 and M18 are answered before they go to the controller.
    QTRY_COMPARE(m_fx->received(true).size(), before + sent.size());
    QCOMPARE(m_fx->received(true).mid(before), sent);
}

void TestUsbDeviceMoniter::pauseResumeCancel()
{
    QSignalSpy pause(m_moniter, &UsbDeviceMoniter::sig_printPause);
    QSignalSpy resume(m_moniter, &UsbDeviceMoniter::sig_printContinue);
    QSignalSpy cancel(m_moniter, &UsbDeviceMoniter::sig_printAbort);
    QCOMPARE(host({"~M25", "~M24", "~M26"}), H("M25") + E + H("M24") + E + H("M26") + E);
    // Waiting for the sum settles the third count too: three signals in total with one pause and
    // one resume leave exactly one abort.
    QTRY_COMPARE(pause.count() + resume.count() + cancel.count(), 3);
    QCOMPARE(pause.count(), 1);
    QCOMPARE(resume.count(), 1);
}

void TestUsbDeviceMoniter::identityReport()
{
    StatusManager *hub = Singleton<StatusManager>::instance();
    // The report is put together from these slots: 1 is the machine type, 2 the firmware version,
    // 4 the serial number, 6 and 7 the wired address and state, 8 and 9 the wireless ones. The two
    // states differ ("1" and "0"), so mixing them up would show.
    hub->setStatus(ST_WEB_PRINT_INFO, INDEX_NUM1, "QV61");
    hub->setStatus(ST_WEB_PRINT_INFO, INDEX_NUM2, "QV61-1.0.0");
    hub->setStatus(ST_WEB_PRINT_INFO, INDEX_NUM4, "SN1234567");
    hub->setStatus(ST_WEB_PRINT_INFO, INDEX_NUM6, "192.168.1.20");
    hub->setStatus(ST_WEB_PRINT_INFO, INDEX_NUM7, "1");
    hub->setStatus(ST_WEB_PRINT_INFO, INDEX_NUM8, "10.0.0.7");
    hub->setStatus(ST_WEB_PRINT_INFO, INDEX_NUM9, "0");
    QCOMPARE(host({"~M115"}), H("M115") + "machine_type: QV61\r\nfirmware_version: QV61-1.0.0\r\n"
                                   "api_version: 1.0.2-alpha\r\nSN: SN1234567\r\nethernet_ip: 192.168.1.20\r\n"
                                   "ethernet_connected: 1\r\nwifi_ip: 10.0.0.7\r\nwifi_connected: 0\r\n"
                                   "error_code: 200\r\nmessage: success\r\nusb_connected: 1\r\n" + E);
}

void TestUsbDeviceMoniter::statusReport_data()
{
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QByteArray>("topDoor");
    QTest::addColumn<QByteArray>("reply");
    // The temperature string is split at its commas and the order decides the meaning: 200 is the
    // temperature, 60 the platform, 35 the chamber, 210 the extruder target and the last 60 the
    // build plate target.
    QTest::newRow("five values, doors closed")
        << "200,60,35,210,60" << QByteArray("0\n")
        << QByteArray("status: busy\r\ntemperature: 200\r\nplatform_temperature: 60\r\nchamber_temperature: 35\r\n"
                      "extruder_target_temperature: 210\r\nbuildPlate_target_temperature: 60\r\nerror_code: 200\r\n"
                      "door_open: 0\r\nremaining: 0\r\ntotalTime: \r\nfirmware_version: QV61-1.0.0\r\n"
                      "jobstatus: ready\r\nprogress: 0\r\nlayer: 50\r\njobname: cube\r\nelaspedtime: 0\r\n"
                      "networkBuild: 0\r\nfilament_type: \r\nusbBuild: 0\r\nfanSpeed: 0\r\nmessage: success\r\n")
            + E;
    // Five different values show up a swap that the first row would miss, where 60 appears twice.
    QTest::newRow("top door open")
        << "1,2,3,4,5" << QByteArray("1\n")
        << QByteArray("status: busy\r\ntemperature: 1\r\nplatform_temperature: 2\r\nchamber_temperature: 3\r\n"
                      "extruder_target_temperature: 4\r\nbuildPlate_target_temperature: 5\r\nerror_code: 200\r\n"
                      "door_open: 1\r\nremaining: 0\r\ntotalTime: \r\nfirmware_version: QV61-1.0.0\r\n"
                      "jobstatus: ready\r\nprogress: 0\r\nlayer: 50\r\njobname: cube\r\nelaspedtime: 0\r\n"
                      "networkBuild: 0\r\nfilament_type: \r\nusbBuild: 0\r\nfanSpeed: 0\r\nmessage: success\r\n")
            + E;
    // With fewer than five values there is no partial report: one error line takes its place, and
    // the reply still ends with "ok".
    QTest::newRow("two values") << "200,60" << QByteArray("0\n")
                                << QByteArray("Get Tempareture Error, Please check.\r\n") + E;
}

void TestUsbDeviceMoniter::statusReport()
{
    QFETCH(QString, temperature);
    QFETCH(QByteArray, topDoor);
    QFETCH(QByteArray, reply);
    StatusManager *hub = Singleton<StatusManager>::instance();
    // The hub outlives each test, so the slots this reply depends on are set again here, including
    // the firmware version that identityReport() also writes.
    hub->setStatus(ST_WEB_STATUS, INDEX_NUM1, "busy");
    hub->setStatus(ST_WEB_STATUS, INDEX_NUM2, temperature);
    hub->setStatus(ST_WEB_PRINT_INFO, INDEX_NUM2, "QV61-1.0.0");
    hub->setStatus(ST_WEB_JOB, INDEX_NUM7, "cube");
    hub->setUsbStatusInfo(US_BUILD, "0");
    // The door state is read from this file: "1\n" has to come out as "door_open: 1".
    QVERIFY(JobFileFactory::write(m_fx->root().host("/sys/class/gpio/gpio44/value"), topDoor));
    QCOMPARE(host({"~M119"}), reply);
}

void TestUsbDeviceMoniter::uploadArrivesWhole()
{
    JobFileFactory::JobSpec spec;
    spec.thumbnail = JobFileFactory::thumbnail(80, 60);
    JobFileFactory::GcodeSpec g;
    g.layers = 1;
    spec.gcode = JobFileFactory::slicedGcode(g);
    // The G-code alone reaches 1 MiB, so the finished job is at least that long and truncating
    // leaves exactly 1048576 bytes, the size the M23 reply below has to show.
    while (spec.gcode.size() < 1024 * 1024)
        spec.gcode += "G1 X10.5 Y20.25 E0.0421\n";
    QByteArray job = JobFileFactory::jobFile(spec);
    job.truncate(1024 * 1024);
    const QString path = tempFile(job);
    // Bytes left on the data endpoint from before do not become part of the job.
    const QString junk = tempFile("stray bytes from an earlier upload");
    QSignalSpy over(m_moniter, &UsbDeviceMoniter::sig_fileSendOver);

    // The pause keeps the stray bytes apart from the upload, so they are already waiting when M28
    // comes in. The script's "upload" step sends both M28 and M29, which is why two replies are
    // due.
    QCOMPARE(host({"data " + junk, "sleep 600", "upload " + path + " cube.g3tolv"}),
             H("M28") + "Writing to file: 0:/user/cube.g3tolv\r\n" + E + H("M29") + "Done saving file.\r\n" + E);
    QFile stored(source("cube.g3tolv"));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QVERIFY(stored.readAll() == job);
    // The picture embedded in the job is stored separately, under the job's base name: cube.g3tolv
    // gives pic/cube.bmp.
    QFile pic(m_fx->root().host(kFolder + "/pic/cube.bmp"));
    QVERIFY(pic.open(QIODevice::ReadOnly));
    QCOMPARE(pic.readAll(), spec.thumbnail);
    QTRY_COMPARE(over.count(), 1);
    QCOMPARE(over.first(), (QVariantList{"W_USBDEVICE", kFolder, "cube.g3tolv"}));
    usb_status usb;
    Singleton<StatusManager>::instance()->getUsbStatusInfo(usb);
    QCOMPARE(usb.usb_build_flag, QString("1"));
    // The name and size of the last upload stay available to M23 on a new host connection.
    QCOMPARE(host({"~M23"}), H("M23") + "File opened: cube.g3tolv Size: 1048576\r\nFile selected\r\n" + E);
    // Hidden files are listed too, so a partial file left beside the finished one would be
    // noticed.
    QCOMPARE(QDir(m_fx->root().host(kFolder + "/source")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"cube.g3tolv"});
}

void TestUsbDeviceMoniter::uploadStreamedRightBehindItsLine()
{
    // A host that sends the file without waiting for the answer to M28, while
    // the interpreter is still busy with a slow controller command: the line
    // and the file's bytes are both queued before the line is read.
    QByteArray job;
    // The X value runs from 0 to 199, so neighbouring lines differ and a lost or misplaced block
    // shows in the comparison.
    for (int i = 0; job.size() < 70000; ++i)
        job += "G1 X" + QByteArray::number(i % 200) + " Y7 E0.05\n";
    const QString path = tempFile(job);
    for (int round = 0; round < 3; ++round) {
        QSignalSpy over(m_moniter, &UsbDeviceMoniter::sig_fileSendOver);
        // Without this the file of the round before, which has the same content, could pass for
        // this round's upload.
        QFile::remove(source("behind.gcode"));
        // The M104 at the head of the script below is the command that meets this delay.
        m_fx->sim().setReplyFault(ControllerSim::SlowReply, 1, 600);
        // On a loaded machine the quick host may itself stay long enough to
        // read some of its answers: they count with the ones read later.
        QByteArray answers = host({"raw ~M104 S0\\r\\n", "stream " + path + " behind.gcode"}, 50);
        // The quick host is gone after 50 ms without an answer, so its end says nothing about the
        // upload. The signal does.
        QTRY_COMPARE_WITH_TIMEOUT(over.count(), 1, 20000);
        QFile stored(source("behind.gcode"));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QVERIFY2(stored.readAll() == job, qPrintable(QString("round %1").arg(round)));
        // The answers the quick host did not stay for are still queued.
        // Two M29 answers are due, the stream's own and this host's: both
        // are taken here, so none is left over for the next test's host.
        answers += host({"~M29"});
        // Each extra host fetches what is still queued. The loop ends with both M29 answers in
        // hand or after ten tries, and the checks below then fail with the collected text.
        for (int i = 0; i < 10 && answers.count(H("M29")) < 2; ++i)
            answers += host({"read"});
        QVERIFY2(answers.contains("Writing to file: 0:/user/behind.gcode"), answers.constData());
        QVERIFY2(answers.endsWith(H("M29") + "Done saving file.\r\n" + E), answers.constData());
    }
}

void TestUsbDeviceMoniter::overLongLine_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QByteArray>("reply");
    // 4096 bytes fill the interpreter's line buffer exactly. The "\\r\\n" in the rows reaches the
    // host script as an escape, and the script turns it into the real bytes.
    const QString x4096(4096, QLatin1Char('x'));
    // The command follows with no line end between, so it still belongs to the long line. It must
    // be dropped with it and not be taken for a new line just because a buffer was full.
    QTest::newRow("a command glued to a full buffer") << x4096 + "~M601\\r\\n" << QByteArray();
    QTest::newRow("over two buffers") << x4096 + x4096 + "~M601\\r\\n" << QByteArray();
    // 4095 characters and the CR make 4096. A CR without its LF does not end the line, even when
    // the two would fall into different buffers.
    QTest::newRow("a full buffer ending in CR") << QString(4095, QLatin1Char('x')) + "\\r~M601\\r\\n" << QByteArray();
    // Here "yy\r\n" ends the long line, so M601 stands on a line of its own and is answered.
    QTest::newRow("a command after the long line's end")
        << x4096 + "yy\\r\\n~M601\\r\\n" << H("M601") + "Control Success.\r\n" + E;
}

void TestUsbDeviceMoniter::overLongLine()
{
    QFETCH(QString, raw);
    QFETCH(QByteArray, reply);
    // The interpreter goes on with the next line either way.
    QCOMPARE(host({"raw " + raw, "~M602"}, 500), reply + H("M602") + "Control Release.\r\n" + E);
}

void TestUsbDeviceMoniter::uploadNames_data()
{
    QTest::addColumn<QString>("command");
    // Joined to the source folder this path would end up one level higher, at kFolder/x.gcode,
    // which is where uploadNames() looks for it.
    QTest::newRow("climbs out") << "~M28 12 0:/user/../x.gcode";
    QTest::newRow("dot dot") << "~M28 12 0:/user/..";
    QTest::newRow("dot") << "~M28 12 0:/user/.";
    QTest::newRow("sub folder") << "~M28 12 0:/user/sub/x.gcode";
    QTest::newRow("size not a number") << "~M28 abc 0:/user/x.gcode";
    // A star ends the file name, so a star in first place leaves an empty one.
    QTest::newRow("star at once") << "~M28 12 0:/user/*x.gcode";
    QTest::newRow("no path") << "~M28 12";
}

void TestUsbDeviceMoniter::uploadNames()
{
    QFETCH(QString, command);
    QSignalSpy over(m_moniter, &UsbDeviceMoniter::sig_fileSendOver);
    // No reply to the refused upload; the host's M29 hears of the failure.
    QCOMPARE(host({command, "~M29"}, 1000), H("M29") + "Error saving file.\r\n" + E);
    QVERIFY(!QFileInfo::exists(m_fx->root().host(kFolder + "/x.gcode")));
    QVERIFY(!QFileInfo::exists(m_fx->root().host(kFolder + "/source/sub")));
    // An absence cannot be waited for, so a late signal gets 50 ms to arrive before the count is
    // taken.
    QTest::qWait(50);
    QCOMPARE(over.count(), 0);
}

void TestUsbDeviceMoniter::uploadTakesOnlyAnnouncedBytes()
{
    const QString ten = tempFile("abcdefghij");
    const QString hello = tempFile("hello");
    // The name ends at a star; the excess of the data is dropped, and does
    // not start the next upload either.
    QCOMPARE(host({"~M28 3 0:/user/a*b.gcode", "data " + ten, "~M29", "upload " + hello + " b.gcode"}),
             H("M28") + "Writing to file: 0:/user/a\r\n" + E + H("M29") + "Done saving file.\r\n" + E
                 + H("M28") + "Writing to file: 0:/user/b.gcode\r\n" + E + H("M29") + "Done saving file.\r\n" + E);
    QFile a(source("a"));
    QVERIFY(a.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), QByteArray("abc"));
    QFile b(source("b.gcode"));
    QVERIFY(b.open(QIODevice::ReadOnly));
    QCOMPARE(b.readAll(), QByteArray("hello"));
}

void TestUsbDeviceMoniter::cutOffUploadLeavesNothing()
{
    // An earlier complete upload of the same name stays as it was.
    const QString old = tempFile("G28\n");
    QCOMPARE(host({"upload " + old + " cut.gcode"}).count("Done saving file."), 1);
    QSignalSpy over(m_moniter, &UsbDeviceMoniter::sig_fileSendOver);
    const QString half = tempFile(QByteArray(50, 'x'));
    // Half of the announced 100 bytes arrive and then nothing more, so M29 reports an error. M23
    // still answers with the announced name and size, although the stored file is the old one of
    // four bytes.
    QCOMPARE(host({"~M28 100 0:/user/cut.gcode", "data " + half, "sleep 800", "~M29", "~M23"}),
             H("M28") + "Writing to file: 0:/user/cut.gcode\r\n" + E + H("M29") + "Error saving file.\r\n" + E
                 + H("M23") + "File opened: cut.gcode Size: 100\r\nFile selected\r\n" + E);
    QFile stored(source("cut.gcode"));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), QByteArray("G28\n"));
    // The dot at the end of "cut.gcode." finds a leftover with a suffix after the full name
    // without matching the stored cut.gcode itself.
    QVERIFY(!QDir(m_fx->root().host(kFolder + "/source")).entryList(QDir::Files | QDir::Hidden).join(' ').contains("cut.gcode."));
    QCOMPARE(over.count(), 0);
}

void TestUsbDeviceMoniter::emptyUpload()
{
    QSignalSpy over(m_moniter, &UsbDeviceMoniter::sig_fileSendOver);
    // With nothing to wait for, the upload is complete after M28 alone: the file is created and
    // the signal is sent without data or an M29 from the host.
    QCOMPARE(host({"~M28 0 0:/user/empty.gcode"}), H("M28") + "Writing to file: 0:/user/empty.gcode\r\n" + E);
    QTRY_COMPARE(over.count(), 1);
    QVERIFY(QFileInfo(source("empty.gcode")).isFile());
    QCOMPARE(QFileInfo(source("empty.gcode")).size(), 0);
}

QTEST_MAIN(TestUsbDeviceMoniter)
#include "tst_usbdevicemoniter.moc"
