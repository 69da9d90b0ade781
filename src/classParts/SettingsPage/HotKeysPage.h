#ifndef HOTKEYSPAGE_H
#define HOTKEYSPAGE_H

#include "classBase/SceneBase/SceneBase.h"
#include "classParts/SettingsPage/HotKeysPoints.h"

#include <QString>

class QGraphicsScene;

// Stand-in for HotKeysPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the settings pages.
class HotKeysPage : public SceneBase
{
    Q_OBJECT
public:
    HotKeysPage();
    ~HotKeysPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void pageInit(bool factoryPair);

signals:
    void sig_back();
    void sig_home();
    void sig_sendHotKeysPoints(HotKeysPoints first, HotKeysPoints second);

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
