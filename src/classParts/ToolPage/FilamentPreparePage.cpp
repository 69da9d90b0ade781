#include "classParts/ToolPage/FilamentPreparePage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "tool/assistantFuncs.h"

#include <QFontMetricsF>
#include <QGraphicsScene>

namespace {

// The choice pictures are square; the buttons count them half as high again
// for the caption beneath.
constexpr float kChoiceHeight = 1.5f;
// The English choices stand 274 pixels apart; a caption keeps a gap to the next.
constexpr qreal kCaptionRoom = 250;
// Pixels between a choice's picture and the top of its caption's lines.
constexpr qreal kCaptionGap = 6;

const char *const kChineseView = "预览/编辑 丝料设置";

// Horizontal room of the two choices: a is the change button's shift from a
// quarter of the panel, b the gap the view button keeps after it.
struct ChoicePlace {
    int a;
    int b;
};

ChoicePlace choicePlace(LanguageManager l)
{
    switch (l) {
    case SPANISH_NA: case SPANISH_EU: case FRENCH_CANADIAN: case FRENCH_EU: case DANISH: case GERMAN:
    case ITALIAN: case FINNISH: case SWEDISH: case NORWEGIAN: case DUTCH: case HUNGARIAN:
        return {50, 160};
    case RUSSIAN: case GREEK:
        return {50, 180};
    default:
        return {70, 130};
    }
}

// The view choice's caption in the language's reading order, as one or two
// lines: "view/edit" and "filament settings" make a line each, the verb last
// where the language puts it last.
QStringList viewLines(LanguageManager l)
{
    const QString view1 = g_TextManager[T_VIEW1];
    const QString view2 = g_TextManager[T_VIEW2];
    switch (l) {
    case ENGLISH:
        return {QStringLiteral("view/edit filament"), g_TextManager[T_SETTINGS]};
    case CHINESE:
        return {QString::fromUtf8(kChineseView)};
    case GERMAN: case DUTCH: case HUNGARIAN: case TURKISH:
        return {view2, view1};
    default:
        return {view1, view2};
    }
}

}  // namespace

FilamentPreparePage::FilamentPreparePage()
{
    m_sceneName = QStringLiteral("FilamentPreparePage");
    m_languageManager = PickSettingsConf().languageFirmware();
    baseInit();
    buttonInit();
    connectInit();
}

FilamentPreparePage::~FilamentPreparePage()
{
    delete m_scene;
}

void FilamentPreparePage::baseInit()
{
    m_scene = new QGraphicsScene(sceneRect);
}

void FilamentPreparePage::buttonInit()
{
    m_bnt_back = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntBack.bmp")), false, 1);
    m_bnt_back->setObjectName(QStringLiteral("m_bnt_back"));
    // The German captions reach down to the back button's enlarged area.
    m_bnt_back->setIncreaseArea(m_languageManager != GERMAN);
    m_bnt_back->setPos(100, sceneRect.height() - m_bnt_back->height() - 20);
    m_scene->addItem(m_bnt_back);

    const ChoicePlace place = choicePlace(m_languageManager);
    m_btn_changeFilament = new ButtonBase(QPixmap(QStringLiteral(":/img/FilamentPage/btnFilamentChange.bmp")),
                                          false, kChoiceHeight);
    m_btn_changeFilament->setObjectName(QStringLiteral("m_btn_changeFilament"));
    m_btn_changeFilament->rectSetText();
    m_btn_changeFilament->setPos(sceneRect.width() / 4 + place.a, sceneRect.height() / 4 + 100);
    m_scene->addItem(m_btn_changeFilament);

    m_btn_filamentView = new ButtonBase(QPixmap(QStringLiteral(":/img/FilamentPage/btnFilamentView.bmp")),
                                        false, kChoiceHeight);
    m_btn_filamentView->setObjectName(QStringLiteral("m_btn_filamentView"));
    m_btn_filamentView->rectSetText();
    m_btn_filamentView->setPos(sceneRect.width() / 4 + m_btn_changeFilament->width() + place.b,
                               sceneRect.height() / 4 + 100);
    m_scene->addItem(m_btn_filamentView);

    flushButton(m_btn_changeFilament, {g_TextManager[T_FILAMENTCHANGE]});
    flushButton(m_btn_filamentView, viewLines(m_languageManager));
    // The two choices are one set: their captions read at one size.
    ButtonBase::fitAsOneSet({m_btn_changeFilament, m_btn_filamentView});
}

void FilamentPreparePage::flushButton(ButtonBase *button, const QStringList &lines)
{
    button->setFontFamily(SetFontType().getArquitectaMedium());
    button->setFontWeight(QFont::DemiBold);
    button->setFontSize(m_languageManager == ITALIAN ? 16 : 20);
    button->textTipClear();
    // One caption of the choice under its picture, its lines centred one under
    // the other at one size, set smaller by the kit where a line is wider
    // than the room between the two choices.
    const qreal lineHeight = QFontMetricsF(button->bntFont()).height();
    const qreal pictureBottom = button->height() / kChoiceHeight / 2;
    button->addCaption(lines.join(QLatin1Char(';')),
                       QRectF(-kCaptionRoom / 2, pictureBottom + kCaptionGap, kCaptionRoom, 2 * lineHeight), true);
}

void FilamentPreparePage::connectInit()
{
    connect(m_bnt_back, &ButtonBase::released, this, &FilamentPreparePage::sig_btnBack);
    connect(m_btn_changeFilament, &ButtonBase::released, this, &FilamentPreparePage::slot_btnFilamentChangeReleased);
    connect(m_btn_filamentView, &ButtonBase::released, this, &FilamentPreparePage::slot_btnFilamentViewReleased);
}

void FilamentPreparePage::slot_btnFilamentChangeReleased() { emit sig_btnFilamentChange(); }
void FilamentPreparePage::slot_btnFilamentViewReleased() { emit sig_btnFilamentView(); }

QString FilamentPreparePage::changeCaption() const
{
    return captionOf(m_btn_changeFilament).join(QLatin1Char(' '));
}

QStringList FilamentPreparePage::viewCaption() const
{
    return captionOf(m_btn_filamentView);
}

QStringList FilamentPreparePage::captionOf(const ButtonBase *button)
{
    QStringList lines;
    for (const ButtonBase::DrawnText &t : button->drawnTexts())
        lines << t.text;
    return lines;
}
