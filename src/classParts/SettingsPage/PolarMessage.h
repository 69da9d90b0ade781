#ifndef POLARMESSAGE_H
#define POLARMESSAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for PolarMessage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the settings pages.
class PolarMessage : public SceneBase
{
    Q_OBJECT
public:
    PolarMessage();
    ~PolarMessage() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
