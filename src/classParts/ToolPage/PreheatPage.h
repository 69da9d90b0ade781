#ifndef PREHEATPAGE_H
#define PREHEATPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for PreheatPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the tool pages.
class PreheatPage : public SceneBase
{
    Q_OBJECT
public:
    PreheatPage();
    ~PreheatPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setHeatTemp(int nozzle, int plate, int chamber);
    void delayTimeout();

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
