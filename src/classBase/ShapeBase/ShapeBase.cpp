/*
 * Draws one of three figures, picked by a flag given at construction that steers both hit shape
 * and painting. The hit shape is made from the bounding rectangle, while painting uses a separate
 * geometry member for each figure.
 */
#include "classBase/ShapeBase/ShapeBase.h"

#include <QDebug>
#include <QPainter>
#include <QPainterPath>

ShapeBase::ShapeBase(ShapeBase::ShapeFlag flag, QGraphicsItem *parent)
    : QGraphicsWidget(parent),
      m_boundingRect(0, 0, 100, 50),
      m_rectShape(0, 0, 0, 0),
      m_ellipseShape(0, 0, 0, 0),
      m_frameHandle(QColor("#5E686D")),
      m_shapeHandle(QColor("#5E686D"), Qt::SolidPattern),
      m_shapeFlag(flag)
{
}

ShapeBase::~ShapeBase() = default;

QRectF ShapeBase::boundingRect() const
{
    return m_boundingRect;
}

QPainterPath ShapeBase::shape() const
{
    QPainterPath path;
    switch (m_shapeFlag) {
    case Shape_Rect:
        path.addRect(m_boundingRect);
        break;
    case Shape_PolyGon:
        path.addPolygon(QPolygonF({m_boundingRect.topLeft(), m_boundingRect.topRight(),
                                   m_boundingRect.bottomRight(), m_boundingRect.bottomLeft()}));
        // The polygon ends at its fourth corner; closing the subpath adds the side back to the
        // first.
        path.closeSubpath();
        break;
    case Shape_Ellipse:
        path.addEllipse(m_boundingRect);
        break;
    default:
        qDebug() << "classBase/ShapeBase/ShapeBase" << __LINE__ << " default";
        break;
    }
    return path;
}

void ShapeBase::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // Pen and brush are set even when switched off, so that nothing set on the painter earlier
    // shows through.
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->setPen(m_frameFlag ? m_frameHandle : QPen(Qt::NoPen));
    painter->setBrush(m_brushFlag ? m_shapeHandle : QBrush(Qt::NoBrush));
    switch (m_shapeFlag) {
    case Shape_Rect:
        painter->drawRect(m_rectShape);
        break;
    case Shape_PolyGon:
        // With odd-even filling, an area that the outline encloses twice stays unfilled.
        painter->drawPolygon(m_polygonShapeTranslation, Qt::OddEvenFill);
        break;
    case Shape_Ellipse:
        painter->drawEllipse(m_ellipseShape);
        break;
    default:
        qDebug() << "classBase/ShapeBase/ShapeBase" << __LINE__ << " default";
        break;
    }
}
