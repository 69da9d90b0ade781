#ifndef PRESSRECORDER_H
#define PRESSRECORDER_H

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>

// An item that counts every press it gets, laid under or beside a widget
// to see which touches the widget lets through.
class PressRecorder : public QGraphicsRectItem
{
public:
    explicit PressRecorder(const QRectF &r) : QGraphicsRectItem(r) {}
    int presses = 0;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override
    {
        ++presses;
        event->accept();
    }
};

#endif
