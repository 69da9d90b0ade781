// The panel on a real X server, as a user sees it with scripts/run-sim.sh: the
// program and the simulated printer started by that script (its nested X
// server inside a virtual one here), the xcb platform, the window manager the
// script brings. The screen must show the home page filling the whole panel,
// pixel for pixel as the offscreen render of the same page; a tap sent through
// the X server on a home-page key must open its page on the screen.
//
// Pictures of each step go to realdisplay/ in the build folder.
#include "BoundChildProcess.h"
#include "DeviceRootFixture.h"
#include "PanelView.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/HomePage/HomePage.h"
#include "classParts/ToolPage/ToolPage.h"
#include "main/ProgramStart.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

constexpr int kPanelWidth = 480;
constexpr int kPanelHeight = 854;
// The status bar lies over the page's top 62 rows; on the turned screen that
// is a band along one side. Its contents (time, links) are not the page's.
constexpr int kStatusBarRows = 62;

struct Difference {
    double share = 1.0;  // of the compared pixels, the share that differ
    QImage map;          // the differing pixels in red
};

// Pixels whose colour differs by more than the tolerance in any channel:
// anti-aliasing may differ a little between the two platforms, a page that
// does not cover the screen differs everywhere.
Difference compare(const QImage &screenShot, const QImage &reference, const QRect &ignore)
{
    Difference d;
    const QImage a = screenShot.convertToFormat(QImage::Format_RGB32);
    const QImage b = reference.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size())
        return d;
    d.map = QImage(a.size(), QImage::Format_RGB32);
    d.map.fill(Qt::black);
    qint64 compared = 0, differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (ignore.contains(x, y))
                continue;
            ++compared;
            const int diff = qMax(qAbs(qRed(pa[x]) - qRed(pb[x])),
                                  qMax(qAbs(qGreen(pa[x]) - qGreen(pb[x])), qAbs(qBlue(pa[x]) - qBlue(pb[x]))));
            if (diff > 60) {
                ++differing;
                d.map.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    }
    d.share = compared ? double(differing) / double(compared) : 1.0;
    return d;
}

QString buildDir()
{
    // QV61_TOLVAN is BUILD/src/Tolvan-ii.
    return QFileInfo(qEnvironmentVariable("QV61_TOLVAN")).absoluteDir().absoluteFilePath(QStringLiteral(".."));
}

}  // namespace

class TestRealDisplay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void homePageFillsThePanelAndTakesATap();

private:
    QImage shot();
    QImage settledShot();
    QImage render(QGraphicsScene *scene);
    void keep(const QString &name, const QImage &image);
    QRect statusBarBand();

    // The printer the script runs, laid out before anything else runs, so
    // the whole test works in it.
    std::unique_ptr<DeviceRootFixture> m_root;
    BoundChildProcess m_xvfb;
    BoundChildProcess m_runSim;
    QString m_hostDisplay;
    QString m_panelDisplay;
    QString m_outDir;
};

void TestRealDisplay::initTestCase()
{
    m_root = std::make_unique<DeviceRootFixture>(QMap<QString, QString>{
        {"firstStart", "0"}, {"language", "ENGLISH"}, {"country", "UNITED STATES"}, {"version", "QV61-1.0.0"},
        {"s_up", "40"}, {"brightness", "5"}});
    QVERIFY(m_root->isValid());
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        QSKIP("no X server can be started here: Xvfb is not installed (scripts/install-deps.sh installs it)");
    for (const char *tool : {"Xephyr", "matchbox-window-manager", "xdotool"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing (scripts/install-deps.sh installs it)").arg(tool)));
    m_outDir = QDir(buildDir()).absoluteFilePath(QStringLiteral("realdisplay"));
    QDir().mkpath(m_outDir);

    // The "user's display": a virtual X server on a free display number,
    // which it writes to its standard output.
    m_xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                          QStringLiteral("0"), QStringLiteral("1024x1024x24"), QStringLiteral("-nolisten"),
                                          QStringLiteral("tcp")});
    if (!m_xvfb.waitForStarted(10000))
        QSKIP("no X server can be started here: Xvfb does not start");
    QTRY_VERIFY_WITH_TIMEOUT(m_xvfb.canReadLine() || m_xvfb.state() != QProcess::Running, 30000);
    if (!m_xvfb.canReadLine())
        QSKIP(qPrintable(QStringLiteral("no X server can be started here: ") +
                         QString::fromLocal8Bit(m_xvfb.readAllStandardError()).trimmed()));
    m_hostDisplay = QStringLiteral(":") + QString::fromLatin1(m_xvfb.readLine()).trimmed();
}

void TestRealDisplay::cleanup()
{
    // The script's own stop takes the program, the simulator and its nested
    // server with it.
    if (m_runSim.state() != QProcess::NotRunning) {
        ::kill(pid_t(m_runSim.processId()), SIGTERM);
        if (!m_runSim.waitForFinished(20000)) {
            m_runSim.kill();
            m_runSim.waitForFinished(5000);
        }
    }
}

void TestRealDisplay::cleanupTestCase()
{
    if (m_xvfb.state() != QProcess::NotRunning) {
        m_xvfb.terminate();
        if (!m_xvfb.waitForFinished(10000))
            m_xvfb.kill();
        m_xvfb.waitForFinished(5000);
    }
}

QImage TestRealDisplay::shot()
{
    const QString file = QDir(m_outDir).absoluteFilePath(QStringLiteral("last-shot.png"));
    QFile::remove(file);
    QProcess xshot;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_panelDisplay);
    xshot.setProcessEnvironment(env);
    xshot.start(QDir(buildDir()).absoluteFilePath(QStringLiteral("tools/xshot")), {file});
    if (!xshot.waitForFinished(30000) || xshot.exitCode() != 0) {
        qWarning() << "xshot:" << xshot.readAllStandardError();
        return QImage();
    }
    return QImage(file);
}

// The screen once it has stopped changing (the splash's fade, a page being
// drawn): two pictures in a row alike.
QImage TestRealDisplay::settledShot()
{
    QImage last = shot();
    for (int i = 0; i < 60; ++i) {
        QTest::qWait(250);
        QImage now = shot();
        if (!now.isNull() && now == last)
            return now;
        last = now;
    }
    return last;
}

QImage TestRealDisplay::render(QGraphicsScene *scene)
{
    PanelView panel(scene);
    return panel.view().grab().toImage();
}

void TestRealDisplay::keep(const QString &name, const QImage &image)
{
    image.save(QDir(m_outDir).absoluteFilePath(name + QStringLiteral(".png")));
}

// Where the status bar's rows land on the turned screen: found through the
// same rotated view the pages use.
QRect TestRealDisplay::statusBarBand()
{
    QGraphicsScene scene(0, 0, 854, 480);
    PanelView panel(&scene);
    const QPoint a = panel.at(QPointF(0, 0));
    const QPoint b = panel.at(QPointF(854, kStatusBarRows));
    return QRect(a, b).normalized().adjusted(-2, -2, 2, 2);
}

void TestRealDisplay::homePageFillsThePanelAndTakesATap()
{
    const DeviceRootFixture &fx = *m_root;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_hostDisplay);
    env.insert(QStringLiteral("QV61_ROOT"), fx.root());
    env.insert(QStringLiteral("QV61_BUILD_DIR"), buildDir());
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    m_runSim.setProcessEnvironment(env);
    m_runSim.setProcessChannelMode(QProcess::SeparateChannels);
    m_runSim.start(QStringLiteral("bash"),
                   {qEnvironmentVariable("QV61_SOURCE_DIR") + QStringLiteral("/scripts/run-sim.sh"),
                    QStringLiteral("--no-build")});
    QVERIFY(m_runSim.waitForStarted(10000));

    QString out;
    QTRY_VERIFY_WITH_TIMEOUT((out += QString::fromLocal8Bit(m_runSim.readAllStandardOutput())).contains("panel display: :"),
                             60000);
    const int at = out.indexOf(QStringLiteral("panel display: ")) + 15;
    m_panelDisplay = out.mid(at).section(QLatin1Char(' '), 0, 0).trimmed();
    QVERIFY2(m_panelDisplay.startsWith(':'), qPrintable(out));

    const QString logPath = fx.host("/tmp/mnt/dev/mmcblk0p3/logFiles/Tolvan.log");
    auto logText = [&] {
        QFile f(logPath);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("home page shown"), 120000);

    // The same pages, rendered offscreen in this process with the program's fonts.
    ProgramStart::setApplicationFont();
    g_loadLanguage(ENGLISH);
    HomePage home;
    const QImage homeReference = render(home.scene());
    ToolPage tools;
    const QImage toolsReference = render(tools.scene());
    keep(QStringLiteral("home-offscreen"), homeReference);
    keep(QStringLiteral("tools-offscreen"), toolsReference);
    const QRect statusBar = statusBarBand();

    const QImage homeShot = settledShot();
    QVERIFY(!homeShot.isNull());
    keep(QStringLiteral("home-screen"), homeShot);
    QCOMPARE(homeShot.size(), QSize(kPanelWidth, kPanelHeight));
    const Difference homeDiff = compare(homeShot, homeReference, statusBar);
    keep(QStringLiteral("home-difference"), homeDiff.map);
    QVERIFY2(homeDiff.share < 0.01,
             qPrintable(QStringLiteral("the screen is not the home page filling the panel: %1 % of its pixels differ "
                                       "(see %2)")
                            .arg(homeDiff.share * 100, 0, 'f', 1)
                            .arg(m_outDir)));

    // A finger on the Tools key, where the turned view puts it on the screen.
    PanelView place(home.scene());
    const QPoint tap = place.at(home.bntTool()->sceneBoundingRect().center());
    QProcess xdotool;
    QProcessEnvironment xenv = QProcessEnvironment::systemEnvironment();
    xenv.insert(QStringLiteral("DISPLAY"), m_panelDisplay);
    xdotool.setProcessEnvironment(xenv);
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(tap.x()),
                                              QString::number(tap.y()), QStringLiteral("click"), QStringLiteral("1")});
    QVERIFY(xdotool.waitForFinished(30000));
    QCOMPARE(xdotool.exitCode(), 0);

    Difference toolsDiff;
    QImage toolsShot;
    QTRY_VERIFY_WITH_TIMEOUT((toolsShot = shot(), toolsDiff = compare(toolsShot, toolsReference, statusBar),
                              toolsDiff.share < 0.01),
                             60000);
    keep(QStringLiteral("tools-screen"), toolsShot);
}

QV61_PANEL_TEST_MAIN(TestRealDisplay)
#include "tst_realdisplay.moc"
