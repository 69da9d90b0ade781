#include "PanelView.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QtTest>

PanelView::PanelView(QGraphicsScene *scene) : m_view(new ViewBase(scene))
{
    m_view->setAttribute(Qt::WA_DontShowOnScreen);
    m_view->rotate(270);
    m_view->resize(480, 854);
    m_view->show();
    QApplication::processEvents();
}

PanelView::~PanelView()
{
    delete m_view;
}

QPoint PanelView::at(const QPointF &scenePoint) const
{
    return m_view->mapFromScene(scenePoint);
}

void PanelView::press(const QPointF &scenePoint)
{
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, at(scenePoint));
}

void PanelView::move(const QPointF &scenePoint)
{
    // A move with the button held, as a finger sliding over the panel.
    const QPoint p = at(scenePoint);
    QMouseEvent event(QEvent::MouseMove, p, m_view->viewport()->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(m_view->viewport(), &event);
}

void PanelView::release(const QPointF &scenePoint)
{
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, at(scenePoint));
}

void PanelView::click(const QPointF &scenePoint)
{
    press(scenePoint);
    release(scenePoint);
}
