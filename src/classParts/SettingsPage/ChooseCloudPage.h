#ifndef CHOOSECLOUDPAGE_H
#define CHOOSECLOUDPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for ChooseCloudPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the settings pages.
class ChooseCloudPage : public SceneBase
{
    Q_OBJECT
public:
    ChooseCloudPage();
    ~ChooseCloudPage() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
