#include "classBase/TextWidgets/TextWidgets.h"
#include "classBase/InitialClasses/SetFontType.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

// A shrunk caption stays readable; the room is the one words are packed into.
constexpr qreal kSmallestShrunkSize = 8;
constexpr qreal kShrinkMargin = 15;

}  // namespace

TextWidgets::TextWidgets(QGraphicsItem *parent) : QGraphicsWidget(parent)
{
    initDefaults();
}

TextWidgets::TextWidgets(QString text, QGraphicsItem *parent) : QGraphicsWidget(parent)
{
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

QFont TextWidgets::textFont() const
{
    return m_font;
}

void TextWidgets::setText(QString text, bool toUpper)
{
    qDebug() << " setText : " << text;
    if (toUpper)
        text = text.toUpper();
    m_text = text.trimmed();
    if (m_shrinkToFit && m_chosenSize > 0)
        m_font.setPointSizeF(m_chosenSize);
    breakLines();
    if (m_shrinkToFit) {
        while (m_font.pointSizeF() > kSmallestShrunkSize && !linesFit()) {
            m_font.setPointSizeF(m_font.pointSizeF() - 1);
            breakLines();
        }
    }
    update();
}

void TextWidgets::setSingleLine(bool on)
{
    m_singleLine = on;
}

void TextWidgets::setShrinkToFit(bool on)
{
    m_shrinkToFit = on;
    if (m_chosenSize <= 0)
        m_chosenSize = m_font.pointSizeF();
}

bool TextWidgets::linesFit() const
{
    const QFontMetricsF fm(m_font);
    for (const QString &line : m_textList)
        if (fm.horizontalAdvance(line) > m_backGround.width() - kShrinkMargin)
            return false;
    return fm.height() * m_spacing * m_textList.size() <= m_backGround.height();
}

void TextWidgets::breakLines()
{
    m_textList.clear();
    if (m_singleLine) {
        if (!m_text.isEmpty())
            m_textList << m_text;
        return;
    }

    if (m_text.contains(QLatin1Char(';'))) {
        // Explicit line breaks: every part is a line, as it stands.
        m_textList = m_text.split(QLatin1Char(';'));
        return;
    }
    if (m_text.isEmpty())
        return;

    const QFontMetricsF fm(m_font);
    const qreal room = m_backGround.width() - 15;
    QString rest = m_text;
    QString line;
    int count = 0;
    int space;
    while ((space = rest.indexOf(QLatin1Char(' '))) >= 0) {
        const QString word = rest.left(space);
        rest = rest.mid(space + 1).trimmed();
        const QString candidate = count == 0 ? word : line + QLatin1Char(' ') + word;
        if (fm.horizontalAdvance(candidate) <= room) {
            line = candidate;
            ++count;
        } else if (line.isEmpty()) {
            m_textList << candidate;  // one word wider than the field
            count = 0;
        } else {
            m_textList << line;
            line = word;
            count = 1;
        }
    }
    if (count == 0) {
        m_textList << rest;
    } else {
        const QString joined = line + QLatin1Char(' ') + rest;
        if (fm.horizontalAdvance(joined) <= room) {
            m_textList << joined;
        } else {
            m_textList << line << rest;
        }
    }
}

void TextWidgets::clearText()
{
    m_textList.clear();
}

void TextWidgets::setFieldRectF(QRectF rect)
{
    prepareGeometryChange();
    m_backGround = rect;
    update();
}

void TextWidgets::refreshRect()
{
    if (m_textList.isEmpty())
        return;
    const QFontMetricsF fm(m_font);
    qreal widest = 0;
    for (const QString &line : qAsConst(m_textList))
        widest = qMax(widest, fm.horizontalAdvance(line));
    const qreal w = widest + 20;
    const qreal h = fm.height() * m_textList.size() + 20;
    setFieldRectF(QRectF(-w / 2, -h / 2, w, h));
}

void TextWidgets::setFontSize(int size)
{
    m_font.setPointSizeF(size);
    m_chosenSize = size;
    update();
}

void TextWidgets::setFontFamily(QString family)
{
    m_font.setFamily(family);
}

void TextWidgets::setFontWeight(QFont::Weight weight)
{
    m_font.setWeight(weight);
}

void TextWidgets::setFontColor(QColor color)
{
    m_fontColor = color;
}

void TextWidgets::setFiledFlameColor(QColor color)
{
    m_flameColor = color;
    m_isflamePen = true;
}

void TextWidgets::setFiledBackGroundColor(QColor color)
{
    m_backGroundColor = color;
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
    painter->drawRect(m_backGround);
    paintLines(painter, m_font, 0);
}

void TextWidgets::paintLines(QPainter *painter, const QFont &font, qreal yShift) const
{
    painter->setPen(m_fontColor);
    painter->setFont(font);
    const QFontMetricsF fm(font);
    const qreal lh = fm.height();
    const int n = m_textList.size();
    const qreal s = m_spacing;
    for (int i = 0; i < n; ++i) {
        const QString &line = m_textList.at(i);
        const qreal y = lh * (i * s + 0.25 - (n - 1) * s / 2) + yShift * lh;
        qreal x;
        switch (m_alignmentOrder) {
        case AlignmentText_left:
            x = -m_backGround.width() / 2;
            break;
        case AlignmentText_right:
            x = m_backGround.width() / 2 - fm.horizontalAdvance(line);
            break;
        case AlignmentText_middle:
        default:
            x = -fm.horizontalAdvance(line) / 2;
            break;
        }
        painter->drawText(QPointF(int(x), int(y)), line);
    }
}
