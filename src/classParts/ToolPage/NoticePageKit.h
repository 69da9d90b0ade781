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
// A line 810 wide at x 20 whose middle is that of a 30 px row at y, centred,
// in the Arquitecta Medium face. It is as tall as the pitch of the lines
// allows (pitch - 1), so the larger sizes keep their descenders.
QLabel *addLine(QGraphicsScene *scene, qreal y, int pointSize, int pitch);
// The disabled tip icon at pos.
ButtonBase *addIcon(QGraphicsScene *scene, const QPointF &pos);
// Back at the lower left and the hidden home button at the lower right.
void addBackAndHome(QGraphicsScene *scene, ButtonBase **back, ButtonBase **home);

}  // namespace NoticePageKit

#endif
