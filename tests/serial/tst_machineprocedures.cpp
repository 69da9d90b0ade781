// The fixed machine procedures against the simulated board: the pre-print
// homing with the probe-arm check and nine-point probing over a tilted bed,
// start-up homing, stop, filament moves and the manual levelling aid.
#include "LinkFixture.h"
#include "StatusManager/StatusManager.h"
#include "serial/SerialObject.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QtTest>

#include <atomic>

namespace {

// The nine touch points in probing order, P1 to P9, stored at index 0 to 8. The path snakes: right
// to left at Y 75, back at Y 20, then right to left again at Y -45, with P5 in the middle. Columns
// lie 110 and 120 apart and rows 55 and 65 apart; the correction formula below divides by these
// same spans, so changing a point here means changing it too.
const double kGrid[9][2] = {{125, 75}, {15, 75}, {-105, 75}, {-105, 20}, {15, 20},
                            {125, 20}, {125, -45}, {15, -45}, {-105, -45}};

// Drops the lines equal to code and keeps the order of the rest. The match is on the whole line,
// so a longer command that merely starts with the same word stays in.
QList<QByteArray> without(const QList<QByteArray> &in, const QByteArray &code)
{
    QList<QByteArray> out;
    for (const QByteArray &l : in)
        if (l != code)
            out << l;
    return out;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. Every test builds its own LinkFixture with the settings it needs, drives the link, and
// then judges the result mainly by the list of commands the simulated board received. No test
// relies on what another left behind in the fixture.
class TestMachineProcedures : public QObject
{
    Q_OBJECT
private slots:
    void probingFindsTiltedBed();
    void armFaults_data();
    void armFaults();
    void autoLevelOffSkipsProbing();
    void quitSkipsCommandsButEndsChain();
    void nozzleCalibrationHeight_data();
    void nozzleCalibrationHeight();
    void fixedSequences_data();
    void fixedSequences();
    void levellingAidSendsOnlyWhileEnabled();
    void levellingAidPollsAndFails();
    void settingsMissingOrUnreadable_data();
    void settingsMissingOrUnreadable();
    void startUpHomingWithLostReplies_data();
    void startUpHomingWithLostReplies();
};

// Runs the whole pre-print procedure on a known plane, compares the nine stored heights with that
// plane, then streams a job and checks that the heights turn into the right Z words. The second
// half needs the points measured in the first, so both share one fixture.
void TestMachineProcedures::probingFindsTiltedBed()
{
    LinkFixture fx({{"autoLevel", "on"}});
    QVERIFY(fx.isValid());
    const double base = 0.15, perX = 0.0021, perY = -0.0034;
    fx.sim().setBedTilt(base, perX, perY);
    fx.sim().setProbeReach(3.0);
    fx.link()->setPrintTemperature(215, 60);
    fx.postToLink([&] { fx.link()->slo_setCoordinate(); });
    // The flag has to be seen rising before it is waited on to fall. Waiting only for it to be
    // false would succeed at once, before the posted call had started.
    QTRY_VERIFY(fx.link()->isCoordinate());
    QTRY_VERIFY_WITH_TIMEOUT(!fx.link()->isCoordinate(), 30000);
    QVERIFY(fx.link()->isLevelArmOk());

    // The first touch at (0, 50) was declared Z = print_z - zoffset = 3.
    const auto bed = [&](double x, double y) { return base + perX * x + perY * y; };
    for (int n = 1; n <= 9; ++n) {
        // The base height cancels out, because heights are relative to the first touch. For P1: 3
        // + 0.0021 * 125 - 0.0034 * 75 + 0.0034 * 50 = 3.1775.
        const double expected = 3.0 + bed(kGrid[n - 1][0], kGrid[n - 1][1]) - bed(0, 50);
        QVERIFY2(qAbs(fx.link()->autoLevelPoint(n) - expected) < 0.01,
                 qPrintable(QString("P%1 %2 expected %3").arg(n).arg(fx.link()->autoLevelPoint(n)).arg(expected)));
    }
    double p[10];
    for (int n = 1; n <= 9; ++n)
        p[n] = fx.link()->autoLevelPoint(n);
    // At X 110, Y 55 the distances equal the grid spans, so each slope is scaled by exactly 1 and
    // the result is the plain mean of four height differences. On the exact plane that is (0.231 -
    // 0.187 + 0.231 - 0.187) / 4 = 0.022. The next check does the same for the opposite quadrant
    // with 120 and 65.
    QVERIFY(qAbs(fx.link()->getResultForAutoOffset(110, 55) - ((p[1] - p[2]) + (p[1] - p[6]) + (p[6] - p[5]) + (p[2] - p[5])) / 4) < 1e-9);
    QVERIFY(qAbs(fx.link()->getResultForAutoOffset(-120, -65) - ((p[9] - p[8]) + (p[9] - p[4]) + (p[4] - p[5]) + (p[8] - p[5])) / 4) < 1e-9);

    // Position queries are polled, so their number depends on timing. They are removed to leave a
    // list that can be compared by index.
    const QList<QByteArray> got = without(fx.received(), "M114");
    QCOMPARE(got.mid(0, 11), (QList<QByteArray>{"M112", "G92 E0", "M104 S0 T0", "M142 T40", "G91", "G1 X-5 Y-5 Z-5 F2000",
                                                 "G4 S1", "G90", "G162 Z F600", "G162 X Y F2000", "G4 S1"}));
    // The arm check of a passing run: touch down once, set Z, then ask M116 twice, first with the
    // arm down at Z2.5 and then after M142 at Z2. It fills indexes 11 to 27, directly after the
    // homing part.
    QCOMPARE(got.mid(11, 17), (QList<QByteArray>{
        "G92 X134.2 Y78.5 Z150", "G92 E0", "G1 X0 Y50 F2000", "M141 T125", "G161 Z F600", "G92 Z3", "G1 Z20 F800",
        "G4 S1", "G1 Z3 F600", "G92 Z3", "G1 Z2.5", "M116", "G1 Z10 F3300", "M142 T40", "G1 Z2", "M116",
        "G1 Z15 F3000"}));
    // The print temperatures given at the start of the test appear only here, after probing: 60 in
    // M140 and 215 in M104. The homing part had sent the nozzle target to 0.
    QCOMPARE(got.mid(got.size() - 5), (QList<QByteArray>{"G1 Z100 F3300", "M140 S60", "M104 S215 T0",
                                                         "G1 X-110.5 Y-74 F6000", "M142 T40"}));
    // One touch in the arm check plus nine on the grid.
    QCOMPARE(got.count("G161 Z F600"), 10);

    // A job streamed now carries the correction: Z inserted before the first
    // E, else before the first F, on G1 lines with X or Y.
    const auto offset = [&](double x, double y) {
        double o[4];
        if (x >= 0 && y >= 0) {
            o[0] = (p[1] - p[2]) / 110 * x; o[1] = (p[1] - p[6]) / 55 * y;
            o[2] = (p[6] - p[5]) / 110 * x; o[3] = (p[2] - p[5]) / 55 * y;
        } else if (x < 0 && y >= 0) {
            o[0] = (p[3] - p[2]) / 120 * -x; o[1] = (p[3] - p[4]) / 55 * y;
            o[2] = (p[4] - p[5]) / 120 * -x; o[3] = (p[2] - p[5]) / 55 * y;
        } else if (x > 0 && y < 0) {
            o[0] = (p[7] - p[8]) / 110 * x; o[1] = (p[7] - p[6]) / 65 * -y;
            o[2] = (p[6] - p[5]) / 110 * x; o[3] = (p[8] - p[5]) / 65 * -y;
        } else {
            o[0] = (p[9] - p[8]) / 120 * -x; o[1] = (p[9] - p[4]) / 65 * -y;
            o[2] = (p[4] - p[5]) / 120 * -x; o[3] = (p[8] - p[5]) / 65 * -y;
        }
        return (o[0] + o[1] + o[2] + o[3]) / 4;
    };
    // Job lines are compared as text, so the number must be formatted the way the link sends it:
    // at most six significant digits and no trailing zeros.
    const auto z = [](double v) { return QString::number(v, 'g', 6).toLatin1(); };
    fx.sim().clearReceived();
    fx.link()->setPrintMp(1, 1, 1);
    // Each line covers one case: Z without X or Y, E before F, F alone, neither E nor F, a line
    // with its own Z, a G0 move, and a line that must reuse the last Z.
    const QString path = fx.writeJob("level.gcode",
        "G90\nG1 Z0.3 F1200\nG1 X10 Y10 E0.5 F1200\nG1 X-50 Y30 F3000\nG1 X20 Y-40\n"
        "G1 X100 Y60 Z0.5 E1\nG0 X5 Y5\nG1 X-80 Y-20 E2\n");
    // The direct connection runs the lambda in whichever thread emits the signal, while this
    // thread polls the flag, so it has to be atomic.
    std::atomic<bool> over{false};
    QObject::connect(fx.link(), &SerialObject::printOver, fx.link(), [&] { over = true; }, Qt::DirectConnection);
    fx.postToLink([&] { fx.link()->serialPrint(path); });
    QTRY_VERIFY(over);
    // The last Z seen is the base for later lines: 0.3 until the line with Z0.5, then 0.5. A line
    // with its own Z keeps that word and gets the corrected one after it. The Z-only line, the G1
    // line without E or F, and the G0 line pass through unchanged.
    QCOMPARE(fx.received(), (QList<QByteArray>{
        "M106", "M142 T40", "G90", "G1 Z0.3 F1200",
        "G1 X10 Y10 Z" + z(0.3 + offset(10, 10)) + " E0.5 F1200",
        "G1 X-50 Y30 Z" + z(0.3 + offset(-50, 30)) + " F3000",
        "G1 X20 Y-40",
        "G1 X100 Y60 Z0.5 Z" + z(0.5 + offset(100, 60)) + " E1",
        "G0 X5 Y5",
        "G1 X-80 Y-20 Z" + z(0.5 + offset(-80, -20)) + " E2",
        "M107"}));
}

// The number of M116 questions shows where the check gave up. A probe that never touches ends it
// after a single question, while the two other faults are asked about five times before the arm is
// declared bad.
void TestMachineProcedures::armFaults_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("checks");     // "M116" asked
    QTest::newRow("probe never touches") << int(MachineModel::ProbeNever) << 1;
    QTest::newRow("arm stuck down") << int(MachineModel::ArmStuckDown) << 5;
    QTest::newRow("switch always closed") << int(MachineModel::ProbeAlways) << 5;
}

// A failed check must still end the procedure: the busy flag falls, the arm is reported as not ok,
// and neither probing nor the closing moves follow.
void TestMachineProcedures::armFaults()
{
    QFETCH(int, fault);
    QFETCH(int, checks);
    LinkFixture fx({{"autoLevel", "on"}});
    QVERIFY(fx.isValid());
    fx.sim().setProbeFault(MachineModel::ProbeFault(fault));
    fx.postToLink([&] { fx.link()->slo_setCoordinate(); });
    QTRY_VERIFY(fx.link()->isCoordinate());
    QTRY_VERIFY_WITH_TIMEOUT(!fx.link()->isCoordinate(), 30000);
    QVERIFY(!fx.link()->isLevelArmOk());
    QCOMPARE(fx.received().count("M116"), checks);
    QVERIFY(!fx.received().contains("G1 Z100 F3300"));    // no probing, no closing moves

    // The next check starts afresh and passes on a sound board.
    fx.sim().setProbeFault(MachineModel::ProbeNormal);
    fx.postToLink([&] { fx.link()->slo_setCoordinate(); });
    QTRY_VERIFY(fx.link()->isCoordinate());
    QTRY_VERIFY_WITH_TIMEOUT(!fx.link()->isCoordinate(), 30000);
    QVERIFY(fx.link()->isLevelArmOk());
}

// With levelling off the arm check still runs and must pass, but the procedure goes from its last
// M116 straight to the closing moves.
void TestMachineProcedures::autoLevelOffSkipsProbing()
{
    LinkFixture fx({{"autoLevel", "off"}});
    QVERIFY(fx.isValid());
    fx.link()->setPrintTemperature(200, 50);
    fx.postToLink([&] { fx.link()->slo_setCoordinate(); });
    QTRY_VERIFY(fx.link()->isCoordinate());
    QTRY_VERIFY_WITH_TIMEOUT(!fx.link()->isCoordinate(), 30000);
    QVERIFY(fx.link()->isLevelArmOk());
    const QList<QByteArray> got = without(fx.received(), "M114");
    // The search compares whole list entries, so G1 Z2.5 is not mistaken for G1 Z2. If the entry
    // were absent, the index would be -1 and the comparison below would get the full list and
    // fail.
    const int at = got.lastIndexOf("G1 Z2");
    QCOMPARE(got.mid(at + 1), (QList<QByteArray>{"M116", "G1 Z100 F3300", "M140 S50", "M104 S200 T0",
                                                 "G1 X-110.5 Y-74 F6000", "M142 T40"}));
    // Points that were never probed read as zero.
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(fx.link()->autoLevelPoint(n), 0.0);
}

void TestMachineProcedures::quitSkipsCommandsButEndsChain()
{
    LinkFixture fx({{"autoLevel", "on"}});
    QVERIFY(fx.isValid());
    // Quit is set before the procedure is posted, so it holds from the first command on.
    fx.link()->slo_printingQuit();
    fx.postToLink([&] { fx.link()->slo_setCoordinate(); });
    // The log keeps M116, so this wait cannot miss a busy phase that rises and falls between two
    // polls, as a wait for the flag alone could.
    QTRY_VERIFY_WITH_TIMEOUT(fx.received().contains("M116") && !fx.link()->isCoordinate(), 30000);
    // Only the checks and probe readings reached the board.
    for (const QByteArray &l : fx.received())
        QVERIFY2(l == "M116" || l == "M114", l.constData());
}

void TestMachineProcedures::nozzleCalibrationHeight_data()
{
    QTest::addColumn<QString>("printZ");
    QTest::addColumn<QString>("zoffset");
    QTest::addColumn<QString>("height");
    // The height is print_z minus zoffset: 150 - 0.3 = 149.7. An empty setting counts as zero, and
    // the result is text, so its formatting is compared too.
    QTest::newRow("calibrated") << "150" << "0.3" << "149.7";
    QTest::newRow("no offset") << "3.3" << "" << "3.3";
    QTest::newRow("nothing stored") << "" << "" << "0";
}

void TestMachineProcedures::nozzleCalibrationHeight()
{
    QFETCH(QString, printZ);
    QFETCH(QString, zoffset);
    QFETCH(QString, height);
    LinkFixture fx({{"print_z", printZ}, {"zoffset", zoffset}});
    QVERIFY(fx.isValid());
    QCOMPARE(fx.link()->getPrint_z(), height);
}

// The first column is a method name, optionally followed by a space and a state word that the test
// sets up before the call. The same method can thus have two rows, such as goInitFila, which when
// paused neither switches the nozzle off nor homes Y but only moves to Y78.
void TestMachineProcedures::fixedSequences_data()
{
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QList<QByteArray>>("commands");
    QTest::newRow("start-up homing") << "hostHandleStartUp" << QList<QByteArray>{
        "M104 S0 T0", "M140 S0", "M142 T40", "G4 S2", "M900 L0 T5", "M900 L1 T5", "G91", "G1 X-5 Y-5 Z-5 F2000", "G4 S1", "G162 X Y F2000", "M18"};
    QTest::newRow("home after levelling") << "slo_returnHome" << QList<QByteArray>{
        "M112", "G91", "G1 Z2 F600", "M142 T40", "G4 S1", "G162 Z F600", "G162 X Y F2000", "M18"};
    QTest::newRow("remove buffer") << "removeBuff" << QList<QByteArray>{"M112"};
    QTest::newRow("filament end") << "goInitFila" << QList<QByteArray>{"M112", "M104 S0 T0", "G4 S1", "G162 Y F2000"};
    QTest::newRow("filament end paused") << "goInitFila paused" << QList<QByteArray>{"M112", "G1 Y78 F2000"};
    QTest::newRow("change in paused job") << "goLowRightCornerFilaForChange" << QList<QByteArray>{"M142 T40", "G1 Y-70 F2000"};
    QTest::newRow("change") << "goLowRightCornerFila" << QList<QByteArray>{
        "M142 T40", "M104 S0 T0", "G91", "G1 X-5 Y-5 Z-5 F2000", "G4 S1", "G162 Z F600", "G162 X F2000",
        "G161 Y F2000", "G4 S2", "M104 S230 T0", "G92 E0"};
    QTest::newRow("change parked") << "goLowRightCornerFila parked" << QList<QByteArray>{"M142 T40", "G1 Y-70 F2000", "G92 E0"};
    // The test stores temp_offset as 5, so this is 230 + 5. The change row above expects a plain
    // 230, which pins down that the offset is not applied there.
    QTest::newRow("heating") << "Heating" << QList<QByteArray>{"M104 S235 T0"};
    QTest::newRow("stop heating") << "stopHeating" << QList<QByteArray>{"M104 S0 T0"};
    QTest::newRow("stop everything") << "serialSendStopEverything" << QList<QByteArray>{
        "M112", "M150 R0", "M152 R0", "M104 S0 T0", "M140 S0", "G162 Z F700", "G162 X Y F2500"};
}

void TestMachineProcedures::fixedSequences()
{
    QFETCH(QString, procedure);
    QFETCH(QList<QByteArray>, commands);
    LinkFixture fx({{"temp_offset", "5"}});
    QVERIFY(fx.isValid());
    SerialObject *link = fx.link();
    if (procedure.endsWith(" paused"))
        link->slo_printingPause();
    if (procedure.endsWith(" parked"))
        link->slo_setGetIntoPause();
    // Pages call these on the GUI thread, as here.
    QVERIFY(QMetaObject::invokeMethod(link, procedure.section(' ', 0, 0).toLatin1().constData(), Qt::DirectConnection));
    QCOMPARE(fx.received(), commands);
    if (procedure == "hostHandleStartUp")
        QCOMPARE(Singleton<StatusManager>::instance()->getStatus(ST_USBDEVICE, INDEX_NUM1), QString("HOMING"));
}

void TestMachineProcedures::settingsMissingOrUnreadable_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");        // null: the key is not in the file
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QByteArray>("command");    // what the board gets: the factory value
    struct Use {
        const char *key, *procedure, *command;
    };
    const Use uses[] = {
        {"s_up", "hostHandleStartUp", "M142 T40"},
        {"s_up", "levelPrepareCheck", "M142 T40"},
        {"s_down", "levelPrepareCheck", "M141 T125"},
        {"brightness", "hostHandleStartUp", "M900 L0 T5"},
        {"temp_offset", "Heating", "M104 S230 T0"},
    };
    // A null string means the key is absent, while an empty one means it is present without a
    // value. The two must stay distinct, because the test branches on isNull(). Five uses times
    // three states give fifteen rows.
    const QPair<const char *, QString> states[] = {{"missing", QString()}, {"empty", QString("")}, {"garbage", "up"}};
    for (const Use &u : uses)
        for (const auto &st : states)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2, %3").arg(u.key, st.first, u.procedure)))
                << u.key << st.second << u.procedure << QByteArray(u.command);
}

// A setting that a command is built from and that the file does not hold, or
// holds as no number, is sent as its factory value, never as an empty word.
void TestMachineProcedures::settingsMissingOrUnreadable()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, procedure);
    QFETCH(QByteArray, command);
    LinkFixture fx(stored.isNull() ? QMap<QString, QString>{} : QMap<QString, QString>{{key, stored}});
    QVERIFY(fx.isValid());
    if (stored.isNull()) {
        // Leaving a key out of the fixture's map is not enough to make it absent, so it is deleted
        // from the file itself. The sync writes this out before the procedure runs and lets
        // status() report a failed write.
        QSettings file(fx.root().host("/opt/var/settings.conf"), QSettings::IniFormat);
        file.remove(key);
        file.sync();
        QCOMPARE(file.status(), QSettings::NoError);
    }
    SerialObject *link = fx.link();
    // The preparation sends nothing unless levelling is enabled, and it is run on the link's side,
    // unlike the other procedures. Reset and disable follow in the same call, so the aid is not
    // left enabled when the log is read.
    if (procedure == "levelPrepareCheck") {
        fx.onLink([&] {
            link->enableLevelling();
            link->levelPrepareCheck();
            link->resetCheckTrigger();
            link->disableLevelling();
        });
    } else {
        QVERIFY(QMetaObject::invokeMethod(link, procedure.toLatin1().constData(), Qt::DirectConnection));
    }
    const QList<QByteArray> got = fx.received();
    // Only the command built from the setting matters here, so the rest of the sequence is not
    // compared. The full log is printed on failure.
    QVERIFY2(got.contains(command), got.join(" | ").constData());
}

void TestMachineProcedures::levellingAidSendsOnlyWhileEnabled()
{
    LinkFixture fx;
    QVERIFY(fx.isValid());
    // Both counters are raised through direct connections, in the emitting thread, and read from
    // this one.
    std::atomic<int> triggers{0}, zReports{0};
    QObject::connect(fx.link(), &SerialObject::sig_checkTrigger, fx.link(), [&](bool) { ++triggers; }, Qt::DirectConnection);
    QObject::connect(fx.link(), &SerialObject::sig_autoCheckZ, fx.link(), [&](qreal) { ++zReports; }, Qt::DirectConnection);

    // Disabled: nothing goes out and nothing re-arms.
    fx.onLink([&] {
        fx.link()->levelPrepareCheck();
        fx.link()->checkTrigger();
        fx.link()->checkZPlace();
    });
    // Gives a timer that was wrongly armed time to fire before silence is checked.
    QTest::qWait(100);
    QVERIFY(fx.received(true).isEmpty());
    QCOMPARE(int(triggers), 0);

    // Enabled: the preparation moves, then the switch and Z polled until reset.
    fx.onLink([&] {
        fx.link()->enableLevelling();
        fx.link()->levelPrepareCheck();
    });
    QCOMPARE(fx.received(), (QList<QByteArray>{
        "M112", "M104 S0 T0", "G91", "G1 X-5 Y-5 Z-5 F2000", "G4 S1", "M142 T40", "G90", "G162 Z F600",
        "G162 X Y F2000", "G4 S1", "G92 X138.5 Y79.5 Z150", "G1 X10 F2000", "M141 T125"}));
    fx.postToLink([&] { fx.link()->checkTrigger(); });
    // One call to checkTrigger must yield several signals, which proves that the poll re-arms
    // itself. Z reports likewise start from levelGoP2 alone, without a separate call to
    // checkZPlace.
    QTRY_VERIFY(triggers >= 3);
    fx.onLink([&] { fx.link()->resetCheckTrigger(); });
    fx.postToLink([&] { fx.link()->levelGoP2(); });
    QTRY_VERIFY(zReports >= 3);
    QVERIFY(fx.received().contains("G1 X85 Y-37.5 F2000"));
    fx.onLink([&] {
        fx.link()->resetLevelAutoCheckZ();
        fx.link()->disableLevelling();
    });
    // A poll already under way may still finish in the first 50 ms. Only after that is the count
    // taken, and it must not grow during the next 100 ms.
    QTest::qWait(50);
    const int before = fx.received(true).size();
    QTest::qWait(100);
    QCOMPARE(fx.received(true).size(), before);
}

// The wait for the switch must be bounded. With a probe that never touches, it asks M116 ten times
// and then emits sig_levelFail instead of going on for ever.
void TestMachineProcedures::levellingAidPollsAndFails()
{
    LinkFixture fx;
    QVERIFY(fx.isValid());
    fx.sim().setProbeFault(MachineModel::ProbeNever);
    std::atomic<bool> failed{false};
    QObject::connect(fx.link(), &SerialObject::sig_levelFail, fx.link(), [&] { failed = true; }, Qt::DirectConnection);
    fx.onLink([&] {
        fx.link()->enableLevelling();
        fx.link()->levelPrepareCheck();
        fx.link()->resetCheckTrigger();
    });
    fx.postToLink([&] { fx.link()->waitLevelStart(); });
    QTRY_VERIFY(failed);
    QCOMPARE(fx.received().count("M116"), 10);
    QVERIFY(fx.received().contains("G1 Z-0.1"));
}

void TestMachineProcedures::startUpHomingWithLostReplies_data()
{
    QTest::addColumn<QByteArray>("lost");       // the request whose replies the board drops (empty: all)
    QTest::addColumn<int>("count");              // how many of its replies (-1: all)
    QTest::addColumn<QList<QByteArray>>("sent");
    const QList<QByteArray> all = {"M104 S0 T0", "M140 S0", "M142 T40", "G4 S2", "M900 L0 T5", "M900 L1 T5", "G91",
                                   "G1 X-5 Y-5 Z-5 F2000", "G4 S1", "G162 X Y F2000", "M18"};
    // The relative move ran; running it again would move the head 5 mm more.
    QTest::newRow("relative move") << QByteArray("G1 X-5 Y-5 Z-5 F2000") << 1 << all;
    // The arm angle is set again: the same angle.
    QList<QByteArray> twice = all;
    // Index 3 is the place right after the first M142 T40, so the repeat comes before anything
    // else is sent.
    twice.insert(3, "M142 T40");
    QTest::newRow("arm angle") << QByteArray("M142 T40") << 1 << twice;
    // A board that never answers: three tries of the first command, then
    // one question whether it answers at all, and the homing is given up.
    QTest::newRow("silent board") << QByteArray() << -1 << QList<QByteArray>{"M104 S0 T0", "M104 S0 T0", "M104 S0 T0"};
}

void TestMachineProcedures::startUpHomingWithLostReplies()
{
    QFETCH(QByteArray, lost);
    QFETCH(int, count);
    QFETCH(QList<QByteArray>, sent);
    LinkFixture fx;
    QVERIFY(fx.isValid());
    fx.sim().setReplyFaultOn(lost);
    fx.sim().setReplyFault(ControllerSim::Silence, count);
    // This has to be registered before the call that logs the warning. Qt Test also fails the row
    // if the expected message never comes, so it doubles as a check that the silence is reported.
    if (count < 0)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not answer"));
    QElapsedTimer t;
    t.start();
    // The call blocks until homing is done or given up, so the timer measures how long the calling
    // thread was held.
    fx.link()->hostHandleStartUp();       // on the GUI thread, as at start-up
    // Silent, each of its nine commands would hold the panel for the long
    // window three times over; here it is free in a few reply windows.
    QVERIFY2(t.elapsed() < 30000, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(fx.received(), sent);
}

// Starts a core application without a GUI. The moc output is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestMachineProcedures)
#include "tst_machineprocedures.moc"
