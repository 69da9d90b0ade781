// The controller link against the simulated board: one reply per command,
// flow control on the buffer-full line, the two locks, and every injected
// line fault ending in bounded time without a reply handed to the wrong request.
#include "GpioSim.h"
#include "LinkFixture.h"
#include "serial/SerialObject.h"

#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <functional>
#include <thread>

class TestControllerLink : public QObject
{
    Q_OBJECT
private slots:
    void exchangeReturnsReply();
    void isMoving_data();
    void isMoving();
    void isZpoint_data();
    void isZpoint();
    void emptyBufferLineSendsAtOnce();
    void stuckFullBufferFailsAfterThreeWaits();
    void roomReportedAfterTimeOut();
    void roomReplyWithoutNumberFails();
    void fallingEdgeEndsWait();
    void longRunStaysWithinBuffer();
    void panelCommandNotHeldBehindJobRoomWait();
    void cancelEndsJobRoomWait();
    void lineFaults_data();
    void lineFaults();
    void portAppearingLaterIsOpened();
    void controlBytesPassThrough();
    void stopEndsEveryWait_data();
    void stopEndsEveryWait();
};

void TestControllerLink::exchangeReturnsReply()
{
    LinkFixture fx;
    QVERIFY(fx.isValid());
    QString reply = "stale";
    QCOMPARE(fx.link()->serialSendCode("M104 S200 T0", reply), 0);
    QCOMPARE(reply, QString("ok"));
    QCOMPARE(fx.link()->serialSendCode("M105", reply, true), 0);
    QVERIFY2(reply.startsWith("T0:"), qPrintable(reply));
    const int length = fx.link()->serialCheckCode("M114", reply);
    QCOMPARE(length, reply.size());
    QVERIFY(reply.contains("Z:150.000"));
    QCOMPARE(fx.received(true), (QList<QByteArray>{"M104 S200 T0", "M105", "M114"}));
}

void TestControllerLink::isMoving_data()
{
    QTest::addColumn<QByteArray>("m122");
    QTest::addColumn<QByteArray>("m121");
    QTest::addColumn<bool>("moving");
    QTest::addColumn<bool>("warns");
    QTest::newRow("both idle") << QByteArray("ok F") << QByteArray("ok F") << false << false;
    QTest::newRow("xy moving") << QByteArray("ok F") << QByteArray("ok T") << true << false;
    QTest::newRow("z moving") << QByteArray("ok T") << QByteArray("ok F") << true << false;
    QTest::newRow("short reply") << QByteArray("okF") << QByteArray("ok F") << true << true;
}

void TestControllerLink::isMoving()
{
    QFETCH(QByteArray, m122);
    QFETCH(QByteArray, m121);
    QFETCH(bool, moving);
    QFETCH(bool, warns);
    LinkFixture fx;
    QVERIFY(fx.isValid());
    fx.sim().setReplyOverride("M122", m122);
    fx.sim().setReplyOverride("M121", m121);
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("result is error"));
    QCOMPARE(fx.link()->isMoving(), moving);
    // The queries pass the flow control: no "M117" even with the line at 1.
    QVERIFY(GpioSim::setValue(fx.root().root(), 117, 1));
    fx.link()->isMoving();
    QVERIFY(!fx.received(true).contains("M117"));
}

void TestControllerLink::isZpoint_data()
{
    QTest::addColumn<QByteArray>("m114");
    QTest::addColumn<QString>("z");
    QTest::addColumn<bool>("near");
    QTest::newRow("9.2 near 10") << QByteArray("X:0 Y:0 Z:9.2 A:0 ok") << "10" << true;
    QTest::newRow("8.9 not near 10") << QByteArray("X:0 Y:0 Z:8.9 A:0 ok") << "10" << false;
    QTest::newRow("exactly 1 away") << QByteArray("X:0 Y:0 Z:9 A:0 ok") << "10" << false;
    QTest::newRow("no Z reads 0") << QByteArray("X:0 Y:0 ok") << "0.5" << true;
}

void TestControllerLink::isZpoint()
{
    QFETCH(QByteArray, m114);
    QFETCH(QString, z);
    QFETCH(bool, near);
    LinkFixture fx;
    QVERIFY(fx.isValid());
    fx.sim().setReplyOverride("M114", m114);
    QCOMPARE(fx.link()->isZpoint(z), near);
}

void TestControllerLink::emptyBufferLineSendsAtOnce()
{
    LinkFixture fx;
    QVERIFY(fx.isValid());
    QString reply;
    QCOMPARE(fx.link()->serialSendCode("G1 X10 F2000", reply), 0);
    QCOMPARE(fx.received(true), (QList<QByteArray>{"G1 X10 F2000"}));   // no room query
}

void TestControllerLink::stuckFullBufferFailsAfterThreeWaits()
{
    LinkFixture fx;
    QVERIFY(fx.isValid());
    fx.sim().setBusyForever(true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("try\\s+4\\s+times and abort"));
    QString reply;
    QElapsedTimer t;
    t.start();
    QCOMPARE(fx.link()->serialSendCode("G1 X10 F2000", reply), -1);
    QVERIFY2(t.elapsed() >= 290 && t.elapsed() < 20000, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(fx.received(true), (QList<QByteArray>{"M117", "M117", "M117"}));
}

void TestControllerLink::roomReportedAfterTimeOut()
{
    LinkFixture fx;
    QVERIFY(fx.isValid());
    // The line reads 1 but the board reports room: sent after the first poll.
    QVERIFY(GpioSim::setValue(fx.root().root(), 117, 1));
    QString reply;
    QCOMPARE(fx.link()->serialSendCode("G1 X10 F2000", reply), 0);
    QCOMPARE(fx.received(true), (QList<QByteArray>{"M117", "G1 X10 F2000"}));
}

void TestControllerLink::roomReplyWithoutNumberFails()
{
    LinkFixture fx;
    QVERIFY(fx.isValid());
    QVERIFY(GpioSim::setValue(fx.root().root(), 117, 1));
    fx.sim().setReplyFault(ControllerSim::Garbage, 1);
    QString reply;
    QCOMPARE(fx.link()->serialSendCode("G1 X10 F2000", reply), -1);
    QCOMPARE(fx.received(true), (QList<QByteArray>{"M117"}));
}

void TestControllerLink::fallingEdgeEndsWait()
{
    LinkFixture fx({}, "1");          // the poll lasts its full 10 s: only the edge can end it early
    QVERIFY(fx.isValid());
    QVERIFY(GpioSim::setValue(fx.root().root(), 117, 1));
    std::thread board([&] {
        QThread::msleep(100);
        GpioSim::setValue(fx.root().root(), 117, 0);
    });
    QString reply;
    QElapsedTimer t;
    t.start();
    QCOMPARE(fx.link()->serialSendCode("G1 X10 F2000", reply), 0);
    board.join();
    QVERIFY2(t.elapsed() < 8000, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(fx.received(true), (QList<QByteArray>{"G1 X10 F2000"}));
}

void TestControllerLink::longRunStaysWithinBuffer()
{
    LinkFixture fx;
    QVERIFY(fx.isValid());
    fx.sim().setBufferSize(4);
    fx.sim().setTimeScale(0.002);     // 10 mm at 3000 mm/min: 0.2 s, here 0.4 ms
    QList<QByteArray> sent;
    QString reply;
    for (int i = 0; i < 200; ++i) {
        const QByteArray move = "G1 X" + QByteArray::number(i % 2 ? 10 : 0) + " F3000";
        QCOMPARE(fx.link()->serialSendCode(QString(move), reply), 0);
        sent << move;
    }
    QCOMPARE(fx.received(true), sent);
    QCOMPARE(fx.sim().overflows(), 0);
}

void TestControllerLink::panelCommandNotHeldBehindJobRoomWait()
{
    // A job line waits for room for as long as the board answers "M117",
    // without holding the send lock meanwhile: a command from the panel is
    // served on the terms of its own wait for room (three polls), not held
    // for the lock's minute and lost.
    LinkFixture fx;
    QVERIFY(fx.isValid());
    fx.sim().setBusyForever(true);
    const QString job = fx.writeJob("busy.gcode", "G1 X1 F1000\nG1 X2 F1000\n");
    std::atomic<bool> over{false};
    QObject::connect(fx.link(), &SerialObject::printOver, fx.link(), [&] { over = true; }, Qt::DirectConnection);
    fx.postToLink([&] { fx.link()->serialPrint(job); });
    // "M106" and "M142" give up after three room queries each; the job's first line keeps asking.
    QTRY_VERIFY_WITH_TIMEOUT(fx.received(true).count("M117") >= 7, 20000);

    QString reply;
    QCOMPARE(fx.link()->serialSendCode("M105", reply, true), 0);   // the port lock alone
    QVERIFY(reply.startsWith("T0:"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("try\\s+4\\s+times and abort"));
    QCOMPARE(fx.link()->serialSendCode("M900 L0 T5", reply), -1);
    QVERIFY(!fx.received().contains("M900 L0 T5"));

    // With room again, a panel command goes out while the job still runs.
    fx.sim().setBusyForever(false);
    QCOMPARE(fx.link()->serialSendCode("M900 L1 T5", reply), 0);
    QTRY_VERIFY(over);
    QCOMPARE(fx.link()->jobEnd(), SerialObject::JobEndOfFile);
    QVERIFY(fx.received().contains("M900 L1 T5"));
    QCOMPARE(fx.sim().outputs().light[1], 5);
}

void TestControllerLink::cancelEndsJobRoomWait()
{
    LinkFixture fx;
    QVERIFY(fx.isValid());
    fx.sim().setBusyForever(true);
    const QString job = fx.writeJob("busy.gcode", "G1 X1 F1000\nG1 X2 F1000\n");
    std::atomic<bool> over{false};
    QObject::connect(fx.link(), &SerialObject::printOver, fx.link(), [&] { over = true; }, Qt::DirectConnection);
    fx.postToLink([&] { fx.link()->serialPrint(job); });
    QTRY_VERIFY_WITH_TIMEOUT(fx.received(true).count("M117") >= 7, 20000);
    fx.link()->slo_printingQuit();
    QTRY_VERIFY(over);
    QVERIFY(!fx.link()->getJobIsFailed());
    QCOMPARE(fx.link()->jobEnd(), SerialObject::JobQuit);
    QVERIFY(!fx.received().contains("G1 X1 F1000"));
    // The fan goes off at once, without waiting for room in the full buffer.
    QCOMPARE(fx.received().last(), QByteArray("M107"));
}

void TestControllerLink::lineFaults_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("sends");         // times the board saw the request
    QTest::newRow("silence once") << int(ControllerSim::Silence) << 1 << 0 << 0 << 2;
    QTest::newRow("silence") << int(ControllerSim::Silence) << -1 << 0 << -1 << 3;
    QTest::newRow("garbage") << int(ControllerSim::Garbage) << 1 << 0 << 0 << 1;
    QTest::newRow("split") << int(ControllerSim::SplitReply) << 1 << 40 << 0 << 1;
    QTest::newRow("two in one read") << int(ControllerSim::DoubleReply) << 1 << 0 << 0 << 1;
    QTest::newRow("slow") << int(ControllerSim::SlowReply) << 1 << 150 << 0 << 1;
}

void TestControllerLink::lineFaults()
{
    QFETCH(int, fault);
    QFETCH(int, count);
    QFETCH(int, param);
    QFETCH(int, result);
    QFETCH(int, sends);
    LinkFixture fx({}, "0.001");     // a receive gives up after 0.5 s
    QVERIFY(fx.isValid());
    fx.sim().setReplyFault(ControllerSim::ReplyFault(fault), count, param);
    QString reply;
    QElapsedTimer t;
    t.start();
    QCOMPARE(fx.link()->serialSendCode("M105", reply, true), result);
    QVERIFY2(t.elapsed() < 20000, qPrintable(QString::number(t.elapsed())));
    if (result == 0 && fault != ControllerSim::Garbage)
        QVERIFY2(reply.startsWith("T0:"), qPrintable(reply));
    QCOMPARE(fx.received(true).count("M105"), sends);

    // The next request gets its own reply.
    fx.sim().setReplyFault(ControllerSim::NoReplyFault);
    QCOMPARE(fx.link()->serialSendCode("M114", reply), 0);
    QVERIFY2(reply.startsWith("ok X:"), qPrintable(reply));
    QCOMPARE(fx.link()->serialSendCode("M117", reply), 0);
    QCOMPARE(reply, QString("ok 32"));
}

void TestControllerLink::portAppearingLaterIsOpened()
{
    DeviceRootFixture root(LinkFixture::defaultSettings(), "0.01");
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    SerialObject link;            // no /dev/ttyO1 yet
    ControllerSim sim;
    sim.setDeviceRoot(root.root());
    QString error;
    QVERIFY(sim.start(root.host("/dev/ttyO1"), root.host("/sim/controller.log"), &error));
    QString reply;
    QCOMPARE(link.serialSendCode("M117", reply), 0);
    QCOMPARE(reply, QString("ok 32"));
}

void TestControllerLink::controlBytesPassThrough()
{
    // XON/XOFF, interrupt and quit characters in a reply are data: they
    // neither stop the line nor vanish nor raise a signal.
    LinkFixture fx;
    QVERIFY(fx.isValid());
    const QByteArray odd = QByteArray("ok ") + char(0x13) + char(0x03) + char(0x1c) + char(0x11) + char(0x7f) + '\r';
    fx.sim().setReplyOverride("M119", odd);
    QString reply;
    QCOMPARE(fx.link()->serialSendCode("M119", reply, true), 0);
    QCOMPARE(reply.toLatin1(), odd);
    // The line still carries requests and replies both ways.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(fx.link()->serialSendCode("M117", reply, true), 0);
        QCOMPARE(reply, QString("ok 32"));
    }
    QCOMPARE(fx.received(true), (QList<QByteArray>{"M119", "M117", "M117", "M117"}));
}

void TestControllerLink::stopEndsEveryWait_data()
{
    QTest::addColumn<QString>("blockedIn");
    QTest::newRow("reply of a homing move") << "reply";
    QTest::newRow("room in the buffer") << "room";
    QTest::newRow("job line waiting for room") << "job room";
    QTest::newRow("paused job") << "pause";
    QTest::newRow("procedure sleep") << "sleep";
}

void TestControllerLink::stopEndsEveryWait()
{
    // At the program's own pace (time scale 1) each of these waits lasts
    // minutes or for ever; a stop ends it within about a second.
    QFETCH(QString, blockedIn);
    LinkFixture fx({}, "1");
    QVERIFY(fx.isValid());
    fx.link()->setPrintMp(1, 1, 1);
    std::atomic<bool> returned{false};
    std::function<void()> work;
    if (blockedIn == "reply") {
        fx.sim().setReplyFault(ControllerSim::Silence);
        work = [&] { QString r; fx.link()->serialSendCode("G162 X Y F2000", r); };
    } else if (blockedIn == "room") {
        fx.sim().setBusyForever(true);
        work = [&] { QString r; fx.link()->serialSendCode("G1 X1", r); };
    } else if (blockedIn == "job room") {
        fx.sim().setBusyForever(true);
        const QString job = fx.writeJob("room.gcode", "G1 X1\n");
        work = [&fx, job] { fx.link()->serialPrint(job); };
    } else if (blockedIn == "pause") {
        const QString job = fx.writeJob("pause.gcode", "G1 X1\nG1 X2\n");
        fx.link()->slo_printingPause();
        work = [&fx, job] { fx.link()->serialPrint(job); };
    } else {
        work = [&] { fx.link()->slo_coordinateAtPre(); };
    }
    fx.postToLink([&] {
        work();
        returned = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(!fx.received(true).isEmpty(), 20000);
    if (blockedIn == "pause")
        QTRY_VERIFY_WITH_TIMEOUT(fx.link()->isPrintingPause(), 20000);
    QVERIFY(!returned);
    QElapsedTimer t;
    t.start();
    fx.link()->requestStop();
    QTRY_VERIFY_WITH_TIMEOUT(returned, 20000);
    QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
    // Nothing goes out after the stop.
    const int before = fx.received(true).size();
    QString r;
    QCOMPARE(fx.link()->serialSendCode("M105", r, true), -1);
    QCOMPARE(fx.received(true).size(), before);
}

QTEST_GUILESS_MAIN(TestControllerLink)
#include "tst_controllerlink.moc"
