/*
 * Sets up a SerialObject against a simulated controller and takes both down again. The constructor
 * works in steps, device root, simulator, StatusManager, then link thread, and m_ok turns true
 * only after the last. A test sends work with onLink() or postToLink(), waits with laneDone() and
 * checks the outcome with received().
 */
#include "LinkFixture.h"

#include "StatusManager/StatusManager.h"
#include "serial/SerialObject.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTest>

QMap<QString, QString> LinkFixture::defaultSettings()
{
    return {
        {"firstStart", "0"}, {"language", "ENGLISH"}, {"s_up", "40"}, {"s_down", "125"},
        {"temp_offset", "0"}, {"autoLevel", "off"}, {"g-code", "off"}, {"brightness", "5"},
        {"print_z", "3.3"}, {"zoffset", "0.3"},
    };
}

namespace {

// insert() replaces the value of a key that is already there, so the test's own settings win over
// the defaults.
QMap<QString, QString> merged(const QMap<QString, QString> &extra)
{
    QMap<QString, QString> all = LinkFixture::defaultSettings();
    for (auto it = extra.begin(); it != extra.end(); ++it)
        all.insert(it.key(), it.value());
    return all;
}

}  // namespace

LinkFixture::LinkFixture(const QMap<QString, QString> &settings, const QString &timeScale)
    : m_root(merged(settings), timeScale)
{
    // Every exchange logs a debug line; a test shows warnings only.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // Leaving early keeps m_link null and m_ok false, so a test has to check isValid() before it
    // uses the link.
    if (!m_root.isValid())
        return;
    m_sim.setDeviceRoot(m_root.root());
    // The board's own time runs a little faster still than the program's waits.
    m_sim.setTimeScale(timeScale.toDouble() / 10);
    m_sim.setHeatRate(10);
    QString error;
    if (!m_sim.start(m_root.host("/dev/ttyO1"), m_root.host("/sim/controller.log"), &error)) {
        qWarning("controller simulator: %s", qPrintable(error));
        return;
    }
    Singleton<StatusManager>::instance()->initialize();
    m_link = new SerialObject;
    m_link->moveToThread(&m_thread);
    m_thread.start();
    m_ok = true;
}

LinkFixture::~LinkFixture()
{
    if (m_link)
        m_link->slo_printingQuit();
    // The thread must have ended before the object living on it is deleted. After an early return
    // of the constructor the thread never ran, and these calls do nothing.
    m_thread.quit();
    m_thread.wait();
    delete m_link;
    m_sim.stop();
}

void LinkFixture::onLink(const std::function<void()> &fn)
{
    // Must not be called from the link thread itself, which would then wait for itself forever.
    QMetaObject::invokeMethod(m_link, fn, Qt::BlockingQueuedConnection);
}

void LinkFixture::postToLink(const std::function<void()> &fn)
{
    // fn may run after the caller has returned, so whatever it captures has to live that long.
    QMetaObject::invokeMethod(m_link, fn, Qt::QueuedConnection);
}

bool LinkFixture::laneDone(int timeoutMs)
{
    // The empty call queues behind the work already posted, and its completion sets done.
    // qWaitFor() keeps this thread's events running meanwhile.
    QObject here;
    bool done = false;
    m_link->postCall([] {}, &here, [&done] { done = true; });
    return QTest::qWaitFor([&done] { return done; }, timeoutMs);
}

QList<QByteArray> LinkFixture::received(bool withQueries) const
{
    QList<QByteArray> out;
    for (const QByteArray &line : m_sim.receivedLines()) {
        if (!withQueries && (line == "M105" || line == "M121" || line == "M122"))
            continue;
        out << line;
    }
    return out;
}

QString LinkFixture::writeJob(const QString &name, const QByteArray &content) const
{
    const QString device = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model/source/") + name;
    QFile f(m_root.host(device));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
    return device;
}
