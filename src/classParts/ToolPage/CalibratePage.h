#ifndef CALIBRATEPAGE_H
#define CALIBRATEPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for CalibratePage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the tool pages.
class CalibratePage : public SceneBase
{
    Q_OBJECT
public:
    CalibratePage();
    ~CalibratePage() override;

    QGraphicsScene *scene() const { return m_scene; }

public slots:
    void slot_offsetAssisted();

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
