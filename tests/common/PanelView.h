#ifndef PANELVIEW_H
#define PANELVIEW_H

#include "classBase/ViewBase/ViewBase.h"

#include <QPoint>
#include <QPointF>

class QGraphicsScene;

// A scene shown the way the panel shows it: on a ViewBase turned by 270
// degrees, 480 x 854, offscreen. Touches are given in scene coordinates and
// travel through the rotated view as QTest mouse events.
class PanelView
{
public:
    explicit PanelView(QGraphicsScene *scene);
    ~PanelView();

    ViewBase &view() { return *m_view; }
    QPoint at(const QPointF &scenePoint) const;

    void press(const QPointF &scenePoint);
    void move(const QPointF &scenePoint);  // with the finger down
    void release(const QPointF &scenePoint);
    void click(const QPointF &scenePoint);

private:
    ViewBase *m_view;
};

#endif
