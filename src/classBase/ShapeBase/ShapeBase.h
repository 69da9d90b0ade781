#ifndef SHAPEBASE_H
#define SHAPEBASE_H

#include <QBrush>
#include <QColor>
#include <QGraphicsWidget>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

// A plain geometric item (rectangle, polygon or ellipse, chosen once) with a
// frame pen and a fill brush. Unlike the other items of the kit its bounding
// rectangle starts at the item origin. It takes no touch and emits nothing.
class ShapeBase : public QGraphicsWidget
{
    Q_OBJECT
public:
    enum ShapeFlag { Shape_Rect = 0, Shape_PolyGon = 1, Shape_Ellipse = 2 };
    Q_ENUM(ShapeFlag)

    explicit ShapeBase(ShapeBase::ShapeFlag flag, QGraphicsItem *parent = nullptr);
    ~ShapeBase() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

private:
    QRectF m_boundingRect;
    QRectF m_rectShape;
    QList<QPointF> m_polygonShape;
    QPolygonF m_polygonShapeTranslation;
    QRectF m_ellipseShape;
    QPen m_frameHandle;
    bool m_frameFlag = true;
    QBrush m_shapeHandle;
    bool m_brushFlag = true;
    QColor m_brushColor;
    ShapeFlag m_shapeFlag;
};

#endif
