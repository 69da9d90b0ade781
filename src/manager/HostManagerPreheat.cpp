// The controller's remote preheat: the web console's and the local API's
// heating switches reach the preheat page's own heaters (after the print
// workflow has sent its command), so the page, its hour of auto-off and the
// console's preheat state agree with what a remote peer asked for.
#include "manager/HostManager.h"

#include "classBase/ViewBase/ViewBase.h"
#include "device/CommandRunner.h"
#include "manager/BuildManager.h"
#include "webConsole/ChatDaemon.h"

#include <QDebug>

namespace {

const QString kPreheatSound = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/soundFile/preheat.wav");

}  // namespace

void HostManager::remotePreheatInit()
{
    m_preheatPage.setSerialObj(m_serialObj);
    connect(&m_preheatPage, &PreheatPage::sig_startExtruderHeat, this, &HostManager::slot_preHeatFromTool_extruder);
    connect(&m_preheatPage, &PreheatPage::sig_startPlateHeat, this, &HostManager::slot_preHeatFromTool_plate);
    connect(m_chatDaemon, &ChatDaemon::sig_startNozzleHeat, this, &HostManager::slot_preHeat_nozzle);
    connect(m_chatDaemon, &ChatDaemon::sig_startBedHeat, this, &HostManager::slot_preHeat_plate);
    connect(m_chatDaemon, &ChatDaemon::sig_stopNozzleHeat, this, &HostManager::slot_preHeat_nozzle_stop);
    connect(m_chatDaemon, &ChatDaemon::sig_stopBedHeat, this, &HostManager::slot_preHeat_plate_stop);
}

// A job's heaters are its own, and a screen that must not be left (the
// first-start guide, the filament change) is not replaced by the page.
bool HostManager::remotePreheatRefused() const
{
    if (m_buildingView->isPrinterPrinting() || m_notShowPreHeatPage) {
        qDebug() << "remote preheat: the preheat page is not for now";
        return true;
    }
    return false;
}

void HostManager::slot_preHeat_nozzle()
{
    if (remotePreheatRefused())
        return;
    m_isPreheatNozzle = true;
    // The page is shown (and given the workflow's temperatures) before it
    // switches: a page without them would send "M104 S0 T0" right after the
    // workflow's own command and undo it.
    if (!m_isPreHeatPlate)
        slot_toPreHeatPage();
    if (!m_preheatPage.isNozzleHeating())
        m_preheatPage.slot_heatNozzle();
}

void HostManager::slot_preHeat_plate()
{
    if (remotePreheatRefused())
        return;
    m_isPreHeatPlate = true;
    if (!m_isPreheatNozzle)
        slot_toPreHeatPage();
    if (!m_preheatPage.isPlateHeating())
        m_preheatPage.slot_heatPlate();
}

void HostManager::slot_preHeat_nozzle_stop()
{
    if (remotePreheatRefused())
        return;
    m_isPreheatNozzle = false;
    if (m_preheatPage.isNozzleHeating())
        m_preheatPage.slot_heatNozzle();
    if (!m_isPreHeatPlate)
        m_view->setScene(m_homePage.scene());
}

void HostManager::slot_preHeat_plate_stop()
{
    if (remotePreheatRefused())
        return;
    m_isPreHeatPlate = false;
    if (m_preheatPage.isPlateHeating())
        m_preheatPage.slot_heatPlate();
    if (!m_isPreheatNozzle)
        m_view->setScene(m_homePage.scene());
}

void HostManager::slot_toPreHeatPage()
{
    viewShow();
    m_preheatPage.setHeatTemp(m_buildingView->getHeatTemp(), m_buildingView->getHeatPlateTemp(),
                              m_buildingView->getChamberTemp());
    CommandRunner::startDetached(QStringLiteral("mplayer"), {kPreheatSound});
    m_preheatPage.setIntoThisPage();
    m_view->setScene(m_preheatPage.scene());
}

void HostManager::slot_preHeatFromTool_extruder(bool off)
{
    m_chatDaemon->getPreHeat_msg_for_extruder(off ? 0 : 1);
    m_isPreheatNozzle = !off;
}

void HostManager::slot_preHeatFromTool_plate(bool off)
{
    m_chatDaemon->getPreHeat_msg_for_bed(off ? 0 : 1);
    m_isPreHeatPlate = !off;
}
