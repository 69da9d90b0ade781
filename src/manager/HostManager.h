#ifndef HOSTMANAGER_H
#define HOSTMANAGER_H

#include <QWidget>

class QGraphicsScene;
class QGraphicsView;

// The central controller of the program. For now it shows the start-up
// screen on the rotated panel view; pages and workers join it as they are built.
class HostManager : public QWidget
{
    Q_OBJECT
public:
    explicit HostManager(QWidget *parent = nullptr);
    ~HostManager() override;

private:
    QGraphicsScene *m_scene = nullptr;
    QGraphicsView *m_view = nullptr;
};

#endif
