// panel-bench: what a user of the panel feels, on the whole controller in
// this process on a seeded simulated printer that `qv61-sim run` serves beside
// it (SeededPrinter), the views offscreen as in the tests. Touches are real
// presses and releases through the rotated views; a tap is timed from the
// press to the end of the next paint of the view that shows the result.
//
//   panel-bench taps [N]         home -> tools, tools -> settings, source ->
//                                job browser, a page turn of the browser and a
//                                key of the on-screen keyboard, N times each
//                                (default 50): median and worst
//   panel-bench browser [JOBS]   JOBS job files (default 1000), each with its
//                                thumbnail, in the printer's storage and on a
//                                stick: from the source key to the first page
//                                of cards painted (median of five), and the
//                                program's own memory while paging through
//                                all of them twice
//
// Figures only: nothing here fails on a slow machine.
#include "JobFileFactory.h"
#include "PanelView.h"
#include "ProcessMemory.h"
#include "SeededPrinter.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classParts/BuildWorks/BuildFilesPage.h"
#include "classParts/BuildWorks/BuildMachinePage.h"
#include "classParts/HomePage/HomePage.h"
#include "classParts/SettingsPage/SettingPage.h"
#include "classParts/ToolPage/ToolPage.h"
#include "keyboard/CKeyBoard.h"
#include "manager/BuildManager.h"
#include "manager/HostManager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

constexpr int kPaintWaitMs = 30000;     // a paint that has not come by then is reported as missing
constexpr int kPageWaitMs = 60000;      // a page the start-up or a press should bring
const QString kStoreSource = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model/source/");
const QString kStorePics = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model/pic/");
const QString kStickPics = QStringLiteral("/opt/usb/pic");

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

// Sees the end of every paint of one widget: the time a tap takes to show.
class PanelApp : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool paint = event->type() == QEvent::Paint && receiver == m_watched;
        const bool result = QApplication::notify(receiver, event);
        if (paint && m_paintEnd < 0 && (!m_wanted || m_view->scene() == m_wanted)) {
            m_paintEnd = m_clock.nsecsElapsed();
            if (m_loop)
                m_loop->quit();
        }
        return result;
    }

    // Milliseconds from the touch to the end of the next paint of the view
    // (showing `wanted` when one is given); -1 when the touch could not be
    // made or nothing was painted.
    double timeTap(const std::function<bool()> &touch, ViewBase *view, QGraphicsScene *wanted)
    {
        m_watched = view->viewport();
        m_view = view;
        m_wanted = wanted;
        m_paintEnd = -1;
        m_clock.start();
        if (!touch()) {
            m_watched = nullptr;
            return -1;
        }
        if (m_paintEnd < 0) {
            QEventLoop loop;
            m_loop = &loop;
            QTimer::singleShot(kPaintWaitMs, &loop, &QEventLoop::quit);
            loop.exec();
            m_loop = nullptr;
        }
        m_watched = nullptr;
        return m_paintEnd < 0 ? -1 : m_paintEnd / 1e6;
    }

private:
    QObject *m_watched = nullptr;
    ViewBase *m_view = nullptr;
    QGraphicsScene *m_wanted = nullptr;
    qint64 m_paintEnd = -1;
    QEventLoop *m_loop = nullptr;
    QElapsedTimer m_clock;
};

bool waitFor(const std::function<bool()> &done, int ms = kPageWaitMs)
{
    return QTest::qWaitFor(done, ms);
}

bool showsButton(ViewBase *view, const QString &name)
{
    QGraphicsObject *b = PanelView::findButton(view, name);
    return view->isVisible() && b && b->isVisible() && b->isEnabled();
}

// The program's own memory (anonymous resident pages), in kB.
long ownMemoryKb() { return statusKb("RssAnon:"); }

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2) : QString();
}

struct Figures {
    double median = -1, worst = -1;
    int missing = 0;
};

Figures figures(QVector<double> ms)
{
    Figures f;
    for (double m : ms)
        f.missing += m < 0;
    ms.erase(std::remove_if(ms.begin(), ms.end(), [](double m) { return m < 0; }), ms.end());
    if (ms.isEmpty())
        return f;
    std::sort(ms.begin(), ms.end());
    f.median = ms.size() % 2 ? ms[ms.size() / 2] : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
    f.worst = ms.last();
    return f;
}

void printFigures(const QString &what, const QVector<double> &ms)
{
    const Figures f = figures(ms);
    out() << what << ": median " << QString::number(f.median, 'f', 1) << " ms, worst "
          << QString::number(f.worst, 'f', 1) << " ms of " << ms.size();
    if (f.missing)
        out() << " (" << f.missing << " without a paint or a touch)";
    out() << Qt::endl;
}

// Job files with their thumbnails: in storage the thumbnail beside the job
// as the printer extracts it, on a stick inside the job only.
bool writeJobs(const QString &folder, const QString &picFolder, int count)
{
    const QByteArray thumbnail = JobFileFactory::thumbnail(80, 60);
    JobFileFactory::JobSpec spec;
    spec.thumbnail = thumbnail;
    spec.gcode = JobFileFactory::slicedGcode({});
    const QByteArray job = JobFileFactory::jobFile(spec);
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("job%1").arg(i, 4, 10, QLatin1Char('0'));
        if (!JobFileFactory::write(folder + name + QStringLiteral(".g3tolv"), job))
            return false;
        if (!picFolder.isEmpty() && !JobFileFactory::write(picFolder + name + QStringLiteral(".bmp"), thumbnail))
            return false;
    }
    return true;
}

// The printer at home, then on the print source page.
bool toSourcePage(SeededPrinter &p)
{
    HostManager *host = p.host.get();
    if (!waitFor([&] { return showsButton(host->mainView(), QStringLiteral("m_bnt_build")); })) {
        out() << "the home page did not show" << Qt::endl;
        return false;
    }
    if (!p.press(host->mainView(), QStringLiteral("m_bnt_build"))
        || !waitFor([&] { return p.shows(QStringLiteral("m_bnt_machineFiles")); })) {
        out() << "the print source page did not show" << Qt::endl;
        return false;
    }
    return true;
}

// A key of the on-screen keyboard, by its caption, at its middle in scene coordinates.
bool keyCentre(QGraphicsScene *scene, const QString &caption, QPointF *centre)
{
    for (QGraphicsItem *item : scene->items()) {
        auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item);
        if (!proxy || !proxy->widget())
            continue;
        QList<QPushButton *> keys = proxy->widget()->findChildren<QPushButton *>();
        if (auto *own = qobject_cast<QPushButton *>(proxy->widget()))
            keys << own;
        for (QPushButton *key : keys) {
            if (key->text() == caption && key->isVisible()) {
                const QPoint inProxy = key->mapTo(proxy->widget(), key->rect().center());
                *centre = proxy->mapToScene(QPointF(inProxy));
                return true;
            }
        }
    }
    return false;
}

bool touchAt(ViewBase *view, const QPointF &scenePoint)
{
    if (!view->isVisible())
        return false;
    const QPoint at = view->mapFromScene(scenePoint);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

// One kind of tap, repeated: the touch timed, the way into its page and the
// way back after each touch not.
struct TapCase {
    QString name;
    std::function<bool()> enter;          // from the page the case before ended on
    std::function<bool()> touch;
    ViewBase *view;
    QGraphicsScene *shows;                // null: the same page, repainted
    std::function<bool()> back;           // after each touch
};

int taps(int count)
{
    SeededPrinter p;
    if (!p.failure.isEmpty() || !p.host) {
        out() << "no simulated printer: " << p.failure << Qt::endl;
        return 1;
    }
    // Enough jobs for the browser to turn pages both ways.
    if (!writeJobs(p.path(kStoreSource), p.path(kStorePics), 40) || !toSourcePage(p))
        return 1;
    auto *app = static_cast<PanelApp *>(qApp);
    HostManager *host = p.host.get();
    BuildManager *build = p.build();
    ViewBase *main = host->mainView();
    ViewBase *print = build->view();
    const auto press = [&p](ViewBase *view, const char *name) {
        return [&p, view, name] { return p.press(view, QString::fromLatin1(name)); };
    };
    const auto showing = [](ViewBase *view, QGraphicsScene *scene) {
        return [view, scene] { return waitFor([=] { return view->isVisible() && view->scene() == scene; }); };
    };
    const auto both = [](std::function<bool()> a, std::function<bool()> b) { return [=] { return a() && b(); }; };
    const auto nothing = [] { return true; };
    int turn = 0;
    QPointF key;
    int keys = 0;

    const TapCase cases[] = {
        {QStringLiteral("source -> job browser"), nothing, press(print, "m_bnt_machineFiles"), print,
         build->filesPage().scene(),
         both(press(print, "m_bnt_backToMachine"), showing(print, build->machinePage().scene()))},
        {QStringLiteral("browser page turn"),
         both(press(print, "m_bnt_machineFiles"), showing(print, build->filesPage().scene())),
         [&] { return p.press(print, QString::fromLatin1(turn++ % 2 ? "m_bnt_prePage" : "m_bnt_nextPage")); }, print,
         nullptr, nothing},
        {QStringLiteral("home -> tools"),
         both(both(press(print, "m_bnt_backToMachine"), press(print, "m_bnt_backToHome")),
              showing(main, host->homePage().scene())),
         press(main, "m_bnt_tool"), main, host->toolPage().scene(),
         both(press(main, "m_bnt_backToHome"), showing(main, host->homePage().scene()))},
        {QStringLiteral("tools -> settings"), both(press(main, "m_bnt_tool"), showing(main, host->toolPage().scene())),
         press(main, "m_bnt_settings"), main, host->settingPage().scene(),
         both(press(main, "m_bnt_backToTool"), showing(main, host->toolPage().scene()))},
        // The password keyboard of the network pages, on their own view.
        {QStringLiteral("keyboard key"),
         [&] {
             host->wifiView()->setScene(host->keyBoard().scene());
             main->hide();
             host->wifiViewShow();
             host->keyBoard().setIsInputPass(true);
             return waitFor([&] { return host->wifiView()->isVisible(); })
                 && keyCentre(host->keyBoard().scene(), QStringLiteral("q"), &key);
         },
         [&] { return touchAt(host->wifiView(), key); }, host->wifiView(), nullptr,
         // A line that never fills: every key lands on a short one.
         [&] {
             if (++keys % 16 == 0)
                 host->keyBoard().resetPassword();
             return true;
         }},
    };

    int failures = 0;
    for (const TapCase &c : cases) {
        if (!c.enter()) {
            out() << c.name << ": its page did not show" << Qt::endl;
            return 1;
        }
        QVector<double> ms;
        for (int i = 0; i < count; ++i) {
            ms << app->timeTap(c.touch, c.view, c.shows);
            if (ms.last() < 0)
                ++failures;
            if (!c.back()) {
                out() << c.name << ": the way back failed" << Qt::endl;
                return 1;
            }
        }
        printFigures(c.name, ms);
    }
    out() << "load average: " << loadAverage() << Qt::endl;
    return failures ? 1 : 0;
}

// From the source key to the first page of cards, then every page turned.
bool browse(PanelApp *app, SeededPrinter &p, const QString &label, const QString &key, int jobs)
{
    BuildManager *build = p.build();
    ViewBase *view = build->view();
    const auto cardsShown = [&] { return build->filesPage().fileButton(0)->isVisible(); };
    QVector<double> ms;
    for (int run = 0; run < 5; ++run) {
        ms << app->timeTap([&] { return p.press(key); }, view, build->filesPage().scene());
        if (ms.last() < 0 || !cardsShown()) {
            out() << label << ": the browser did not show its cards" << Qt::endl;
            return false;
        }
        if (run < 4 && (!p.press(QStringLiteral("m_bnt_backToMachine"))
                        || !waitFor([&] { return view->scene() == build->machinePage().scene(); })))
            return false;
    }
    printFigures(label + QStringLiteral(" key -> first page of cards painted"), ms);

    const int pages = (jobs + BuildFilesPage::kCards - 1) / BuildFilesPage::kCards;
    const long before = ownMemoryKb();
    long most = before;
    QVector<double> turns;
    for (int pass = 0; pass < 2; ++pass) {
        const QString arrow = pass == 0 ? QStringLiteral("m_bnt_nextPage") : QStringLiteral("m_bnt_prePage");
        for (int page = 1; page < pages; ++page) {
            turns << app->timeTap([&] { return p.press(arrow); }, view, nullptr);
            most = std::max(most, ownMemoryKb());
        }
        out() << label << ": own memory " << before << " kB on the first page, " << ownMemoryKb() << " kB after "
              << (pass == 0 ? "paging to the last" : "paging back to the first") << " of " << pages << " pages" << Qt::endl;
    }
    out() << label << ": own memory at most " << most << " kB while paging (growth " << (most - before) << " kB)"
          << Qt::endl;
    printFigures(label + QStringLiteral(" page turn"), turns);
    return p.press(QStringLiteral("m_bnt_backToMachine"))
        && waitFor([&] { return view->scene() == build->machinePage().scene(); });
}

int browser(int jobs)
{
    SeededPrinter p;
    if (!p.failure.isEmpty() || !p.host) {
        out() << "no simulated printer: " << p.failure << Qt::endl;
        return 1;
    }
    QTemporaryDir stick;
    QElapsedTimer made;
    made.start();
    if (!stick.isValid() || !writeJobs(p.path(kStoreSource), p.path(kStorePics), jobs)
        || !writeJobs(stick.path() + QLatin1Char('/'), QString(), jobs)) {
        out() << "cannot write the jobs" << Qt::endl;
        return 1;
    }
    out() << jobs << " jobs written to storage and to the stick in " << made.elapsed() << " ms" << Qt::endl;
    if (!toSourcePage(p))
        return 1;
    auto *app = static_cast<PanelApp *>(qApp);
    if (!browse(app, p, QStringLiteral("storage"), QStringLiteral("m_bnt_machineFiles"), jobs + 3))
        return 1;

    // The stick's thumbnails are mirrored when it is plugged in, before its key shows.
    made.restart();
    if (!p.stick({QStringLiteral("plug"), stick.path()})
        || !waitFor([&] { return p.shows(QStringLiteral("m_bnt_USBFiles")); }, 10 * kPageWaitMs)
        || !waitFor([&] { return QDir(p.path(kStickPics)).entryList(QDir::Files).size() >= jobs; }, 10 * kPageWaitMs)) {
        out() << "the stick's key did not show" << Qt::endl;
        return 1;
    }
    out() << "stick: plugged to key shown with " << jobs << " thumbnails mirrored in " << made.elapsed() << " ms"
          << Qt::endl;
    if (!browse(app, p, QStringLiteral("stick"), QStringLiteral("m_bnt_USBFiles"), jobs))
        return 1;
    out() << "load average: " << loadAverage() << Qt::endl;
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QV61_SIM"))
        qputenv("QV61_SIM", QV61_SIM_PROGRAM);
    PanelApp app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
    const QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0);
    bool ok = true;
    const int n = args.size() > 1 ? args[1].toInt(&ok) : -1;
    if (mode == QLatin1String("taps") && ok)
        return taps(n > 0 ? n : 50);
    if (mode == QLatin1String("browser") && ok)
        return browser(n > 0 ? n : 1000);
    QTextStream(stderr) << "usage: panel-bench taps [N] | panel-bench browser [JOBS]\n";
    return 2;
}
