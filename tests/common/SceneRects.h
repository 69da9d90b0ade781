#ifndef SCENERECTS_H
#define SCENERECTS_H

#include <QList>
#include <QPair>
#include <QRectF>
#include <QString>

class QGraphicsScene;
class WarnSticksTip;
class ZButtonBase;

// Where a page's parts lie in its scene, found by object name, so a test can
// hold them against the panel, the status bar and one another.
namespace SceneRects {

// The status bar that every page lies beneath, in scene coordinates.
inline QRectF statusBar() { return QRectF(0, 0, 854, 62); }

using Named = QPair<QString, QRectF>;

// The scene rectangle of the item, or of the widget in one of the scene's
// proxied panels, of that name; empty when there is none.
QRectF of(QGraphicsScene *scene, const QString &objectName);
// The same for several names, each with its rectangle.
QList<Named> of(QGraphicsScene *scene, const QStringList &objectNames);
// The first pair that lies closer than `gap` (or overlaps), as
// "a (x,y w×h) and b (…)"; empty when every pair keeps the gap.
QString tooClose(const QList<Named> &parts, qreal gap);
// The first part not inside `area`, in the same words.
QString outside(const QList<Named> &parts, const QRectF &area);
QString describe(const Named &part);
// The lines of a text field as it draws them (each line's advance, from its
// ascent to its descent, centred as the field centres it), in scene
// coordinates.
QRectF drawnLines(const ZButtonBase *text);
// Where a dialog box's message leaves the room below its icon and above the
// bottom of its white message panel, in the words above; empty when it keeps
// to it.
QString messageOutOfRoom(const WarnSticksTip *box);

}  // namespace SceneRects

#endif
