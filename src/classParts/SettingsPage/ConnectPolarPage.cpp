#include "classParts/SettingsPage/ConnectPolarPage.h"

#include "classParts/NamedScene.h"
#include "device/DeviceRoot.h"

#include <QGraphicsScene>
#include <QTimer>

ConnectPolarPage::ConnectPolarPage()
{
    m_sceneName = QStringLiteral("ConnectPolarPage");
    m_scene = namedPageScene(m_sceneName);
    m_timer = new QTimer(this);
    m_timer->setInterval(DeviceRoot::scaledMs(1000));
    connect(m_timer, &QTimer::timeout, this, &ConnectPolarPage::tick);
    // The failure tip's buttons close it.
    connect(this, &ConnectPolarPage::sig_cntPolar_accept, this, [this] { m_failureTip = false; });
    connect(this, &ConnectPolarPage::sig_cntPolar_retry, this, [this] { m_failureTip = false; });
}

ConnectPolarPage::~ConnectPolarPage()
{
    delete m_scene;
}

void ConnectPolarPage::startConnect()
{
    if (m_timer->isActive())
        return;
    m_count = 0;
    m_ring = 1;
    m_failureTip = false;
    m_timer->start();
}

void ConnectPolarPage::connectPolarSuccess()
{
    m_timer->stop();
}

bool ConnectPolarPage::isConnecting() const
{
    return m_timer->isActive();
}

void ConnectPolarPage::slot_connectPolarFailed(QString text)
{
    m_failureText = text;
}

void ConnectPolarPage::tick()
{
    m_ring = m_ring % 12 + 1;
    if (++m_count <= kTicks)
        return;
    m_timer->stop();
    m_failureTip = true;
    emit sig_cntPolar_timeOut();
}
