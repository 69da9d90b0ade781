#ifndef BUZZERCONTROLPAGE_H
#define BUZZERCONTROLPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for BuzzerControlPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the settings pages.
class BuzzerControlPage : public SceneBase
{
    Q_OBJECT
public:
    BuzzerControlPage();
    ~BuzzerControlPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void volumeInit();

signals:
    void sig_backToHomePage();
    void sig_backToSettingPage();

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
