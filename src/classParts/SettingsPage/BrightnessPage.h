#ifndef BRIGHTNESSPAGE_H
#define BRIGHTNESSPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for BrightnessPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the settings pages.
class BrightnessPage : public SceneBase
{
    Q_OBJECT
public:
    BrightnessPage();
    ~BrightnessPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setBrightnessLevel_left(int level);
    void setBrightnessLevel_right(int level);

signals:
    void sig_back();
    void sig_home();
    void sig_accept();
    void sig_sendLevel(int left, int right);

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
