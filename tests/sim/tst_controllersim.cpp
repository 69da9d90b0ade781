// The simulated motion controller as the link sees it: reply forms, moves
// and heaters that take time, the buffer-full line and wire pacing.
#include "ControllerSim.h"
#include "DeviceRootFixture.h"
#include "GpioSim.h"
#include "RunningSim.h"
#include "serial/Serial.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

// A simulated controller and the firmware's serial port joined to it. The member order counts: the
// root is made first and destroyed last, and the port closes before the simulator goes. The
// simulator gets host paths inside the root, while Serial is given the device path.
struct Board {
    DeviceRootFixture fx{{}, "0.01"};
    ControllerSim sim;
    Serial port{"/dev/ttyO1", "~", "\r\n"};
    // QVERIFY cannot end a test from inside a constructor, so the result is kept here and has to
    // be checked before the board is used.
    bool ok = false;

    Board()
    {
        sim.setDeviceRoot(fx.root());
        QString error;
        // The chain stops at the first failure, and its order is needed: the port can only be
        // opened once the simulator has set up the tty.
        ok = fx.isValid() && sim.start(fx.host("/dev/ttyO1"), fx.host("/sim/controller.log"), &error)
            && port.open() == 0;
    }
    // Sends one command and returns its reply. Old input is dropped first, so a late answer to an
    // earlier command is not taken for this one's. The two failure texts also fail the one-letter
    // checks: at(3) of "no reply" is 'r' and of "send failed" is 'd', neither 'T' nor 'F'.
    QByteArray ask(const QByteArray &command)
    {
        port.discardPending();
        port.tcflush();
        if (port.send(command.toStdString()) < 0)
            return "send failed";
        std::string reply;
        if (port.recv(reply) < 0)
            return "no reply";
        return QByteArray(reply.c_str());
    }
    // 1 while the board's buffer is full, 0 while it has room.
    int line() const { return GpioSim::value(fx.root(), 117); }
};

}  // namespace

class TestControllerSim : public QObject
{
    Q_OBJECT
private slots:
    void replyForms();
    void movesTakeTime();
    void heatersMoveTowardTargets();
    void fullBufferRaisesLine117();
    void tiltedBedStopsProbe();
    void positionIsTheMovesEnd();
    void knobsLevelThePlatform();
    void pacedExchangeTakesWireTime();
    void logsEveryLine();
    void refusesUnframedLines_data();
    void refusesUnframedLines();
    void heaterErrorFault();
    void chamberTemperature_data();
    void chamberTemperature();
    void keepsOutputs();
};

void TestControllerSim::replyForms()
{
    Board b;
    QVERIFY(b.ok);
    QVERIFY(QRegularExpression("^T0:\\d+/\\d+ B:\\d+/\\d+ C:\\d+ ok$").match(QString(b.ask("M105"))).hasMatch());
    QCOMPARE(b.ask("M114"), QByteArray("ok X:0.000 Y:0.000 Z:150.000 A:0.000"));
    // In a reply such as "ok F", index 3 is the letter after "ok ".
    QCOMPARE(b.ask("M116").at(3), 'F');
    // The number is the free places in the buffer, here that of an idle board.
    QCOMPARE(b.ask("M117"), QByteArray("ok 32"));
    QCOMPARE(b.ask("M121").at(3), 'F');
    QCOMPARE(b.ask("M122").at(3), 'F');
    QCOMPARE(b.ask("M18"), QByteArray("ok"));
    // The override stands for the whole reply: no "ok" is added to it.
    b.sim.setReplyOverride("M105", "T0:215/220 B:60/60 C:35 E:3");
    QCOMPARE(b.ask("M105"), QByteArray("T0:215/220 B:60/60 C:35 E:3"));
}

void TestControllerSim::movesTakeTime()
{
    Board b;
    QVERIFY(b.ok);
    b.sim.setTimeScale(0.01);
    // F is in millimetres a minute, so F60 is 1 mm a second and 100 mm take 100 s, scaled by 0.01.
    QCOMPARE(b.ask("G1 X100 F60"), QByteArray("ok"));       // 100 s of board time, 1 s here
    QCOMPARE(b.ask("M121").at(3), 'T');
    QCOMPARE(b.ask("M122").at(3), 'F');                       // Z and the extruder stand
    QTRY_COMPARE(b.ask("M121").at(3), 'F');
    QCOMPARE(b.ask("M114"), QByteArray("ok X:100.000 Y:0.000 Z:150.000 A:0.000"));
    b.ask("G92 X10");
    // G92 renames the place where the axis stands and moves nothing. The relative move after it
    // therefore ends at 10 + 5 = 15.
    QTRY_COMPARE(b.ask("M114").left(12), QByteArray("ok X:10.000 "));
    b.ask("G91");
    b.ask("G1 X5 F6000");
    QTRY_COMPARE(b.ask("M114").left(12), QByteArray("ok X:15.000 "));
    b.ask("G90");
    b.ask("G162 X Y F6000");                                   // end stops
    QTRY_COMPARE(b.ask("M121").at(3), 'F');
    // The end stop is at 134.2 in the coordinates from before G92. Calling 100 by the name 10
    // shifted them by -90, so the stop now reads 44.2.
    QCOMPARE(b.sim.position(MachineModel::X), 134.2 + (10 - 100));
    // A long move stopped half-way stays where it was.
    b.ask("G1 X0 F6");
    b.ask("M112");
    QCOMPARE(b.sim.queued(), 0);
    QCOMPARE(b.ask("M121").at(3), 'F');
    // From 44.2 at F6, which is 0.1 mm a second, X stays above 40 for 42 s of board time, 0.42 s
    // here. The check needs M112 to arrive within that time.
    QVERIFY(b.sim.position(MachineModel::X) > 40);
}

void TestControllerSim::heatersMoveTowardTargets()
{
    Board b;
    QVERIFY(b.ok);
    b.sim.setTimeScale(0.01);
    b.sim.setHeatRate(1);                 // 100 degrees a second here
    b.ask("M104 S200 T0");
    b.ask("M140 S60");
    // From 25 to 200 degrees takes about 1.75 s at this rate, so straight after the command the
    // nozzle must still be on its way.
    QVERIFY(b.sim.nozzle() < 200);
    // The whole reply is compared, so both heaters must have arrived and the chamber must have
    // warmed along with the plate.
    QTRY_COMPARE_WITH_TIMEOUT(b.ask("M105"), QByteArray("T0:200/200 B:60/60 C:39 ok"), 20000);
}

void TestControllerSim::fullBufferRaisesLine117()
{
    Board b;
    QVERIFY(b.ok);
    b.sim.setTimeScale(0.01);
    b.sim.setBufferSize(3);
    QCOMPARE(b.line(), 0);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(b.ask("G4 S200"), QByteArray("ok"));          // 2 s each here
    // Three dwells fill three places although the first is already running: a command keeps its
    // place until it is done.
    QCOMPARE(b.line(), 1);
    QCOMPARE(b.ask("M117"), QByteArray("ok 0"));
    b.ask("M112");                                             // the queue is dropped: room again
    QCOMPARE(b.line(), 0);
    QCOMPARE(b.ask("M117"), QByteArray("ok 3"));
    // Short dwells leave the queue by themselves.
    for (int i = 0; i < 3; ++i)
        b.ask("G4 P10");
    QTRY_COMPARE(b.line(), 0);
    QTRY_COMPARE(b.ask("M117"), QByteArray("ok 3"));
    // The board now claims to be full with an empty queue, and both the line and M117 have to tell
    // the same story.
    b.sim.setBusyForever(true);
    QCOMPARE(b.line(), 1);
    QCOMPARE(b.ask("M117"), QByteArray("ok 0"));
    b.sim.setBusyForever(false);
    QCOMPARE(b.line(), 0);
    // Both groups of three dwells started with three free places, so nothing was sent that the
    // buffer could not hold.
    QCOMPARE(b.sim.overflows(), 0);
}

void TestControllerSim::tiltedBedStopsProbe()
{
    Board b;
    QVERIFY(b.ok);
    b.sim.setTimeScale(0.001);
    b.sim.setBedTilt(0.2, 0.01, -0.02);
    b.sim.setProbeReach(3.0);
    b.ask("G1 X50 Y20 F6000");
    // M141 brings the probe arm down and M142 puts it away again; the homing move that follows
    // stops at the bed only with the arm down.
    b.ask("M141 T125");
    b.ask("G161 Z F600");
    QTRY_COMPARE(b.ask("M122").at(3), 'F');
    QCOMPARE(b.ask("M116").at(3), 'T');
    // The bed's height at X50 Y20 is 0.2 + 0.01 * 50 - 0.02 * 20 = 0.3, and the probe reaches 3.0
    // below the nozzle, so contact comes at Z 3.3.
    QVERIFY(qAbs(b.sim.position(MachineModel::Z) - (3.0 + 0.2 + 0.5 - 0.4)) < 1e-6);
    b.ask("M142 T40");
    b.ask("G1 Z10 F600");
    QTRY_COMPARE(b.ask("M116").at(3), 'F');
    // With the arm stuck down, M142 has no effect, and at Z 3, below the contact height of 3.3,
    // the switch still reads 'T'. ProbeNever further down turns the same place into 'F'.
    b.sim.setProbeFault(MachineModel::ArmStuckDown);
    b.ask("M141 T125");
    b.ask("M142 T40");
    b.ask("G1 Z3 F600");
    QTRY_COMPARE(b.ask("M122").at(3), 'F');
    QCOMPARE(b.ask("M116").at(3), 'T');
    b.sim.setProbeFault(MachineModel::ProbeNever);
    QCOMPARE(b.ask("M116").at(3), 'F');
}

// "M114" tells where the taken moves lead, the moment they are taken; only a
// homing move, whose end the board cannot know, is reported under way.
void TestControllerSim::positionIsTheMovesEnd()
{
    Board b;
    QVERIFY(b.ok);
    b.sim.setTimeScale(0.01);
    b.ask("G1 X100 F60");                                     // 1 s here
    QCOMPARE(b.ask("M121").at(3), 'T');
    QCOMPARE(b.ask("M114"), QByteArray("ok X:100.000 Y:0.000 Z:150.000 A:0.000"));
    b.ask("G4 S1");
    b.ask("G91");
    b.ask("G1 Z-10 F600");
    // Z reads 150 - 10 = 140 although the X move and the dwell are still ahead of it in the queue.
    QCOMPARE(b.ask("M114"), QByteArray("ok X:100.000 Y:0.000 Z:140.000 A:0.000"));
    b.ask("G90");
    b.ask("M112");
    b.ask("G1 Z100 F60");                                      // a Z move alone
    // M121 answers for all axes and M122 for Z and the extruder, so a Z move shows in both, unlike
    // the X move above.
    QCOMPARE(b.ask("M121").at(3), 'T');
    QCOMPARE(b.ask("M122").at(3), 'T');
    b.ask("M112");
    b.ask("G162 X F6");                                        // far from its end for a while
    const double x = b.ask("M114").mid(5, 7).toDouble();
    // The end stop lies at 134.2. A reply that gave the move's end, as for G1, would be above 130.
    QVERIFY2(x < 130, "a homing move is reported under way");
}

// The platform pivots at the back and stands on two knobs: after the first
// contact at the back, the switch at each front point follows that side's
// height, and a knob step changes it on the running board.
void TestControllerSim::knobsLevelThePlatform()
{
    Board b;
    QVERIFY(b.ok);
    b.sim.setTimeScale(0.001);
    // Sets the left front 0.2 above the back and the right front 0.2 below it, from outside while
    // the board runs.
    QVERIFY(RunningSim::tool({"platform", b.fx.root(), "0.2", "-0.2"}));
    // Homes the axes, names the end positions, then probes near the back. G92 Z0 makes that
    // contact the zero, so later Z values are heights relative to the back.
    for (const char *c : {"G162 Z F600", "G162 X Y F2000", "G92 X138.5 Y79.5 Z150", "G1 X10 F2000", "M141 T125",
                          "G161 Z F600", "G92 Z0"})
        b.ask(c);
    QTRY_COMPARE(b.ask("M122").at(3), 'F');
    QCOMPARE(b.ask("M116").at(3), 'T');
    // Reads the switch at a front point. Z first goes up to 10 so that the travel is clear of the
    // platform, and the wait covers both M122 and M121, so the reading is taken at rest. A timeout
    // gives '?', which matches neither expected letter.
    auto switchAt = [&](const char *x, const char *z) {
        b.ask(QByteArray("G1 Z10 F600"));
        b.ask(QByteArray("G1 X") + x + " Y-37.5 F2000");
        b.ask(QByteArray("G1 Z") + z + " F600");
        if (!QTest::qWaitFor([&] { return b.ask("M122").at(3) == 'F' && b.ask("M121").at(3) == 'F'; }, 10000))
            return '?';
        return b.ask("M116").at(3);
    };
    QCOMPARE(switchAt("-65", "0.1"), 'T');                     // left too high
    QVERIFY(RunningSim::tool({"knob", b.fx.root(), "left", "lower"}));
    // Nothing moves between these readings. At Z 0.1 the left side, 0.2 high at first, still
    // touches after one step down and no longer after the second.
    QCOMPARE(b.ask("M116").at(3), 'T');
    QVERIFY(RunningSim::tool({"knob", b.fx.root(), "left", "lower"}));
    QCOMPARE(b.ask("M116").at(3), 'F');                        // level now
    QCOMPARE(switchAt("-65", "0"), 'T');
    QCOMPARE(switchAt("85", "-0.1"), 'F');                     // right too low
    QVERIFY(RunningSim::tool({"knob", b.fx.root(), "right", "raise"}));
    QCOMPARE(b.ask("M116").at(3), 'T');
    QVERIFY(!RunningSim::tool({"knob", b.fx.root(), "middle", "raise"}));
    QVERIFY(!RunningSim::tool({"platform", b.fx.root(), "0.2", "high"}));
}

void TestControllerSim::pacedExchangeTakesWireTime()
{
    Board b;
    QVERIFY(b.ok);
    b.sim.setPaced(true);
    b.sim.setMotionModel(false);     // the wire alone
    const QByteArray cmd = "G1 X10.5 Y20.25 E0.33333 F1800";
    // The bytes on the wire are the command's 30 plus 3 for "~" and "\r\n", and 4 for the reply
    // "ok\r\n".
    const double wire = ControllerSim::wireSeconds(cmd.size() + 3) + ControllerSim::wireSeconds(4);
    QElapsedTimer t;
    const int rounds = 50;
    t.start();
    for (int i = 0; i < rounds; ++i) {
        const QByteArray reply = b.ask(cmd);
        QVERIFY2(reply == "ok", qPrintable(QString("round %1: %2, board saw %3 lines").arg(i).arg(QString(reply)).arg(b.sim.receivedLines().size())));
    }
    const double each = t.nsecsElapsed() / 1e9 / rounds;
    // Averaged over 50 rounds, with 2 percent allowed for timer error. Only the lower bound is
    // checked, since a busy machine may take longer.
    QVERIFY2(each >= wire * 0.98, qPrintable(QString("%1 < %2").arg(each).arg(wire)));
}

void TestControllerSim::logsEveryLine()
{
    Board b;
    QVERIFY(b.ok);
    b.ask("M105");
    b.ask("G1 X1 F600");
    // Lines are kept in the order they came, without the prompt and the line end.
    QCOMPARE(b.sim.receivedLines(), (QList<QByteArray>{"M105", "G1 X1 F600"}));
    QFile log(b.fx.host("/sim/controller.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d G1 X1 F600$").match(QString(lines[1])).hasMatch());
}

void TestControllerSim::refusesUnframedLines_data()
{
    QTest::addColumn<QByteArray>("prompt");
    QTest::newRow("no prompt") << QByteArray("");
    QTest::newRow("prompt twice") << QByteArray("~~");
}

void TestControllerSim::refusesUnframedLines()
{
    // A request the board does not take as one is neither run nor answered.
    QFETCH(QByteArray, prompt);
    Board b;
    QVERIFY(b.ok);
    // The board's own port is closed first, so that only the bare one reads and writes the line.
    b.port.close();
    Serial bare("/dev/ttyO1", prompt.toStdString(), "\r\n");
    QCOMPARE(bare.open(), 0);
    // A successful send only says that the bytes were written; the refusal shows in the missing
    // reply.
    QCOMPARE(bare.send("M104 S200"), 0);
    std::string reply;
    QCOMPARE(bare.recv(reply, 300, 300, nullptr), -1);
    QVERIFY(b.sim.receivedLines().isEmpty());
    // A refused line is kept as it was sent, prompt included, and apart from the received ones.
    QCOMPARE(b.sim.refusedLines(), (QList<QByteArray>{prompt + "M104 S200"}));
    bare.close();
    QCOMPARE(b.port.open(), 0);
    QVERIFY(b.ask("M105").startsWith("T0:25/0 "));     // the target was never set
}

void TestControllerSim::heaterErrorFault()
{
    Board b;
    QVERIFY(b.ok);
    b.sim.setHeaterError(3);
    // The error number takes the place of the closing "ok"; setting it to 0 brings the "ok" back.
    QVERIFY(QRegularExpression("^T0:\\d+/\\d+ B:\\d+/\\d+ C:\\d+ E:3$").match(QString(b.ask("M105"))).hasMatch());
    b.sim.setHeaterError(0);
    QVERIFY(b.ask("M105").endsWith(" ok"));
}

void TestControllerSim::chamberTemperature_data()
{
    QTest::addColumn<bool>("byTool");        // `qv61-sim chamber` from outside, else the board's own setter
    QTest::addColumn<QStringList>("values"); // set one after the other
    QTest::addColumn<QString>("reported");   // the "C:" field afterwards, or "auto"
    QTest::newRow("tool, a value") << true << QStringList{"41"} << "41";
    QTest::newRow("tool, back to auto") << true << QStringList{"41", "auto"} << "auto";
    QTest::newRow("tool, a bad value keeps the last") << true << QStringList{"33", "hot"} << "33";
    QTest::newRow("tool, out of range keeps the last") << true << QStringList{"33", "900"} << "33";
    QTest::newRow("tool, negative") << true << QStringList{"-5"} << "-5";
    QTest::newRow("setter, a value") << false << QStringList{"37"} << "37";
    QTest::newRow("setter, empty keeps the last") << false << QStringList{"37", ""} << "37";
}

// The chamber temperature "M105" reports, set on the running board.
void TestControllerSim::chamberTemperature()
{
    QFETCH(bool, byTool);
    QFETCH(QStringList, values);
    QFETCH(QString, reported);
    Board b;
    QVERIFY(b.ok);
    for (const QString &v : values) {
        // toInt() gives 0 for "hot", which would pass the limit of 150, so the word is ruled out
        // by name. "900" fails by the limit, "-5" passes, and the empty text is ruled out first.
        const bool good = v == QLatin1String("auto") || (!v.isEmpty() && v.toInt() <= 150 && v != "hot");
        const bool done = byTool ? RunningSim::tool({QStringLiteral("chamber"), b.fx.root(), v}) : b.sim.setChamber(v);
        QCOMPARE(done, good);
    }
    const QRegularExpression form("^T0:\\d+/\\d+ B:(\\d+)/\\d+ C:(-?\\d+) ok$");
    // The first group is the plate's current temperature, the second the chamber's, which may be
    // negative.
    const QRegularExpressionMatch m = form.match(QString(b.ask("M105")));
    QVERIFY(m.hasMatch());
    if (reported == QLatin1String("auto")) {
        // The air the plate warms: at room temperature with a cold plate.
        QCOMPARE(m.captured(2), m.captured(1));
    } else {
        QCOMPARE(m.captured(2), reported);
    }
}

void TestControllerSim::keepsOutputs()
{
    Board b;
    QVERIFY(b.ok);
    for (const char *c : {"M17", "M106", "M150 R40", "M152 R95", "M148 S11", "M900 L0 T5", "M900 L1 T3", "M906"})
        QCOMPARE(b.ask(c), QByteArray("ok"));
    MachineModel::Outputs o = b.sim.outputs();
    QVERIFY(o.motorsOn);
    // M106 without a value means full speed, 255.
    QCOMPARE(o.partFan, 255);
    QCOMPARE(o.chamberFan, 40);
    QCOMPARE(o.coolingFan, 95);
    QCOMPARE(o.buzzer, 11);
    QCOMPARE(o.light[0], 5);
    QCOMPARE(o.light[1], 3);
    QCOMPARE(o.levelStores, 1);
    for (const char *c : {"M18", "M107", "M150 R0", "M152 R0"})
        b.ask(c);
    o = b.sim.outputs();
    QVERIFY(!o.motorsOn);
    QCOMPARE(o.partFan + o.chamberFan + o.coolingFan, 0);
    // The log tells the outputs after each switch, apart from the requests.
    QFile log(b.fx.host("/sim/controller.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("# motors=off fan=0 chamber_fan=0 cooling_fan=0"));
}

QTEST_GUILESS_MAIN(TestControllerSim)
#include "tst_controllersim.moc"
