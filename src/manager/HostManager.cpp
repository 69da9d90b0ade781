#include "manager/HostManager.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>

HostManager::HostManager(QWidget *parent) : QWidget(parent)
{
    qDebug() << __FILE__ << __FUNCTION__ << "start";
    // The panel is 854 x 480 and mounted rotated: every view turns its scene by 270 degrees.
    m_scene = new QGraphicsScene(0, 0, 854, 480);
    m_scene->setBackgroundBrush(QColor("#FFFFFF"));
    auto *title = m_scene->addSimpleText(QStringLiteral("TOLVAN QV61"), QFont(QString(), 40, 63));
    title->setBrush(QColor("#11a19c"));
    title->setPos((854 - title->boundingRect().width()) / 2, 180);
    auto *sub = m_scene->addSimpleText(QStringLiteral("starting"), QFont(QString(), 20, 63));
    sub->setBrush(QColor("#5E686D"));
    sub->setPos((854 - sub->boundingRect().width()) / 2, 260);

    m_view = new QGraphicsView(m_scene);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->rotate(270);
    m_view->resize(480, 854);
    m_view->showFullScreen();
}

HostManager::~HostManager()
{
    delete m_view;
    delete m_scene;
}
