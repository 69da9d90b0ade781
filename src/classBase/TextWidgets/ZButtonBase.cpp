/*
 * Draws a touch button on top of the text field: a plain or rounded rectangle with the lines over
 * it, and the touches turned into pressed() and released(). Both handlers accept the event
 * whatever the switch says, which also makes the item Qt's mouse grabber; the sunken state that
 * follows from this is what paint() reads for the pressed look.
 */
#include "classBase/TextWidgets/ZButtonBase.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGraphicsItem>

ZButtonBase::ZButtonBase(QGraphicsItem *parent) : TextWidgets(parent) {}

ZButtonBase::ZButtonBase(QString text, bool isRoundRect, QGraphicsItem *parent)
    : TextWidgets(text, parent), m_isRoundRect(isRoundRect)
{
}

void ZButtonBase::yValueAdjust(qreal lines)
{
    m_yValueAdjust = lines;
    update();
}

void ZButtonBase::setEnabled(bool on)
{
    m_enable = on;
}

void ZButtonBase::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();  // taken even when switched off
    if (m_enable) {
        emit pressed();
        update();
    }
}

void ZButtonBase::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    if (m_enable) {
        emit released();
        update();
    }
}

void ZButtonBase::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget)
    const bool pressed = m_enable && option && (option->state & QStyle::State_Sunken);
    QRectF r = m_backGround;
    QFont font = m_font;
    // Pressed, the field shrinks by 3 on each side and the font to 90 percent, cut to a whole
    // size: 24 gives 21. Only local copies change, so the layout stays.
    if (pressed) {
        r.adjust(3, 3, -3, -3);
        font.setPointSize(int(0.9 * m_font.pointSizeF()));
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Without a frame colour the outline is not stroked at all.
    painter->setPen(m_isflamePen ? QPen(m_flameColor, 1) : QPen(Qt::NoPen));
    painter->setBrush(QBrush(m_backGroundColor));
    if (m_isRoundRect)
        painter->drawRoundedRect(r, 8, 8, Qt::RelativeSize);
    else
        painter->drawRect(r);
    paintLines(painter, font, m_yValueAdjust);
}
