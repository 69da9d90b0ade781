#ifndef ZAXISOFFSETPAGE_H
#define ZAXISOFFSETPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for ZaxisOffsetPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the settings pages.
class ZaxisOffsetPage : public SceneBase
{
    Q_OBJECT
public:
    ZaxisOffsetPage();
    ~ZaxisOffsetPage() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
