// The status bar's window on a real X server with a window manager, as the
// panel runs: after the platform-clear box is accepted, the home and tools
// pages show with the bar, time after time. Checked on the X server itself
// (the window's map state), not on Qt's idea of it: Qt takes a window it
// showed for shown even when the window manager left it unmapped.
//
// The test process is its own X client: main() starts a virtual X server and
// matchbox-window-manager (the panel's window manager) before the
// application, and the whole controller runs on them over the xcb platform.
#include "HostFixture.h"
#include "PanelView.h"

#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classParts/BuildWorks/BuildBuildingPage.h"
#include "classParts/BuildWorks/BuildMachinePage.h"
#include "classParts/HomePage/HomePage.h"
#include "classParts/ToolPage/ToolPage.h"
#include "mainStatus/mainStatus.h"
#include "manager/BuildManager.h"
#include "manager/HostManager.h"

#include <QGraphicsView>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

constexpr int kWaitMs = 30000;
// The flow the fault was seen in, over and over: when the bar was unmapped
// and mapped again at each page change, the window manager lost it in about
// one round in a hundred of this flow (400 rounds: lost in nearly every run).
constexpr int kRounds = 400;
// Bounds for the X server and the window manager to come up.
constexpr int kServerStartMs = 30000;

QString g_noServer;   // why no X server could be had (the test then skips)

pid_t startChild(const char *program, const QList<QByteArray> &args, int displayFd)
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);   // ends with the test, also when it is killed
    if (displayFd >= 0)
        ::dup2(displayFd, 3);
    std::vector<char *> argv{const_cast<char *>(program)};
    for (const QByteArray &a : args)
        argv.push_back(const_cast<char *>(a.constData()));
    argv.push_back(nullptr);
    ::execvp(program, argv.data());
    ::_exit(127);
}

// A virtual X server on a free display (it names it on a pipe) with the
// panel's window manager on it; DISPLAY and the xcb platform set for the
// application made next.
bool startXServer()
{
    for (const char *tool : {"Xvfb", "matchbox-window-manager"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            g_noServer = QStringLiteral("%1 is not installed (scripts/install-deps.sh installs it)").arg(tool);
            return false;
        }
    int fds[2];
    if (::pipe(fds) != 0)
        return false;
    startChild("Xvfb", {"-displayfd", "3", "-screen", "0", "480x854x24", "-nolisten", "tcp"}, fds[1]);
    ::close(fds[1]);
    QByteArray display;
    struct pollfd readable = {fds[0], POLLIN, 0};
    char c = 0;
    while (::poll(&readable, 1, kServerStartMs) == 1 && ::read(fds[0], &c, 1) == 1 && c != '\n')
        display += c;
    ::close(fds[0]);
    if (display.isEmpty() || c != '\n') {
        g_noServer = QStringLiteral("Xvfb does not start");
        return false;
    }
    qputenv("DISPLAY", ":" + display);
    startChild("matchbox-window-manager", {"-use_titlebar", "no"}, -1);
    // The window manager is there once the root's redirect is taken.
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        g_noServer = QStringLiteral("the X server takes no client");
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    bool managed = false;
    for (int waited = 0; !managed && waited < kServerStartMs; waited += 50) {
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        xcb_generic_error_t *e = xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask));
        managed = e != nullptr;
        free(e);
        if (!managed) {
            const uint32_t none = 0;
            xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &none));
            ::poll(nullptr, 0, 50);
        }
    }
    xcb_disconnect(x);
    if (!managed) {
        g_noServer = QStringLiteral("matchbox-window-manager does not start");
        return false;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

// A connection of the test's own to ask the X server about the bar.
class XServer
{
public:
    XServer() : m_x(xcb_connect(nullptr, nullptr)) {}
    ~XServer() { xcb_disconnect(m_x); }

    bool isViewable(WId window)
    {
        auto *r = xcb_get_window_attributes_reply(m_x, xcb_get_window_attributes(m_x, xcb_window_t(window)), nullptr);
        const bool viewable = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
        free(r);
        return viewable;
    }

    // Waits until the window manager has handled everything sent before:
    // a window of our own is mapped through it (its map request queues
    // behind the panel's requests, which Qt sent out at the last event turn).
    bool windowManagerCaughtUp()
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data;
        const xcb_window_t probe = xcb_generate_id(m_x);
        xcb_create_window(m_x, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(m_x, probe);
        xcb_flush(m_x);
        const bool mapped = QTest::qWaitFor([&] { return isViewable(probe); }, kWaitMs);
        xcb_destroy_window(m_x, probe);
        xcb_flush(m_x);
        return mapped;
    }

private:
    xcb_connection_t *m_x;
};

// Presses a key once it takes a touch (the accept waits for the head).
bool pressWhenReady(ViewBase *view, const char *name)
{
    const bool ready = QTest::qWaitFor([&] {
        QGraphicsObject *b = PanelView::findButton(view, QLatin1String(name));
        return view->isVisible() && b && b->isVisible() && b->isEnabled();
    }, kWaitMs);
    return ready && PanelView::pressOrWarn(view, QLatin1String(name));
}

}  // namespace

class TestStatusBarWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void barStaysAfterPlatformClear();
};

void TestStatusBarWindow::initTestCase()
{
    if (!g_noServer.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no X server with a window manager here: ") + g_noServer));
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestStatusBarWindow::barStaysAfterPlatformClear()
{
    HostFixture fx(HostFixture::normalSettings({{"language", "GERMAN"}, {"country", "GERMANY"}}));
    QVERIFY(fx.isValid());
    g_loadLanguage(GERMAN);
    HostManager *host = fx.startHostAtHome(HostFixture::View::Shown, kWaitMs);
    QVERIFY(host);
    BuildManager *build = host->buildManager();
    const WId bar = host->statusBar()->returnView()->winId();
    XServer x;
    const auto barShown = [&] { return x.windowManagerCaughtUp() && x.isViewable(bar); };
    QTRY_VERIFY_WITH_TIMEOUT(barShown(), kWaitMs);

    for (int round = 1; round <= kRounds; ++round) {
        // A job has ended: Build on the home page shows the platform-clear box.
        build->clearBedLock();
        QVERIFY(PanelView::pressOrWarn(host->mainView(), "m_bnt_build"));
        QTRY_VERIFY_WITH_TIMEOUT(build->view()->isVisible(), kWaitMs);
        emit build->buildingPage().sig_buildCancelNotMove();   // the head stands
        QVERIFY(pressWhenReady(build->view(), "m_bnt_bedCleanAccept"));
        if (BuildMachinePage::isTipUp(build->machinePage().reminderTip()))
            QVERIFY(PanelView::pressOrWarn(build->view(), "m_bnt_reminderAccept"));
        QTRY_COMPARE_WITH_TIMEOUT(host->mainView()->scene(), host->homePage().scene(), kWaitMs);
        QVERIFY2(barShown(), qPrintable(QStringLiteral("home page without the status bar in round %1").arg(round)));

        QVERIFY(PanelView::pressOrWarn(host->mainView(), "m_bnt_tool"));
        QTRY_COMPARE_WITH_TIMEOUT(host->mainView()->scene(), host->toolPage().scene(), kWaitMs);
        QVERIFY2(barShown(), qPrintable(QStringLiteral("tools page without the status bar in round %1").arg(round)));
        QVERIFY(PanelView::pressOrWarn(host->mainView(), "m_bnt_backToHome"));
        QTRY_COMPARE_WITH_TIMEOUT(host->mainView()->scene(), host->homePage().scene(), kWaitMs);
    }
    g_loadLanguage(ENGLISH);
}

int main(int argc, char **argv)
{
    if (!startXServer())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestStatusBarWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_statusbarwindow.moc"
