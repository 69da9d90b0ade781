#include "HostFixture.h"

#include "manager/HostManager.h"

#include <QDebug>

QMap<QString, QString> HostFixture::normalSettings()
{
    return {
        {"firstStart", "0"}, {"language", "ENGLISH"}, {"country", "UNITED STATES"}, {"version", "QV61-1.0.0"},
        {"s_up", "40"}, {"s_down", "125"}, {"brightness", "5"}, {"temp_offset", "0"}, {"autoLevel", "on"},
        {"showCloud", "on"}, {"region", "1"}, {"wifiUsed", "0"},
    };
}

HostFixture::HostFixture(const QMap<QString, QString> &settings, const QString &timeScale)
    : m_root(settings, timeScale)
{
    if (!m_root.isValid())
        return;
    m_sim.setDeviceRoot(m_root.root());
    m_sim.setTimeScale(timeScale.toDouble() / 10);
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
    m_sim.stop();
}

HostManager *HostFixture::startHost()
{
    m_host.reset(new HostManager());
    return m_host.get();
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
