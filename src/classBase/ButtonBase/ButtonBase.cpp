/*
 * Draws and handles a touch button whose kind, m_flag, is fixed by the constructor: 0 and 3 are
 * text keys, 1 a picture, 2 a picture card with a name, 4 a text row. Setters change fonts,
 * colours, boxes and captions and mostly request a repaint. paint() picks the routine for the
 * kind, which draws the background and then the texts that layoutTexts() has placed. fitAsOneSet()
 * uses the same layout to measure, so measured and drawn sizes agree. Coordinates are relative to
 * the item's origin, which lies at the centre of a picture.
 */
#include "classBase/ButtonBase/ButtonBase.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextWidgets/CaptionFit.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionGraphicsItem>

namespace {

// Start box of the text kinds, centred on the origin, until setButtonRectF() gives them another.
const QRectF kTextRect(-24.27, -15, 48.54, 30);
const char *const kGrey = "#5E686D";
// Room kept between a caption and the sides of its key, so no letter touches the edge.
constexpr qreal kCaptionInset = 6;

void drawTexts(QPainter *painter, const QList<ButtonBase::DrawnText> &texts)
{
    for (const ButtonBase::DrawnText &t : texts) {
        painter->setFont(t.font);
        painter->setPen(t.color);
        // drawText() at a point expects the baseline, while the rect holds the line's top: top 10
        // with an ascent of 16 is drawn at y 26.
        painter->drawText(QPointF(t.rect.x(), t.rect.y() + QFontMetricsF(t.font).ascent()), t.text);
    }
}

}  // namespace

// The name goes into both m_bntName and m_pixName: flashFont() measures m_pixName, while
// layoutTexts() draws m_bntName for the text kinds. The two must stay equal for the text to be
// centred.
ButtonBase::ButtonBase(QString name, QGraphicsItem *parent)
    : QGraphicsWidget(parent), m_defaultRectF(kTextRect), m_bntName(name), m_zoom(0), m_pixName(name), m_flag(0)
{
    initCommon();
}

// Keeps its own heap copy of the pixmap. heightOffset changes only what height() reports, not the
// size at which the picture is drawn.
ButtonBase::ButtonBase(const QPixmap &pix, bool isRect, float heightOffset, QGraphicsItem *parent)
    : QGraphicsWidget(parent), m_pix(new QPixmap(pix)), m_zoom(1), m_flag(1), m_isRect(isRect),
      m_height_offset(heightOffset)
{
    m_defaultRectF = pictureRect();
    initCommon();
}

ButtonBase::ButtonBase(int num, const QPixmap &pix, QString caption, QGraphicsItem *parent)
    : QGraphicsWidget(parent), m_pix(new QPixmap(pix)), m_bntName(caption), m_zoom(1), m_pixName(caption),
      m_num(num), m_flag(2)
{
    const QRectF r = pictureRect();
    // The box grows downwards only, to take in the name below the picture.
    m_defaultRectF = QRectF(r.x(), r.y(), r.width(), r.height() + m_buttonNameHeight);
    initCommon();
}

// Starts without a name, so no main text is laid out until changeButtonName() gives one.
ButtonBase::ButtonBase(int num) : QGraphicsWidget(nullptr), m_defaultRectF(kTextRect), m_num(num), m_flag(3)
{
    initCommon();
}

ButtonBase::ButtonBase(int type, QString name, QGraphicsItem *parent)
    : QGraphicsWidget(parent), m_defaultRectF(kTextRect), m_bntName(name), m_zoom(0), m_pixName(name), m_type(type),
      m_flag(4)
{
    initCommon();
}

ButtonBase::~ButtonBase()
{
    delete m_pix;
}

// Runs last in each constructor, because flashFont() measures the name with the font set here. The
// frame has no pen until setRectFlameColor() is called.
void ButtonBase::initCommon()
{
    m_fontName = SetFontType().getArquitectaMedium();
    m_font = QFont(m_fontName, 20, QFont::DemiBold, false);
    m_buttonColor = QColor(kGrey);
    m_pen = QPen(QColor(kGrey));
    m_rectFlameColor = QPen(Qt::NoPen);
    m_fileName_color = QColor(kGrey);
    flashFont();
}

QRectF ButtonBase::pictureRect() const
{
    if (!m_pix)
        return QRectF();
    const int w = m_pix->width();
    const int h = m_pix->height();
    // Halves are whole numbers: a picture 101 wide runs from -50 to 51. m_zoom is not applied
    // here.
    return QRectF(-(w / 2), -(h / 2), w, h);
}

// Truncates to whole points, so 18 at 0.8 gives 14. Only family, size and weight are carried over.
QFont ButtonBase::scaledFont(qreal factor) const
{
    QFont f(m_font.family(), int(m_font.pointSizeF() * factor), m_font.weight());
    return f;
}

QRectF ButtonBase::boundingRect() const
{
    // A caption given a box below or beside the key is repainted and erased
    // with it; the touch keeps to the key (shape()).
    QRectF r = m_defaultRectF;
    // As the result depends on m_defaultRectF and m_captions, prepareGeometryChange() has to come
    // before a change to either, or the scene keeps working with the old bounds.
    for (const boxedCaption &c : m_captions)
        r |= c.box;
    return r;
}

QPainterPath ButtonBase::shape() const
{
    QPainterPath path;
    path.addRect(m_defaultRectF);
    return path;
}

// --- texts and fonts ---------------------------------------------------------

void ButtonBase::setButtonRectF(QRectF rect)
{
    prepareGeometryChange();
    m_defaultRectF = rect;
    // From now on layoutTexts() fits the name of a text key into the box instead of drawing it as
    // a free line.
    m_roomGiven = true;
    update();
}

void ButtonBase::flashFontActivitedRect()
{
    if (!isTextKind())
        return;
    // Measures first, as the new box is made from the width and height that flashFont() stores.
    flashFont();
    setButtonRectF(QRectF(-m_fontStrWidth / 2, -m_fontStrHeight / 2, m_fontStrWidth, m_fontStrHeight));
}

void ButtonBase::changeButtonName(QString name, bool toUpper)
{
    qDebug() << "changeButtonName:" << name;
    if (toUpper)
        name = Capitals::of(name);
    m_pixName = name;
    m_bntName = name;
    // Slots of this signal see the new name but still the old text measures. The box does not
    // follow the text either; flashFontActivitedRect() does that.
    emit buttonNameChanged();
    flashFont();
}

void ButtonBase::flashFont()
{
    const QFontMetricsF fm(m_font);
    const qreal tw = fm.horizontalAdvance(m_pixName);
    const qreal th = fm.height();
    // Start point of a free line: half the width to the left, and the baseline a quarter of the
    // line height below the origin. A text 100 wide and 24 high starts at (-51, 6).
    m_textPos = QSizeF(-tw / 2 - 1, th / 4);
    m_fontStrWidth = int(tw);
    m_fontStrHeight = int(th);
    update();
}

void ButtonBase::flashFont(QFont font)
{
    m_font = font;
    flashFont();
}

// Leaves the measures of flashFont() as they are, so a free line is centred for the new size only
// after another flashFont(). A fitted caption does not use them.
void ButtonBase::setFontSize(int size)
{
    m_font.setPointSize(size);
    update();
}

void ButtonBase::setFontName(QString family)
{
    m_font.setFamily(family);
    update();
}

void ButtonBase::setFontWeight(QFont::Weight weight)
{
    m_font.setWeight(weight);
    update();
}

// Requests no repaint, unlike setFontName(); the family shows at the next one.
void ButtonBase::setFontFamily(QString family)
{
    m_font.setFamily(family);
}

void ButtonBase::resetFontFamily()
{
    m_font.setFamily(SetFontType().getArquitectaMedium());
}

void ButtonBase::setFontColor(QColor color)
{
    m_pen = QPen(color);
    update();
}

void ButtonBase::setRectFlameColor(QColor color)
{
    m_rectFlameColor = QPen(color);
    update();
}

void ButtonBase::changeButtonColor(QColor color)
{
    m_buttonColor = color;
    update();
}

void ButtonBase::setFileNameColor(QColor color)
{
    m_fileName_color = color;
    update();
}

// pos holds the baseline point, which layoutTexts() shifts by kind. Tips are neither fitted nor
// counted in boundingRect(), unlike the captions of addCaption().
void ButtonBase::addTextTip(QString text, QSizeF pos, bool toUpper)
{
    qDebug() << "addTextTip:" << text;
    m_textTipList.append(textTip{toUpper ? Capitals::of(text) : text, pos});
    update();
}

void ButtonBase::addCaption(QString text, QRectF box, bool toUpper)
{
    prepareGeometryChange();
    m_captions.append(boxedCaption{toUpper ? Capitals::of(text) : text, box});
    update();
}

void ButtonBase::addCaptionInStrip(const QString &text, qreal strip, qreal halfRoom)
{
    const QString shown = Capitals::of(text);
    const QFontMetricsF fm(m_font);
    // Centres the visible letters, not the line box, in a strip below the key. With height 100,
    // strip 40, ascent 18 and a letter centre 7 above the baseline, top is 50 + 20 - 18 + 7 = 59;
    // the baseline is then 77 and the letters centre on 70, the middle of the strip.
    const qreal top = height() / 2 + strip / 2 - fm.ascent() - fm.tightBoundingRect(shown).center().y();
    addCaption(shown, QRectF(-halfRoom, top, 2 * halfRoom, fm.height()), false);
}

void ButtonBase::textTipClear()
{
    prepareGeometryChange();
    m_textTipList.clear();
    m_captions.clear();
    update();
}

QFont ButtonBase::bntFont() const
{
    return m_font;
}

// --- pictures ----------------------------------------------------------------

void ButtonBase::changeButtonPix(const QPixmap &pix)
{
    if (m_flag != 1 && m_flag != 2)
        return;
    delete m_pix;
    m_pix = new QPixmap(pix);
    // pictureRect() counts unzoomed pixels and m_zoom is kept, so setButtonPixZoom() has to follow
    // where the box should match a zoomed picture.
    QRectF r = pictureRect();
    if (m_flag == 2)
        r.setHeight(r.height() + m_buttonNameHeight / m_zoom);
    setButtonRectF(r);
}

void ButtonBase::setIncreaseArea(bool increase)
{
    if (m_flag == 1 && increase && m_pix) {
        const int w = m_pix->width();
        const int h = m_pix->height();
        prepareGeometryChange();
        // Adds 20 on each side for the touch: a picture of 60 by 60 gets a box from -50 to 50. The
        // picture is drawn as before. Passing false does not take the margin back.
        m_defaultRectF = QRectF((-w - 40) / 2, (-h - 40) / 2, w + 40, h + 40);
    }
    update();
}

void ButtonBase::setButtonPixZoom(qreal zoom)
{
    if ((m_flag != 1 && m_flag != 2) || !m_pix)
        return;
    m_zoom = zoom;
    // The zoom is a divisor and must not be 0: 200 pixels at zoom 2 are drawn 100 wide.
    const qreal pw = m_pix->width() / zoom;
    const qreal ph = m_pix->height() / zoom;
    prepareGeometryChange();
    // A card's box reaches 80 further right and 60 further down, the size of the panel that
    // paintCard() draws.
    if (m_flag == 2)
        m_defaultRectF = QRectF(-pw / 2, -ph / 2, pw + 80, ph + 60);
    else
        m_defaultRectF = QRectF(-pw / 2, -ph / 2, pw, ph);
}

void ButtonBase::changePixSize()
{
    // Makes paintCard() and layoutTexts() count the picture 20 pixels lower in height, before the
    // zoom.
    m_isChangePixSize = true;
}

void ButtonBase::changeQueueFileName()
{
    m_isChangeQueueFileName = true;
}

void ButtonBase::rectSetText()
{
    // Makes paintPicture() draw a round button's picture without the disc and its clip.
    m_rectSet = true;
}

// --- state -------------------------------------------------------------------

qreal ButtonBase::width()
{
    if (isTextKind() || !m_pix)
        return m_defaultRectF.width();
    return m_pix->width() / m_zoom;
}

qreal ButtonBase::height()
{
    if (isTextKind() || !m_pix)
        return m_defaultRectF.height();
    if (m_flag == 1)
        return m_pix->height() * m_height_offset / m_zoom;
    return (m_pix->height() + m_buttonNameHeight) / m_zoom;
}

QString ButtonBase::buttonName()
{
    if (isTextKind())
        return m_bntName;
    // A card that is switched off gives the fallback text too, as a picture button does in either
    // state.
    if (m_flag == 2 && m_enable)
        return m_pixName;
    return QStringLiteral("no use");
}

bool ButtonBase::enable(bool on)
{
    // A switch of its own, apart from the scene's enabled state: the item goes on receiving
    // touches, which mousePressEvent() needs in order to swallow them.
    m_enable = on;
    return m_enable;
}

bool ButtonBase::isEnabled()
{
    return m_enable;
}

// --- touch -------------------------------------------------------------------

void ButtonBase::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepted whatever the switch says: a switched-off button still takes
    // the touch away from what lies beneath it.
    event->accept();
    if (m_enable) {
        emit pressed();
        update();
    }
}

void ButtonBase::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    if (!m_enable)
        return;
    // The position is not tested, so lifting the finger outside the key counts as well. The switch
    // was read above: a slot that turns the button off here does not stop the name signal below.
    // Members are still read after this, so a slot must not delete the button directly.
    emit released();
    update();
    if (m_flag == 2)
        emit sendButtonName(m_pixName);
    else if (m_flag == 4)
        emit sendButtonName(m_bntName);
}

// --- drawing -----------------------------------------------------------------

void ButtonBase::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // The pressed look needs the switch on as well as the sunken state, so a switched-off button
    // does not react visibly.
    Q_UNUSED(widget)
    const bool pressed = m_enable && option && (option->state & QStyle::State_Sunken);
    painter->setPen(m_pen);
    painter->setBrush(QBrush(m_buttonColor));
    painter->setRenderHint(QPainter::Antialiasing, true);
    switch (m_flag) {
    case 0:
    case 3:
    case 4:
        paintText(painter, pressed);
        break;
    case 1:
        paintPicture(painter, pressed);
        break;
    case 2:
        paintCard(painter, pressed);
        break;
    default:
        break;
    }
}

// Places the texts without a painter, so that fitAsOneSet() can call it outside painting. Fitted
// texts carry the box they were given, free lines a null box; fitAsOneSet() tells them apart by
// that.
QList<ButtonBase::DrawnText> ButtonBase::layoutTexts(bool pressed) const
{
    QList<DrawnText> out;
    const qreal k = pressed ? 0.8 : 1.0;
    const QFont font = pressed ? scaledFont(0.8) : m_font;
    auto line = [&out](const QString &text, qreal x, qreal baseline, const QFont &f, const QColor &color) {
        // Turns the baseline into the top of the line; drawTexts() adds the same ascent back.
        const QFontMetricsF fm(f);
        out << DrawnText{text, QRectF(x, baseline - fm.ascent(), fm.horizontalAdvance(text), fm.height()), QRectF(),
                         color, f};
    };
    const qreal setSize = m_setPointSize * k;
    auto fitted = [&out, setSize](const QString &text, const QRectF &box, const QRectF &room, const QFont &given,
                                  const QColor &color, const QColor &fill, Qt::Alignment alignment) {
        // A key of a set starts from the set's size, at which its caption fits.
        QFont f = given;
        // The set's size can only lower the font, and 0 means that the key belongs to no set. It
        // shrinks with the pressed look: 15 becomes 12.
        if (setSize > 0 && setSize < f.pointSizeF())
            f.setPointSizeF(setSize);
        const CaptionFit fit =
            CaptionFit::fit(text, f, room.size(), true, CaptionFit::smallestReadable(color, fill, f));
        // A caption may be broken into several lines; each becomes its own entry with the same box
        // and font.
        const QList<QRectF> rects = fit.lineRects(room, alignment);
        for (int i = 0; i < fit.lines.size(); ++i)
            out << DrawnText{fit.lines.at(i), rects.at(i), box, color, fit.font};
    };
    const QColor pen = m_pen.color();
    switch (m_flag) {
    case 0:
    case 3: {
        // A key 100 wide leaves its caption 88, and 82 when pressed, as the key then loses 3 on
        // each side.
        QRectF r = m_defaultRectF;
        if (pressed)
            r.adjust(3, 3, -3, -3);
        // A text key the page never sized is a free line centred on its
        // origin: no room was given to fit it into.
        if (!m_bntName.isEmpty() && m_roomGiven)
            fitted(m_bntName, m_defaultRectF, r.adjusted(kCaptionInset, 0, -kCaptionInset, 0), font, pen,
                   m_buttonColor, Qt::AlignCenter);
        else if (!m_bntName.isEmpty())
            line(m_bntName, int(k * m_textPos.width()), int(k * m_textPos.height()), font, pen);
        for (const textTip &t : m_textTipList) {
            if (pressed)
                line(t.text, int(k * t.pos.width()), int(k * t.pos.height()), font, pen);
            else
                line(t.text, int(t.pos.width() - 10), int(t.pos.height()), font, pen);
        }
        break;
    }
    case 4: {
        // A row's text starts at a fixed inset from the left and may use the
        // rest of the row; a row narrower than that inset (a title band fitted
        // to its text) starts it inside its own left edge.
        const qreal x = qMax<qreal>(pressed ? -152 : -190, m_defaultRectF.left() + kCaptionInset);
        // A row from -240 to 240 starts its text at -190 and has 424 of room; a band starting at
        // -100 starts it at -94.
        const QRectF room(x, m_defaultRectF.top(), m_defaultRectF.right() - kCaptionInset - x, m_defaultRectF.height());
        if (!m_bntName.isEmpty())
            fitted(m_bntName, m_defaultRectF, room, font, pen, m_buttonColor, Qt::AlignLeft | Qt::AlignVCenter);
        // Tips line up with the row's text: their own x is ignored and only y counts.
        for (const textTip &t : m_textTipList)
            line(t.text, x, int(k * t.pos.height()), font, pen);
        break;
    }
    case 1:
        for (const textTip &t : m_textTipList)
            line(t.text, t.pos.width() - 15, t.pos.height(), font, pressed ? pen : QColor(kGrey));
        break;
    case 2: {
        // The pressed card shows no name. The picture is checked here too, as this may run without
        // paintCard().
        if (pressed || !m_pix)
            break;
        const qreal pw = m_pix->width() / m_zoom;
        const qreal ph = (m_pix->height() - (m_isChangePixSize ? 20 : 0)) / m_zoom;
        QFont captionFont = m_font;
        captionFont.setPointSize(int(0.8 * m_buttonNameHeight));
        const LanguageManager language = PickSettingsConf().languageFirmware();
        // Keeps 30 free, or 50 in Russian and Greek: a picture 200 wide leaves 170 or 150 before
        // the name is cut with an ellipsis.
        const int room = int(pw) - ((language == RUSSIAN || language == GREEK) ? 50 : 30);
        const QString shown = QFontMetricsF(captionFont).elidedText(m_pixName, Qt::ElideRight, room);
        line(shown, -pw / 2, ph / 2 + 0.9 * m_buttonNameHeight + 35, captionFont, m_fileName_color);
        break;
    }
    default:
        break;
    }
    // Captions given a box, on any kind, from the box's top down: the pressed
    // look shrinks the box with the key.
    for (const boxedCaption &c : m_captions) {
        // Position and size both shrink towards the origin: (-50, 60) with 100 by 30 becomes (-40,
        // 48) with 80 by 24 when pressed.
        const QRectF box(c.box.topLeft() * k, c.box.size() * k);
        fitted(c.text, c.box, box, font, m_flag == 1 && !pressed ? QColor(kGrey) : pen, QColor(),
               Qt::AlignTop | Qt::AlignHCenter);
    }
    return out;
}

// Gives all keys the smallest font size that one of their fitted texts needs: 18, 14 and 16 become
// 14. Free lines do not count. It has to run again after a caption, box or font changes, as the
// size is stored in the keys.
void ButtonBase::fitAsOneSet(const QList<ButtonBase *> &keys)
{
    qreal size = 0;
    for (ButtonBase *key : keys) {
        // Cleared before measuring, or the size of an earlier run would cap the result and the set
        // could never grow again.
        key->m_setPointSize = 0;
        for (const DrawnText &t : key->layoutTexts(false))
            if (!t.box.isNull())
                size = size > 0 ? qMin(size, t.font.pointSizeF()) : t.font.pointSizeF();
    }
    for (ButtonBase *key : keys) {
        key->m_setPointSize = size;
        key->update();
    }
}

void ButtonBase::paintText(QPainter *painter, bool pressed)
{
    QRectF r = m_defaultRectF;
    if (pressed)
        r.adjust(3, 3, -3, -3);
    painter->setPen(m_rectFlameColor);
    painter->setBrush(QBrush(m_buttonColor));
    // The corner radii are percentages, so they grow with the key.
    if (m_flag == 0)
        painter->drawRoundedRect(r, 8, 8, Qt::RelativeSize);
    else
        painter->drawRect(r);
    drawTexts(painter, layoutTexts(pressed));
}

void ButtonBase::paintPicture(QPainter *painter, bool pressed)
{
    if (!m_pix)
        return;
    const qreal pw = m_pix->width() / m_zoom;
    const qreal ph = m_pix->height() / m_zoom;
    const QRectF full(-pw / 2, -ph / 2, pw, ph);
    // Nine tenths of the full size, still centred on the origin.
    const QRectF small(-0.45 * pw, -0.45 * ph, 0.9 * pw, 0.9 * ph);

    if (m_isRect) {
        painter->drawPixmap(pressed ? small : full, *m_pix, QRectF(m_pix->rect()));
        drawTexts(painter, layoutTexts(pressed));
        return;
    }
    if (pressed) {
        painter->setBrush(Qt::white);
        painter->drawPixmap(small, *m_pix, QRectF(m_pix->rect()));
        drawTexts(painter, layoutTexts(true));
        return;
    }
    // A white disc holds the picture, whose corners it clips away.
    m_pen.setColor(Qt::white);
    painter->setPen(m_pen);
    painter->setBrush(Qt::white);
    if (!m_rectSet) {
        QPainterPath disc;
        disc.addEllipse(full);
        painter->setClipPath(disc);
        painter->drawPath(disc);
    }
    painter->drawPixmap(full, *m_pix, QRectF(m_pix->rect()));
    // The clip ends before the texts, which may lie outside the disc.
    painter->setClipping(false);

    // m_pen is a member, and layoutTexts() takes the pressed text colour from it: left white, it
    // would turn those texts white.
    m_pen.setColor(QColor(kGrey));
    painter->setPen(m_pen);
    drawTexts(painter, layoutTexts(false));
}

void ButtonBase::paintCard(QPainter *painter, bool pressed)
{
    if (!m_pix)
        return;
    const qreal pw = m_pix->width() / m_zoom;
    const qreal ph = (m_pix->height() - (m_isChangePixSize ? 20 : 0)) / m_zoom;
    if (pressed) {
        // Pressed, the picture is drawn alone, without the panel and without the stretching below.
        painter->drawPixmap(QRectF(-0.45 * pw, -0.45 * ph, 0.9 * pw, 0.9 * ph), *m_pix, QRectF(m_pix->rect()));
        return;
    }
    painter->setPen(QColor(234, 226, 226));
    painter->setBrush(QColor(234, 226, 228));
    painter->drawRoundedRect(QRectF(int(-pw / 2), int(-ph / 2), int(pw + 80), int(ph + 60)), 8, 8, Qt::RelativeSize);
    // Stretched to leave 1 of the panel at each side and a strip of 30 at the bottom.
    painter->drawPixmap(QRectF(-pw / 2 + 1, -ph / 2, pw + 78, ph + 30), *m_pix, QRectF(m_pix->rect()));

    drawTexts(painter, layoutTexts(false));
}
