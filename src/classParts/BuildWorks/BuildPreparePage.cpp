#include "classParts/BuildWorks/BuildPreparePage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/NamedScene.h"
#include "device/DeviceRoot.h"
#include "tool/assistantFuncs.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>

#include <unistd.h>

namespace {

const QString kReceivedJobs = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/modelFromDevice");

}  // namespace

BuildPreparePage::BuildPreparePage()
{
    m_sceneName = QStringLiteral("BuildPreparePage");
    m_scene = namedPageScene(m_sceneName);
    m_bnt_backToChooseFile = namedPageButton(m_scene, g_TextManager[BNT_BACK], 0);
    m_bnt_backToChooseFile->setObjectName(QStringLiteral("m_bnt_backToChooseFile"));
    m_bnt_buildPro = namedPageButton(m_scene, g_TextManager[H_BUILD], 3);
    m_bnt_buildPro->setObjectName(QStringLiteral("m_bnt_buildPro"));
    m_bnt_backToHome = namedPageButton(m_scene, g_TextManager[BNT_HOME], 2);
    m_bnt_backToHome->setObjectName(QStringLiteral("m_bnt_backToHome"));
    m_bnt_backToHome->hide();
    m_details = namedPageButton(m_scene, QStringLiteral(" "), 4);
    m_details->setButtonRectF(QRectF(-400, -28, 800, 56));
    m_details->setPos(427, 260);
    m_details->setEnabled(false);
    // The page's own handling of Build runs before the workflow's.
    connect(m_bnt_buildPro, &ButtonBase::released, this, &BuildPreparePage::bntBuild);
}

BuildPreparePage::~BuildPreparePage()
{
    delete m_scene;
}

void BuildPreparePage::setNozzlePlateTemp(int nozzle, int plate)
{
    m_nozzle = nozzle;
    m_plate = plate;
    showDetails();
}

void BuildPreparePage::setPrintingFromPolar(bool fromPolar) { m_isPrintFromPolar = fromPolar; }

void BuildPreparePage::getFileInfo(QString thumbnail)
{
    m_fileInfo = thumbnail;
}

void BuildPreparePage::get3DFileInfo(QString path)
{
    m_3dFileInfo = path;
    showDetails();
}

void BuildPreparePage::getPrintableTime(int seconds, bool isZeroSize)
{
    m_seconds = seconds;
    m_isZeroSize = isZeroSize;
    ++m_timesGiven;
    showDetails();
}

void BuildPreparePage::enableCpyToUsb() {}
void BuildPreparePage::disableCpyToUsb() {}
void BuildPreparePage::backFromNoUsb() {}

void BuildPreparePage::showDetails()
{
    const QString time = m_isZeroSize ? QStringLiteral("0 min") : QString::number(m_seconds / 60) + QStringLiteral(" min");
    m_details->changeButtonName(QFileInfo(m_3dFileInfo).fileName() + QStringLiteral("   ") + time + QStringLiteral("   ")
                                    + QString::number(m_nozzle) + QStringLiteral(" / ") + QString::number(m_plate),
                                false);
}

void BuildPreparePage::bntBuild()
{
    emit sig_isPrintingFromPolar(m_isPrintFromPolar);
    emit sig_sendFileInfo(m_fileInfo);
    if (usbBlock)
        copyStickJob();
}

// A job on the stick is printed from the printer's own store, so pulling the
// stick cannot cut a job short. What could not be copied whole is removed.
void BuildPreparePage::copyStickJob()
{
    emit sig_buildCopyFileStartHeat();
    const QString name = QFileInfo(m_3dFileInfo).fileName();
    const QString target = kReceivedJobs + QStringLiteral("/source/") + name;
    const QString hostTarget = DeviceRoot::path(target);
    QDir().mkpath(QFileInfo(hostTarget).absolutePath());
    QFile::remove(hostTarget);
    if (!QFile::copy(DeviceRoot::path(m_3dFileInfo), hostTarget)) {
        qWarning() << __FILE__ << __FUNCTION__ << "cannot copy" << m_3dFileInfo;
        QFile::remove(hostTarget);
        emit sig_buildCopyFileStopHeat();
        return;
    }
    ::sync();
    emit sig_copyFileFinishedGetRemainMem();
    emit sig_usbCopyPrinterStartBuild(target, QString());
}
