#include "wifi/HostAskWifiPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/KernoParamter.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/SceneBase/PagePanel.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGroupBox>

namespace {

const qreal kStepY = 230;
const qreal kStepGap = 50;
const qreal kChoiceY = 407;

int titleSize(LanguageManager language)
{
    switch (language) {
    case FRENCH_CANADIAN:
    case FRENCH_EU:
    case SWEDISH:
    case FINNISH:
    case CHINESE:
    case HUNGARIAN:
    case RUSSIAN: return 25;
    case GREEK:
    case POLISH:
    case PORTUGUESE:
    case TURKISH: return 30;
    default: return 35;
    }
}

// How far a step caption starts right of the centred place, in pixels; the
// kit draws a picture's captions 15 px left of the place given, so this
// centres them under their pictures.
int captionShift(LanguageManager language)
{
    switch (language) {
    case SPANISH_NA:
    case SPANISH_EU:
    case FRENCH_CANADIAN:
    case FRENCH_EU: return 15;
    default: return 16;
    }
}

}  // namespace

HostAskWifiPage::HostAskWifiPage()
{
    m_sceneName = QStringLiteral("HostAskWifiPage");
    m_languageManager = PickSettingsConf().languageFirmware();
    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(QColor(QStringLiteral("#595a5c")));

    m_box = addPagePanel(m_scene, QStringLiteral(":/img/bg01.png"), QRect(77, 90, 700, 370), -1);
    m_box1 = addPagePanel(m_scene, QStringLiteral(":/img/ThreeStep.png"), QRect(77, 348, 700, 112), -1);

    m_btnClose = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.png")), false, 1.0f);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setIncreaseArea(true);
    m_btnClose->setPos(750, 110);
    m_scene->addItem(m_btnClose);

    const QString title = g_TextManager[T_STEP];
    // A centred text field: the left-aligned row kind would start the title
    // at a fixed place, whatever its width in the language.
    m_label = new ButtonBase(title);
    m_label->setObjectName(QStringLiteral("m_label"));
    m_label->enable(false);
    m_label->setFontColor(KernoParamter().gray());
    m_label->changeButtonColor(Qt::white);
    m_label->setRectFlameColor(Qt::white);
    m_label->setFontWeight(QFont::DemiBold);
    // A translation wider than the panel takes a smaller font instead of
    // running under the close button.
    int size = titleSize(m_languageManager);
    m_label->setFontSize(size);
    while (size > 14 && QFontMetricsF(m_label->bntFont()).horizontalAdvance(title) > 600)
        m_label->setFontSize(--size);
    const QFontMetricsF fm(m_label->bntFont());
    const qreal w = fm.horizontalAdvance(title) + 20;
    m_label->setButtonRectF(QRectF(-w / 2, -fm.height() / 2, w, fm.height()));
    m_label->changeButtonName(title, false);
    m_label->setPos(430, 125);
    m_scene->addItem(m_label);

    m_btn_wifi = stepPicture(":/img/HomePage/btnHostWifi.bmp", g_TextManager[T_NETWORK], QStringLiteral("m_btn_wifi"), 237);
    m_btn_filament = stepPicture(":/img/HomePage/btnHostFilament.bmp", g_TextManager[T_FILAMENT],
                                 QStringLiteral("m_btn_filament"), m_btn_wifi->x() + m_btn_wifi->width() + kStepGap);
    m_btn_level = stepPicture(":/img/HomePage/btnHostLevel.bmp", g_TextManager[T_LEVEL], QStringLiteral("m_btn_level"),
                              m_btn_filament->x() + m_btn_filament->width() + kStepGap);

    m_btn_skip = choiceButton(g_TextManager[T_SKIP], QStringLiteral("m_btn_skip"), 280);
    m_btn_start = choiceButton(g_TextManager[PREHEAT_START], QStringLiteral("m_btn_start"), 580);

    connect(m_btn_start, &ButtonBase::released, this, &HostAskWifiPage::sendSigYes);
    connect(m_btn_skip, &ButtonBase::released, this, &HostAskWifiPage::sendSigNo);
    connect(m_btnClose, &ButtonBase::released, this, &HostAskWifiPage::sendSigHome);
}

HostAskWifiPage::~HostAskWifiPage()
{
    delete m_scene;   // with it the panels and the buttons
}

namespace {
// Pixels between a step picture's lower edge and the top of its caption's line.
constexpr qreal kCaptionUnderPicture = 2;
}  // namespace

ButtonBase *HostAskWifiPage::stepPicture(const char *picture, const QString &caption, const QString &name, qreal x)
{
    auto *b = new ButtonBase(QPixmap(QString::fromLatin1(picture)), false, 1.0f);
    b->setObjectName(name);
    b->setFontSize(18);
    b->setFontWeight(QFont::DemiBold);
    b->setFontColor(Qt::white);
    b->enable(false);
    const QString text = Capitals::of(caption);
    // A caption wider than the room between two steps (Russian "level")
    // is set smaller rather than running into its neighbour's.
    const qreal room = b->width() + kStepGap - 10;
    for (int size = 18; size > 10 && QFontMetricsF(b->bntFont()).horizontalAdvance(text) > room;)
        b->setFontSize(--size);
    const qreal w = QFontMetricsF(b->bntFont()).horizontalAdvance(text);
    const int k = captionShift(m_languageManager);
    // Under the step's circle, clear of its outline.
    b->addTextTip(text, QSizeF(int(-w / 2 + k), int(b->height() / 2 + kCaptionUnderPicture + QFontMetricsF(b->bntFont()).ascent())),
                  false);
    b->setPos(x, kStepY);
    m_scene->addItem(b);
    return b;
}

ButtonBase *HostAskWifiPage::choiceButton(const QString &caption, const QString &name, qreal x)
{
    auto *b = new ButtonBase(Capitals::of(caption));
    b->setObjectName(name);
    b->setButtonRectF(QRectF(-108, -42, 216, 84));
    b->changeButtonColor(QColor(QStringLiteral("#11a19c")));
    b->setRectFlameColor(QColor(QStringLiteral("#11a19c")));
    b->setFontColor(Qt::white);
    b->setFontSize(20);
    b->setPos(x, kChoiceY);
    m_scene->addItem(b);
    return b;
}

void HostAskWifiPage::sendSigYes()
{
    emit sig_yes();
}

void HostAskWifiPage::sendSigNo()
{
    emit sig_no();
}

void HostAskWifiPage::sendSigHome()
{
    emit sig_home();
}
