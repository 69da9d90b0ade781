/*
 * Builds a styled group box and wraps it in a proxy item, which the scene then owns together with
 * the box, so callers must not delete it.
 */
#include "classBase/SceneBase/PagePanel.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGroupBox>

QGroupBox *addPagePanel(QGraphicsScene *scene, const QString &picture, const QRect &geometry, qreal z)
{
    auto *box = new QGroupBox();
    box->setStyleSheet(QStringLiteral("QGroupBox{background-image:url(%1);background-color:#595a5c;border:2px}")
                           .arg(picture));
    box->setGeometry(geometry);
    scene->addWidget(box)->setZValue(z);
    return box;
}
