/*
 * Builds a page with a ring gauge, a percentage label and minus and plus buttons, and turns
 * presses into light levels. The plus and minus slots go through setBrightnessLevel_left, which
 * clamps the level, redraws ring and label, and emits sig_sendLevel so the change is sent at once.
 * Accept stores the chosen level under both the left and the right setting. Close sends the stored
 * levels out again and stores nothing. Both then emit sig_back.
 */
#include "classParts/SettingsPage/BrightnessPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/PicShow/myAroundBar.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>

namespace {

// The clamp, the ring's full scale and the percentage all use this, so they change together; one
// step is 100 / 5 = 20 %.
constexpr int kMaxLevel = 5;
const QColor kTeal(QStringLiteral("#11a19c"));

int clampLevel(int level)
{
    return qBound(0, level, kMaxLevel);
}

}  // namespace

BrightnessPage::BrightnessPage()
{
    m_sceneName = QStringLiteral("BrightnessPage");
    const SetFontType fonts;
    const LanguageManager language = PickSettingsConf().languageFirmware();

    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(QColor(QStringLiteral("#595a5c")));
    auto *upper = new QGroupBox();
    upper->setGeometry(77, 90, 700, 370);
    upper->setStyleSheet(QStringLiteral(
        "QGroupBox{background-image:url(:/img/bg01.png);background-color:#595a5c;border:2px}"));
    m_scene->addWidget(upper);
    // Overlaps the bottom 110 pixels of the upper box (350 to 460). Items of equal z value stack
    // in insertion order, so it must be added after that box to show.
    auto *lower = new QGroupBox();
    lower->setGeometry(77, 350, 700, 110);
    lower->setStyleSheet(QStringLiteral(
        "QGroupBox{background-image:url(:/img/bg02.png);background-color:#595a5c;border:2px}"));
    m_scene->addWidget(lower);

    m_bnt_close = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.png")), true, 1.5f);
    m_bnt_close->setObjectName(QStringLiteral("m_bnt_close"));
    m_bnt_close->setIncreaseArea(true);
    m_scene->addItem(m_bnt_close);
    m_bnt_close->setPos(750, 110);

    m_bnt_accept = new ButtonBase(Capitals::of(g_TipTextManager[TIP_ACCEPT]));
    m_bnt_accept->setObjectName(QStringLiteral("m_bnt_accept"));
    m_bnt_accept->setFontFamily(fonts.getArquitectaMedium());
    m_bnt_accept->setFontSize(22);
    m_bnt_accept->setButtonRectF(QRectF(-103, -41.6, 206, 83.2));   // after the font, which refits the rectangle
    m_bnt_accept->setFontColor(Qt::white);
    m_bnt_accept->changeButtonColor(kTeal);
    m_bnt_accept->setRectFlameColor(kTeal);
    m_scene->addItem(m_bnt_accept);
    m_bnt_accept->setPos(430, 405);

    m_brightnessLevelProgress_left = new myAroundBar(200, 200);
    m_brightnessLevelProgress_left->setMax(kMaxLevel);
    m_brightnessLevelProgress_left->setCirclePenSize(4);
    m_brightnessLevelProgress_left->setProgressPenSize(8);
    m_brightnessLevelProgress_left->setAroundColor(QColor(QStringLiteral("#293878")));
    m_brightnessLevelProgress_left->setGeometry(320, 120, 210, 210);
    m_scene->addWidget(m_brightnessLevelProgress_left);

    // Added after the ring, whose area it lies within, so that the text is drawn on top of it.
    m_label = new QLabel();
    m_label->setObjectName(QStringLiteral("m_label"));
    m_label->setStyleSheet(QStringLiteral("QLabel{background-color:white;color:#5E686D}"));
    m_label->setFont(QFont(fonts.getArquitectaMedium(), language == CHINESE ? 25 : 32));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setGeometry(320 + 50, 120 + 80, 120, 40);
    m_label->setText(Capitals::of(tr("20 %")));
    m_scene->addWidget(m_label);

    m_bnt_decrease = new ButtonBase(QPixmap(QStringLiteral(":/img/DisplayPage/decrease.bmp")), true, 1.0f);
    m_bnt_decrease->setObjectName(QStringLiteral("m_bnt_decrease"));
    m_bnt_decrease->setIncreaseArea(true);
    m_scene->addItem(m_bnt_decrease);
    m_bnt_decrease->setPos(270, 230);
    m_bnt_increase = new ButtonBase(QPixmap(QStringLiteral(":/img/DisplayPage/increase.bmp")), true, 1.0f);
    m_bnt_increase->setObjectName(QStringLiteral("m_bnt_increase"));
    m_bnt_increase->setIncreaseArea(true);
    m_scene->addItem(m_bnt_increase);
    m_bnt_increase->setPos(m_bnt_decrease->x() + m_bnt_decrease->width() + 240, 230);

    connect(m_bnt_increase, &ButtonBase::released, this, &BrightnessPage::brightnessUp_left);
    connect(m_bnt_decrease, &ButtonBase::released, this, &BrightnessPage::brightnessDown_left);
    connect(m_bnt_accept, &ButtonBase::released, this, &BrightnessPage::sendSigAccept);
    connect(m_bnt_close, &ButtonBase::released, this, &BrightnessPage::sendSigBack);
}

// The scene owns the buttons and, through their proxies, the embedded widgets, so deleting it
// frees them all; none may be deleted separately here.
BrightnessPage::~BrightnessPage()
{
    delete m_scene;
}

QString BrightnessPage::levelText() const
{
    return m_label->text();
}

// Returns the settings value without clamping it; a caller that sends it on has to hold it to the
// range, as sendSigBack does.
int BrightnessPage::storedLevel()
{
    return PickSettingsConf().brightnessLevelOrFactory();
}

// The clamp comes first so that ring, member, label and signal agree. At either end a further
// press changes nothing but still emits: 5 + 1 is held to 5 and sent again.
void BrightnessPage::setBrightnessLevel_left(int level)
{
    level = clampLevel(level);
    m_brightnessLevelProgress_left->setValue(level);
    m_brightnessLevel_left = level;
    // Multiplied before dividing because this is integer arithmetic: 3 * 100 / 5 gives 60, while 3
    // / 5 * 100 would give 0.
    m_label->setText(QString::number(level * 100 / kMaxLevel) + QStringLiteral(" %"));
    emit sig_sendLevel(level, level);
}

// Only keeps the value: nothing is redrawn or sent, and accept stores the left level for both
// lights.
void BrightnessPage::setBrightnessLevel_right(int level)
{
    m_brightnessLevel_right = clampLevel(level);
}

void BrightnessPage::brightnessUp_left()
{
    setBrightnessLevel_left(m_brightnessLevel_left + 1);
}

void BrightnessPage::brightnessDown_left()
{
    setBrightnessLevel_left(m_brightnessLevel_left - 1);
}

void BrightnessPage::sendSigAccept()
{
    emit sig_sendLevel(m_brightnessLevel_left, m_brightnessLevel_left);
    // Both settings are written before sig_back, so a slot called directly by that signal already
    // reads the new level.
    PickSettingsConf settings;
    settings.setBrightnessLevel(QString::number(m_brightnessLevel_left));
    settings.setBrightnessLevel_right(QString::number(m_brightnessLevel_left));
    emit sig_back();
}

void BrightnessPage::sendSigBack()
{
    // The lights go back to what is stored, held to the range they take: a
    // hand-edited or damaged file must not reach the controller as it stands.
    PickSettingsConf settings;
    // Each light gets its own stored level here, so the two may differ, unlike while choosing. The
    // page's own level, ring and label keep the last tried value until setBrightnessLevel_left is
    // called again.
    emit sig_sendLevel(clampLevel(storedLevel()), clampLevel(settings.brightnessLevel_rightOrFactory()));
    emit sig_back();
}
