#ifndef NOCONNECTCLOUD_H
#define NOCONNECTCLOUD_H

#include "classBase/SceneBase/SceneBase.h"

class ButtonBase;
class QGraphicsScene;

// Stand-in for the no-cloud notice: the workflow shows it when no cloud is
// reachable or the queues are empty; its back button reports back. The
// notice texts come with the page itself.
class NoConnectCloud : public SceneBase
{
    Q_OBJECT
public:
    NoConnectCloud();
    ~NoConnectCloud() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setNotNetwork();
    void setEmptyQueue(bool printerOs, bool polar3D);

signals:
    void sig_back();

private:
    QGraphicsScene *m_scene = nullptr;
    ButtonBase *m_bnt_back = nullptr;
};

#endif
