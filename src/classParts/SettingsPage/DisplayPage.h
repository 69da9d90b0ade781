#ifndef DISPLAYPAGE_H
#define DISPLAYPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for DisplayPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the settings pages.
class DisplayPage : public SceneBase
{
    Q_OBJECT
public:
    DisplayPage();
    ~DisplayPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void powerInit();

signals:
    void sig_back();
    void sig_home();
    void sig_clickDebug();
    void sig_toBrightnessPage();
    void sig_toHotkeysPage();
    void sig_clickDisplayRfid();

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
