/*
 * Builds the service page and turns its button presses into signals, detached device programs and
 * stored settings. The fan level lives in m_turboLevel and changes only through setTurboLevel,
 * which keeps label and ring in step; accept sends it out and stores it. The camera and telnet
 * slots each flip a flag, rename their button, start or kill a program and store on or off. In
 * both flags true means that the next press starts the service. telnetInit derives its flag from
 * the settings, while the camera flag starts as false and then follows the presses alone.
 */
#include "classParts/SettingsPage/CDebugPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/PicShow/myAroundBar.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "device/CommandRunner.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>

namespace {

constexpr int kMaxTurbo = 100;
constexpr int kTurboStep = 5;
const QColor kTeal(QStringLiteral("#11a19c"));

void startDetached(const QString &program, const QStringList &arguments)
{
    if (!CommandRunner::startDetached(program, arguments))
        qWarning() << "CDebugPage" << __FUNCTION__ << program << "did not start";
}

ButtonBase *textButton(const QString &caption, const QRectF &rect)
{
    auto *b = new ButtonBase(Capitals::of(caption));
    b->setButtonRectF(rect);
    b->setFontColor(Qt::white);
    b->changeButtonColor(kTeal);
    b->setRectFlameColor(kTeal);
    return b;
}

}  // namespace

CDebugPage::CDebugPage()
{
    m_sceneName = QStringLiteral("CDebugPage");
    m_camera = false;
    m_telnet = true;
    const SetFontType fonts;

    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(QColor(QStringLiteral("#595a5c")));
    auto *upper = new QGroupBox();
    upper->setGeometry(77, 90, 700, 370);
    upper->setStyleSheet(QStringLiteral(
        "QGroupBox{background-image:url(:/img/bg01.png);background-color:#595a5c;border:2px}"));
    m_scene->addWidget(upper);
    auto *lower = new QGroupBox();
    lower->setGeometry(77, 350, 700, 110);
    lower->setStyleSheet(QStringLiteral(
        "QGroupBox{background-image:url(:/img/bg02.png);background-color:#595a5c;border:2px}"));
    m_scene->addWidget(lower)->hide();

    m_bnt_camera = switchButton("m_bnt_camera", tr("camera off"), 150);
    m_bnt_writeRfid = switchButton("m_bnt_writeRfid", tr("write rfid"), 240);
    m_bnt_telnet = switchButton("m_bnt_telnet", tr("telnet on"), 330);
    m_bnt_cameraSet = switchButton("m_bnt_cameraSet", tr("Camera Set"), 420);

    m_bnt_close = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.png")), true, 1.5f);
    m_bnt_close->setObjectName(QStringLiteral("m_bnt_close"));
    m_bnt_close->setIncreaseArea(true);
    m_scene->addItem(m_bnt_close);
    m_bnt_close->setPos(750, 110);

    m_bnt_accept = textButton(g_TextManager[BNT_ACCEPT], QRectF(-73, -36.4, 146, 72.8));
    m_bnt_accept->setObjectName(QStringLiteral("m_bnt_accept"));
    m_scene->addItem(m_bnt_accept);
    m_bnt_accept->setPos(250, 350);

    m_ring = new myAroundBar(150, 150);
    m_ring->setMax(kMaxTurbo);
    m_ring->setCirclePenSize(4);
    m_ring->setProgressPenSize(8);
    m_ring->setAroundColor(QColor(QStringLiteral("#293878")));
    m_ring->setGeometry(170, 140, 160, 160);
    m_scene->addWidget(m_ring);

    m_label = new QLabel();
    m_label->setObjectName(QStringLiteral("m_label"));
    m_label->setStyleSheet(QStringLiteral("QLabel{background-color:white;color:#5E686D}"));
    m_label->setFont(QFont(fonts.getArquitectaMedium(), 14));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setGeometry(170 + 20, 140 + 55, 120, 40);
    m_label->setText(tr("exhaust \nfan "));
    m_scene->addWidget(m_label);

    m_bnt_decrease = new ButtonBase(QPixmap(QStringLiteral(":/img/DisplayPage/decrease.bmp")), true, 1.0f);
    m_bnt_decrease->setObjectName(QStringLiteral("m_bnt_decrease"));
    m_bnt_decrease->setIncreaseArea(true);
    m_scene->addItem(m_bnt_decrease);
    m_bnt_decrease->setPos(130, 220);
    m_bnt_increase = new ButtonBase(QPixmap(QStringLiteral(":/img/DisplayPage/increase.bmp")), true, 1.0f);
    m_bnt_increase->setObjectName(QStringLiteral("m_bnt_increase"));
    m_bnt_increase->setIncreaseArea(true);
    m_scene->addItem(m_bnt_increase);
    m_bnt_increase->setPos(m_bnt_decrease->x() + m_bnt_decrease->width() + 190, 220);

    connect(m_bnt_increase, &ButtonBase::released, this, &CDebugPage::turboUp);
    connect(m_bnt_decrease, &ButtonBase::released, this, &CDebugPage::turboDown);
    connect(m_bnt_accept, &ButtonBase::released, this, &CDebugPage::sendSigAccept);
    connect(m_bnt_close, &ButtonBase::released, this, &CDebugPage::sendSigBack);
    connect(m_bnt_camera, &ButtonBase::released, this, &CDebugPage::slot_camera);
    // This button and the camera settings one are wired signal to signal: the page does nothing
    // itself and leaves the rest to whoever listens.
    connect(m_bnt_writeRfid, &ButtonBase::released, this, &CDebugPage::sig_clickDisplayRfid);
    connect(m_bnt_telnet, &ButtonBase::released, this, &CDebugPage::slot_testTelnet);
    connect(m_bnt_cameraSet, &ButtonBase::released, this, &CDebugPage::sig_clickKeyBoard);
    telnetInit();
}

CDebugPage::~CDebugPage()
{
    delete m_scene;
}

ButtonBase *CDebugPage::switchButton(const char *name, const QString &caption, qreal y)
{
    // The rectangle runs from -36.4 to 36.4, so setPos places the button's middle. With rows 90
    // apart and a height of 72.8, 17.2 px stay free between two buttons.
    ButtonBase *b = textButton(caption, QRectF(-83, -36.4, 166, 72.8));
    b->setObjectName(QLatin1String(name));
    m_scene->addItem(b);
    b->setPos(580, y);
    return b;
}

void CDebugPage::cameraInit()
{
    // Draws the caption again from m_camera without reading the stored camera setting, so it shows
    // what the presses on this page left behind.
    m_bnt_camera->changeButtonName(m_camera ? tr("camera on") : tr("camera off"), true);
}

// The telnet server is taken to run unless it was switched off here; a
// missing key is written "on" so the file says what the page assumes.
void CDebugPage::telnetInit()
{
    PickSettingsConf settings;
    // Anything but off, an empty value included, counts as running. With off stored the flag is
    // true and the button offers telnet on, so the next press starts the server.
    if (settings.getTelnet() == QLatin1String("off")) {
        m_telnet = true;
        m_bnt_telnet->changeButtonName(tr("telnet on"), true);
    } else {
        m_telnet = false;
        m_bnt_telnet->changeButtonName(tr("telnet off"), true);
        settings.setTelnet(QStringLiteral("on"));
    }
}

void CDebugPage::setTurboLevel(int level)
{
    // Clamping here lets the step slots add or subtract freely: 100 plus 5 comes back as 100, and
    // 0 minus 5 as 0. Label, ring and member all get the clamped value.
    level = qBound(0, level, kMaxTurbo);
    m_label->setText(tr("exhaust \nfan  ") + QString::number(level) + QStringLiteral("%"));
    m_ring->setValue(level);
    m_turboLevel = level;
}

void CDebugPage::turboUp()
{
    setTurboLevel(m_turboLevel + kTurboStep);
}

void CDebugPage::turboDown()
{
    setTurboLevel(m_turboLevel - kTurboStep);
}

void CDebugPage::sendSigAccept()
{
    // The steps only change the display; the level leaves the page here. A directly connected
    // receiver runs before the setting is written, so it must not expect the new value there yet.
    emit sig_debugSendLevel(m_turboLevel);
    PickSettingsConf().setExhaust_fan(QString::number(m_turboLevel));
}

void CDebugPage::sendSigBack()
{
    // Leaves without sending or storing the level, but m_turboLevel keeps it while the page object
    // lives.
    emit sig_debugBack();
}

void CDebugPage::slot_camera()
{
    PickSettingsConf settings;
    // True means the stream is taken to be off and this press starts it: the flag turns false, the
    // caption then offers camera off, and on is stored.
    if (m_camera) {
        m_camera = false;
        m_bnt_camera->changeButtonName(tr("camera off"), true);
        startDetached(QStringLiteral("/opt/bin/onCamera.sh"), {});
        settings.setCamera(QStringLiteral("on"));
    } else {
        m_camera = true;
        m_bnt_camera->changeButtonName(tr("camera on"), true);
        // No process handle is kept from the detached start, so the stream is stopped by its
        // program name.
        startDetached(QStringLiteral("killall"), {QStringLiteral("mjpg_streamer")});
        settings.setCamera(QStringLiteral("off"));
    }
}

void CDebugPage::slot_testTelnet()
{
    PickSettingsConf settings;
    // The stored word is the state after the press, while the caption names the next action, so
    // the two read as opposites: telnet off on the button goes with on in the settings.
    if (m_telnet) {
        m_telnet = false;
        m_bnt_telnet->changeButtonName(tr("telnet off"), true);
        // Without a shell a trailing "&" would reach the server as an argument;
        // "-d" already sends it to the background.
        startDetached(QStringLiteral("/opt/bin/utelnetd"), {QStringLiteral("-d")});
        settings.setTelnet(QStringLiteral("on"));
    } else {
        m_telnet = true;
        m_bnt_telnet->changeButtonName(tr("telnet on"), true);
        startDetached(QStringLiteral("killall"), {QStringLiteral("utelnetd")});
        settings.setTelnet(QStringLiteral("off"));
    }
}
