// A whole job as a user runs it on the simulated printer that run-sim.sh
// serves (a seeded root, `qv61-sim run`): touches on the program's own views
// lead from the home page's Build key through storage and a sample job to
// Build; the preheat view, the print view, every line of the job on the
// controller, a time-lapse frame for every percent from the camera, the
// finish sequence, the end-of-job box and the print source page locked until
// the platform is confirmed clear.
#include "DeviceRootFixture.h"
#include "PanelView.h"
#include "RunningSim.h"
#include "StreamRules.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/PicShow/myAroundBar.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "device/DeviceRoot.h"
#include "manager/BuildManager.h"
#include "manager/HostManager.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QGraphicsObject>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString kJob = QStringLiteral("key_tag.g3tolv");

// The controller's log: every request, in order, without the board's own notes.
QList<QByteArray> controllerLog(const QString &root)
{
    QList<QByteArray> out;
    QFile f(root + QStringLiteral("/sim/controller.log"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.size() > 13 && !line.mid(13).startsWith("# ") && !line.mid(13).startsWith("M105"))
            out << line.mid(13);   // after "hh:mm:ss.zzz "
    return out;
}

// Index in `lines` just past `wanted` found in order from `from`, or -1.
int findInOrder(const QList<QByteArray> &lines, const QList<QByteArray> &wanted, int from, QByteArray *missing)
{
    int at = from;
    for (const QByteArray &w : wanted) {
        while (at < lines.size() && lines.at(at) != w)
            ++at;
        if (at == lines.size()) {
            *missing = w;
            return -1;
        }
        ++at;
    }
    return at;
}

double consoleProgress()
{
    webConsole_info info;
    Singleton<StatusManager>::instance()->getWebconsoleInfo(info);
    return info.PrintingProgress;
}

}  // namespace

class TestPrintFromStorage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sampleJobFromHomePage();
};

void TestPrintFromStorage::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestPrintFromStorage::sampleJobFromHomePage()
{
    // The printer of run-sim.sh, its waits shortened. Levelling compensation
    // would move every Z of the job: off, so the lines are the job's own.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    QByteArray error;
    QVERIFY2(RunningSim::tool({"init", root, "--seed", "--set", "autoLevel=off"}, &error), error.constData());
    {
        QFile port(root + "/sim/webconsole-port");
        QVERIFY(port.open(QIODevice::WriteOnly | QIODevice::Truncate));
        port.write("0\n");
    }
    const QByteArray oldRoot = qgetenv("QV61_ROOT"), oldScale = qgetenv("QV61_TIME_SCALE");
    qputenv("QV61_ROOT", QFile::encodeName(root));
    qputenv("QV61_TIME_SCALE", "0.05");
    DeviceRoot::reload();
    struct Restore {
        QByteArray root, scale;
        ~Restore()
        {
            qputenv("QV61_ROOT", root);
            qputenv("QV61_TIME_SCALE", scale);
            DeviceRoot::reload();
        }
    } restore{oldRoot, oldScale};

    RunningSim sim(root, {"--time-scale", "0.002", "--heat-rate", "400"});
    QVERIFY(sim.isRunning());
    g_languageInit();
    g_loadLanguage(ENGLISH);
    Singleton<StatusManager>::instance()->initialize();
    std::unique_ptr<HostManager> host(new HostManager);
    BuildManager *build = host->buildManager();
    BuildBuildingPage &page = build->buildingPage();
    QSignalSpy started(&page, &BuildBuildingPage::sig_startPrinting);
    QSignalSpy notMove(&page, &BuildBuildingPage::sig_buildCancelNotMove);
    QSignalSpy completed(build, &BuildManager::sig_buildingCompleted);
    QStringList endOfJobBox;
    bool preheatSeen = false;
    QObject::connect(&page, &BuildBuildingPage::sig_buildingComplete, &page,
                     [&] { endOfJobBox = PanelView::dialogTexts(build->view()); });
    QObject::connect(build, &BuildManager::sig_coordinate, &page, [&] {
        preheatSeen = build->view()->isVisible() && build->view()->scene() == page.scene() && page.isPreheatViewShown();
    });

    auto press = [](ViewBase *view, const QString &button) {
        QString why;
        const bool ok = PanelView::press(view, button, &why);
        if (!ok)
            qWarning("%s", qPrintable(why));
        return ok;
    };
    auto shows = [](ViewBase *view, const QString &button) {
        QGraphicsObject *b = PanelView::findButton(view, button);
        return view->isVisible() && b && b->isVisible();
    };

    QTRY_VERIFY_WITH_TIMEOUT(shows(host->mainView(), "m_bnt_build"), 60000);
    QVERIFY(press(host->mainView(), "m_bnt_build"));
    QTRY_VERIFY_WITH_TIMEOUT(shows(build->view(), "m_bnt_machineFiles"), 30000);
    QVERIFY(press(build->view(), "m_bnt_machineFiles"));
    // The browser's card captioned with the job's name.
    auto jobCard = [build] {
        for (int i = 0; i < BuildFilesPage::kCards; ++i) {
            ButtonBase *card = build->filesPage().fileButton(i);
            if (card->isVisible() && card->buttonName() == kJob)
                return QStringLiteral("m_fileButtons%1").arg(i);
        }
        return QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!jobCard().isEmpty() && shows(build->view(), jobCard()), 30000);
    QVERIFY(press(build->view(), jobCard()));
    QTRY_VERIFY_WITH_TIMEOUT(shows(build->view(), "m_bnt_buildPro"), 30000);
    QVERIFY(press(build->view(), "m_bnt_buildPro"));

    QTRY_VERIFY_WITH_TIMEOUT(preheatSeen, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 120000);
    QVERIFY(page.isPrintViewShown());
    QVERIFY(!page.isPreheatViewShown());

    QTRY_COMPARE_WITH_TIMEOUT(notMove.count(), 1, 300000);
    QCOMPARE(completed.count(), 1);
    QCOMPARE(page.showPrinting()->value(), 100.0f);
    QCOMPARE(consoleProgress(), 100.0);
    QVERIFY2(endOfJobBox.contains(g_TipTextManager[TIP_BUILDCOMPLETED].toUpper()), qPrintable(endOfJobBox.join('|')));

    // The seeded printer stores no arm angle: the factory's is sent.
    QVERIFY(PickSettingsConf().steerUpNum().isEmpty());
    const QString arm = PickSettingsConf().steerUpNumOrFactory();
    QCOMPARE(arm, QString::number(PickSettingsConf::kFactorySteerUp));
    const QList<QByteArray> log = controllerLog(root);
    const QList<QByteArray> job =
        StreamRules::expectedLines(root + "/tmp/mnt/dev/mmcblk0p3/model/source/" + kJob, "95", arm);
    QVERIFY(job.size() > 100);
    QByteArray missing;
    const int afterJob = findInOrder(log, job, 0, &missing);
    QVERIFY2(afterJob >= 0, "job line missing: " + missing);
    const QList<QByteArray> finish{"M150 R0",     "M152 R0",        "M104 S0 T0", "M140 S0", "G162 Z F700",
                                   "G162 X Y F2500", "M18", "M107", "M142 T" + arm.toUtf8()};
    QVERIFY2(findInOrder(log, finish, afterJob, &missing) >= 0, "finish line missing: " + missing);

    // The camera's current picture was taken into the time-lapse once for
    // every whole percent of the job, up to its end. (The last job's frames
    // are removed by a tool started at Build; should it come late on a busy
    // machine, it takes the first frames with it, never one in the middle.)
    const QDir frames(root + "/tmp/mnt/dev/mmcblk0p3/cameraVideo");
    const QStringList taken = frames.entryList(QDir::Files, QDir::Name);
    QVERIFY(!taken.isEmpty());
    QStringList expectedFrames;
    for (int percent = 101 - taken.size(); percent <= 100; ++percent)
        expectedFrames << QString::asprintf("progress_%03d.jpg", percent);
    QCOMPARE(taken, expectedFrames);
    for (const QString &frame : taken)
        QVERIFY2(!QImage(frames.filePath(frame)).isNull(), qPrintable(frame));

    // Back on the print source page, which holds the next job until the
    // platform is confirmed clear.
    QTRY_COMPARE_WITH_TIMEOUT(build->view()->scene(), build->machinePage().scene(), 30000);
    QVERIFY(!build->isPlateClear());
    QTRY_VERIFY_WITH_TIMEOUT(!page.isEndOfJobShown(), 30000);
    host.reset();
}

QTEST_MAIN(TestPrintFromStorage)
#include "tst_printfromstorage.moc"
