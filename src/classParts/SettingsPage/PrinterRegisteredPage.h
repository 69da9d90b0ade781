#ifndef PRINTERREGISTEREDPAGE_H
#define PRINTERREGISTEREDPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for PrinterRegisteredPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the settings pages.
class PrinterRegisteredPage : public SceneBase
{
    Q_OBJECT
public:
    PrinterRegisteredPage();
    ~PrinterRegisteredPage() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
