#ifndef WIFICNTCOMFIRMPAGE_H
#define WIFICNTCOMFIRMPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for WifiCntComfirmPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the network pages.
class WifiCntComfirmPage : public SceneBase
{
    Q_OBJECT
public:
    WifiCntComfirmPage();
    ~WifiCntComfirmPage() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
