/*
 * Fits the whole scene into the view at each resize and reports every press before deciding
 * whether it hides the view or goes on to the items.
 */
#include "classBase/ViewBase/ViewBase.h"

#include <QResizeEvent>

ViewBase::ViewBase(QGraphicsScene *scene, QWidget *parent) : QGraphicsView(scene, parent) {}

void ViewBase::enableMousePressEvent()
{
    m_enableMousePressEvent = true;
}

void ViewBase::mousePressEvent(QMouseEvent *event)
{
    // Every touch counts as activity, whoever handles it.
    emit sig_viewMousePressEvent();
    if (m_enableMousePressEvent) {
        if (!isHidden())
            hide();
        // Returning without the base call keeps the press from the items.
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

void ViewBase::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    fitInView(sceneRect(), Qt::KeepAspectRatio);
}
