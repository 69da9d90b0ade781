#ifndef VIEWBASE_H
#define VIEWBASE_H

#include <QGraphicsView>

// A full-screen view of the panel. The owner gives it the geometry
// (-427, -240, 854, 480), turns it by 270 degrees for the panel's mounting and
// shows pages on it with setScene(). Whatever size the window system gives
// the view, the whole scene is fitted into it.
class ViewBase : public QGraphicsView
{
    Q_OBJECT
public:
    explicit ViewBase(QGraphicsScene *scene, QWidget *parent = nullptr);

    // From now on a touch hides the view and reaches no item (slideshow).
    void enableMousePressEvent();

signals:
    void sig_viewMousePressEvent();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_enableMousePressEvent = false;
};

#endif
