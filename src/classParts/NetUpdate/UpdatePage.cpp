/*
 * Builds the scene with the ring and the label, and turns the signals of its NetUpdate into what
 * the panel and the web console show. startDownloadUpdateTar() sets the transfer going through a
 * signal, setProcessBar() follows it, and downloadFinished() or downloadFailed() ends it by
 * putting the restart tip into the scene. Accepting that tip, by hand or through m_restartTimer,
 * leads to restartClicked(), which reboots. The tip is built with the page but stays out of the
 * scene until a download has ended.
 */
#include "classParts/NetUpdate/UpdatePage.h"

#include "StatusManager/StatusManager.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/PicShow/myAroundBar.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/CaptionFit.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classParts/NetUpdate/NetUpdate.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "tool/assistantFuncs.h"

#include <QDebug>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QTimer>

#include <cmath>

namespace {

const int kRestartMs = 30000;
// The most a transfer's report tells the web console: "100" stands for a
// package that is in and verified, and the console stops following the
// download when it reads it, so a package still being checked (and maybe
// refused) never shows it.
const qreal kLastTransferPercent = 99;

StatusManager &hub()
{
    return *Singleton<StatusManager>::instance();
}

QString successText()
{
    return g_TipTextManager[TIP_UP_SUCCESSFUL] + QStringLiteral(";") + g_TipTextManager[TIP_UP_RESTARTING];
}

}  // namespace

UpdatePage::UpdatePage()
{
    m_sceneName = QStringLiteral("UpdatePage");
    m_netUpdate = new NetUpdate();
    m_scene = new QGraphicsScene(sceneRect);

    // The ring's maximum is 103 so that a finished download still shows a gap.
    m_downLoadProgress = new myAroundBar(200, 200);
    m_downLoadProgress->setObjectName(QStringLiteral("m_downLoadProgress"));
    m_downLoadProgress->setGeometry(315, 120, 210, 210);
    // At 100 percent the ring is filled to 100/103, about 97 percent of the circle.
    m_downLoadProgress->setMax(103);
    m_downLoadProgress->setCirclePenSize(4);
    m_downLoadProgress->setProgressPenSize(8);
    m_downLoadProgress->setAroundColor(QColor(QStringLiteral("#293878")));
    m_downLoadProgress->setValue(0);
    m_scene->addWidget(m_downLoadProgress)->setPos(315, 120);

    m_label = new QLabel(g_TextManager[T_DOWNLOADING]);
    m_label->setObjectName(QStringLiteral("m_label"));
    m_label->setStyleSheet(QStringLiteral("QLabel{background-color:white;color:#5E686D}"));
    QFont font(SetFontType().getArquitectaMedium());
    font.setPointSize(32);
    m_label->setFont(font);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setGeometry(135, 360, 600, 40);
    CaptionFit::setInto(m_label, g_TextManager[T_DOWNLOADING]);
    m_scene->addWidget(m_label)->setPos(135, 360);

    m_updateRestart = new WarnSticksTip(One_Button, Icon_Tip, Accept);
    if (ZButtonBase *body = m_updateRestart->backGround()) {
        body->yValueAdjust(-0.6);
        // The restart line runs wider than the panel in some languages.
    }
    if (ZButtonBase *button = m_updateRestart->aButton())
        button->setFontSize(24);
    m_updateRestart->setButton(g_TipTextManager[TIP_RESTART]);
    m_updateRestart->setButtonTip(Accept);
    m_updateRestart->setLabel(g_TipTextManager[TIP_UPDATE_LABEL]);
    setTipMessage(successText());
    // Direct connections run in the order they were made, so sig_restart goes out before
    // restartClicked() starts the reboot.
    connect(m_updateRestart, &WarnSticksTip::sig_accept, this, &UpdatePage::sig_restart);
    connect(m_updateRestart, &WarnSticksTip::sig_accept, this, &UpdatePage::restartClicked);

    m_restartTimer = new QTimer(this);
    m_restartTimer->setSingleShot(true);
    // The timeout emits the tip's own accept signal, so a restart without a press takes the same
    // path as one with it.
    connect(m_restartTimer, &QTimer::timeout, m_updateRestart, &WarnSticksTip::sig_accept);

    connect(this, &UpdatePage::sig_downLoadStart, m_netUpdate, &NetUpdate::startForSignalThread);
    connect(m_netUpdate, &NetUpdate::sig_downBytes_KB, this, &UpdatePage::setProcessBar);
    connect(m_netUpdate, &NetUpdate::sig_downloadFinished, this, &UpdatePage::downloadFinished);
    connect(m_netUpdate, &NetUpdate::sig_downloadFailed, this, &UpdatePage::downloadFailed);
    connect(m_netUpdate, &NetUpdate::sig_sendNewVersion, this, &UpdatePage::getNewVersion);
}

UpdatePage::~UpdatePage()
{
    delete m_netUpdate;
    // A QGraphicsScene deletes the items it still holds. The tip's host is therefore taken out
    // while both the tip and the scene exist, and the tip is then deleted on its own.
    removeRestartTip();
    delete m_updateRestart;
    delete m_scene;   // with it the ring and the label
}

void UpdatePage::setTipMessage(const QString &text)
{
    if (ZButtonBase *body = m_updateRestart->backGround())
        body->setText(text, true);
}

bool UpdatePage::restartTipShown() const
{
    // Both tests are needed: after removeRestartTip() the host may still count as visible but
    // belongs to no scene.
    return m_updateRestart->tipHost()->scene() == m_scene && m_updateRestart->tipHost()->isVisible();
}

void UpdatePage::setMountPath(QString path)
{
    m_netUpdate->setMountUsbPath(path);
}

bool UpdatePage::isNewUpdate()
{
    // Blocks until the check has ended. An offered version arrives during the call through
    // getNewVersion(), which passes it on.
    return m_netUpdate->checkTheUpdate();
}

bool UpdatePage::lastCheckFailed() const
{
    return m_netUpdate->lastCheck() == NetUpdate::CheckOutcome::Failed;
}

void UpdatePage::startDownloadUpdateTar()
{
    emit sig_downLoadStart();
}

void UpdatePage::getProxy(proxyPack pack)
{
    Q_UNUSED(pack)
    QTimer::singleShot(DeviceRoot::scaledMs(200), m_netUpdate, &NetUpdate::setProxy);
}

void UpdatePage::setProcessBar(qreal read, qreal total)
{
    qDebug() << "UpdatePage" << "setProcessBar" << "download update package:" << read << "  total:" << total;
    // Without a known length there is no percentage to show.
    if (!(total > 0) || !std::isfinite(total) || !std::isfinite(read) || read < 0)
        return;
    // For example, 1000 of 3000 gives 33.3333 for both ring and console. At 3000 of 3000 the ring
    // gets 100 while the console gets "99"; its "100" comes from downloadFinished().
    const qreal percent = read / total * 100;
    m_downLoadProgress->setValue(float(percent));
    hub().setWebConsoleAboutMessage(WCAT_DOWNLOADPROGRESS,
                                    QString::number(qMin(percent, kLastTransferPercent), 'g', 6));
    m_scene->update();
}

void UpdatePage::downloadFinished()
{
    // Set anew each time, because an earlier failed download leaves the error text in the same
    // tip.
    setTipMessage(successText());
    addRestartTip();
    hub().setWebConsoleAboutMessage(WCAT_DOWNLOADPROGRESS, QStringLiteral("100"));
    m_restartTimer->start(DeviceRoot::scaledMs(kRestartMs));
    emit sig_downloadOver();
}

void UpdatePage::downloadFailed()
{
    // A restart still counting down from an earlier finished download must not go off after this
    // failure.
    m_restartTimer->stop();
    hub().setWebConsoleAboutMessage(WCAT_DOWNLOADPROGRESS, QStringLiteral("111"));
    setTipMessage(g_TipTextManager[TIP_ERROR_LABEL]);
    addRestartTip();
    emit sig_downloadOver();
}

void UpdatePage::getNewVersion(QString version)
{
    emit sig_isNewUpdate(true, version);
    qDebug() << "UpdatePage" << "getNewVersion" << version;
    m_newVersion = version;
}

void UpdatePage::addRestartTip()
{
    QGraphicsItem *host = m_updateRestart->tipHost();
    // Qt warns when an item is added to a scene it is already in, which would happen when a second
    // download ends with the tip still up. The host is shown in either case.
    if (host->scene() != m_scene)
        m_scene->addItem(host);
    host->show();
}

void UpdatePage::removeRestartTip()
{
    QGraphicsItem *host = m_updateRestart->tipHost();
    // Removing an item hands its ownership back to the caller, so the scene's destructor no longer
    // deletes it. Without the tip in the scene this does nothing.
    if (host->scene() == m_scene)
        m_scene->removeItem(host);
}

void UpdatePage::restartClicked()
{
    // After a press the countdown is still running; left alone it would emit sig_accept again and
    // start a second reboot.
    m_restartTimer->stop();
    removeRestartTip();
    CommandRunner::startDetached(QStringLiteral("reboot"), {});
}
