/*
 * Shows a scene in a rotated view and turns scene points into mouse events on its viewport. The
 * instance methods touch the view made here, while the static ones take any ViewBase, look an item
 * or widget up by object name and press it at its middle. Both ways go through mapFromScene(),
 * which takes care of the rotation. dialogTexts() and savePng() only read what a view shows.
 */
#include "PanelView.h"

#include "classBase/TextWidgets/TextWidgets.h"

#include <QApplication>
#include <QGraphicsObject>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QImage>
#include <QTransform>
#include <QMouseEvent>
#include <QtTest>

PanelView::PanelView(QGraphicsScene *scene) : m_view(new ViewBase(scene))
{
    // Has to be set before show(). The view then counts as visible, which press() checks, without
    // a window appearing.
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
    // For a move, Qt expects no button as the cause of the event and the held one in the button
    // state, so the left button goes in the second place only.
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

QGraphicsObject *PanelView::findButton(ViewBase *view, const QString &objectName)
{
    if (!view || !view->scene())
        return nullptr;
    // items() lists the topmost item first, so of several objects with one name the upper one is
    // found.
    for (QGraphicsItem *item : view->scene()->items()) {
        QGraphicsObject *object = item->toGraphicsObject();
        if (object && object->objectName() == objectName)
            return object;
    }
    return nullptr;
}

QWidget *PanelView::findWidget(ViewBase *view, const QString &objectName, QPointF *sceneCentre)
{
    if (!view || !view->scene())
        return nullptr;
    for (QGraphicsItem *item : view->scene()->items()) {
        auto *proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(item);
        QWidget *panel = proxy ? proxy->widget() : nullptr;
        if (!panel)
            continue;
        // The panel itself may carry the name; otherwise findChild() searches all levels below it.
        QWidget *found = panel->objectName() == objectName ? panel : panel->findChild<QWidget *>(objectName);
        if (!found)
            continue;
        if (sceneCentre) {
            // mapTo() needs a parent of the widget, hence the separate case for the panel itself.
            // A 100 x 40 key at (10, 20) in its panel has its centre at (49, 19), which becomes
            // (59, 39) in the panel and then a scene point through the proxy.
            const QPoint inPanel = found == panel ? found->rect().center() : found->mapTo(panel, found->rect().center());
            *sceneCentre = proxy->mapToScene(QPointF(inPanel));
        }
        return found;
    }
    return nullptr;
}

// Scene objects go first and proxied widgets second; a hidden or disabled object fails at once,
// without a search for a widget of that name. The result true means that the touch was sent, not
// that anything reacted to it. why is written only on failure.
bool PanelView::press(ViewBase *view, const QString &objectName, QString *why)
{
    const auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    if (!view || !view->isVisible())
        return fail(QStringLiteral("the view is not shown"));
    QGraphicsObject *button = findButton(view, objectName);
    QPointF centre;
    if (button) {
        if (!button->isVisible() || !button->isEnabled())
            return fail(QStringLiteral("button %1 is hidden or disabled").arg(objectName));
        // The middle of what takes the touch: a key's painted bounds may
        // hold a caption set beside or below it.
        centre = button->sceneTransform().map(button->shape()).boundingRect().center();
    } else if (QWidget *widget = findWidget(view, objectName, &centre)) {
        if (!widget->isVisible() || !widget->isEnabled())
            return fail(QStringLiteral("button %1 is hidden or disabled").arg(objectName));
    } else {
        return fail(QStringLiteral("no button %1 on the shown page").arg(objectName));
    }
    const QPoint at = view->mapFromScene(centre);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

bool PanelView::pressOrWarn(ViewBase *view, const QString &objectName)
{
    QString why;
    const bool ok = press(view, objectName, &why);
    if (!ok)
        qWarning("%s: %s", qPrintable(objectName), qPrintable(why));
    return ok;
}

QStringList PanelView::dialogTexts(ViewBase *view)
{
    QStringList texts;
    if (!view || !view->scene())
        return texts;
    // A dialog box hangs all its parts on one host item; page buttons stand alone.
    QGraphicsItem *top = nullptr;
    // Ascending order runs from bottom to top, so the last match is the uppermost group.
    for (QGraphicsItem *item : view->scene()->items(Qt::AscendingOrder))
        if (!item->parentItem() && item->isVisible() && !item->childItems().isEmpty())
            top = item;
    if (!top)
        return texts;
    // Walks the group level by level. A hidden item is dropped together with its children, and a
    // text item's own children are still visited.
    QList<QGraphicsItem *> pending = top->childItems();
    while (!pending.isEmpty()) {
        QGraphicsItem *item = pending.takeFirst();
        if (!item->isVisible())
            continue;
        pending += item->childItems();
        if (auto *text = dynamic_cast<TextWidgets *>(item)) {
            const QString t = text->text().trimmed();
            if (t.isEmpty())
                continue;
            // A fitted message holds its line breaks (";"): read as shown.
            texts << QString(t).replace(QLatin1Char(';'), QLatin1Char(' ')).simplified();
        }
    }
    return texts;
}

bool PanelView::savePng(ViewBase *view, const QString &file)
{
    if (!view)
        return false;
    QApplication::processEvents();
    // The view is turned by 270 degrees, so another 90 complete the circle: a 480 x 854 grab
    // becomes an upright 854 x 480 picture.
    const QImage portrait = view->grab().toImage();
    return !portrait.isNull() && portrait.transformed(QTransform().rotate(90)).save(file);
}
