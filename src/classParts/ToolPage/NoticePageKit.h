#ifndef NOTICEPAGEKIT_H
#define NOTICEPAGEKIT_H

#include <QPointF>

class ButtonBase;
class QGraphicsScene;
class QLabel;

// The common build of the panel's plain notice pages (service contacts, cloud
// notices): a tip icon, lines of centred text, a back button and a home button
// that stays hidden. One place, so the pages cannot drift apart in look.
namespace NoticePageKit {

// A white scene over the panel rectangle.
QGraphicsScene *makeScene();
// An 810 x 30 line at (20, y), centred, in the Arquitecta Medium face.
QLabel *addLine(QGraphicsScene *scene, qreal y, int pointSize);
// The disabled tip icon at pos.
ButtonBase *addIcon(QGraphicsScene *scene, const QPointF &pos);
// Back at the lower left and the hidden home button at the lower right.
void addBackAndHome(QGraphicsScene *scene, ButtonBase **back, ButtonBase **home);

}  // namespace NoticePageKit

#endif
