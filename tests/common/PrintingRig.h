#ifndef PRINTINGRIG_H
#define PRINTINGRIG_H

// The print workflow (BuildManager with its printing page) on a simulated
// board in the test's own process, with the few steps a print test takes:
// hand a job over, wait for homing and probing, report temperatures, stream
// with real-time dwells, set the switches' GPIO lines, press by object name.

#include "ControllerSim.h"
#include "DeviceRootFixture.h"
#include "GpioSim.h"
#include "JobFileFactory.h"
#include "LinkFixture.h"
#include "PanelView.h"
#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/ViewBase/ViewBase.h"
#include "manager/BuildManager.h"
#include "serial/SerialObject.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>


inline const QString kPrintStore = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model");
constexpr unsigned kRunoutLine = 23;

inline StatusManager *printHub()
{
    return Singleton<StatusManager>::instance();
}

// A job of `lines` dwells of `ms` each on the board's clock.
inline QByteArray dwells(int lines, int ms = 200)
{
    const QByteArray dwell = "G4 P" + QByteArray::number(ms) + "\n";
    QByteArray g;
    for (int i = 0; i < lines; ++i)
        g += dwell;
    return g;
}

// A job that runs while a test watches it: each dwell takes about 200 ms on
// the wall clock on a board at `boardScale`. The board itself keeps the pace
// its fixture gives it, ahead of the program's clock: its moves (a pause's
// park, a resume's way back at the job's feed) never outlast the program's
// scaled waits for room, as they never outlast the unscaled ones on the printer.
inline QByteArray wallClockDwells(int lines, double boardScale)
{
    return dwells(lines, int(std::lround(200 / boardScale)));
}

// Whether `wanted` appears in `lines` in this order (other lines between).
inline bool inOrder(const QList<QByteArray> &lines, const QList<QByteArray> &wanted, QByteArray *missing = nullptr)
{
    int at = 0;
    for (const QByteArray &w : wanted) {
        while (at < lines.size() && lines.at(at) != w)
            ++at;
        if (at == lines.size()) {
            if (missing)
                *missing = w;
            return false;
        }
        ++at;
    }
    return true;
}

// The print workflow with its printing page on a simulated board in this
// process; touches go through the workflow's own rotated view.
struct PrintingRig {
    // The program's time scale, and the board's while a job streams: ten
    // times ahead, as in the link and controller fixtures.
    static constexpr double kTimeScale = 0.01;
    static constexpr double kBoardScale = kTimeScale / 10;
    DeviceRootFixture root{LinkFixture::defaultSettings(), QString::number(kTimeScale)};
    ControllerSim sim;
    std::unique_ptr<BuildManager> build;
    // Spies live as long as the workflow: the link emits from its own thread.
    std::unique_ptr<QSignalSpy> ready, started, paused, cancelled, complete, progress;

    PrintingRig()
    {
        sim.setDeviceRoot(root.root());
        sim.setTimeScale(1e-6);
        QString error;
        if (!sim.start(root.host("/dev/ttyO1"), root.host("/sim/controller.log"), &error))
            return;
        printHub()->initialize();
        build.reset(new BuildManager);
        BuildBuildingPage *p = &page();
        ready.reset(new QSignalSpy(p, &BuildBuildingPage::sig_stopBuildPre));
        started.reset(new QSignalSpy(p, &BuildBuildingPage::sig_startPrinting));
        paused.reset(new QSignalSpy(p->bntJustStop(), &ButtonBase::released));
        cancelled.reset(new QSignalSpy(p, &BuildBuildingPage::sig_cancelledPrinting));
        complete.reset(new QSignalSpy(p, &BuildBuildingPage::sig_buildingComplete));
        progress.reset(new QSignalSpy(build->serialObj(), &SerialObject::sig_sendPrintProgress));
        build->view()->show();
    }
    ~PrintingRig()
    {
        build.reset();
        sim.stop();
    }
    bool isValid() const { return bool(build); }
    BuildBuildingPage &page() { return build->buildingPage(); }

    // A job of the storage, handed over as Build hands it over (homing starts).
    bool handOver(const QByteArray &gcode)
    {
        if (!JobFileFactory::write(root.host(kPrintStore + "/source/job.gcode"), gcode))
            return false;
        build->exJumpToPrinting(kPrintStore, QStringLiteral("job.gcode"));
        return true;
    }
    // ... and on until homing and probing are over.
    bool startJob(const QByteArray &gcode)
    {
        return handOver(gcode) && QTest::qWaitFor([this] { return ready->count() > 0; }, 60000);
    }
    void report(int nozzle, int plate, int chamber = 25) { build->getTemperatureFromHost(nozzle, plate, chamber); }
    bool heatUntilStarted()
    {
        return QTest::qWaitFor([&] {
            report(230, 50);
            return started->count() > 0;
        }, 60000);
    }
    // A job whose lines take their time on the wall clock, streaming.
    bool streaming(int lines)
    {
        if (!startJob(wallClockDwells(lines, kBoardScale)))
            return false;
        sim.setTimeScale(kBoardScale);
        // A short queue on the board: a pause waits for few dwells to end.
        sim.setBufferSize(3);
        return heatUntilStarted() && QTest::qWaitFor([&] { return progress->count() > 0; }, 30000);
    }
    bool press(const QString &button)
    {
        QString why;
        const bool ok = PanelView::press(build->view(), button, &why);
        if (!ok)
            qWarning("%s", qPrintable(why));
        return ok;
    }
    bool shown(const QString &button)
    {
        QGraphicsObject *b = PanelView::findButton(build->view(), button);
        return b && b->isVisible();
    }
    bool setLine(unsigned line, unsigned value) { return GpioSim::setValue(root.root(), line, value); }
    QString linePath(unsigned line) const
    {
        return root.host(QStringLiteral("/sys/class/gpio/gpio%1/value").arg(line));
    }
    // What the board received, without the polls.
    QList<QByteArray> commands()
    {
        QList<QByteArray> out;
        for (const QByteArray &line : sim.receivedLines())
            if (!line.startsWith("M105") && !line.startsWith("M117") && !line.startsWith("M121")
                && !line.startsWith("M122"))
                out << line;
        return out;
    }
    QList<QByteArray> commandsFrom(int first) { return commands().mid(first); }
    // Everything the panel posted on the link's lane so far has gone out and
    // its answers have reached the page.
    bool laneDone(int timeoutMs = 30000)
    {
        bool done = false;
        build->serialObj()->postCall([] {}, &page(), [&done] { done = true; });
        return QTest::qWaitFor([&done] { return done; }, timeoutMs);
    }
    bool dialogSays(const QString &text) { return PanelView::dialogTexts(build->view()).join(' ').contains(text); }
};


#endif
