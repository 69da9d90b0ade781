#ifndef PANELVIEW_H
#define PANELVIEW_H

#include "classBase/ViewBase/ViewBase.h"

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>

class QGraphicsObject;
class QGraphicsScene;
class QWidget;

// A scene shown the way the panel shows it: on a ViewBase turned by 270
// degrees, 480 x 854, offscreen. Touches are given in scene coordinates and
// travel through the rotated view as QTest mouse events.
class PanelView
{
public:
    explicit PanelView(QGraphicsScene *scene);
    ~PanelView();

    ViewBase &view() { return *m_view; }
    QPoint at(const QPointF &scenePoint) const;

    void press(const QPointF &scenePoint);
    void move(const QPointF &scenePoint);  // with the finger down
    void release(const QPointF &scenePoint);
    void click(const QPointF &scenePoint);

    // The same on one of the program's own views (HostManager::mainView(),
    // warnView(), BuildManager::view()), as a user meets them: only a view
    // that is shown and a button that is visible and enabled can be touched.
    // The touch is a real press and release at the button's middle.
    static QGraphicsObject *findButton(ViewBase *view, const QString &objectName);
    // A widget of the scene's proxied panels (a key, a field) by object name,
    // with its middle in scene coordinates; press() falls back to these.
    static QWidget *findWidget(ViewBase *view, const QString &objectName, QPointF *sceneCentre = nullptr);
    static bool press(ViewBase *view, const QString &objectName, QString *why = nullptr);
    // The same, warning why when the touch cannot be made, so a failed check
    // names its cause.
    static bool pressOrWarn(ViewBase *view, const QString &objectName);
    bool pressButton(const QString &objectName, QString *why = nullptr) { return press(m_view, objectName, why); }
    // The texts of the dialog box on top of the view's scene (the last shown
    // group of items), upper-case as drawn; empty when none is shown.
    static QStringList dialogTexts(ViewBase *view);
    // The view's picture upright, as the gallery renders a page, into a PNG.
    static bool savePng(ViewBase *view, const QString &file);

private:
    ViewBase *m_view;
};

// The main() of a test that measures or compares what the panel shows.
// QTEST_MAIN sets points at 96 dpi for every test; the program sets them at
// its screen's resolution, 100 dpi on the printer's frame buffer and
// offscreen, so captions are four percent larger there. A test that judges
// the panel's pixels must draw them at the size the program does.
#define QV61_PANEL_TEST_MAIN(TestObject)                                                                     \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        QApplication app(argc, argv);                                                                        \
        TestObject test;                                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&test, argc, argv);                                                              \
    }

#endif
