#ifndef INPUTSTATICIPPAGE_H
#define INPUTSTATICIPPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for InputStaticIpPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the network pages.
class InputStaticIpPage : public SceneBase
{
    Q_OBJECT
public:
    InputStaticIpPage();
    ~InputStaticIpPage() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
