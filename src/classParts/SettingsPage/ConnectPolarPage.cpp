/*
 * Counts ticks on a timer, draws them as a filling ring and, when no success arrives in time, puts
 * up a dialog offering accept or retry. startConnect() sets the count going and
 * connectPolarSuccess() ends it quietly; otherwise slot_timerout() ends it on the tick after
 * kTicks. A failure reason coming in through slot_connectPolarFailed() is only stored, to be read
 * when the dialog text is put together. The dialog's buttons hide it and pass the choice on as
 * signals, so a new count needs another startConnect().
 */
#include "classParts/SettingsPage/ConnectPolarPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/PicShow/myAroundBar.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "tool/assistantFuncs.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "device/DeviceRoot.h"

#include <QGraphicsScene>
#include <QGroupBox>
#include <QTimer>

ConnectPolarPage::ConnectPolarPage()
{
    m_sceneName = QStringLiteral("ConnectPolarPage");
    const SetFontType fonts;
    const LanguageManager language = PickSettingsConf().languageFirmware();

    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(QColor(QStringLiteral("#595a5c")));
    auto *box = new QGroupBox();
    box->setGeometry(77, 90, 700, 370);
    box->setStyleSheet(QStringLiteral(
        "QGroupBox{background-image:url(:/img/bg01.png);background-color:#595a5c;border:2px}"));
    m_scene->addWidget(box);

    m_cntPolarProgress = new myAroundBar(180, 180);
    m_cntPolarProgress->setMax(kTicks);
    m_cntPolarProgress->setCirclePenSize(4);
    m_cntPolarProgress->setProgressPenSize(8);
    m_cntPolarProgress->setAroundColor(QColor(QStringLiteral("#293878")));
    const QRect ring(325, 180, 190, 190);
    m_cntPolarProgress->setGeometry(ring);
    m_scene->addWidget(m_cntPolarProgress);

    m_label = new ZButtonBase();
    m_label->setObjectName(QStringLiteral("m_label"));
    m_label->setFieldRectF(QRectF(-345.6, -40.15, 691.2, 80.3));
    m_label->setFiledBackGroundColor(Qt::white);
    m_label->setFiledFlameColor(Qt::white);
    m_label->setFontFamily(fonts.getArquitectaLight());
    m_label->setFontSize(20);
    m_label->setText(g_TextManager[T_VERIFYING], true);
    m_label->setEnabled(false);
    m_scene->addItem(m_label);
    m_label->setPos(language == CHINESE ? 420 : 430, ring.top() + ring.height() + 45);

    m_warn_connect_failed = new WarnSticksTip(Two_Button, Icon_Warning, Later);
    WarnSticksTip *t = m_warn_connect_failed;
    t->backGround()->yValueAdjust(-0.6);
    t->setButtonLeft(g_TextManager[BNT_ACCEPT]);
    t->setButtonRight(g_TipTextManager[TIP_RETRY]);
    t->setTwoButtonBackgroundColorRed();
    t->bButtonLeft()->setObjectName(QStringLiteral("m_warn_connect_failedAccept"));
    t->bButtonRight()->setObjectName(QStringLiteral("m_warn_connect_failedRetry"));
    t->closeDialog()->setObjectName(QStringLiteral("m_warn_connect_failedClose"));
    m_scene->addItem(t->tipHost());
    t->tipHost()->hide();
    connect(t->bButtonLeft(), &ZButtonBase::released, this, &ConnectPolarPage::slot_cntPolar_accept);
    connect(t->bButtonRight(), &ZButtonBase::released, this, &ConnectPolarPage::slot_cntPolar_retry);
    // The close button shares the accept slot, so closing the dialog counts as accepting the
    // failure.
    connect(t->closeDialog(), &ButtonBase::released, this, &ConnectPolarPage::slot_cntPolar_accept);

    m_timer = new QTimer(this);
    m_timer->setInterval(DeviceRoot::scaledMs(1000));
    connect(m_timer, &QTimer::timeout, this, &ConnectPolarPage::slot_timerout);
}

ConnectPolarPage::~ConnectPolarPage()
{
    // A scene deletes the items still in it, so the dialog, whose host item was added there, goes
    // first.
    delete m_warn_connect_failed;
    delete m_scene;
}

void ConnectPolarPage::startConnect()
{
    // Without this a second call during a running count would set it back to zero and put off the
    // time-out.
    if (m_timer->isActive())
        return;
    m_timerCount = 0;
    m_cntPolarProgress->setValue(1);
    m_timer->start();
}

void ConnectPolarPage::connectPolarSuccess()
{
    m_timer->stop();
    m_timerCount = 0;
    m_cntPolarProgress->setValue(1);
}

bool ConnectPolarPage::isConnecting() const
{
    return m_timer->isActive();
}

int ConnectPolarPage::ringValue() const
{
    return int(m_cntPolarProgress->value());
}

bool ConnectPolarPage::isFailureTipShown() const
{
    return m_warn_connect_failed->tipHost()->isVisible();
}

QString ConnectPolarPage::failureMessage() const
{
    return m_warn_connect_failed->backGround()->text();
}

void ConnectPolarPage::slot_connectPolarFailed(QString reason)
{
    // Neither stops the count nor shows anything; a later reason replaces this one.
    m_polarErrorMsg = reason;
}

void ConnectPolarPage::slot_timerout()
{
    ++m_timerCount;
    // Ticks 1 to 120 only move the ring; tick 121 falls through to the time-out.
    if (m_timerCount <= kTicks) {
        m_cntPolarProgress->setValue(m_timerCount);
        return;
    }
    // Stopped and zeroed before the signal goes out, so a slot run directly by it finds
    // isConnecting() false and may call startConnect() again.
    m_timer->stop();
    m_timerCount = 0;
    emit sig_cntPolar_timeOut();
    ZButtonBase *message = m_warn_connect_failed->backGround();
    message->setFontSize(14);
    message->setText(g_TextManager[T_NOTABLETOCONNECT] + QLatin1Char(';') + m_polarErrorMsg, true);
    m_warn_connect_failed->tipHost()->show();
}

void ConnectPolarPage::slot_cntPolar_retry()
{
    // Only the ring is set back here; the timer stays stopped until startConnect() is called.
    m_cntPolarProgress->setValue(1);
    m_warn_connect_failed->tipHost()->hide();
    emit sig_cntPolar_retry();
}

void ConnectPolarPage::slot_cntPolar_accept()
{
    m_warn_connect_failed->tipHost()->hide();
    emit sig_cntPolar_accept();
}
