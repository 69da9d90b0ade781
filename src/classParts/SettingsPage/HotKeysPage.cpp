/*
 * Builds a page of two three-face carousels in one item group and turns arrow presses into a new
 * pair of functions. Six members hold the functions on show; an arrow slot passes through
 * stepCarousel, which looks for a free function, shifts one row, enables the two side buttons and
 * redraws. Both the search and the drawing work from those six members, which must stay different
 * from each other. layoutCarousels has to run before flashHotKeysView, because it works out the
 * positions where the faces are then placed. Accept emits the two middle functions.
 */
#include "classParts/SettingsPage/HotKeysPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QFontMetricsF>
#include <QGraphicsItemGroup>
#include <QGraphicsScene>

namespace {

struct FaceSpec {
    const char *grey;
    const char *coloured;
    TextQStringManage caption;
};

// Indexed by the HotKeysPoints value, so the rows must keep the order of that enum: row 4 is
// WifiPoint. A row out of place would show one function and send another.
const FaceSpec kFaces[kHotKeysCount] = {
    {":/img/DisplayPage/bntFilamentGray.bmp", ":/img/HomePage/bntFilament.bmp", T_FILAMENT},
    {":/img/DisplayPage/bntLevelGray.bmp", ":/img/HomePage/bntLevel.bmp", T_LEVEL},
    {":/img/DisplayPage/bntServiceGray.bmp", ":/img/HomePage/bntService.bmp", BNT_HELP},
    {":/img/DisplayPage/bntSettingsGray.bmp", ":/img/HomePage/bntSettings.bmp", T_SETTINGS},
    {":/img/DisplayPage/bntWifiGray.bmp", ":/img/HomePage/bntWifi.bmp", T_NETWORK},
    {":/img/DisplayPage/bntPreheatGray.bmp", ":/img/HomePage/bntPreheat.bmp", T_PREHEAT},
    {":/img/DisplayPage/bntCalibrateGray.bmp", ":/img/HomePage/bntCalibrate.bmp", T_CALIBRATE},
    {":/img/DisplayPage/bntAboutGray.bmp", ":/img/HomePage/bntAbout.bmp", T_ABOUT},
    {":/img/DisplayPage/bntUpdateGray.bmp", ":/img/HomePage/bntUpdate.bmp", T_UPDATE},
    {":/img/DisplayPage/bntJogGray.bmp", ":/img/HomePage/bntJogMode.bmp", T_JOGMODE},
};

// Caption shift from the centre by language; the few captions that run
// wider in one language have their own.
int captionShift(LanguageManager l, int key)
{
    // These two cases stand before the switch because it would answer 16 for the same languages;
    // Spanish WifiPoint gets 12 and French LevelPoint gets 10.
    if (key == WifiPoint && (l == SPANISH_NA || l == SPANISH_EU))
        return 12;
    if (key == LevelPoint && (l == FRENCH_CANADIAN || l == FRENCH_EU))
        return 10;
    switch (l) {
    case ENGLISH:
        return 2;
    case GERMAN:
        return 12;
    case ITALIAN: case NORWEGIAN: case SWEDISH: case FINNISH: case DUTCH:
        return 14;
    case CHINESE:
        return 15;
    case SPANISH_NA: case SPANISH_EU: case FRENCH_CANADIAN: case FRENCH_EU: case DANISH:
        return 16;
    default:
        return 18;
    }
}

// A save or restore caption may reach this far past its picture on each side,
// and take this many lines below it.
constexpr qreal kCaptionOverhang = 30;
constexpr int kCaptionLines = 3;

// Not a function key: the save and restore-defaults buttons.
constexpr int kSaveCaption = -1;
// Both are negative so that they cannot equal a face index, which runs from 0 to 9.
constexpr int kRestoreCaption = -2;

}  // namespace

HotKeysPage::HotKeysPage()
{
    m_sceneName = QStringLiteral("HotKeysPage");
    // Must be set before the first flushButton call, since captionShift picks the shift by this
    // language.
    m_languageManager = PickSettingsConf().languageFirmware();
    // Fills the name table that the loop below reads for the object names.
    g_debugHotKeysPointInit();
    const qreal W = sceneRect.width();

    m_scene = new QGraphicsScene(sceneRect);
    m_hotKeysParent = new QGraphicsItemGroup();
    // A group normally takes its children's events itself; with this off, presses reach the arrows
    // inside it. The cast is needed because the member is a plain QGraphicsItem pointer.
    static_cast<QGraphicsItemGroup *>(m_hotKeysParent)->setHandlesChildEvents(false);

    for (int i = 0; i < kHotKeysCount; ++i) {
        const QString name = g_debugHotKeysPoint[i];
        m_bnt_basePoint[i] = new ButtonBase(QPixmap(QLatin1String(kFaces[i].coloured)), false, 1.5f, m_hotKeysParent);
        m_bnt_basePoint[i]->setObjectName(QStringLiteral("m_bnt_basePoint_") + name);
        flushButton(m_bnt_basePoint[i], g_TextManager[kFaces[i].caption], 15, i);
        m_bnt_grayPoint[i] = new ButtonBase(QPixmap(QLatin1String(kFaces[i].grey)), false, 1.0f, m_hotKeysParent);
        m_bnt_grayPoint[i]->setObjectName(QStringLiteral("m_bnt_grayPoint_") + name);
        // The faces only display the choice, so they are disabled and take no part in the signal
        // connections; the arrows do the changing. They stay hidden until flashHotKeysView picks
        // six of them.
        for (ButtonBase *face : {m_bnt_basePoint[i], m_bnt_grayPoint[i]}) {
            face->enable(false);
            face->hide();
        }
    }
    const QString left = QStringLiteral(":/img/DisplayPage/bntArrowLeft.bmp");
    const QString right = QStringLiteral(":/img/DisplayPage/bntArrowRight.bmp");
    m_bnt_upLeft = pictureButton(left, 1.0f, QStringLiteral("m_bnt_upLeft"));
    m_bnt_upRight = pictureButton(right, 1.0f, QStringLiteral("m_bnt_upRight"));
    m_bnt_downLeft = pictureButton(left, 1.0f, QStringLiteral("m_bnt_downLeft"));
    m_bnt_downRight = pictureButton(right, 1.0f, QStringLiteral("m_bnt_downRight"));
    for (ButtonBase *arrow : {m_bnt_upLeft, m_bnt_upRight, m_bnt_downLeft, m_bnt_downRight})
        arrow->setParentItem(m_hotKeysParent);

    m_bnt_back = pictureButton(QStringLiteral(":/img/DisplayPage/bntBack.bmp"), 1.0f, QStringLiteral("m_bnt_back"));
    m_bnt_back->setPos(60, sceneRect.height() - m_bnt_back->height());

    m_bnt_accept = new ButtonBase(QPixmap(QStringLiteral(":/img/DisplayPage/bntGrayAccept.bmp")), false, 1.63f);
    m_bnt_accept->setObjectName(QStringLiteral("m_bnt_accept"));
    flushButton(m_bnt_accept, g_TextManager[T_SAVE], 15, kSaveCaption);
    m_bnt_default = new ButtonBase(QPixmap(QStringLiteral(":/img/DisplayPage/bntGrayRestore.bmp")), false, 1.9f);
    m_bnt_default->setObjectName(QStringLiteral("m_bnt_default"));
    flushButton(m_bnt_default, g_TextManager[T_RESTORE] + QLatin1Char(' ') + g_TextManager[T_DEFAULT], 15,
                kRestoreCaption);
    // Languages not named below keep the smaller font of 13 and the inset of -10, which puts the
    // buttons 30 further left than the inset of 20 does.
    int size = 13;
    qreal inset = -10;
    switch (m_languageManager) {
    case ENGLISH: case SPANISH_NA: case FRENCH_CANADIAN: case ITALIAN: case SWEDISH: case FINNISH: case CHINESE:
        size = 15;
        inset = 20;
        break;
    case SPANISH_EU: case GERMAN: case DANISH:
        size = 15;
        break;
    default:
        break;
    }
    m_bnt_accept->setFontSize(size);
    m_bnt_default->setFontSize(size);
    // Font size and position are settled before captionsBelowPicture, which reads the font to size
    // its box and the x position to find the panel's edge.
    m_bnt_accept->setPos(W - m_bnt_accept->width() + inset, 150);
    m_bnt_default->setPos(m_bnt_accept->x(), 150 + m_bnt_accept->height() + 30);
    // The captions were placed for the smaller font; drawn in this one they
    // would reach into the pictures, so they go below them.
    captionsBelowPicture(m_bnt_accept, 1.63);
    // The factor must be the one the button was constructed with, or the picture's lower edge
    // comes out wrong.
    captionsBelowPicture(m_bnt_default, 1.9);

    m_scene->addItem(m_hotKeysParent);
    m_scene->addItem(m_bnt_accept);
    m_scene->addItem(m_bnt_default);
    m_scene->addItem(m_bnt_back);
    // Needs the faces, the arrows and the back button to exist, as it reads their sizes.
    layoutCarousels();

    connect(m_bnt_upLeft, &ButtonBase::released, this, &HotKeysPage::upLeftArrowClicked);
    connect(m_bnt_upRight, &ButtonBase::released, this, &HotKeysPage::upRightArrowClicked);
    connect(m_bnt_downLeft, &ButtonBase::released, this, &HotKeysPage::downLeftArrowClicked);
    connect(m_bnt_downRight, &ButtonBase::released, this, &HotKeysPage::downRightArrowClicked);
    connect(m_bnt_back, &ButtonBase::released, this, &HotKeysPage::sig_back);
    connect(m_bnt_accept, &ButtonBase::released, this, &HotKeysPage::hotKeysAccept);
    connect(m_bnt_default, &ButtonBase::released, this, &HotKeysPage::hotKeyDefault);
    flashHotKeysView();
}

// Deleting the scene also deletes the items in it: the group with its faces and arrows, and the
// three buttons added beside it.
HotKeysPage::~HotKeysPage()
{
    delete m_scene;
}

ButtonBase *HotKeysPage::pictureButton(const QString &picture, float height, const QString &name)
{
    auto *button = new ButtonBase(QPixmap(picture), false, height);
    button->setObjectName(name);
    button->setIncreaseArea(true);
    return button;
}

// Any size above 8 becomes 12, so the 15 passed by the constructor gives a 12 point font. For
// kRestoreCaption the caption argument is not used; the two words are fetched again to be placed
// separately.
void HotKeysPage::flushButton(ButtonBase *button, const QString &caption, int size, int key)
{
    QFont font(SetFontType().getArquitectaMedium());
    font.setPointSize(size > 8 ? 12 : size);
    font.setWeight(QFont::DemiBold);
    button->flashFont(font);
    button->setFontColor(QColor(QStringLiteral("#5E686D")));
    const QFontMetricsF fm(font);
    const qreal bh = button->height();
    const qreal th = fm.height();
    if (key == kRestoreCaption) {
        // Two white lines, one word each, so the caption stays on its button.
        button->setFontColor(Qt::white);
        const QString first = Capitals::of(g_TextManager[T_RESTORE]);
        const QString second = Capitals::of(g_TextManager[T_DEFAULT]);
        const qreal tw1 = fm.horizontalAdvance(first);
        const qreal tw2 = fm.horizontalAdvance(second);
        button->addTextTip(first, QSizeF(int(-tw1 / 2 - 5), int(bh / 2 - 1.8 * th)), true);
        button->addTextTip(second, QSizeF(int(-tw2 / 2 + 7), int(bh / 2 - th + 6)), true);
        return;
    }
    const qreal tw = fm.horizontalAdvance(Capitals::of(caption));
    const int k = key == kSaveCaption ? 2 : captionShift(m_languageManager, key);
    // Half the text width to the left centres the caption, and k moves it right: a width of 80
    // with a shift of 2 gives -38.
    button->addTextTip(caption, QSizeF(int(-tw / 2 + k), int(-th / 1.4 + bh / 2)), true);
}

void HotKeysPage::captionsBelowPicture(ButtonBase *button, qreal heightFactor)
{
    // Under the picture, reaching kCaptionOverhang past it on the left and no
    // further than the panel's right edge on the right; the kit sets the
    // caption into that box, broken between words and smaller where it must.
    constexpr qreal kGap = 4;
    constexpr qreal kMargin = 4;
    const QFontMetricsF fm(button->bntFont());
    // Taking the factor out of the button's height leaves the picture's own, and half of that is
    // its lower edge from the centre: 163 / 1.63 / 2 is 50.
    const qreal pictureBottom = button->height() / heightFactor / 2;
    QStringList lines;
    // The texts are collected before the tips are cleared; the restore button has two, which
    // become one caption joined by a space.
    for (const ButtonBase::textTip &tip : button->textTips())
        lines << tip.text;
    button->textTipClear();
    const qreal left = -button->width() / 2 - kCaptionOverhang;
    // The panel's edge is converted to the button's own coordinates by subtracting its x. On a
    // panel 480 wide, a button 100 wide at x 400 could reach 80, but is held to 480 - 4 - 400 =
    // 76.
    const qreal right = qMin(button->width() / 2 + kCaptionOverhang, sceneRect.width() - kMargin - button->x());
    button->addCaption(lines.join(QLatin1Char(' ')),
                       QRectF(left, pictureBottom + kGap, right - left, kCaptionLines * fm.height()), false);
}

// Repeats the starting values in the class declaration, so a change to one belongs in the other.
// The six must differ, and the caller has to redraw.
void HotKeysPage::setDefaultArrangement()
{
    m_upLeft = JogModePoint;
    m_upMiddlePoint = FilamentPoint;
    m_upRight = ServicePoint;
    m_downLeft = AboutPoint;
    m_downMiddlePoint = LevelPoint;
    m_downRight = SettingsPoint;
}

void HotKeysPage::layoutCarousels()
{
    // All coloured faces have one size, and so have the grey ones: the
    // positions hold for whichever keys the carousels show.
    ButtonBase *DM = m_bnt_basePoint[m_downMiddlePoint];
    ButtonBase *UM = m_bnt_basePoint[m_upMiddlePoint];
    ButtonBase *side = m_bnt_grayPoint[m_upLeft];
    const qreal ws = side->width();
    const qreal hs = side->height();
    m_downPos[1] = QPointF(0, 20);
    // Coordinates are relative to the group, with y growing downwards. For a face 150 high this is
    // -100, which is 120 above the lower middle face at 20.
    m_upPos[1] = QPointF(0, 20 - DM->height() - 10 + 40);
    const qreal upDx = UM->width() / 2 + 10 + ws / 2;
    // Lines up the top of a side face with the top of the middle one, then lowers it by 60; the
    // same sum for the lower row ends 70 below, as its middle face stands at 20.
    const qreal upY = m_upPos[1].y() - UM->height() / 2 + hs / 2 + 60;
    m_upPos[0] = QPointF(m_upPos[1].x() - upDx, upY);
    m_upPos[2] = QPointF(m_upPos[1].x() + upDx, upY);
    const qreal downDx = DM->width() / 2 + 10 + ws / 2;
    const qreal downY = -DM->height() / 2 + hs / 2 + 90;
    m_downPos[0] = QPointF(-downDx, downY);
    m_downPos[2] = QPointF(downDx, downY);
    const qreal ha = m_bnt_upLeft->height();
    // Each arrow stands 100 outside the centre of its side face, with its lower edge 15 above that
    // face's lower edge. Both side faces of a row share one y, so index 0 serves for the right
    // arrow too.
    m_bnt_upLeft->setPos(m_upPos[0].x() - 100, m_upPos[0].y() + hs / 2 - ha / 2 - 15);
    m_bnt_upRight->setPos(m_upPos[2].x() + 100, m_upPos[0].y() + hs / 2 - ha / 2 - 15);
    m_bnt_downLeft->setPos(m_downPos[0].x() - 100, m_downPos[0].y() + hs / 2 - ha / 2 - 15);
    m_bnt_downRight->setPos(m_downPos[2].x() + 100, m_downPos[0].y() + hs / 2 - ha / 2 - 15);
    const qreal W = sceneRect.width();
    const qreal H = sceneRect.height();
    // Moves both carousels as a whole; the faces and arrows keep their places within the group.
    m_hotKeysParent->setPos(W / 2 - DM->width() / 2 - 10 - m_bnt_downRight->width() / 2 + 50,
                            H - 40 - DM->height() / 2 + m_bnt_back->height() / 2 - 20);
}

// The constructor gives the two buttons their grey pictures but leaves their enabled state to this
// call, so it belongs before each showing. The six functions on show are not touched.
void HotKeysPage::pageInit(bool factoryPair)
{
    m_bnt_accept->changeButtonPix(QPixmap(QStringLiteral(":/img/DisplayPage/bntGrayAccept.bmp")));
    m_bnt_accept->enable(false);
    m_bnt_default->changeButtonPix(QPixmap(factoryPair ? QStringLiteral(":/img/DisplayPage/bntGrayRestore.bmp")
                                                       : QStringLiteral(":/img/DisplayPage/bntRestore.bmp")));
    m_bnt_default->enable(!factoryPair);
    m_scene->update();
}

bool HotKeysPage::isAcceptEnabled() const
{
    return m_bnt_accept->isEnabled();
}

bool HotKeysPage::isDefaultEnabled() const
{
    return m_bnt_default->isEnabled();
}

bool HotKeysPage::isFaceShown(HotKeysPoints key, bool coloured) const
{
    // StartPoint and EndPoint are valid enum values but would index outside the face arrays.
    if (key < 0 || key >= kHotKeysCount)
        return false;
    return (coloured ? m_bnt_basePoint[key] : m_bnt_grayPoint[key])->isVisible();
}

// True means that neither carousel shows the function, so it is free to be brought in.
bool HotKeysPage::isPointNeeded(int keyPoint)
{
    for (HotKeysPoints shown : {m_upLeft, m_upMiddlePoint, m_upRight, m_downLeft, m_downMiddlePoint, m_downRight})
        if (shown == keyPoint)
            return false;
    return true;
}

// Walks the function table as a ring, from 0 back to 9 or from 9 on to 0, and returns the first
// free entry. From the default arrangement, going down from JogModePoint gives UpdatePoint, while
// going up from ServicePoint skips the shown SettingsPoint and gives WifiPoint. Six shown out of
// ten leave four free, so one is found within the round.
HotKeysPoints HotKeysPage::findTheNeededPoint(HotKeysPoints keyPoint, ArrowFlag flag)
{
    int index = keyPoint;
    for (int i = 0; i <= m_pointEnd; ++i) {
        if (flag == MinusDirect)
            index = index <= m_pointFirst ? m_pointEnd : index - 1;
        else
            index = index >= m_pointEnd ? m_pointFirst : index + 1;
        const HotKeysPoints candidate = g_varibleKeyPoints[index];
        if (isPointNeeded(candidate))
            return candidate;
    }
    return keyPoint;
}

void HotKeysPage::stepCarousel(bool upper, ArrowFlag flag)
{
    // References, so that the assignments below change the members of the chosen row.
    HotKeysPoints &left = upper ? m_upLeft : m_downLeft;
    HotKeysPoints &middle = upper ? m_upMiddlePoint : m_downMiddlePoint;
    HotKeysPoints &right = upper ? m_upRight : m_downRight;
    // The search still counts the face leaving as shown, so it cannot come
    // straight back on the other side.
    if (flag == MinusDirect) {
        const HotKeysPoints newLeft = findTheNeededPoint(left, MinusDirect);
        // The shift starts at the end that loses its face, so each value is copied on before it is
        // overwritten. From the default upper row this gives UpdatePoint, JogModePoint,
        // FilamentPoint.
        right = middle;
        middle = left;
        left = newLeft;
    } else {
        const HotKeysPoints newRight = findTheNeededPoint(right, PlusDirect);
        left = middle;
        middle = right;
        right = newRight;
    }
    changed();
    flashHotKeysView();
}

// Makes no comparison with the stored pair, so stepping away and back leaves both buttons enabled
// as well.
void HotKeysPage::changed()
{
    m_bnt_accept->changeButtonPix(QPixmap(QStringLiteral(":/img/DisplayPage/bntAccept.bmp")));
    m_bnt_accept->enable(true);
    m_bnt_default->changeButtonPix(QPixmap(QStringLiteral(":/img/DisplayPage/bntRestore.bmp")));
    m_bnt_default->enable(true);
}

// A left arrow brings a new face in from the left, so the former left neighbour becomes the
// choice.
void HotKeysPage::upLeftArrowClicked()
{
    stepCarousel(true, MinusDirect);
}

void HotKeysPage::upRightArrowClicked()
{
    stepCarousel(true, PlusDirect);
}

void HotKeysPage::downLeftArrowClicked()
{
    stepCarousel(false, MinusDirect);
}

void HotKeysPage::downRightArrowClicked()
{
    stepCarousel(false, PlusDirect);
}

void HotKeysPage::hotKeysAccept()
{
    // The upper choice goes first, as the first key. The pair is emitted before sig_back, so
    // directly connected receivers have it before they are told to leave the page.
    emit sig_sendHotKeysPoints(m_upMiddlePoint, m_downMiddlePoint);
    emit sig_back();
}

// Only rearranges the carousels; the default pair is sent when accept is pressed, which is why
// accept is enabled here.
void HotKeysPage::hotKeyDefault()
{
    setDefaultArrangement();
    layoutCarousels();
    flashHotKeysView();
    m_bnt_accept->changeButtonPix(QPixmap(QStringLiteral(":/img/DisplayPage/bntAccept.bmp")));
    m_bnt_accept->enable(true);
}

void HotKeysPage::flashHotKeysView()
{
    // Hiding all twenty faces first removes the one that has just left and the coloured or grey
    // twin of one that changed place.
    for (int i = 0; i < kHotKeysCount; ++i) {
        m_bnt_basePoint[i]->hide();
        m_bnt_grayPoint[i]->hide();
    }
    const HotKeysPoints up[3] = {m_upLeft, m_upMiddlePoint, m_upRight};
    const HotKeysPoints down[3] = {m_downLeft, m_downMiddlePoint, m_downRight};
    for (int i = 0; i < 3; ++i) {
        // Only the middle place uses the coloured face. Each button can stand in one place only,
        // which is why the six functions must differ.
        ButtonBase *u = i == 1 ? m_bnt_basePoint[up[i]] : m_bnt_grayPoint[up[i]];
        ButtonBase *d = i == 1 ? m_bnt_basePoint[down[i]] : m_bnt_grayPoint[down[i]];
        u->setPos(m_upPos[i]);
        d->setPos(m_downPos[i]);
        u->show();
        d->show();
    }
    m_scene->update();
}
