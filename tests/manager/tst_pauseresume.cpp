// A print's supervision, pause and resume on the simulated printer, in the
// print workflow that owns the printing page: runout samples and the pause
// they cause, the doors' warning, the chamber fan, the paused dialog, and the
// heaters going off in a long pause, also after a filament change.
#include "PrintingRig.h"

#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/WarnSticks/WarnSticksTip.h"

#include <QFile>
#include <QLoggingCategory>

namespace {

constexpr unsigned kRunout = kRunoutLine;

StatusManager *hub()
{
    return printHub();
}

using Printer = PrintingRig;

}  // namespace

class TestPauseResume : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void runoutSamples_data();
    void runoutSamples();
    void runoutPausesAndResumes();
    void doorOnlyWarns_data();
    void doorOnlyWarns();
    void chamberFanRule_data();
    void chamberFanRule();
    void heatersOffInALongPause_data();
    void heatersOffInALongPause();
    void stopDuringHomingKeepsSupervision();
    void everyPauseSettles();
    void pauseSettlesOnlyAfterThePark();
    void unknownPositionOffersOnlyCancel();
};

void TestPauseResume::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestPauseResume::runoutSamples_data()
{
    // One supervision tick per character: 0 no filament, 1 filament, x the
    // switch cannot be read.
    QTest::addColumn<QString>("samples");
    QTest::addColumn<int>("pauses");
    QTest::newRow("three empty, then filament") << "0001" << 0;
    QTest::newRow("four empty") << "0000" << 1;
    QTest::newRow("three empty twice") << "0001000" << 0;
    QTest::newRow("unreadable switch") << "xxxxxx" << 0;
    QTest::newRow("unreadable breaks a run") << "000x000" << 0;
    QTest::newRow("runout stays one pause") << "00000000" << 1;
}

void TestPauseResume::runoutSamples()
{
    QFETCH(QString, samples);
    QFETCH(int, pauses);
    Printer p;
    QVERIFY(p.isValid());
    QVERIFY(p.startJob(dwells(5)));
    // The ticks are given one by one here.
    p.page().checkTimerStop();
    QSignalSpy runout(&p.page(), &BuildBuildingPage::sig_printingPause);
    const QByteArray present = "1\n";
    for (const QChar c : samples) {
        if (c == QLatin1Char('x')) {
            QFile::remove(p.linePath(kRunout));
            QVERIFY(!QFile::exists(p.linePath(kRunout)));
        } else {
            if (!QFile::exists(p.linePath(kRunout))) {
                QFile f(p.linePath(kRunout));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(present);
            }
            QVERIFY(p.setLine(kRunout, c == QLatin1Char('1') ? 1 : 0));
        }
        p.page().checkTimerOver();
    }
    QCOMPARE(runout.count(), pauses);
    QCOMPARE(p.paused->count(), pauses);
    QCOMPARE(p.page().isFilamentOut(), pauses > 0);
}

// Mid-print the filament runs out: the job parks, the chamber fan goes off
// once, and the paused dialog answers once the head stands. Continue while
// the switch is still empty only warns; with filament the job reheats, goes
// back over the print and runs to its end.
void TestPauseResume::runoutPausesAndResumes()
{
    Printer p;
    QVERIFY(p.isValid());
    QVERIFY(p.streaming(400));
    // A warm chamber: the fan runs before the pause.
    p.report(230, 50, 10);
    QTRY_VERIFY_WITH_TIMEOUT(p.commands().contains("M150 R85"), 10000);
    const int first = p.commands().size();
    QVERIFY(p.setLine(kRunout, 0));
    QTRY_COMPARE_WITH_TIMEOUT(p.paused->count(), 1, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(p.page().getIsPause(), 30000);
    // The greyed dialog is up at once; it answers once the head stands.
    QVERIFY(p.page().isPausedTipShown());
    QVERIFY(!p.page().isPauseSettled());
    QTRY_VERIFY_WITH_TIMEOUT(p.page().isPauseSettled(), 60000);
    p.sim.setTimeScale(1e-6);
    QByteArray missing;
    QVERIFY2(inOrder(p.commandsFrom(first), {"M152 R0", "G1 X130 F3300", "G1 Z171 F3300", "G1 Y78 F3300"}, &missing),
             missing.constData());
    QCOMPARE(p.commandsFrom(first).count("M150 R0"), 1);
    QCOMPARE(hub()->getStatus(ST_PRINTER, INDEX_NUM1), QStringLiteral("paused"));
    // The runout warning comes up over the dialog once the pause has settled.
    QVERIFY(p.page().isWarnShown());
    QVERIFY(p.dialogSays(g_TipTextManager[TIP_FILAMENTOUT_BACKG].toUpper()));
    QVERIFY(p.press("m_bnt_warnClose"));
    QVERIFY(p.press("m_bnt_pausedResume"));
    // Still no filament: the warning again, and the job stays paused.
    QVERIFY(p.page().isWarnShown());
    QVERIFY(p.page().getIsPause());
    QVERIFY(p.press("m_bnt_warnClose"));

    QVERIFY(p.setLine(kRunout, 1));
    const int resumeAt = p.commands().size();
    QVERIFY(p.press("m_bnt_continue"));
    QVERIFY(!p.page().getIsPause());
    // Back over the print, and the heaters to the job's targets.
    QVERIFY(p.laneDone());
    QVERIFY2(inOrder(p.commandsFrom(resumeAt), {"G1 X130 Y78 F2000", "G92 X130 Y78", "G1 X-110.5 Y-74 F6000",
                                                 "M140 S50", "M104 S230 T0"},
                     &missing),
             missing.constData());
    QVERIFY(p.page().isPreheatViewShown());
    QVERIFY(QTest::qWaitFor([&] {
        p.report(230, 50);
        return p.complete->count() > 0;
    }, 60000));
    QCOMPARE(p.paused->count(), 1);
}

void TestPauseResume::doorOnlyWarns_data()
{
    QTest::addColumn<unsigned>("line");
    QTest::newRow("door on line 22") << 22u;
    QTest::newRow("door on line 44") << 44u;
}

// An open door warns without buttons and without a pause; closing it takes the warning away.
void TestPauseResume::doorOnlyWarns()
{
    QFETCH(unsigned, line);
    Printer p;
    QVERIFY(p.isValid());
    QVERIFY(p.startJob(dwells(5)));
    QSignalSpy warn(&p.page(), &BuildBuildingPage::sig_isWarn);
    QVERIFY(p.setLine(line, 1));
    QTRY_VERIFY_WITH_TIMEOUT(p.page().isWarnShown(), 30000);
    QVERIFY(p.dialogSays(QStringLiteral("DOOR IS OPEN")));
    QVERIFY(!p.shown("m_bnt_runoutLoadFilament"));
    QVERIFY(!p.shown("m_bnt_runoutCancel"));
    QCOMPARE(warn.count(), 1);
    QCOMPARE(warn.at(0).at(0).toBool(), true);
    QVERIFY(p.setLine(line, 0));
    QTRY_VERIFY_WITH_TIMEOUT(!p.page().isWarnShown(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(warn.count(), 2, 30000);
    QCOMPARE(warn.at(1).at(0).toBool(), false);
    QCOMPARE(p.paused->count(), 0);
    QVERIFY(!p.page().getIsPause());
}

void TestPauseResume::chamberFanRule_data()
{
    // The chamber setting of an untagged spool is 1 °C, its fan speed 85 %.
    QTest::addColumn<QList<int>>("chamber");      // reported one after the other
    QTest::addColumn<QList<QByteArray>>("sent");
    QTest::newRow("3 above, fan off: on") << QList<int>{4} << QList<QByteArray>{"M150 R85"};
    QTest::newRow("2 above, fan on: off") << QList<int>{4, 3} << QList<QByteArray>{"M150 R85", "M150 R0"};
    QTest::newRow("at the setting, fan on: off") << QList<int>{4, 1} << QList<QByteArray>{"M150 R85", "M150 R0"};
    QTest::newRow("below, fan on: unchanged") << QList<int>{4, 0} << QList<QByteArray>{"M150 R85"};
    QTest::newRow("below, fan off: unchanged") << QList<int>{-3} << QList<QByteArray>{};
    QTest::newRow("2 above, fan off: unchanged") << QList<int>{3} << QList<QByteArray>{};
    QTest::newRow("stays on while warm") << QList<int>{4, 9, 30} << QList<QByteArray>{"M150 R85"};
}

void TestPauseResume::chamberFanRule()
{
    QFETCH(QList<int>, chamber);
    QFETCH(QList<QByteArray>, sent);
    Printer p;
    QVERIFY(p.isValid());
    QVERIFY(p.startJob(dwells(5)));
    p.page().checkTimerStop();
    // The supervision's own fan off has gone out before the reports.
    QVERIFY(p.laneDone());
    const int first = p.commands().size();
    for (int c : chamber) {
        p.report(100, 20, c);
        p.page().checkIsOpenFan();
    }
    QVERIFY(p.laneDone());
    QList<QByteArray> fan;
    for (const QByteArray &line : p.commandsFrom(first))
        if (line.startsWith("M150"))
            fan << line;
    QCOMPARE(fan, sent);
}

void TestPauseResume::heatersOffInALongPause_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("pause from the screen") << "screen";
    QTest::newRow("back from a filament change") << "filament change";
    QTest::newRow("back from the spool values") << "spool values";
    QTest::newRow("temperature pause that did not resume") << "temperature";
}

// However the pause came, the heaters go off the heaters-off time into it.
void TestPauseResume::heatersOffInALongPause()
{
    QFETCH(QString, road);
    Printer p;
    QVERIFY(p.isValid());
    QVERIFY(p.streaming(400));
    if (road == "temperature") {
        for (int i = 0; i < 4; ++i)
            p.report(180, 50);
    } else {
        QVERIFY(p.press("m_bnt_justStop"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(p.page().isPauseSettled(), 60000);
    p.sim.setTimeScale(1e-6);
    if (road == "filament change") {
        QVERIFY(p.press("m_bnt_pausedChangeFilament"));
        QCOMPARE(p.build->view()->scene(), p.build->filamentPage().scene());
        QVERIFY(!p.page().isHeatersOffPending());
        emit p.build->filamentPage().back();
        QCOMPARE(p.build->view()->scene(), p.build->changeCompleteNoTagPage().scene());
        emit p.build->changeCompleteNoTagPage().sig_clickClose();
        QCOMPARE(p.build->view()->scene(), p.page().scene());
        QVERIFY(p.page().isSupervising());
    } else if (road == "spool values") {
        QVERIFY(p.press("m_bnt_pausedAdjust"));
        QCOMPARE(p.build->view()->scene(), p.build->spoolValuesPage().scene());
        emit p.build->spoolValuesPage().sig_saveToBuilding(1);
        QCOMPARE(p.build->view()->scene(), p.page().scene());
    }
    QVERIFY(p.page().getIsPause());
    QVERIFY(p.page().isHeatersOffPending());
    const int from = p.commands().size();
    QTRY_VERIFY_WITH_TIMEOUT(inOrder(p.commandsFrom(from), {"M104 S0 T0", "M140 S0"}), 60000);
}

// A stop during homing opens no confirmation; the job goes on, and so does
// its supervision: a runout after probing still pauses.
void TestPauseResume::stopDuringHomingKeepsSupervision()
{
    Printer p;
    QVERIFY(p.isValid());
    QVERIFY(p.handOver(dwells(5)));
    QTRY_VERIFY_WITH_TIMEOUT(p.build->serialObj()->isCoordinate(), 30000);
    emit p.page().bntStopEverything()->released();
    QVERIFY(!p.page().cancelBuildTip()->tipHost()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(p.ready->count() > 0, 60000);
    QVERIFY(p.page().isSupervising());
    QVERIFY(p.setLine(kRunout, 0));
    QTRY_COMPARE_WITH_TIMEOUT(p.paused->count(), 1, 30000);
    QVERIFY(p.page().isPrinterPrinting());
}

// Pause, resume, pause again: the second pause settles as the first did,
// with its dialog answering and its heaters-off time running.
void TestPauseResume::everyPauseSettles()
{
    Printer p;
    QVERIFY(p.isValid());
    QVERIFY(p.streaming(400));
    for (int round = 0; round < 2; ++round) {
        QVERIFY(p.press("m_bnt_justStop"));
        QTRY_VERIFY_WITH_TIMEOUT(p.page().isPauseSettled(), 60000);
        QVERIFY(p.page().isHeatersOffPending());
        QVERIFY(p.press("m_bnt_pausedResume"));
        QVERIFY(!p.page().isHeatersOffPending());
        // Back at temperature the stream goes on.
        QVERIFY(QTest::qWaitFor([&] {
            p.report(230, 50);
            return p.page().isPrintViewShown() && !p.page().isPreheatViewShown();
        }, 60000));
    }
    QCOMPARE(p.paused->count(), 2);
}

// The link parks the head some time after the pause is asked for (here the
// board's queue stays full, so the line under way and the park wait for
// room): an idle board before the park is no settled pause, and a remote
// resume meanwhile waits for it instead of running before the park.
void TestPauseResume::pauseSettlesOnlyAfterThePark()
{
    Printer p;
    QVERIFY(p.isValid());
    QVERIFY(p.streaming(400));
    p.sim.setBusyForever(true);
    QVERIFY(p.press("m_bnt_justStop"));
    QTRY_VERIFY_WITH_TIMEOUT(p.page().getIsPause(), 30000);
    // The board works off its queue and then stands, while the line under
    // way asks it for room again and again (each time many of the page's polls).
    QTRY_COMPARE_WITH_TIMEOUT(p.sim.queued(), 0, 30000);
    const auto polls = [&] { return p.sim.receivedLines().count("M117"); };
    const int idleFrom = polls();
    QTRY_VERIFY_WITH_TIMEOUT(polls() >= idleFrom + 4, 30000);
    QVERIFY(!p.commands().contains("G1 Y78 F3300"));
    QVERIFY(!p.page().isPauseSettled());
    p.build->exPrintContinue();
    QTRY_VERIFY_WITH_TIMEOUT(polls() >= idleFrom + 8, 30000);
    QVERIFY(p.page().getIsPause());

    p.sim.setBusyForever(false);
    p.sim.setTimeScale(1e-6);
    // The park goes out, the pause settles, and then the remote resume runs.
    QTRY_VERIFY_WITH_TIMEOUT(!p.page().getIsPause(), 60000);
    // The way back is the resume's second step on the link's lane: the page
    // shows the print again when it has asked for it, not when it went out.
    QVERIFY(p.laneDone());
    QByteArray missing;
    QVERIFY2(inOrder(p.commands(), {"G1 X130 F3300", "G1 Z171 F3300", "G1 Y78 F3300", "G1 X130 Y78 F2000"}, &missing),
             missing.constData());
    QVERIFY(QTest::qWaitFor([&] {
        p.report(230, 50);
        return p.complete->count() > 0;
    }, 60000));
}

// The head's place could not be read at the pause: the job cannot go back
// there. A continue (the panel's or a remote's) leaves it paused with only
// cancel offered, and the heaters still go off in the long pause.
void TestPauseResume::unknownPositionOffersOnlyCancel()
{
    Printer p;
    QVERIFY(p.isValid());
    QVERIFY(p.streaming(400));
    p.sim.setReplyOverride("M114", "ok");
    QVERIFY(p.press("m_bnt_justStop"));
    QTRY_VERIFY_WITH_TIMEOUT(p.page().isPauseSettled(), 60000);
    QVERIFY(!p.build->serialObj()->pausePositionKnown());
    QVERIFY(!p.page().isPausedTipShown());
    QVERIFY(!p.shown("m_bnt_continue"));
    QVERIFY(p.shown("m_bnt_stopEverything"));

    const int from = p.commands().size();
    emit p.page().bntContinue()->released();
    QVERIFY(p.page().getIsPause());
    QVERIFY(!p.page().isPreheatViewShown());
    QVERIFY(!p.shown("m_bnt_continue"));
    QVERIFY(p.page().isHeatersOffPending());
    QCOMPARE(hub()->getStatus(ST_PRINTER, INDEX_NUM1), QStringLiteral("paused"));
    QTRY_VERIFY_WITH_TIMEOUT(inOrder(p.commandsFrom(from), {"M104 S0 T0", "M140 S0"}), 60000);
    QVERIFY(!p.commandsFrom(from).contains("G1 X130 Y78 F2000"));
}

QTEST_MAIN(TestPauseResume)
#include "tst_pauseresume.moc"
