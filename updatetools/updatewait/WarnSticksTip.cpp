/*
 * Paints filled rectangles with hand-placed texts and builds the dialog box from two of them.
 * Changing the texts schedules a repaint, which fills the whole rectangle first, so cleared texts
 * vanish.
 */
#include "WarnSticksTip.h"

#include <QPainter>

namespace updatewait {

PlainElement::PlainElement(const QRectF &rect, const QColor &fill, QGraphicsItem *parent)
    : QGraphicsItem(parent), m_rect(rect), m_fill(fill)
{
    setEnabled(false);
    setAcceptedMouseButtons(Qt::NoButton);
}

// Callers measure with this same font to centre their texts, so a change here keeps drawing and
// measuring in step.
QFont PlainElement::textFont()
{
    QFont font(QStringLiteral("BentonSans"), 20);
    font.setWeight(63);
    return font;
}

QRectF PlainElement::boundingRect() const
{
    return m_rect;
}

void PlainElement::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->fillRect(m_rect, m_fill);
    painter->setPen(Qt::white);
    painter->setFont(textFont());
    for (const PlacedText &t : m_texts)
        painter->drawText(t.pos, t.text);
}

void PlainElement::addText(const QString &text, const QPoint &pos)
{
    m_texts.append({text, pos});
    update();
}

void PlainElement::clearTexts()
{
    m_texts.clear();
    update();
}

// The strip is the box's child: it moves with the box and is deleted with it. At 10 + 340 it
// leaves 10 units free on the right too.
WarnSticksTip::WarnSticksTip()
    : m_box(new PlainElement(QRectF(0, 0, kWidth, kHeight), QColor(103, 105, 101))),
      m_strip(new PlainElement(QRectF(0, 0, kStripWidth, kStripHeight), QColor(0, 92, 169), m_box))
{
    m_strip->setPos(10, 10);
}

WarnSticksTip::~WarnSticksTip()
{
    // A box still outside any scene is ours to free; inside one, the scene frees it.
    if (!m_box->scene())
        delete m_box;
}

}  // namespace updatewait
