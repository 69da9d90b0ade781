/*
 * Builds a page that steps the speaker volume and lets the user hear each step before keeping it.
 * The up and down slots change m_soundLevel, a level of 0 to 40, and hand it to showProgress,
 * which updates ring and label, sets the mixer and starts the preview. The mixer and the stored
 * setting hold the same level plus 87. volumeInit has to run before the page is shown, since the
 * constructor leaves the ring at 0 and the label empty.
 */
#include "classParts/SettingsPage/BuzzerControlPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/PicShow/myAroundBar.h"
#include "classBase/SceneBase/PagePanel.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

namespace {

// The mixer takes 87 (silent step) to 127 (full); the page steps 0 to 40.
const int kMixerBase = 87;
// Five steps of 8 cover 0 to 40, which gives the levels 0, 8, 16, 24, 32 and 40, one for each
// entry of kPercent. A change to the step or the maximum has to be carried into that table and the
// bounds in showProgress.
const int kStep = 8;
const int kMaxLevel = 40;
const char *const kPercent[6] = {"0 %", "20 %", "40 %", "60 %", "80 %", "100 %"};
const char *const kPreview = "/tmp/mnt/dev/mmcblk0p3/soundFile/sound.wav";
// A mixer that hangs must not freeze the panel for good.
const int kMixerTimeoutMs = 5000;

}  // namespace

BuzzerControlPage::BuzzerControlPage()
{
    m_sceneName = QStringLiteral("BuzzerControlPage");
    const SetFontType fonts;
    const LanguageManager language = PickSettingsConf().languageFirmware();

    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(QColor("#595a5c"));
    m_box = addPagePanel(m_scene, QStringLiteral(":/img/bg01.png"), QRect(77, 90, 700, 370));
    m_box1 = addPagePanel(m_scene, QStringLiteral(":/img/bg02.png"), QRect(77, 350, 700, 110));

    m_btnClose = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.png")), true, 1.5);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setIncreaseArea(true);
    m_btnClose->setPos(750, 110);
    m_scene->addItem(m_btnClose);

    m_btnAccept = new ButtonBase(Capitals::of(g_TipTextManager[TIP_ACCEPT]));
    m_btnAccept->setObjectName(QStringLiteral("m_btnAccept"));
    m_btnAccept->setButtonRectF(QRectF(-103, -41.6, 206, 83.2));
    m_btnAccept->changeButtonColor(QColor("#11a19c"));
    m_btnAccept->setRectFlameColor(QColor("#11a19c"));
    m_btnAccept->setFontColor(Qt::white);
    m_btnAccept->setFontFamily(fonts.getArquitectaMedium());
    m_btnAccept->setFontSize(22);
    m_btnAccept->flashFont();
    m_btnAccept->setPos(425, 405);
    m_scene->addItem(m_btnAccept);

    m_soundLevelProgress = new myAroundBar(200, 200);
    m_soundLevelProgress->setMax(kMaxLevel);
    m_soundLevelProgress->setCirclePenSize(4);
    m_soundLevelProgress->setProgressPenSize(8);
    m_soundLevelProgress->setAroundColor(QColor("#293878"));
    m_soundLevelProgress->setValue(0);
    m_soundLevelProgress->setGeometry(320, 120, 210, 210);
    m_soundLevelProgress->setAttribute(Qt::WA_TranslucentBackground);
    m_scene->addWidget(m_soundLevelProgress);

    m_label = new QLabel();
    m_label->setObjectName(QStringLiteral("m_label"));
    m_label->setStyleSheet(QStringLiteral("QLabel{background-color:white;color:#5E686D}"));
    m_label->setAlignment(Qt::AlignCenter);
    QFont font(fonts.getArquitectaMedium());
    // The loop below only shrinks this start size. It stops once the text fits 116 px, 4 less than
    // the label's width, or at 12 points even if the text is still wider.
    font.setPointSize(language == CHINESE ? 25 : 32);
    // The widest text, "100 %", stays whole inside the ring's label.
    while (font.pointSize() > 12 && QFontMetrics(font).horizontalAdvance(QStringLiteral("100 %")) > 116)
        font.setPointSize(font.pointSize() - 1);
    m_label->setFont(font);
    m_label->setGeometry(320 + 50, 120 + 80, 120, 40);
    m_scene->addWidget(m_label);

    m_bnt_soundDown = new ButtonBase(QPixmap(QStringLiteral(":/img/DisplayPage/decrease.bmp")), false, 1);
    m_bnt_soundDown->setObjectName(QStringLiteral("m_bnt_soundDown"));
    m_bnt_soundDown->setIncreaseArea(true);
    m_bnt_soundDown->setPos(270, 230);
    m_scene->addItem(m_bnt_soundDown);
    m_bnt_soundUp = new ButtonBase(QPixmap(QStringLiteral(":/img/DisplayPage/increase.bmp")), false, 1);
    m_bnt_soundUp->setObjectName(QStringLiteral("m_bnt_soundUp"));
    m_bnt_soundUp->setIncreaseArea(true);
    m_bnt_soundUp->setPos(270 + 10 + m_bnt_soundDown->width() + 230, 230);
    m_scene->addItem(m_bnt_soundUp);

    connect(m_bnt_soundDown, &ButtonBase::released, this, &BuzzerControlPage::slot_soundDown);
    connect(m_bnt_soundUp, &ButtonBase::released, this, &BuzzerControlPage::slot_soundUp);
    connect(m_btnAccept, &ButtonBase::released, this, &BuzzerControlPage::slot_soundAccept);
    connect(m_btnClose, &ButtonBase::released, this, &BuzzerControlPage::slo_backToSettingPage);
}

BuzzerControlPage::~BuzzerControlPage()
{
    // The scene owns the items and widgets added to it, so this also frees the buttons, ring and
    // label.
    delete m_scene;
}

QString BuzzerControlPage::shownText() const
{
    return m_label->text();
}

void BuzzerControlPage::volumeInit()
{
    // A stored 111 becomes level 24, which showProgress displays as 60 %.
    m_soundLevel = PickSettingsConf().getVolume().toInt() - kMixerBase;
    showProgress(m_soundLevel);
}

void BuzzerControlPage::applyMixer(int value)
{
    // run waits for amixer to end or time out, so on success the new volume is in force before
    // showProgress starts the preview. A failure is only logged and the page carries on.
    const CommandRunner::Result r = CommandRunner::run(
        QStringLiteral("amixer"), {QStringLiteral("cset"), QStringLiteral("numid=7"), QString::number(value)},
        DeviceRoot::scaledReplyMs(kMixerTimeoutMs));
    if (!r.ok())
        qDebug() << __FILE__ << __FUNCTION__ << "amixer did not finish cleanly" << r.exitCode << r.timedOut;
}

void BuzzerControlPage::showProgress(int level)
{
    // Integer division drops to a whole step for ring and label: level 13 gives 1, so the ring
    // gets 8 and the label 20 %, while the mixer still gets the exact 100.
    const int q = level / kStep;
    if (q >= 0 && q <= 5) {
        m_soundLevelProgress->setValue(kStep * q);
        m_soundLevelProgress->update();
        m_label->setText(QString::fromLatin1(kPercent[q]));
    } else {
        qDebug() << __FILE__ << __FUNCTION__ << level << "default";
    }
    // The mixer takes m_soundLevel, not the argument, so a caller has to store the new level in
    // the member first, as volumeInit and both step slots do.
    applyMixer(m_soundLevel + kMixerBase);
    // Started directly, without a shell: the player is its own process already,
    // and nothing of a shell line (such as a trailing "&") may reach it.
    CommandRunner::startDetached(QStringLiteral("mplayer"), {QString::fromLatin1(kPreview)});
}

void BuzzerControlPage::slot_soundDown()
{
    m_soundLevel = qMax(m_soundLevel - kStep, 0);
    showProgress(m_soundLevel);
}

void BuzzerControlPage::slot_soundUp()
{
    m_soundLevel = qMin(m_soundLevel + kStep, kMaxLevel);
    showProgress(m_soundLevel);
}

void BuzzerControlPage::slot_soundAccept()
{
    // The last step already went to the mixer, so accept only has to store the value; level 24 is
    // saved as 111.
    PickSettingsConf().setVolume(m_soundLevel + kMixerBase);
    emit sig_backToSettingPage();
}

void BuzzerControlPage::slo_backToSettingPage()
{
    // The steps never touch the settings, so reading them afresh undoes the previewed level.
    // m_soundLevel keeps the dropped level until volumeInit runs again.
    applyMixer(PickSettingsConf().getVolume().toInt());
    emit sig_backToSettingPage();
}

void BuzzerControlPage::slo_backToHomePage()
{
    emit sig_backToHomePage();
}
