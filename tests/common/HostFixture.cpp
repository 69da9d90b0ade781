/*
 * Assembles a simulated printer around the controller so a test can run it all in one process. The
 * constructor lays out the device root and starts the board simulator on it. Tests may then add
 * the gadget port and the tag reader, and build the host last, since its start-up already talks to
 * these peers. Waiting helpers spin the test thread's event loop until the host reaches a state.
 * The destructor takes things down with the host first, while its peers still answer.
 */
#include "HostFixture.h"

#include "GadgetSim.h"
#include "RunningSim.h"
#include "TagReaderSim.h"
#include "classBase/ViewBase/ViewBase.h"
#include "manager/BuildManager.h"
#include "manager/HostManager.h"
#include "serial/SerialObject.h"

#include <QFile>
#include <QTest>

#include <QDebug>

QMap<QString, QString> HostFixture::normalSettings()
{
    return {
        {"firstStart", "0"}, {"language", "ENGLISH"}, {"country", "UNITED STATES"}, {"version", "QV61-1.0.0"},
        {"s_up", "40"}, {"s_down", "125"}, {"brightness", "5"}, {"temp_offset", "0"}, {"autoLevel", "on"},
        {"showCloud", "on"}, {"region", "1"}, {"wifiUsed", "0"},
    };
}

// Changes go in before removals, so a key named in both ends up absent. Removing a key that is not
// there does nothing.
QMap<QString, QString> HostFixture::normalSettings(const QMap<QString, QString> &changes, const QStringList &removed)
{
    QMap<QString, QString> s = normalSettings();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        s.insert(it.key(), it.value());
    for (const QString &key : removed)
        s.remove(key);
    return s;
}

// Each early return leaves m_ok false, so a test must check isValid() before it builds the host.
HostFixture::HostFixture(const QMap<QString, QString> &settings, const QString &timeScale)
    : m_root(settings, timeScale), m_timeScale(timeScale.toDouble())
{
    if (!m_root.isValid())
        return;
    // The clouds answer on loopback only: a closed port until a test starts a
    // loopback cloud, which puts its own address in place of that line.
    {
        // An existing file is left as it is; the lines are written only when there is none, and a
        // failed open or write makes the fixture invalid.
        QFile hosts(m_root.host("/sim/cloud-hosts"));
        if (!hosts.exists() && (!hosts.open(QIODevice::WriteOnly) || hosts.write("api=127.0.0.1:9\npolar=127.0.0.1:9\n") < 0))
            return;
    }
    m_sim.setDeviceRoot(m_root.root());
    // With the default scale of 0.05 the board runs at 0.005.
    m_sim.setTimeScale(boardScale());
    m_sim.setInstantHeat(true);
    QString error;
    if (!m_sim.start(m_root.host("/dev/ttyO1"), m_root.host("/sim/controller.log"), &error)) {
        qWarning("controller simulator: %s", qPrintable(error));
        return;
    }
    m_ok = true;
}

HostFixture::~HostFixture()
{
    m_host.reset();
    if (m_tagReader) {
        // The stop runs on the reader's own thread, and the blocking call returns once it is
        // through. Only then is the event loop told to quit; after wait() nothing runs there any
        // more, so the object can be deleted from this thread.
        QMetaObject::invokeMethod(m_tagReader, [this] { m_tagReader->stop(); }, Qt::BlockingQueuedConnection);
        m_tagThread.quit();
        m_tagThread.wait();
        delete m_tagReader;
    }
    if (m_gadget)
        m_gadget->stop();
    m_sim.stop();
}

bool HostFixture::startGadget()
{
    m_gadget.reset(new GadgetSim);
    QString error;
    if (!m_gadget->start(m_root.host("/dev/gadget"), m_root.host("/sim/usbhost"), &error)) {
        qWarning("gadget simulator: %s", qPrintable(error));
        return false;
    }
    return true;
}

bool HostFixture::startTagReader()
{
    m_tagReader = new TagReaderSim;
    m_tagReader->moveToThread(&m_tagThread);
    m_tagThread.start();
    bool ok = false;
    QString error;
    // Capturing ok and error by reference works because the call blocks until the lambda has
    // finished on the reader's thread.
    QMetaObject::invokeMethod(m_tagReader, [&] { ok = m_tagReader->start(m_root.root(), &error); },
                              Qt::BlockingQueuedConnection);
    if (!ok)
        qWarning("tag reader simulator: %s", qPrintable(error));
    return ok;
}

bool HostFixture::placeTag(const QStringList &options) const
{
    const QString image = m_root.host("/sim/spool.mfd");
    // The tag is placed only when writing its image succeeded.
    return RunningSim::tool(QStringList{QStringLiteral("tag-write"), image} + options)
        && RunningSim::tool({QStringLiteral("tag-place"), m_root.root(), image});
}

QString HostFixture::tagFile() const
{
    return TagReaderSim::holderPath(m_root.root());
}

QStringList HostFixture::tagLog() const
{
    QFile f(TagReaderSim::logPath(m_root.root()));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

HostManager *HostFixture::startHost()
{
    m_host.reset(new HostManager());
    return m_host.get();
}

HostManager *HostFixture::startHostAtHome(View view, int waitMs)
{
    HostManager *host = startHost();
    if (view == View::Shown)
        host->mainView()->show();
    // The home page counts as reached when the view displays its scene. The lane then gets a full
    // waitMs of its own, so the call may take up to twice waitMs.
    const bool home =
        QTest::qWaitFor([host] { return host->mainView()->scene() == host->homePage().scene(); }, waitMs);
    // The start-up homing runs on the link's lane: it is out too.
    return home && laneDone(host, waitMs) ? host : nullptr;
}

QList<QByteArray> HostFixture::commands() const
{
    QList<QByteArray> out;
    for (const QByteArray &line : const_cast<ControllerSim &>(m_sim).receivedLines()) {
        if (line.startsWith("M105") || line.startsWith("M117") || line.startsWith("M121") || line.startsWith("M122"))
            continue;
        out << line;
    }
    return out;
}

bool HostFixture::laneDone(HostManager *host, int timeoutMs)
{
    bool done = false;
    // The empty job queues behind what was posted earlier, so its completion callback shows that
    // the earlier work is through.
    host->buildManager()->serialObj()->postCall([] {}, host, [&done] { done = true; });
    return QTest::qWaitFor([&done] { return done; }, timeoutMs);
}
