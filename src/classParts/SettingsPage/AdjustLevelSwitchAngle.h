#ifndef ADJUSTLEVELSWITCHANGLE_H
#define ADJUSTLEVELSWITCHANGLE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;
class SerialObject;

// Stand-in for AdjustLevelSwitchAngle: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the settings pages.
class AdjustLevelSwitchAngle : public SceneBase
{
    Q_OBJECT
public:
    AdjustLevelSwitchAngle();
    ~AdjustLevelSwitchAngle() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setSerialObj(SerialObject *serial);

signals:
    void sig_levelSwitchBack();

private:
    QGraphicsScene *m_scene = nullptr;
    SerialObject *m_serialObj = nullptr;
};

#endif
