#ifndef PAGEPANEL_H
#define PAGEPANEL_H

#include <QRect>
#include <QString>

class QGraphicsScene;
class QGroupBox;

// A framed panel a page lays its content on: a group box painted with one of
// the panel pictures over the pages' grey, added to the scene at `z` (below
// the page's buttons where they share a place).
QGroupBox *addPagePanel(QGraphicsScene *scene, const QString &picture, const QRect &geometry, qreal z = 0);

#endif
