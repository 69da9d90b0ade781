#ifndef SERVICETOOLSPAGE_H
#define SERVICETOOLSPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;
class SerialObject;

// Stand-in for ServiceToolsPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the settings pages.
class ServiceToolsPage : public SceneBase
{
    Q_OBJECT
public:
    ServiceToolsPage();
    ~ServiceToolsPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setSerialObj(SerialObject *serial);

public slots:
    void slot_clickExhaustFan();
    void slot_clickBack();

signals:
    void sig_clickBack();
    void sig_clickLeveling();

private:
    QGraphicsScene *m_scene = nullptr;
    SerialObject *m_serialObj = nullptr;
};

#endif
