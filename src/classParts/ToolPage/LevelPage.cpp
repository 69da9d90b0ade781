#include "classParts/ToolPage/LevelPage.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "serial/SerialObject.h"
#include "tool/assistantFuncs.h"

#include <QDebug>
#include <QFont>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QTimer>

namespace {

const char kVerifySound[] = "/tmp/mnt/dev/mmcblk0p3/soundFile/verify.wav";

StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

ButtonBase *textButton(TextQStringManage caption, const char *name)
{
    auto *b = new ButtonBase(QStringLiteral("NoName"));
    b->setObjectName(QString::fromLatin1(name));
    b->setFontFamily(SetFontType().getArquitectaMedium());
    b->setFontSize(20);
    b->setFontColor(Qt::white);
    b->changeButtonColor(QColor("#11a19c"));
    b->setRectFlameColor(QColor("#11a19c"));
    b->setButtonRectF(QRectF(-80, -30, 160, 60));
    b->changeButtonName(g_TextManager[caption], true);
    return b;
}

}  // namespace

LevelPage::LevelPage()
{
    m_sceneName = QStringLiteral("LevelPage");
    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(Qt::white);

    m_pictureItem = m_scene->addPixmap(QPixmap());
    m_pictureItem->setPos(40, 60);
    const SetFontType fonts;
    QFont title(fonts.getArquitectaMedium(), 26);
    title.setWeight(QFont::DemiBold);
    m_title = m_scene->addSimpleText(QString(), title);
    m_title->setBrush(QColor("#5E686D"));
    m_title->setPos(420, 120);
    QFont hint(fonts.getArquitectaLight(), 22);
    m_hint = m_scene->addSimpleText(QString(), hint);
    m_hint->setBrush(QColor("#5E686D"));
    m_hint->setPos(420, 180);

    m_bntAccept = textButton(BNT_ACCEPT, "m_bntAccept");
    m_bntBack = textButton(BNT_BACK, "m_bntBack");
    m_bntHome = textButton(BNT_HOME, "m_bntHome");
    m_scene->addItem(m_bntAccept);
    m_scene->addItem(m_bntBack);
    m_scene->addItem(m_bntHome);
    m_bntHome->setPos(120, 420);
    m_bntBack->setPos(520, 420);
    m_bntAccept->setPos(730, 420);
    connect(m_bntAccept, &ButtonBase::released, this, &LevelPage::bntAccept);
    connect(m_bntBack, &ButtonBase::released, this, &LevelPage::bntBack);
    connect(m_bntHome, &ButtonBase::released, this, &LevelPage::bntHome);

    m_pollTimer = new QTimer(this);
    m_pollTimer->setSingleShot(true);
    connect(m_pollTimer, &QTimer::timeout, this, &LevelPage::checkTrigger);
    pageSetLeftTooClose();
}

LevelPage::~LevelPage()
{
    m_pollTimer->stop();
    delete m_scene;
}

void LevelPage::setSerialObj(SerialObject *serial)
{
    m_serialObj = serial;
}

void LevelPage::pageSetLeftTooClose() { showSide(false, true); }
void LevelPage::pageSetRightTooClose() { showSide(true, true); }
void LevelPage::pageSetLeftTooFar() { showSide(false, false); }
void LevelPage::pageSetRightTooFar() { showSide(true, false); }

void LevelPage::showSide(bool right, bool tooClose)
{
    m_isRight = right;
    m_verifyShown = false;
    const QString side = right ? QStringLiteral("Right") : QStringLiteral("Left");
    setPicture(QStringLiteral(":/img/LevelPage/") + side + (tooClose ? QStringLiteral("Lower.bmp") : QStringLiteral("Raise.bmp")));
    m_title->setText(g_TextManager[tooClose ? LEVEL_TOOHIGH : LEVEL_TOOLOW].toUpper());
    m_hint->setText(g_TextManager[tooClose ? LEVEL_TURNRIGHT : LEVEL_TURNLEFT].toUpper());
    // Back leads to the left side again, so only the right side has it.
    m_bntBack->setVisible(right);
}

void LevelPage::setPicture(const QString &name)
{
    m_picture = name;
    m_pictureItem->setPixmap(QPixmap(name));
}

void LevelPage::setTriggerFlag(bool waitForRelease)
{
    m_waitForRelease = waitForRelease;
    m_polling = true;
    m_pollTimer->start(DeviceRoot::scaledMs(500));
}

void LevelPage::checkTrigger()
{
    if (!m_polling || !m_serialObj)
        return;
    QString reply;
    m_serialObj->serialSendCode(QStringLiteral("M116"), reply);
    const QString r = reply.trimmed();
    if (r.size() < 4) {
        qWarning() << __FUNCTION__ << "result is error";
        m_pollTimer->start(DeviceRoot::scaledMs(200));
        return;
    }
    const bool triggered = r.at(3) == QLatin1Char('T');
    if (triggered == m_waitForRelease) {
        m_pollTimer->start(DeviceRoot::scaledMs(200));
        return;
    }
    m_polling = false;
    m_verifyShown = true;
    setPicture(QStringLiteral(":/img/LevelPage/") + (m_isRight ? QStringLiteral("RightVerify.bmp") : QStringLiteral("LeftVerify.bmp")));
    hub()->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("WAIT_ON_BUTTON"));
    CommandRunner::startDetached(QStringLiteral("mplayer"), {QString::fromLatin1(kVerifySound)});
}

void LevelPage::stopPolling()
{
    m_polling = false;
    m_pollTimer->stop();
}

void LevelPage::bntAccept()
{
    stopPolling();
    if (m_isRight)
        emit sig_acceptOver();
    else
        emit sig_accept();
}

void LevelPage::bntBack()
{
    stopPolling();
    if (m_isRight)
        emit sig_back();
}

void LevelPage::bntHome()
{
    stopPolling();
    emit backToHome();
}
