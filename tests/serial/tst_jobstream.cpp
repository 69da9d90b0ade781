// Streaming a job to the simulated board: what arrives line for line, the
// progress, the spool write-backs, pause, resume and cancel, and how a job
// ends when its file or the board lets it down.
#include "JobFileFactory.h"
#include "LinkFixture.h"
#include "PrintingRig.h"
#include "serial/SerialObject.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QtTest>

#include <atomic>

namespace {

// Watches one job on the link thread: its end and what it reported.
class JobWatch : public QObject
{
public:
    explicit JobWatch(SerialObject *link)
    {
        connect(link, &SerialObject::printOver, this, [this] { over = true; }, Qt::DirectConnection);
        connect(link, &SerialObject::sig_zGapTestPrintOver, this, [this] { over = true; }, Qt::DirectConnection);
        connect(link, &SerialObject::sig_sendPrintProgress, this, [this](double p) {
            QMutexLocker l(&mutex);
            progress << p;
        }, Qt::DirectConnection);
        connect(link, &SerialObject::sig_writeRfid, this, [this](double v, bool flag, bool g92) {
            QMutexLocker l(&mutex);
            rfid << QString("%1 %2 %3").arg(v).arg(flag).arg(g92);
        }, Qt::DirectConnection);
        connect(link, &SerialObject::sig_changeTempFromGcode, this, [this](const QString &t) {
            QMutexLocker l(&mutex);
            temps << "nozzle " + t;
        }, Qt::DirectConnection);
        connect(link, &SerialObject::sig_changePlateTempFromGcode, this, [this](const QString &t) {
            QMutexLocker l(&mutex);
            temps << "plate " + t;
        }, Qt::DirectConnection);
    }
    std::atomic<bool> over{false};
    QMutex mutex;
    QList<double> progress;
    QStringList rfid;
    QStringList temps;
};

QByteArray lines(const QList<QByteArray> &l)
{
    QByteArray out;
    for (const QByteArray &x : l)
        out += x + "\n";
    return out;
}

QList<QByteArray> withFrame(const QList<QByteArray> &body)
{
    return QList<QByteArray>{"M106", "M142 T40"} + body + QList<QByteArray>{"M107"};
}

// The job's printed lines as the test expects them (F times 1.5, E times 0.9).
QByteArray move(double x, double y, double e)
{
    return "G1 X" + QByteArray::number(x) + " Y" + QByteArray::number(y) + " E" + QByteArray::number(e);
}

// A short job, written for the test, whose screen pause comes while its
// fourth line is on its way; the job's path.
QString jobPausedAtLineFour(LinkFixture &fx)
{
    QObject::connect(fx.link(), &SerialObject::sig_sendPrintProgress, fx.link(), [&fx](double p) {
        if (p == 80)
            fx.link()->slo_printingPause();
    }, Qt::DirectConnection);
    return fx.writeJob("pause.gcode", "G90\nG92 E0\nG1 Z0.4 F600\nG1 X10 Y20 Z0.4 E1.5 F1200\nG1 X11 Y21 E1.6\n");
}

}  // namespace

class TestJobStream : public QObject
{
    Q_OBJECT
private slots:
    void longJobArrivesAsRulesSay();
    void temperatureLinesFollowGcodeSetting_data();
    void temperatureLinesFollowGcodeSetting();
    void progressEndsAtHundred();
    void jobFileWithHeaderStartsAtGcode();
    void syntaxErrorStopsJob_data();
    void syntaxErrorStopsJob();
    void spoolWriteBacks();
    void pauseAndResumeFromScreen();
    void resumeWithoutPrintValues();
    void pauseRightAfterResume();
    void pauseLineOfJob();
    void cancelRunningAndParked();
    void failedJobs_data();
    void failedJobs();
    void quitEndsPauseLineWait();
    void jobLineWaitsOutFullBuffer();
    void lostReplyRunsLineOnce_data();
    void lostReplyRunsLineOnce();
    void cancelEndsSilentExchange();
    void pauseInRelativeBlock_data();
    void pauseInRelativeBlock();
    void pauseKeepsJobModes_data();
    void pauseKeepsJobModes();
    void unreadablePosition_data();
    void unreadablePosition();
    void autoLevelRewritesOnlyMoves_data();
    void autoLevelRewritesOnlyMoves();
    void lineEndsAndTabs_data();
    void lineEndsAndTabs();
};

void TestJobStream::longJobArrivesAsRulesSay()
{
    LinkFixture fx({{"g-code", "on"}});
    QVERIFY(fx.isValid());
    fx.sim().setTimeScale(0.00001);
    fx.link()->setPrintMp(1.0f, 1.5f, 0.9f);
    fx.link()->setPrintFan(0, 70);

    // Rule cases: job line, then what the board must receive for it.
    const QList<QPair<QByteArray, QList<QByteArray>>> cases = {
        {"G90", {"G90"}},
        {"; a comment line", {}},
        {"", {}},
        {"   \t ", {}},
        {"\r", {}},
        {"xgcode 1.0", {}},
        {"G92 E0", {"G92 E0"}},
        {"G1 X10 Y10 F1200 E0.5", {"G1 X10 Y10 F1800 E0.45"}},
        {"G1 X5 Y5 E1.2 ; trailing comment", {"G1 X5 Y5 E1.08"}},
        {"G1 X1 Y2 F600\r", {"G1 X1 Y2 F900"}},
        {"G1 F3000", {"G1 F4500"}},
        {"G1 X10 F1200.5", {"G1 X10 F1800.75"}},
        {"  G1 X3 Y3   ", {"G1 X3 Y3"}},
        {"G1 Z5 F600", {"G1 Z5 F900"}},                 // too early for the cooling fan
        {"M104 S0", {}},
        {"M104 T0", {}},
        {"M104 S215 T0", {"M104 S215 T0"}},
        {"M6 T0", {}},                                   // the nozzle is already hot
        {"M140 S0", {}},
        {"M140 S60", {"M140 S60"}},
        {"M18", {}},
        {"M18 X Y", {}},
        {"M106 S200", {"M106 S200"}},
        {"G28", {"G28"}},
        {"G4 P0", {"G4 P0"}},
    };
    QList<QByteArray> job, expected;
    for (const auto &c : cases) {
        job << c.first;
        expected << c.second;
    }
    // Many short moves, a layer change from row 200 on, until 10,000 lines.
    double e = 0;
    bool fanOn = false;
    for (int row = job.size(); row < 10000; ++row) {
        if (row % 200 == 0) {
            const double z = 0.2 * (row / 200 + 1);
            job << "G1 Z" + QByteArray::number(z) + " F1200";
            if (!fanOn && z > 0.3) {
                expected << "M152 R70";
                fanOn = true;
            }
            expected << "G1 Z" + QByteArray::number(z) + " F1800";
            continue;
        }
        e += 0.05;
        const double x = (row % 97) * 1.25, y = (row % 89) * 0.75;
        job << move(x, y, e);
        expected << "G1 X" + QByteArray::number(x) + " Y" + QByteArray::number(y) + " E"
                + QString::number(QByteArray::number(e).toDouble() * double(0.9f), 'g', 6).toLatin1();
    }
    QCOMPARE(job.size(), 10000);
    const QString path = fx.writeJob("long.gcode", lines(job));

    JobWatch watch(fx.link());
    fx.postToLink([&] { fx.link()->serialPrint(path); });
    QTRY_VERIFY_WITH_TIMEOUT(watch.over, 120000);
    QCOMPARE(fx.received(), withFrame(expected));
    QCOMPARE(watch.progress.last(), 100.0);
    QCOMPARE(watch.temps, (QStringList{"nozzle 215", "plate 60"}));
    QCOMPARE(fx.sim().overflows(), 0);
    QVERIFY(!fx.link()->getJobIsFailed());
    QVERIFY(!fx.link()->getGcodeIsError());
    QCOMPARE(fx.link()->getTotalLineNumber(), 10000);
    QVERIFY(!fx.link()->isPrinterPrinting());
    QVERIFY(!fx.link()->isAtPrinting());
}

void TestJobStream::temperatureLinesFollowGcodeSetting_data()
{
    QTest::addColumn<QString>("gcode");
    QTest::addColumn<QList<QByteArray>>("sent");
    QTest::addColumn<QStringList>("emitted");
    QTest::newRow("off") << "off" << QList<QByteArray>{"G1 X1"} << QStringList{};
    QTest::newRow("on") << "on" << QList<QByteArray>{"M104 S210", "M140 S55", "G1 X1"}
                        << QStringList{"nozzle 210", "plate 55"};
}

void TestJobStream::temperatureLinesFollowGcodeSetting()
{
    QFETCH(QString, gcode);
    QFETCH(QList<QByteArray>, sent);
    QFETCH(QStringList, emitted);
    LinkFixture fx({{"g-code", gcode}});
    QVERIFY(fx.isValid());
    fx.link()->setPrintMp(1, 1, 1);
    // Either way the job's nozzle temperature is known, and a later tool wait is dropped.
    const QString path = fx.writeJob("temps.gcode", "M104 S210\nM140 S55\nM6 T0\nG1 X1\n");
    JobWatch watch(fx.link());
    fx.postToLink([&] { fx.link()->serialPrint(path); });
    QTRY_VERIFY(watch.over);
    QCOMPARE(fx.received(), withFrame(sent));
    QCOMPARE(watch.temps, emitted);
}

void TestJobStream::progressEndsAtHundred()
{
    LinkFixture fx;
    QVERIFY(fx.isValid());
    fx.link()->setPrintMp(1, 1, 1);
    const QString path = fx.writeJob("three.gcode", "G1 X1\nG1 X2\nG1 X3");   // no line end after the last
    JobWatch watch(fx.link());
    fx.postToLink([&] { fx.link()->serialPrint(path); });
    QTRY_VERIFY(watch.over);
    QCOMPARE(watch.progress.size(), 3);
    QVERIFY(qAbs(watch.progress[0] - 33.3) < 1e-9);
    QVERIFY(qAbs(watch.progress[1] - 66.7) < 1e-9);
    QCOMPARE(watch.progress[2], 100.0);
    QCOMPARE(fx.link()->getTotalLineNumber(), 3);
}

void TestJobStream::jobFileWithHeaderStartsAtGcode()
{
    LinkFixture fx;
    QVERIFY(fx.isValid());
    fx.link()->setPrintMp(1, 1, 1);
    const QByteArray picture(500, '\x42');
    const QByteArray gcode = "G1 X1\nG1 X2\n";
    char raw[60] = {0};
    memcpy(raw, "g3tolv 1.0", 10);
    const quint32 img0 = 60, img1 = 60 + quint32(picture.size()), start = img1;
    memcpy(raw + 16, &img0, 4);
    memcpy(raw + 20, &img1, 4);
    memcpy(raw + 24, &start, 4);
    const QByteArray header(raw, 60);
    const QString path = fx.writeJob("job.G3TOLV", header + picture + gcode);
    JobWatch watch(fx.link());
    fx.postToLink([&] { fx.link()->serialPrint(path); });
    QTRY_VERIFY(watch.over);
    QCOMPARE(fx.received(), withFrame({"G1 X1", "G1 X2"}));
    QCOMPARE(fx.link()->getTotalLineNumber(), 2);
    QVERIFY(!fx.link()->getJobIsFailed());
}

void TestJobStream::syntaxErrorStopsJob_data()
{
    QTest::addColumn<QByteArray>("bad");
    QTest::newRow("tool line") << QByteArray("T0");
    QTest::newRow("lower case") << QByteArray("g1 x10");
    QTest::newRow("stray character") << QByteArray("G1 X10 *57");
    // Longer than one request to the board carries: a bad line of the job,
    // and the port is not reopened for it.
    QTest::newRow("longer than a request") << QByteArray("G1 X1" + QByteArray(5000, '0'));
}

void TestJobStream::syntaxErrorStopsJob()
{
    QFETCH(QByteArray, bad);
    LinkFixture fx;
    QVERIFY(fx.isValid());
    fx.link()->setPrintMp(1, 1, 1);
    const QString path = fx.writeJob("bad.gcode", "G1 X1\n; fine\n" + bad + "\nG1 X2\n");
    JobWatch watch(fx.link());
    fx.postToLink([&] { fx.link()->serialPrint(path); });
    QTRY_VERIFY(watch.over);
    QCOMPARE(fx.received(), withFrame({"G1 X1"}));
    QVERIFY(fx.link()->getGcodeIsError());
    QCOMPARE(fx.link()->getGcodeErrorNum(), 3 + 3);
    QVERIFY(!fx.link()->getJobIsFailed());
}

void TestJobStream::spoolWriteBacks()
{
    LinkFixture fx;
    QVERIFY(fx.isValid());
    fx.link()->setPrintMp(1, 1, 1);
    const QString path = fx.writeJob("spool.gcode", "G92 E0\nG1 X1 E5\nG1 X2 E10\nG92 E0\nG1 X3 E3\n; end\n");
    JobWatch watch(fx.link());
    fx.postToLink([&] { fx.link()->serialPrint(path); });
    QTRY_VERIFY(watch.over);
    // Before each reset the total so far; at the end the total since the last reset.
    QCOMPARE(watch.rfid, (QStringList{"0 0 1", "10 0 1", "3 1 0"}));

    // A job without extrusion still writes back, with 0.
    JobWatch second(fx.link());
    const QString dry = fx.writeJob("dry.gcode", "G1 X1\n");
    fx.postToLink([&] { fx.link()->serialPrint(dry); });
    QTRY_VERIFY(second.over);
    QCOMPARE(second.rfid, (QStringList{"0 1 0"}));
}

void TestJobStream::pauseAndResumeFromScreen()
{
    LinkFixture fx;
    QVERIFY(fx.isValid());
    fx.sim().setTimeScale(1e-7);
    fx.link()->setPrintMp(1, 1, 1);
    fx.link()->setPrintTemperature(215, 60);
    JobWatch watch(fx.link());
    // The screen's pause comes while line 4 is on its way.
    const QString path = jobPausedAtLineFour(fx);
    fx.postToLink([&] { fx.link()->serialPrint(path); });
    QTRY_VERIFY(fx.link()->isPrintingPause());
    const QList<QByteArray> parked = {
        "G90", "G92 E0", "G1 Z0.4 F600", "G1 X10 Y20 Z0.4 E1.5 F1200",
        "M114", "G90", "G1 Z1.4", "G1 X130 F3300", "G1 Z171 F3300", "G1 Y78 F3300", "M83", "G1 E-1",
    };
    QCOMPARE(fx.received(), (QList<QByteArray>{"M106", "M142 T40"} + parked));
    QVERIFY(!watch.over);
    // The write-back of the pause carries the total when the pause was asked for.
    QCOMPARE(watch.rfid, (QStringList{"0 0 1", "0 0 0"}));

    // Resume, as the printing page does once the temperatures are back.
    fx.link()->slo_printingContinuePre();
    fx.link()->slo_setXYZAFromPause();
    fx.link()->slo_printingContinue();
    QTRY_VERIFY(watch.over);
    const QList<QByteArray> resumed = {
        "G90", "G1 X130 Y78 F2000", "G92 X130 Y78", "G1 X-110.5 Y-74 F6000", "M140 S60", "M104 S215 T0",
        "G90", "G1 X10 F1200", "G1 Y20 F1200", "G1 Z0.4 F1200", "M83", "G1 E1", "G92 E1.5",
        "G90", "M82", "G1 X11 Y21 E1.6",
    };
    QCOMPARE(fx.received(), withFrame(parked + resumed));
    QVERIFY(fx.received(true).contains("M105"));
}

// A resume of a job whose heater targets were never given to the link (a
// job started without the print values): the way back sends no heater
// command with an empty target ("M140 S"), and the board keeps its own.
void TestJobStream::resumeWithoutPrintValues()
{
    LinkFixture fx;
    QVERIFY(fx.isValid());
    fx.sim().setTimeScale(1e-7);
    fx.link()->setPrintMp(1, 1, 1);
    JobWatch watch(fx.link());
    // The screen's pause comes while line 4 is on its way.
    const QString path = jobPausedAtLineFour(fx);
    fx.postToLink([&] { fx.link()->serialPrint(path); });
    QTRY_VERIFY(fx.link()->isPrintingPause());
    const int parkedAt = fx.received(true).size();
    fx.link()->slo_printingContinuePre();
    fx.link()->slo_setXYZAFromPause();
    fx.link()->slo_printingContinue();
    QTRY_VERIFY(watch.over);
    const QList<QByteArray> resumed = fx.received(true).mid(parkedAt);
    QVERIFY(resumed.contains("G1 X11 Y21 E1.6"));
    for (const QByteArray &line : resumed)
        QVERIFY2(!line.startsWith("M140") && !line.startsWith("M104"), line.constData());
}

// A pause asked for right after a resume, before the parked stream has looked
// at its flag again: the stream still leaves the first pause, goes on with
// its next line and parks a second time (it stayed in the first, and the
// second pause never got its park).
void TestJobStream::pauseRightAfterResume()
{
    LinkFixture fx;
    QVERIFY(fx.isValid());
    fx.sim().setTimeScale(1e-7);
    fx.link()->setPrintMp(1, 1, 1);
    fx.link()->setPrintTemperature(215, 60);
    const QString path =
        fx.writeJob("again.gcode", "G90\nG92 E0\nG1 X10 Y20 Z0.4 E1.5 F1200\nG1 X11 Y21 E1.6\nG1 X12 Y22 E1.7\n");
    JobWatch watch(fx.link());
    QObject::connect(fx.link(), &SerialObject::sig_sendPrintProgress, fx.link(), [&](double p) {
        if (p == 60)
            fx.link()->slo_printingPause();
    }, Qt::DirectConnection);
    fx.postToLink([&] { fx.link()->serialPrint(path); });
    QTRY_VERIFY(fx.link()->isPrintingPause());
    QTRY_VERIFY(fx.link()->isParkSent());
    fx.link()->slo_printingContinuePre();
    fx.link()->slo_setXYZAFromPause();
    // Resume and pause again at once, as a pause pressed as the job goes on.
    fx.link()->slo_printingContinue();
    fx.link()->slo_printingPause();
    QTRY_VERIFY_WITH_TIMEOUT(fx.link()->isParkSent(), 10000);
    QVERIFY(fx.received().contains("G1 X11 Y21 E1.6"));
    QCOMPARE(fx.received().count("G1 Y78 F3300"), 2);
    QVERIFY(!watch.over);
    fx.link()->slo_printingContinuePre();
    fx.link()->slo_setXYZAFromPause();
    fx.link()->slo_printingContinue();
    QTRY_VERIFY(watch.over);
    QVERIFY(fx.received().contains("G1 X12 Y22 E1.7"));
}

void TestJobStream::pauseLineOfJob()
{
    LinkFixture fx({{"temp_offset", "5"}});
    QVERIFY(fx.isValid());
    fx.sim().setTimeScale(1e-7);
    fx.link()->setPrintMp(1, 1, 1);
    fx.link()->setPrintTemperature(220, 70);
    fx.link()->setPrintFan(0, 100);
    QByteArray job = "M104 S230\nG1 X10 Y20 Z0.2 E1 F1200\n";
    for (int i = 0; i < 50; ++i)
        job += "G1 X" + QByteArray::number(i) + " E" + QByteArray::number(1 + i) + "\n";
    job += "G1 Z0.6 F1200\nG5 [ CHANGE COLOR ]\nG50\nG1 X1 E60\n";
    const QString path = fx.writeJob("g5.gcode", job);
    JobWatch watch(fx.link());
    QObject gui;
    std::atomic<int> asked{0};
    QObject::connect(fx.link(), &SerialObject::sig_startPaused, &gui, [&] {
        ++asked;
        fx.link()->slo_printingPause();       // the printing page's normal pause
    });
    fx.postToLink([&] { fx.link()->serialPrint(path); });
    QTRY_VERIFY(fx.link()->isPrintingPause());
    QCOMPARE(int(asked), 1);
    QCOMPARE(fx.link()->getG5Msg(), QString(";CHANGE COLOR"));
    QList<QByteArray> got = fx.received();
    const int at = got.indexOf("G1 Z0.6 F1200");
    QVERIFY(at > 0);
    QCOMPARE(got.at(at - 1), QByteArray("M152 R95"));     // the fan came on with the raised layer
    QCOMPARE(got.mid(at + 1), (QList<QByteArray>{"M114", "G90", "G1 Z1.6", "G1 X130 F3300", "G1 Z171 F3300", "G1 Y78 F3300", "M83", "G1 E-1"}));

    fx.link()->slo_printingContinuePre();
    fx.link()->slo_setXYZAFromPause();
    fx.link()->slo_printingContinue();
    QTRY_VERIFY(watch.over);
    got = fx.received();
    const int back = got.indexOf("G1 E-1");
    // The job's nozzle temperature is 210 or more: heaters first; the offset is added.
    QCOMPARE(got.mid(back + 1), (QList<QByteArray>{
        "M140 S70", "M104 S225 T0", "G90", "G1 X130 Y78 F2000", "G92 X130 Y78", "G1 X-110.5 Y-74 F6000", "M140 S70",
        "M104 S225 T0", "M152 R95", "G90", "G1 X49.000 F1200", "G1 Y20.000 F1200", "G1 Z0.6 F1200", "M83", "G1 E1",
        "G92 E50.000", "G90", "M82", "G50", "G1 X1 E60", "M107"}));
    fx.link()->setG5Msg();
    QCOMPARE(fx.link()->getG5Msg(), QString());
}

void TestJobStream::cancelRunningAndParked()
{
    LinkFixture fx;
    QVERIFY(fx.isValid());
    fx.link()->setPrintMp(1, 1, 1);
    const QString path = fx.writeJob("cancel.gcode", "G1 X1\nG1 X2\nG1 X3\nG1 X4\n");

    // Cancel while line 2 is on its way: the job ends after it.
    {
        JobWatch watch(fx.link());
        QMetaObject::Connection c = QObject::connect(fx.link(), &SerialObject::sig_sendPrintProgress, fx.link(), [&](double p) {
            if (p == 50) {
                fx.link()->slo_printingQuit();
                fx.link()->slot_resetPrintingPause();
            }
        }, Qt::DirectConnection);
        fx.postToLink([&] { fx.link()->serialPrint(path); });
        QTRY_VERIFY(watch.over);
        QObject::disconnect(c);
        QCOMPARE(fx.received(), withFrame({"G1 X1", "G1 X2"}));
        QVERIFY(!fx.link()->getJobIsFailed());
        QCOMPARE(fx.link()->jobEnd(), SerialObject::JobQuit);
    }
    // The page's stop sequence runs on the link thread after the job.
    fx.sim().clearReceived();
    fx.onLink([&] { fx.link()->serialSendStopEverything(); });
    QCOMPARE(fx.received(), (QList<QByteArray>{"M112", "M150 R0", "M152 R0", "M104 S0 T0", "M140 S0",
                                               "G162 Z F700", "G162 X Y F2500"}));

    // Cancel while parked in a pause: the pause is left at once.
    fx.sim().clearReceived();
    fx.sim().setTimeScale(1e-7);
    {
        JobWatch watch(fx.link());
        QMetaObject::Connection c = QObject::connect(fx.link(), &SerialObject::sig_sendPrintProgress, fx.link(), [&](double p) {
            if (p == 25)
                fx.link()->slo_printingPause();
        }, Qt::DirectConnection);
        fx.postToLink([&] { fx.link()->serialPrint(path); });
        QTRY_VERIFY(fx.link()->isPrintingPause());
        QObject::disconnect(c);
        fx.link()->slo_printingQuit();
        fx.link()->slot_resetPrintingPause();
        QTRY_VERIFY(watch.over);
        const QList<QByteArray> got = fx.received();
        QCOMPARE(got.mid(0, 2), (QList<QByteArray>{"M106", "M142 T40"}));
        QCOMPARE(got.at(2), QByteArray("G1 X1"));
        QCOMPARE(got.last(), QByteArray("M107"));
        QVERIFY(!got.contains("G1 X2"));
        QVERIFY(!fx.link()->isPrintingPause());
    }
}

void TestJobStream::failedJobs_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("stops");        // the stop sequence followed
    QTest::newRow("missing file") << "missing" << "cannot open" << false;
    QTest::newRow("board falls silent") << "silent" << "stopped answering" << false;
    QTest::newRow("never at rest") << "moving" << "never came to rest" << true;
    QTest::newRow("pause never taken") << "g5" << "never taken" << true;
    QTest::newRow("empty file") << "empty" << "no G-code" << false;
    QTest::newRow("G-code past the end") << "past end" << "no G-code" << false;
    QTest::newRow("comments only") << "comments" << "no G-code" << false;
    QTest::newRow("comments only after the header") << "header comments" << "no G-code" << false;
}

void TestJobStream::failedJobs()
{
    QFETCH(QString, what);
    QFETCH(QString, reason);
    QFETCH(bool, stops);
    LinkFixture fx({}, "0.001");
    QVERIFY(fx.isValid());
    fx.sim().setTimeScale(1e-7);
    fx.link()->setPrintMp(1, 1, 1);
    QString path = fx.writeJob("job.gcode", "G1 X1\nG1 X2\nG5\nG1 X3\nG1 X4\n");
    if (what == "missing")
        path = "/tmp/mnt/dev/mmcblk0p3/model/source/nothing.gcode";
    if (what == "empty")
        path = fx.writeJob("empty.gcode", QByteArray());
    if (what == "past end") {
        JobFileFactory::JobSpec spec;
        spec.gcode = "G1 X1\n";
        QByteArray job = JobFileFactory::jobFile(spec);
        job.chop(spec.gcode.size());
        path = fx.writeJob("past.g3tolv", job);
    }
    if (what == "comments")
        path = fx.writeJob("comments.gcode", "; generated\r\n\r\n  \t; layer 0\n;G1 X1\n");
    if (what == "header comments") {
        JobFileFactory::JobSpec spec;
        spec.gcode = "; generated\n\n;G1 X1\n   \n";
        path = fx.writeJob("comments.g3tolv", JobFileFactory::jobFile(spec));
    }
    if (what == "silent") {
        // Silent from the second job line on.
        QObject::connect(fx.link(), &SerialObject::sig_sendPrintProgress, fx.link(), [&](double p) {
            if (p == 40)
                fx.sim().setReplyFault(ControllerSim::Silence);
        }, Qt::DirectConnection);
    }
    QObject gui;
    if (what == "moving") {
        fx.sim().setReplyOverride("M121", "ok T");
        QObject::connect(fx.link(), &SerialObject::sig_startPaused, &gui, [&] { fx.link()->slo_printingPause(); });
    }
    JobWatch watch(fx.link());
    QElapsedTimer t;
    t.start();
    fx.postToLink([&] { fx.link()->serialPrint(path); });
    QTRY_VERIFY_WITH_TIMEOUT(watch.over, 20000);
    QVERIFY2(t.elapsed() < 15000, qPrintable(QString::number(t.elapsed())));
    QVERIFY(fx.link()->getJobIsFailed());
    QVERIFY2(fx.link()->getJobFailReason().contains(reason), qPrintable(fx.link()->getJobFailReason()));
    QVERIFY(!fx.link()->getGcodeIsError());
    QCOMPARE(fx.link()->jobEnd(), SerialObject::JobFailed);
    const QList<QByteArray> got = fx.received();
    QVERIFY(!got.contains("G1 X3"));
    if (what == "missing" || what == "empty" || what == "past end" || what.contains("comments"))
        QVERIFY(got.isEmpty());
    if (what == "silent")
        QCOMPARE(got.count("G1 X2"), 3);     // sent, then twice more after reopening the port
    QCOMPARE(got.contains("G162 X Y F2500"), stops);
    QCOMPARE(watch.rfid.last(), QString("0 1 0"));
}

void TestJobStream::quitEndsPauseLineWait()
{
    LinkFixture fx;
    QVERIFY(fx.isValid());
    fx.link()->setPrintMp(1, 1, 1);
    const QString path = fx.writeJob("g5.gcode", "G1 X1\nG5 [WAIT]\nG1 X2\n");
    JobWatch watch(fx.link());
    QObject gui;
    QObject::connect(fx.link(), &SerialObject::sig_startPaused, &gui, [&] { fx.link()->slo_printingQuit(); });
    fx.postToLink([&] { fx.link()->serialPrint(path); });
    QTRY_VERIFY(watch.over);
    QCOMPARE(fx.received(), withFrame({"G1 X1"}));
    QVERIFY(!fx.link()->getJobIsFailed());
}

void TestJobStream::jobLineWaitsOutFullBuffer()
{
    // A long heat-up keeps the buffer full far beyond the three waits other
    // commands allow; a job line waits as long as the board answers, garbled or not.
    LinkFixture fx({}, "0.001");
    QVERIFY(fx.isValid());
    fx.link()->setPrintMp(1, 1, 1);
    fx.sim().setBusyForever(true);
    const QString path = fx.writeJob("heat.gcode", "G1 X1 F1000\nG1 X2 F1000\n");
    JobWatch watch(fx.link());
    fx.postToLink([&] { fx.link()->serialPrint(path); });
    QTRY_VERIFY_WITH_TIMEOUT(fx.received(true).count("M117") >= 10, 20000);   // 3 + 3 before the job's lines
    fx.sim().setReplyFault(ControllerSim::Garbage, 3);
    QTRY_VERIFY_WITH_TIMEOUT(fx.received(true).count("M117") >= 20, 20000);
    QVERIFY(!watch.over);
    fx.sim().setBusyForever(false);
    QTRY_VERIFY(watch.over);
    QVERIFY(!fx.link()->getJobIsFailed());
    const QList<QByteArray> got = fx.received();
    QCOMPARE(got.mid(got.size() - 3), (QList<QByteArray>{"G1 X1 F1000", "G1 X2 F1000", "M107"}));
}


void TestJobStream::lostReplyRunsLineOnce_data()
{
    QTest::addColumn<QByteArray>("job");
    QTest::addColumn<QByteArray>("lost");       // the line whose reply the board drops once
    QTest::addColumn<int>("sends");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<double>("x");              // where the head ends (without the stop sequence)
    QTest::newRow("relative move") << QByteArray("G91\nG1 X10 F600\nG1 X10 F600\n") << QByteArray("G1 X10 F600")
                                   << 1 << true << 10.0;
    QTest::newRow("absolute move") << QByteArray("G90\nG1 X10 F600\nG1 X20 F600\n") << QByteArray("G1 X10 F600")
                                   << 2 << false << 20.0;
    QTest::newRow("relative extrusion") << QByteArray("G90\nM83\nG1 X10 E1 F600\nG1 X20 E1 F600\n")
                                        << QByteArray("G1 X10 E1 F600") << 1 << true << 10.0;
    QTest::newRow("absolute extrusion") << QByteArray("G90\nM82\nG1 X10 E1 F600\nG1 X20 E2 F600\n")
                                        << QByteArray("G1 X10 E1 F600") << 2 << false << 20.0;
    QTest::newRow("back to absolute") << QByteArray("G91\nG1 X5 F600\nG90\nG1 X10 F600\nG1 X20 F600\n")
                                      << QByteArray("G1 X10 F600") << 2 << false << 20.0;
}

void TestJobStream::lostReplyRunsLineOnce()
{
    // The board runs the line but its reply never comes: the line may go out
    // again only when running it twice changes nothing; otherwise the job fails
    // and the machine is stopped.
    QFETCH(QByteArray, job);
    QFETCH(QByteArray, lost);
    QFETCH(int, sends);
    QFETCH(bool, fails);
    QFETCH(double, x);
    LinkFixture fx({}, "0.001");
    QVERIFY(fx.isValid());
    fx.sim().setTimeScale(1e-7);
    fx.link()->setPrintMp(1, 1, 1);
    const QString path = fx.writeJob("lost.gcode", job);
    fx.sim().setReplyFaultOn(lost);
    fx.sim().setReplyFault(ControllerSim::Silence, 1);
    JobWatch watch(fx.link());
    fx.postToLink([&] { fx.link()->serialPrint(path); });
    QTRY_VERIFY_WITH_TIMEOUT(watch.over, 30000);
    const QList<QByteArray> got = fx.received();
    QCOMPARE(got.count(lost), sends);
    QCOMPARE(fx.link()->getJobIsFailed(), fails);
    QCOMPARE(fx.link()->jobEnd(), fails ? SerialObject::JobFailed : SerialObject::JobEndOfFile);
    if (fails) {
        QVERIFY2(fx.link()->getJobFailReason().contains("no reply"), qPrintable(fx.link()->getJobFailReason()));
        QVERIFY(got.contains("G162 X Y F2500"));    // the stop sequence ran
    } else {
        // The board finishes its queued moves after the last reply; on a
        // loaded machine that can come after the job's end is reported.
        QTRY_COMPARE_WITH_TIMEOUT(fx.sim().position(0), x, 10000);
    }
    if (fails)
        QCOMPARE(got.mid(got.indexOf(lost) + 1, 2), (QList<QByteArray>{"M107", "M112"}));
}

void TestJobStream::cancelEndsSilentExchange()
{
    // The board drops the reply to a line; a cancel meanwhile ends the wait
    // at once and the line does not go out again.
    LinkFixture fx({}, "1");
    QVERIFY(fx.isValid());
    fx.link()->setPrintMp(1, 1, 1);
    const QString path = fx.writeJob("silent.gcode", "G90\nG1 X1 F600\nG1 X2 F600\nG1 X3 F600\n");
    fx.sim().setReplyFaultOn("G1 X2 F600");
    fx.sim().setReplyFault(ControllerSim::Silence, 1);
    JobWatch watch(fx.link());
    fx.postToLink([&] { fx.link()->serialPrint(path); });
    QTRY_VERIFY_WITH_TIMEOUT(fx.received().contains("G1 X2 F600"), 20000);
    QElapsedTimer t;
    t.start();
    fx.link()->slo_printingQuit();
    fx.link()->slot_resetPrintingPause();
    QTRY_VERIFY_WITH_TIMEOUT(watch.over, 20000);
    // The reply window is 5 s and the line would go out twice more: the
    // cancel takes about a second (one read) at most.
    QVERIFY2(t.elapsed() < 4000, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(fx.received(), withFrame({"G90", "G1 X1 F600", "G1 X2 F600"}));
    QCOMPARE(fx.link()->jobEnd(), SerialObject::JobQuit);
}

void TestJobStream::pauseInRelativeBlock_data()
{
    QTest::addColumn<QByteArray>("extruder");
    QTest::newRow("relative moves") << QByteArray("M82");
    QTest::newRow("relative moves and extruder") << QByteArray("M83");
}

// A pause that lands in the job's relative block (its end code lifts the head
// with G91 / G1 Z5 / G90) parks and comes back in absolute moves, and the
// job goes on in its own modes: the head ends where it ends without a pause.
void TestJobStream::pauseInRelativeBlock()
{
    QFETCH(QByteArray, extruder);
    const QByteArray job = "G90\n" + extruder + "\nG92 E0\nG1 X10 Y20 Z0.4 F1200\nG91\nG1 Z5 F600\n"
                                                 "G1 X2 Y1 E0.5 F1200\nG1 X2 Y1 E0.5\nG1 Z5\nG90\n";
    const auto run = [&](bool pause, QList<double> *end, QList<QByteArray> *afterResume) {
        LinkFixture fx;
        QVERIFY(fx.isValid());
        fx.sim().setTimeScale(1e-7);
        fx.link()->setPrintMp(1, 1, 1);
        fx.link()->setPrintTemperature(200, 60);
        const QString path = fx.writeJob("relative.gcode", job);
        JobWatch watch(fx.link());
        // Asked for while the first relative move with extrusion is on its way.
        std::atomic<bool> asked{false};
        QObject::connect(fx.link(), &SerialObject::sig_sendPrintProgress, fx.link(), [&](double p) {
            if (pause && p >= 70 && !asked.exchange(true))
                fx.link()->slo_printingPause();
        }, Qt::DirectConnection);
        fx.postToLink([&] { fx.link()->serialPrint(path); });
        if (pause) {
            QTRY_VERIFY(fx.link()->isPrintingPause());
            QByteArray missing;
            const QList<QByteArray> parked = fx.received();
            QVERIFY2(inOrder(parked.mid(parked.indexOf("M114")), {"M114", "G90", "G1 X130 F3300", "G1 Z171 F3300",
                                                                  "G1 Y78 F3300"}, &missing), missing.constData());
            // Parked at the park's place, not beside the axes' ends.
            QTRY_COMPARE(fx.sim().position(MachineModel::X), 130.0);
            QTRY_COMPARE(fx.sim().position(MachineModel::Y), 78.0);
            fx.sim().clearReceived();
            fx.link()->slo_printingContinuePre();
            fx.link()->slo_setXYZAFromPause();
            fx.link()->slo_printingContinue();
        }
        QTRY_VERIFY(watch.over);
        QTRY_COMPARE(fx.sim().queued(), 0);
        *afterResume = fx.received();
        *end = {fx.sim().position(MachineModel::X), fx.sim().position(MachineModel::Y),
                fx.sim().position(MachineModel::Z)};
    };
    QList<QByteArray> plain, resumed;
    QList<double> unpaused, paused;
    run(false, &unpaused, &plain);
    if (QTest::currentTestFailed())
        return;
    run(true, &paused, &resumed);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(paused, unpaused);
    // The way back in absolute moves, the retract fed back, then the job's
    // modes before its next line: G91 after the job's M82 made its extruder
    // relative too, so no row has an extruder position to set.
    const QList<QByteArray> order = {"G90", "G1 X130 Y78 F2000", "G90", "M83", "G1 E1", "G91", "M83", "G1 X2 Y1 E0.5"};
    QVERIFY(!resumed.contains("M82"));
    for (const QByteArray &line : resumed)
        QVERIFY2(!line.startsWith("G92 E"), line.constData());
    QByteArray missing;
    QVERIFY2(inOrder(resumed, order, &missing), missing.constData());
}

void TestJobStream::pauseKeepsJobModes_data()
{
    QTest::addColumn<QByteArray>("modes");
    QTest::addColumn<int>("pausedBodyLine");    // 1-based line of the body after which the pause is taken
    const QList<QPair<const char *, QByteArray>> modes = {
        {"G90 M82", "G90\nM82\n"},
        {"G90 M83", "G90\nM83\n"},
        {"G91 M82", "G91\nM82\n"},
        {"G91 M83", "G91\nM83\n"},
        // G91 alone makes the extruder relative too.
        {"G91 alone", "G91\n"},
    };
    for (const auto &m : modes) {
        QTest::newRow(QByteArray(m.first).append(", line with E").constData()) << m.second << 2;
        QTest::newRow(QByteArray(m.first).append(", line without E").constData()) << m.second << 3;
    }
}

// A pause and resume in any of the job's axes and extruder modes leaves the
// head and the extruder where the same job leaves them without a pause: the
// retract is 1 mm whatever the mode, the resume feeds it back, and the job's
// own modes hold for its next line.
void TestJobStream::pauseKeepsJobModes()
{
    QFETCH(QByteArray, modes);
    QFETCH(int, pausedBodyLine);
    const QList<QByteArray> prologue = {"G90", "M82", "G92 E0", "G1 X10 Y20 Z0.4 F1200"};
    const QList<QByteArray> body = {"G1 X2 Y1 E1.5 F1200", "G1 X4 Y2 E2", "G1 X5 Y3", "G1 Z1 X6 Y3 E3",
                                    "G1 X8 Y4 E4"};
    QByteArray job;
    for (const QByteArray &l : prologue)
        job += l + "\n";
    job += modes;
    const int pausedLine = job.count('\n') + pausedBodyLine;
    for (const QByteArray &l : body)
        job += l + "\n";
    struct End {
        double at[MachineModel::AXES];
        double fed;
    };
    // Runs `content`; with `pause`, pauses after `pausedLine`, measures the
    // filament at the park and resumes as the printing page does.
    const auto run = [&](const QByteArray &content, bool pause, End *end, double *fedParked) {
        LinkFixture fx;
        QVERIFY(fx.isValid());
        fx.sim().setTimeScale(1e-7);
        fx.link()->setPrintMp(1, 1, 1);
        fx.link()->setPrintTemperature(200, 60);
        const QString path = fx.writeJob("modes.gcode", content);
        const int lineCount = content.count('\n');
        const double pauseAt = QString::number(double(pausedLine) / lineCount, 'f', 3).toDouble() * 100;
        JobWatch watch(fx.link());
        QObject::connect(fx.link(), &SerialObject::sig_sendPrintProgress, fx.link(), [&](double p) {
            if (pause && p == pauseAt)
                fx.link()->slo_printingPause();
        }, Qt::DirectConnection);
        fx.postToLink([&] { fx.link()->serialPrint(path); });
        if (pause) {
            QTRY_VERIFY(fx.link()->isPrintingPause());
            QTRY_COMPARE(fx.sim().queued(), 0);
            *fedParked = fx.sim().filamentFed();
            fx.link()->slo_printingContinuePre();
            fx.link()->slo_setXYZAFromPause();
            fx.link()->slo_printingContinue();
        }
        QTRY_VERIFY(watch.over);
        QVERIFY(!fx.link()->getJobIsFailed());
        QTRY_COMPARE(fx.sim().queued(), 0);
        for (int a = 0; a < MachineModel::AXES; ++a)
            end->at[a] = fx.sim().position(a);
        end->fed = fx.sim().filamentFed();
    };
    QByteArray upToPause;
    for (const QByteArray &l : job.split('\n').mid(0, pausedLine))
        upToPause += l + "\n";
    End atPause{}, unpaused{}, paused{};
    double fedParked = 0;
    run(upToPause, false, &atPause, nullptr);
    if (QTest::currentTestFailed())
        return;
    run(job, false, &unpaused, nullptr);
    if (QTest::currentTestFailed())
        return;
    run(job, true, &paused, &fedParked);
    if (QTest::currentTestFailed())
        return;
    const QString figures = QStringLiteral("pulled back %1 mm at the pause; fed %2 mm after the resume, %3 mm "
                                           "expected (the rest of the job and the 1 mm retract)")
                                .arg(atPause.fed - fedParked)
                                .arg(paused.fed - fedParked)
                                .arg(unpaused.fed - atPause.fed + 1);
    QVERIFY2(qAbs(atPause.fed - fedParked - 1.0) < 1e-6, qPrintable(figures));
    QVERIFY2(qAbs(paused.fed - unpaused.fed) < 1e-6, qPrintable(figures));
    static const char axis[] = "XYZE";
    for (int a = 0; a < MachineModel::AXES; ++a)
        QVERIFY2(qAbs(paused.at[a] - unpaused.at[a]) < 1e-6,
                 qPrintable(QStringLiteral("%1 ends at %2 after a pause, at %3 without; %4")
                                .arg(axis[a])
                                .arg(paused.at[a])
                                .arg(unpaused.at[a])
                                .arg(figures)));
}

void TestJobStream::unreadablePosition_data()
{
    QTest::addColumn<QByteArray>("m114");
    QTest::addColumn<QList<QByteArray>>("lift");
    QTest::addColumn<QList<QByteArray>>("restore");     // empty: the job cannot be resumed
    QTest::newRow("Z ends the line") << QByteArray("ok X:10 Y:20 Z:10")
                                     << QList<QByteArray>{"G1 Z11"}
                                     << QList<QByteArray>{"G1 X11 F1200", "G1 Y21 F1200", "G1 Z10 F1200", "M83", "G1 E1", "G92 E0"};
    QTest::newRow("bare ok") << QByteArray("ok") << QList<QByteArray>{"G91", "G1 Z1", "G90"} << QList<QByteArray>{};
    QTest::newRow("no Y") << QByteArray("ok X:10 Z:10 A:0") << QList<QByteArray>{"G91", "G1 Z1", "G90"}
                          << QList<QByteArray>{};
    QTest::newRow("Z not a number") << QByteArray("ok X:10 Y:20 Z:-- A:0") << QList<QByteArray>{"G91", "G1 Z1", "G90"}
                                    << QList<QByteArray>{};
}

void TestJobStream::unreadablePosition()
{
    QFETCH(QByteArray, m114);
    QFETCH(QList<QByteArray>, lift);
    QFETCH(QList<QByteArray>, restore);
    LinkFixture fx;
    QVERIFY(fx.isValid());
    fx.sim().setTimeScale(1e-7);
    fx.link()->setPrintMp(1, 1, 1);
    fx.link()->setPrintTemperature(200, 60);
    fx.sim().setReplyOverride("M114", m114);
    const QString path = fx.writeJob("z.gcode", "G90\nG1 Z10 F600\nG1 X11 Y21 F1200\nG1 X12 Y22\n");
    JobWatch watch(fx.link());
    QObject::connect(fx.link(), &SerialObject::sig_sendPrintProgress, fx.link(), [&](double p) {
        if (p == 75)
            fx.link()->slo_printingPause();
    }, Qt::DirectConnection);
    fx.postToLink([&] { fx.link()->serialPrint(path); });
    QTRY_VERIFY(fx.link()->isPrintingPause());
    const QList<QByteArray> parked = QList<QByteArray>{"G90", "G1 Z10 F600", "G1 X11 Y21 F1200", "M114", "G90"} + lift
        + QList<QByteArray>{"G1 X130 F3300", "G1 Z171 F3300", "G1 Y78 F3300", "M83", "G1 E-1"};
    QCOMPARE(fx.received(), (QList<QByteArray>{"M106", "M142 T40"} + parked));
    QCOMPARE(fx.link()->pausePositionKnown(), !restore.isEmpty());

    fx.sim().clearReceived();
    fx.link()->slo_setXYZAFromPause();
    fx.link()->slo_printingContinue();
    if (restore.isEmpty()) {
        // Nothing moves back to a guessed place, and the job stays paused until cancelled.
        QVERIFY(fx.received().isEmpty());
        QTest::qWait(200);
        QVERIFY(fx.link()->isPrintingPause());
        QVERIFY(!watch.over);
        fx.link()->slo_printingQuit();
        QTRY_VERIFY(watch.over);
        QCOMPARE(fx.received(), (QList<QByteArray>{"M107"}));
        QCOMPARE(fx.link()->jobEnd(), SerialObject::JobQuit);
    } else {
        QTRY_VERIFY(watch.over);
        QCOMPARE(fx.received(),
                 (QList<QByteArray>{"G90"} + restore + QList<QByteArray>{"G90", "M82", "G1 X12 Y22", "M107"}));
        QCOMPARE(fx.link()->jobEnd(), SerialObject::JobEndOfFile);
    }
}

void TestJobStream::autoLevelRewritesOnlyMoves_data()
{
    QTest::addColumn<QList<QByteArray>>("first");       // a job run before (its last height must not carry over)
    QTest::addColumn<QList<QByteArray>>("job");
    QTest::addColumn<QList<QByteArray>>("sent");
    QTest::newRow("homing keeps its words") << QList<QByteArray>{} << QList<QByteArray>{"G1 Z0.3 F600", "G161 X Y F2000", "G162 X Y F2000"}
                                            << QList<QByteArray>{"G1 Z0.3 F600", "G161 X Y F2000", "G162 X Y F2000"};
    QTest::newRow("nothing before the first Z") << QList<QByteArray>{} << QList<QByteArray>{"G1 X10 Y10 F6000", "G1 Z0.3 F600", "G1 X20 Y20 F6000"}
                                                << QList<QByteArray>{"G1 X10 Y10 F6000", "G1 Z0.3 F600", "G1 X20 Y20 Z0.3 F6000"};
    QTest::newRow("a G1 move with E") << QList<QByteArray>{} << QList<QByteArray>{"G1 Z0.4 F600", "G1 X5 Y5 E1"}
                                      << QList<QByteArray>{"G1 Z0.4 F600", "G1 X5 Y5 Z0.4 E1"};
    QTest::newRow("G10 is no move") << QList<QByteArray>{} << QList<QByteArray>{"G1 Z0.4 F600", "G10 X5 F100"}
                                    << QList<QByteArray>{"G1 Z0.4 F600", "G10 X5 F100"};
    QTest::newRow("second job starts afresh") << QList<QByteArray>{"G1 Z5 F600", "G1 X1 Y1 F6000"}
                                              << QList<QByteArray>{"G1 X10 Y10 F6000"} << QList<QByteArray>{"G1 X10 Y10 F6000"};
}

void TestJobStream::autoLevelRewritesOnlyMoves()
{
    QFETCH(QList<QByteArray>, first);
    QFETCH(QList<QByteArray>, job);
    QFETCH(QList<QByteArray>, sent);
    LinkFixture fx({{"autoLevel", "on"}});
    QVERIFY(fx.isValid());
    fx.sim().setTimeScale(1e-7);
    fx.link()->setPrintMp(1, 1, 1);
    if (!first.isEmpty()) {
        const QString before = fx.writeJob("before.gcode", lines(first));
        JobWatch watch(fx.link());
        fx.postToLink([&] { fx.link()->serialPrint(before); });
        QTRY_VERIFY(watch.over);
        fx.sim().clearReceived();
    }
    const QString path = fx.writeJob("level.gcode", lines(job));
    JobWatch watch(fx.link());
    fx.postToLink([&] { fx.link()->serialPrint(path); });
    QTRY_VERIFY(watch.over);
    QCOMPARE(fx.received(), withFrame(sent));
}

void TestJobStream::lineEndsAndTabs_data()
{
    QTest::addColumn<QByteArray>("job");
    QTest::addColumn<QList<QByteArray>>("sent");
    QTest::addColumn<int>("rows");
    QTest::newRow("tabs") << QByteArray("G1\tX10\tY10\tF1200\n") << QList<QByteArray>{"G1 X10 Y10 F1200"} << 1;
    QTest::newRow("CR only") << QByteArray("G90\rG1 X1 F600\rG1 X2 F600\r")
                             << QList<QByteArray>{"G90", "G1 X1 F600", "G1 X2 F600"} << 3;
    QTest::newRow("CR LF") << QByteArray("G90\r\nG1 X1 F600\r\nG1 X2 F600") << QList<QByteArray>{"G90", "G1 X1 F600", "G1 X2 F600"} << 3;
    QTest::newRow("mixed") << QByteArray("G90\rG1 X1 F600\nG1 X2 F600\r\n\r\nG1 X3 F600")
                           << QList<QByteArray>{"G90", "G1 X1 F600", "G1 X2 F600", "G1 X3 F600"} << 5;
}

void TestJobStream::lineEndsAndTabs()
{
    QFETCH(QByteArray, job);
    QFETCH(QList<QByteArray>, sent);
    QFETCH(int, rows);
    LinkFixture fx;
    QVERIFY(fx.isValid());
    fx.sim().setTimeScale(1e-7);
    fx.link()->setPrintMp(1, 1, 1);
    const QString path = fx.writeJob("ends.gcode", job);
    JobWatch watch(fx.link());
    fx.postToLink([&] { fx.link()->serialPrint(path); });
    QTRY_VERIFY(watch.over);
    QCOMPARE(fx.received(), withFrame(sent));
    QCOMPARE(fx.link()->getTotalLineNumber(), rows);
    QCOMPARE(watch.progress.last(), 100.0);
}

QTEST_GUILESS_MAIN(TestJobStream)
#include "tst_jobstream.moc"
