#include "classParts/BuildWorks/BuildMachinePage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classParts/NamedScene.h"
#include "device/DeviceRoot.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QTimer>

namespace {

WarnSticksTip *oneButtonTip(QGraphicsScene *scene, const QString &text, const QString &objectName)
{
    auto *tip = new WarnSticksTip(One_Button, Icon_Warning, Accept);
    if (ZButtonBase *body = tip->backGround()) {
        body->yValueAdjust(-0.6);
        body->setFontSize(24);
        body->setText(text, true);
    }
    tip->setButton(g_TextManager[BNT_ACCEPT]);
    tip->setButtonTip(Accept);
    tip->aButton()->setObjectName(objectName);
    tip->tipHost()->hide();
    scene->addItem(tip->tipHost());
    return tip;
}

}  // namespace

BuildMachinePage::BuildMachinePage()
{
    m_sceneName = QStringLiteral("BuildMachinePage");
    m_scene = namedPageScene(m_sceneName);
    m_bnt_machineFiles = namedPageButton(m_scene, g_TextManager[BUILD_PRINTER], 0);
    m_bnt_machineFiles->setObjectName(QStringLiteral("m_bnt_machineFiles"));
    m_bnt_USBFiles = namedPageButton(m_scene, g_TextManager[BUILD_USB], 1);
    m_bnt_USBFiles->setObjectName(QStringLiteral("m_bnt_USBFiles"));
    m_bnt_printQueue = namedPageButton(m_scene, g_TextManager[BUILD_PRINTQU], 2);
    m_bnt_printQueue->setObjectName(QStringLiteral("m_bnt_printQueue"));
    m_bnt_backToHome = namedPageButton(m_scene, g_TextManager[BNT_HOME], 3);
    m_bnt_backToHome->setObjectName(QStringLiteral("m_bnt_backToHome"));

    m_noFilamentTip = oneButtonTip(m_scene, g_TextManager[T_NOLOADFILAMENT], QStringLiteral("m_bnt_noFilamentAccept"));
    connect(m_noFilamentTip, &WarnSticksTip::sig_accept, this, [this] {
        m_noFilamentTip->tipHost()->hide();
        emit sig_clickAcceptNoFilament();
    });
    m_bedCleanTip = oneButtonTip(m_scene, QStringLiteral("Is the build platform clear?"),
                                 QStringLiteral("m_bnt_bedCleanAccept"));
    connect(m_bedCleanTip, &WarnSticksTip::sig_accept, this, &BuildMachinePage::acceptBedClear);

    m_reminderTip = new WarnSticksTip(Two_Button, Icon_Tip, Cancel);
    m_reminderTip->setLabel(g_TipTextManager[TIP_NOTICE_LABEL]);
    m_reminderTip->backGround()->yValueAdjust(-0.6);
    m_reminderTip->backGround()->setFontSize(20);
    m_reminderTip->backGround()->setText(g_TipTextManager[TIP_QUICK], true);
    m_reminderTip->setButtonLeft(g_TextManager[BNT_TURNOFF]);
    m_reminderTip->setButtonRight(g_TextManager[BNT_ACCEPT]);
    m_reminderTip->bButtonLeft()->setObjectName(QStringLiteral("m_bnt_reminderTurnOff"));
    m_reminderTip->bButtonRight()->setObjectName(QStringLiteral("m_bnt_reminderAccept"));
    // The close box is an accept: only the left button turns reminders off.
    connect(m_reminderTip->bButtonLeft(), &ZButtonBase::released, this, [this] {
        screenUnlockPre_count_turnoff();
        emit sig_countClickTurnOff();
    });
    connect(m_reminderTip->bButtonRight(), &ZButtonBase::released, this,
            &BuildMachinePage::screenUnlockPre_count_accept);
    connect(m_reminderTip->closeDialog(), &ButtonBase::released, this,
            &BuildMachinePage::screenUnlockPre_count_accept);
}

BuildMachinePage::~BuildMachinePage()
{
    delete m_noFilamentTip;
    delete m_bedCleanTip;
    if (m_reminderTip->tipHost()->scene())
        m_scene->removeItem(m_reminderTip->tipHost());
    delete m_reminderTip;
    delete m_scene;
}

void BuildMachinePage::visibleAllTip()
{
    // The platform-clear lock survives leaving the page: it is the guard of the next job.
    m_noFilamentTip->tipHost()->hide();
}

void BuildMachinePage::setInitMachineButton(bool canPrint) { Q_UNUSED(canPrint) }

void BuildMachinePage::setQueueEnabled(bool enabled)
{
    m_queueEnabled = enabled;
    m_bnt_printQueue->setEnabled(enabled);
    m_bnt_printQueue->setFontColor(enabled ? QColor(Qt::white) : QColor(Qt::gray));
}

void BuildMachinePage::show_warn_no_filament()
{
    m_noFilamentTip->tipHost()->show();
}

void BuildMachinePage::showUsbError() { qDebug() << __FILE__ << __FUNCTION__; }
void BuildMachinePage::closeUsbError() { qDebug() << __FILE__ << __FUNCTION__; }
void BuildMachinePage::isEnableAccept(bool enable) { m_acceptEnabled = enable; }
void BuildMachinePage::twoButtonIsEnable(bool enable) { Q_UNUSED(enable) }

void BuildMachinePage::screenBedCleanLock()
{
    m_isBedClear = false;
    ++m_buildCount;
    m_bedCleanTip->tipHost()->show();
}

void BuildMachinePage::acceptBedClear()
{
    m_bedCleanTip->tipHost()->hide();
    m_isBedClear = true;
    emit sig_clearBed();
    if (m_buildCount >= 10) {
        m_buildCount = 0;
        if (!m_reminderTip->tipHost()->scene())
            m_scene->addItem(m_reminderTip->tipHost());
    }
    QTimer::singleShot(DeviceRoot::scaledMs(3000), this, &BuildMachinePage::initCancelledFlag);
}

void BuildMachinePage::screenUnlockPre_count_accept()
{
    if (m_reminderTip->tipHost()->scene())
        m_scene->removeItem(m_reminderTip->tipHost());
    emit m_bnt_backToHome->released();
}

void BuildMachinePage::screenUnlockPre_count_turnoff()
{
    PickSettingsConf().setHelpful(QStringLiteral("on"));
    if (m_reminderTip->tipHost()->scene())
        m_scene->removeItem(m_reminderTip->tipHost());
}

void BuildMachinePage::screenWaitLock() {}
void BuildMachinePage::screenUnlock() {}
void BuildMachinePage::getErrorNum(int line) { Q_UNUSED(line) }
void BuildMachinePage::getErrorFlag(bool failed) { Q_UNUSED(failed) }
void BuildMachinePage::USBOk() {}
void BuildMachinePage::noUSB() {}
void BuildMachinePage::getUSB_size(int used, int total) { Q_UNUSED(used) Q_UNUSED(total) }
void BuildMachinePage::getPrinter_size(int used, int total) { Q_UNUSED(used) Q_UNUSED(total) }
void BuildMachinePage::screenSteerBadLock() { qDebug() << __FILE__ << __FUNCTION__; }
