#ifndef WIFIACCESSKEYPAGE_H
#define WIFIACCESSKEYPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for WifiAccessKeyPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the network pages.
class WifiAccessKeyPage : public SceneBase
{
    Q_OBJECT
public:
    WifiAccessKeyPage();
    ~WifiAccessKeyPage() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
