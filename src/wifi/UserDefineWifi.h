#ifndef USERDEFINEWIFI_H
#define USERDEFINEWIFI_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for UserDefineWifi: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the network pages.
class UserDefineWifi : public SceneBase
{
    Q_OBJECT
public:
    UserDefineWifi();
    ~UserDefineWifi() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
