/*
 * Measures where named parts lie in a scene and checks their layout, all in scene coordinates so
 * that graphics items and embedded widgets can be compared. Rectangles found by name travel with
 * that name into the checks. A check returns an empty string when it finds nothing wrong,
 * otherwise a sentence about the first problem, ready for a test's failure message.
 */
#include "SceneRects.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"

#include <QFontMetricsF>
#include <QGraphicsObject>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QWidget>

namespace SceneRects {

QRectF of(QGraphicsScene *scene, const QString &objectName)
{
    // Items come topmost first, so of several with the same name the one on top wins.
    for (QGraphicsItem *item : scene->items()) {
        QGraphicsObject *object = item->toGraphicsObject();
        if (!object)
            continue;
        if (object->objectName() == objectName)
            return object->sceneBoundingRect();
        auto *proxy = qobject_cast<QGraphicsProxyWidget *>(object);
        QWidget *panel = proxy ? proxy->widget() : nullptr;
        if (!panel)
            continue;
        // findChild() looks at descendants only, so the panel's own name is compared separately.
        QWidget *found = panel->objectName() == objectName ? panel : panel->findChild<QWidget *>(objectName);
        if (!found)
            continue;
        // A proxy shares its widget's coordinates: a child at (10,20) in an unscaled proxy at
        // (200,50) lands at (210,70).
        const QRect inPanel = found == panel ? found->rect() : QRect(found->mapTo(panel, QPoint(0, 0)), found->size());
        return proxy->mapRectToScene(QRectF(inPanel));
    }
    return QRectF();
}

QList<Named> of(QGraphicsScene *scene, const QStringList &objectNames)
{
    QList<Named> parts;
    // A name not found stays in the list with an empty rectangle, which outside() then reports.
    for (const QString &name : objectNames)
        parts << Named(name, of(scene, name));
    return parts;
}

QString describe(const Named &part)
{
    const QRectF &r = part.second;
    return QStringLiteral("%1 (%2,%3 %4x%5)")
        .arg(part.first)
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

QString tooClose(const QList<Named> &parts, qreal gap)
{
    // Each rectangle grows by half the gap on every side. With a gap of 10, parts 6 apart overlap
    // by 4 and are reported; parts exactly 10 apart only touch, which does not count as
    // intersecting.
    const qreal half = gap / 2;
    for (int i = 0; i < parts.size(); ++i)
        for (int j = i + 1; j < parts.size(); ++j)
            if (parts[i].second.adjusted(-half, -half, half, half)
                    .intersects(parts[j].second.adjusted(-half, -half, half, half)))
                return describe(parts[i]) + QStringLiteral(" and ") + describe(parts[j]);
    return QString();
}

QString outside(const QList<Named> &parts, const QRectF &area)
{
    for (const Named &part : parts)
        if (part.second.isEmpty() || !area.contains(part.second))
            return describe(part) + QStringLiteral(" outside ") + describe(Named(QStringLiteral("area"), area));
    return QString();
}

QRectF drawnLines(const ZButtonBase *text)
{
    const QFontMetricsF fm(text->textFont());
    const QStringList lines = text->lines();
    const int n = lines.size();
    const qreal lh = fm.height();
    QRectF drawn;
    for (int i = 0; i < n; ++i) {
        // Baselines are spread evenly about the item's origin, a quarter line height below centre:
        // one line sits at 0.25, two at -0.25 and 0.75 line heights. yAdjust() shifts them all,
        // also in line heights.
        const qreal baseline = lh * (i + 0.25 - (n - 1) / 2.0 + text->yAdjust());
        const qreal w = fm.horizontalAdvance(lines.at(i));
        drawn |= QRectF(-w / 2, baseline - fm.ascent(), w, fm.ascent() + fm.descent());
    }
    return text->mapRectToScene(drawn);
}

QString messageOutOfRoom(const WarnSticksTip *box)
{
    const Named text(QStringLiteral("message"), drawnLines(box->backGround()));
    const Named icon(QStringLiteral("icon"), box->setIconButton()->sceneBoundingRect());
    const QRectF panel = box->backGround()->sceneBoundingRect();
    // Scene y grows downwards, so a text top smaller than the icon's bottom means the message has
    // run up into the icon. Touching edges pass, here and at the panel's borders.
    if (text.second.top() < icon.second.bottom())
        return describe(text) + QStringLiteral(" reaches up to ") + describe(icon);
    if (text.second.bottom() > panel.bottom() || text.second.left() < panel.left()
        || text.second.right() > panel.right())
        return describe(text) + QStringLiteral(" leaves ") + describe(Named(QStringLiteral("panel"), panel));
    return QString();
}

}  // namespace SceneRects
