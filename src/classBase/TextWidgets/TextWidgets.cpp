/*
 * Shows a caption in a coloured field, set as large as the chosen font allows. Setters change the
 * text, the field, the chosen font or the colours and call relayout, which has CaptionFit work out
 * the font and lines that paint then uses. The chosen font and the fitted font are kept apart, so
 * a caption can grow back when it gets more room. Lines are placed about the item origin, so the
 * field rectangle should be centred there.
 */
#include "classBase/TextWidgets/TextWidgets.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextWidgets/CaptionFit.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

// Room kept between the lines and the field's sides; a single line (a file
// name, cut to the field by its owner) keeps only its last glyph off the edge.
constexpr qreal kSideMargin = 15;
constexpr qreal kSingleLineMargin = 4;

}  // namespace

TextWidgets::TextWidgets(QGraphicsItem *parent) : QGraphicsWidget(parent)
{
    initDefaults();
}

TextWidgets::TextWidgets(QString text, QGraphicsItem *parent) : QGraphicsWidget(parent)
{
    // The defaults come first because setText fits the text at once and needs the field, fonts and
    // colours.
    initDefaults();
    setText(text, true);
}

void TextWidgets::initDefaults()
{
    m_backGround = QRectF(-100, -100, 200, 200);
    m_flameColor = Qt::white;
    m_font = QFont(SetFontType().getArquitectaMedium());
    m_font.setWeight(QFont::DemiBold);
    m_font.setPointSizeF(20);
    m_fontColor = QColor("#5E686D");
    m_backGroundColor = Qt::white;
    m_chosenFont = m_font;
}

QRectF TextWidgets::boundingRect() const
{
    return m_backGround;
}

QPainterPath TextWidgets::shape() const
{
    QPainterPath path;
    path.addRect(m_backGround);
    return path;
}

// Gives the fitted font, which may differ in size or weight from the one the setters chose.
QFont TextWidgets::textFont() const
{
    return m_font;
}

void TextWidgets::setText(QString text, bool toUpper)
{
    qDebug() << " setText : " << text;
    // Capitals are made once, by the UI language of this moment, and stored; after a language
    // change the text has to be set again.
    if (toUpper)
        text = Capitals::of(text);
    m_text = text.trimmed();
    relayout();
}

void TextWidgets::setSingleLine(bool on)
{
    m_singleLine = on;
    relayout();
}

void TextWidgets::relayout()
{
    m_textList.clear();
    // Each fitting starts from the chosen font; starting from the last result would let the
    // caption shrink a little more with each call.
    m_font = m_chosenFont;
    if (!m_text.isEmpty()) {
        // CaptionFit stacks lines one line height apart, but lineRects sets them m_spacing line
        // heights apart, so the height is scaled down to match: at a spacing of 1.25 a field 200
        // high counts as 160.
        const QSizeF room(m_backGround.width() - (m_singleLine ? kSingleLineMargin : kSideMargin),
                          m_backGround.height() / m_spacing);
        // A ";" would make CaptionFit split the text, so a single line is measured with spaces in
        // its place, while the stored text is what gets drawn.
        const QString text = m_singleLine ? QString(m_text).replace(QLatin1Char(';'), QLatin1Char(' ')) : m_text;
        const CaptionFit fit = CaptionFit::fit(text, m_chosenFont, room, !m_singleLine,
                                               CaptionFit::smallestReadable(m_fontColor, m_backGroundColor, m_chosenFont));
        m_font = fit.font;
        m_textList = m_singleLine ? QStringList{m_text} : fit.lines;
    }
    update();
}

void TextWidgets::clearText()
{
    m_textList.clear();
}

void TextWidgets::setFieldRectF(QRectF rect)
{
    // The scene must be told before boundingRect changes, or its index would keep the old area.
    prepareGeometryChange();
    m_backGround = rect;
    relayout();
}

void TextWidgets::refreshRect()
{
    if (m_textList.isEmpty())
        return;
    // Grown to the lines at the size the page chose, so they need no shrinking.
    const QFontMetricsF fm(m_chosenFont);
    qreal widest = 0;
    for (const QString &line : qAsConst(m_textList))
        widest = qMax(widest, fm.horizontalAdvance(line));
    // The extra 20 covers the side margin that relayout takes off: a widest line of 180 gives a
    // field of 200 and room for 185.
    const qreal w = widest + 20;
    const qreal h = fm.height() * m_textList.size() + 20;
    setFieldRectF(QRectF(-w / 2, -h / 2, w, h));
}

void TextWidgets::setFontSize(int size)
{
    m_chosenFont.setPointSizeF(size);
    relayout();
}

void TextWidgets::setFontFamily(QString family)
{
    m_chosenFont.setFamily(family);
    relayout();
}

void TextWidgets::setFontWeight(QFont::Weight weight)
{
    m_chosenFont.setWeight(weight);
    relayout();
}

void TextWidgets::setFontColor(QColor color)
{
    m_fontColor = color;
    // The contrast of text and field colours decides the smallest size allowed, so a new colour
    // needs a new fitting, not just a repaint.
    relayout();
}

void TextWidgets::setFiledFlameColor(QColor color)
{
    m_flameColor = color;
    m_isflamePen = true;
}

void TextWidgets::setFiledBackGroundColor(QColor color)
{
    m_backGroundColor = color;
    relayout();
}

void TextWidgets::setOrderAlignment(TextWidgets::AlignmentText alignment)
{
    m_alignmentOrder = alignment;
}

qreal TextWidgets::width()
{
    return m_backGround.width();
}

qreal TextWidgets::height()
{
    return m_backGround.height();
}

void TextWidgets::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->setPen(m_isflamePen ? QPen(m_flameColor, 1) : QPen(Qt::NoPen));
    painter->setFont(m_font);
    painter->setBrush(QBrush(m_backGroundColor));
    // The field is painted first, as the lines go on top of it and paintLines replaces the pen
    // used for the frame.
    painter->drawRect(m_backGround);
    paintLines(painter, m_font, 0);
}

void TextWidgets::paintLines(QPainter *painter, const QFont &font, qreal yShift) const
{
    painter->setPen(m_fontColor);
    painter->setFont(font);
    const qreal ascent = QFontMetricsF(font).ascent();
    const QList<QRectF> rects = lineRects(font, yShift);
    // drawText takes the baseline, so the ascent that lineRects took off is added back.
    for (int i = 0; i < rects.size(); ++i)
        painter->drawText(QPointF(rects.at(i).x(), rects.at(i).y() + ascent), m_textList.at(i));
}

QList<QRectF> TextWidgets::lineRects(const QFont &font, qreal yShift) const
{
    QList<QRectF> rects;
    const QFontMetricsF fm(font);
    const qreal lh = fm.height();
    const int n = m_textList.size();
    const qreal s = m_spacing;
    for (int i = 0; i < n; ++i) {
        const QString &line = m_textList.at(i);
        const qreal w = fm.horizontalAdvance(line);
        // This is the baseline, measured from the origin, with yShift counted in line heights. The
        // quarter line lowers it so that the letters look centred: with a line height of 40 and a
        // spacing of 1, one line has its baseline at 10, and two lines have theirs at -10 and 30.
        const qreal y = lh * (i * s + 0.25 - (n - 1) * s / 2) + yShift * lh;
        qreal x;
        switch (m_alignmentOrder) {
        case AlignmentText_left:
            x = -m_backGround.width() / 2;
            break;
        case AlignmentText_right:
            x = m_backGround.width() / 2 - w;
            break;
        case AlignmentText_middle:
        default: {
            // Centred by its ink, as the fitting measured it: a line whose
            // glyphs reach past their advance would otherwise lean right.
            const QRectF ink = CaptionFit::ink(line, font);
            // With an advance of 100 and ink from -2 to 103, x is -50.5, which puts the ink from
            // -52.5 to 52.5 before rounding.
            x = -(qMin<qreal>(0, ink.left()) + qMax(w, ink.right())) / 2;
            break;
        }
        }
        // The casts put the text on whole pixels, cutting towards zero.
        rects << QRectF(int(x), int(y) - fm.ascent(), w, lh);
    }
    return rects;
}
