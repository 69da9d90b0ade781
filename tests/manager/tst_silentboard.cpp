// A board that stops answering for a long while, in the print workflow on the
// simulated printer: the panel keeps answering (its GUI thread never waits
// on the board), shows that it waits, and the heater, fan and light offs of
// the job's end reach the board as soon as it answers again.
#include "GuiStall.h"
#include "PrintingRig.h"

#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"

#include <QElapsedTimer>

namespace {

using Printer = PrintingRig;
using guistall::kStallBoundMs;
using guistall::kTapBoundMs;
using guistall::StallMeter;
using guistall::tapLatency;

// How long the board stays silent, on the wall clock. Longer than every wait
// of the link for one command (three tries of at least two seconds each, a
// dwell's up to three of five): commands sent when it began get no reply at
// all, as in the silence of minutes on the printer, where the link's windows
// are not shortened.
constexpr int kSilenceAtEndMs = 14000;
// Mid-print the link first has to find the board silent (the job line's
// tries, then one question): the silence lasts past that and the offs' first tries.
constexpr int kSilenceMidPrintMs = 26000;
// The program's whole stop is bounded by ten seconds: the link's part of it
// (its thread, the lane, the heater offs) stays well inside.
constexpr qint64 kLinkStopBoundMs = 5000;
// A pause while the job heats: the park and the fan off wait on the board.
constexpr int kSilenceInPauseMs = 9000;

// Whether every one of `wanted` is among `lines`.
bool allOf(const QList<QByteArray> &lines, const QList<QByteArray> &wanted, QByteArray *missing)
{
    for (const QByteArray &w : wanted)
        if (!lines.contains(w)) {
            *missing = w;
            return false;
        }
    return true;
}

}  // namespace

class TestSilentBoard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void silentAtTheEnd_data();
    void silentAtTheEnd();
    void pauseWhileHeatingOnASilentBoard();
    void cancelOnASilentBoard();
    void stopWhileOffsAreOwed();
};

void TestSilentBoard::initTestCase()
{
    guistall::keepRootsInMemory();
    g_languageInit();
    g_loadLanguage(ENGLISH);
}

void TestSilentBoard::silentAtTheEnd_data()
{
    // midPrint: the board falls silent while the job streams (the job fails);
    // otherwise right as the job has read its file to the end.
    QTest::addColumn<bool>("midPrint");
    QTest::newRow("mid-print") << true;
    QTest::newRow("at the job's end") << false;
}

void TestSilentBoard::silentAtTheEnd()
{
    QFETCH(bool, midPrint);
    Printer p;
    QVERIFY(p.isValid());
    SerialObject *link = p.build->serialObj();
    QSignalSpy over(link, &SerialObject::printOver);
    QElapsedTimer silentFor;
    if (midPrint) {
        QVERIFY(p.streaming(400));
    } else {
        // Silent from the moment the link has read the job's last line (a
        // comment, nothing to send) to the end of its file: every command of
        // the job's end, the link's and the page's, goes to a silent board.
        // (On printOver itself the page's end could reach the board first.)
        connect(link, &SerialObject::sig_sendPrintProgress, &p.sim, [&p, &silentFor](double progress) {
            if (progress < 100 || silentFor.isValid())
                return;
            p.sim.setReplyFault(ControllerSim::Silence);
            silentFor.start();
        }, Qt::DirectConnection);
        QVERIFY(p.startJob(wallClockDwells(25, Printer::kBoardScale) + "; the end\n"));
        p.sim.setTimeScale(Printer::kBoardScale);
        p.sim.setBufferSize(3);
        QVERIFY(p.heatUntilStarted());
        QVERIFY(QTest::qWaitFor([&] { return p.progress->count() > 0; }, 30000));
    }
    StallMeter meter;
    if (midPrint) {
        p.sim.setReplyFault(ControllerSim::Silence);
        silentFor.start();
    }
    QVERIFY(over.wait(120000) || over.count() > 0);
    QCOMPARE(link->getJobIsFailed(), midPrint);
    // The end-of-job box is up and keeps its text while the board is silent.
    QTRY_VERIFY_WITH_TIMEOUT(p.page().isEndOfJobShown(), 10000);
    const QString endText = p.page().endOfJobText();
    QTRY_VERIFY_WITH_TIMEOUT(p.page().isControllerSilent(), 30000);
    // A second line of the box says that the panel waits for the board.
    const auto saysSilent = [&p] {
        const QString shown = p.page().endOfJobTip()->backGround()->text().toLower();
        return shown.contains(g_TipTextManager[TIP_ERROR_CNTLOST].toLower())
            && shown.contains(g_TipTextManager[TIP_WATING].toLower());
    };
    QTRY_VERIFY_WITH_TIMEOUT(saysSilent(), 10000);
    // A tap is taken at once, whatever the board does.
    const qint64 latency = tapLatency(p.build->view());
    QVERIFY2(latency >= 0 && latency < kTapBoundMs, qPrintable(QString::number(latency)));

    const int silenceMs = midPrint ? kSilenceMidPrintMs : kSilenceAtEndMs;
    QVERIFY(QTest::qWaitFor([&] { return silentFor.elapsed() >= silenceMs; }, silenceMs + 120000));
    QVERIFY(p.page().isEndOfJobShown());
    QCOMPARE(p.page().endOfJobText(), endText);
    const qint64 longest = meter.longest();
    const int answersAgainAt = p.sim.receivedLines().size();
    p.sim.setReplyFault(ControllerSim::NoReplyFault);
    qInfo("%s", qPrintable(meter.report()));
    QVERIFY2(longest < kStallBoundMs, qPrintable(meter.report()));

    // The offs of the end reach the board once it answers again, and the
    // end runs on to its finish.
    QByteArray missing;
    QTRY_VERIFY2_WITH_TIMEOUT(allOf(p.sim.receivedLines().mid(answersAgainAt),
                                    {"M150 R0", "M152 R0", "M104 S0 T0", "M140 S0"}, &missing),
                              missing.constData(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!p.page().isEndOfJobShown(), 60000);
    QVERIFY(!p.page().isControllerSilent());
    QVERIFY(!saysSilent());
    QTRY_VERIFY_WITH_TIMEOUT(!link->laneOwes(), 30000);
    QVERIFY(!link->heatersMayBeOn());
}

// The pause pressed while the job still heats parks the head from the page:
// the park's wait and its moves, and the fan off, never hold the GUI thread.
void TestSilentBoard::pauseWhileHeatingOnASilentBoard()
{
    Printer p;
    QVERIFY(p.isValid());
    QVERIFY(p.startJob(dwells(5)));
    p.report(100, 30);
    StallMeter meter;
    p.sim.setReplyFault(ControllerSim::Silence);
    QElapsedTimer silentFor;
    silentFor.start();
    // As the supervision pauses a job (the pause button is hidden while it heats).
    emit p.page().bntJustStop()->released();
    QTRY_VERIFY_WITH_TIMEOUT(p.page().getIsPause(), 10000);
    const qint64 latency = tapLatency(p.build->view());
    QVERIFY2(latency >= 0 && latency < kTapBoundMs, qPrintable(QString::number(latency)));
    QVERIFY(QTest::qWaitFor([&] { return silentFor.elapsed() >= kSilenceInPauseMs; }, kSilenceInPauseMs + 120000));
    const qint64 longest = meter.longest();
    p.sim.setReplyFault(ControllerSim::NoReplyFault);
    qInfo("%s", qPrintable(meter.report()));
    QVERIFY2(longest < kStallBoundMs, qPrintable(meter.report()));
    // Once the board answers the pause settles.
    QTRY_VERIFY_WITH_TIMEOUT(p.page().isPauseSettled(), 60000);
}

// A cancel while the job streams and the board is silent: the clear-the-
// platform box waits for the head to stand and says that the panel waits for
// the board; taps are taken meanwhile, and once the board answers the page's
// heater offs reach it and the box goes.
void TestSilentBoard::cancelOnASilentBoard()
{
    Printer p;
    QVERIFY(p.isValid());
    SerialObject *link = p.build->serialObj();
    QVERIFY(p.streaming(400));
    StallMeter meter;
    p.sim.setReplyFault(ControllerSim::Silence);
    QElapsedTimer silentFor;
    silentFor.start();
    QVERIFY(p.press("m_bnt_stopEverything"));
    QTRY_VERIFY(p.shown("m_bnt_cancelYes"));
    QVERIFY(p.press("m_bnt_cancelYes"));
    WarnSticksTip *box = p.page().plateClearTip();
    QTRY_VERIFY_WITH_TIMEOUT(box->tipHost()->isVisible(), 10000);
    const QString plateClear = g_TipTextManager[TIP_CONFIRM_PLATE_CLEAR_BACKG].toLower();
    const auto says = [box](const QString &text) { return box->backGround()->text().toLower().contains(text); };
    QVERIFY(says(plateClear));
    QTRY_VERIFY_WITH_TIMEOUT(p.page().isControllerSilent(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(says(g_TipTextManager[TIP_ERROR_CNTLOST].toLower())
                                 && says(g_TipTextManager[TIP_WATING].toLower()),
                             10000);
    QVERIFY(says(plateClear));
    const qint64 latency = tapLatency(p.build->view());
    QVERIFY2(latency >= 0 && latency < kTapBoundMs, qPrintable(QString::number(latency)));

    QVERIFY(QTest::qWaitFor([&] { return silentFor.elapsed() >= kSilenceMidPrintMs; }, kSilenceMidPrintMs + 120000));
    QVERIFY(box->tipHost()->isVisible());
    const qint64 longest = meter.longest();
    const int answersAgainAt = p.sim.receivedLines().size();
    p.sim.setReplyFault(ControllerSim::NoReplyFault);
    qInfo("%s", qPrintable(meter.report()));
    QVERIFY2(longest < kStallBoundMs, qPrintable(meter.report()));

    QByteArray missing;
    QTRY_VERIFY2_WITH_TIMEOUT(allOf(p.sim.receivedLines().mid(answersAgainAt), {"M104 S0 T0", "M140 S0"}, &missing),
                              missing.constData(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!box->tipHost()->isVisible(), 60000);
    QVERIFY(!p.page().isControllerSilent());
    QTRY_VERIFY_WITH_TIMEOUT(!link->laneOwes(), 30000);
    QVERIFY(!link->heatersMayBeOn());
}

// The program stops (as on SIGTERM) while the offs of the job's end are owed
// to a silent board: the lane ends within the stop's bound and the link's
// own heater offs at the stop still reach the board, which answers by then.
void TestSilentBoard::stopWhileOffsAreOwed()
{
    Printer p;
    QVERIFY(p.isValid());
    SerialObject *link = p.build->serialObj();
    connect(link, &SerialObject::printOver, &p.sim, [&p] { p.sim.setReplyFault(ControllerSim::Silence); },
            Qt::DirectConnection);
    QVERIFY(p.streaming(25));
    QTRY_VERIFY_WITH_TIMEOUT(p.page().isControllerSilent(), 120000);
    QVERIFY(link->laneOwes());
    QVERIFY(link->heatersMayBeOn());
    link->requestStop();
    p.sim.setReplyFault(ControllerSim::NoReplyFault);
    const int stoppedAt = p.sim.receivedLines().size();
    QElapsedTimer stopping;
    stopping.start();
    p.build.reset();
    QVERIFY2(stopping.elapsed() < kLinkStopBoundMs, qPrintable(QString::number(stopping.elapsed())));
    QByteArray missing;
    QVERIFY2(allOf(p.sim.receivedLines().mid(stoppedAt), {"M104 S0 T0", "M140 S0"}, &missing), missing.constData());
}

QTEST_MAIN(TestSilentBoard)
#include "tst_silentboard.moc"
