#ifndef ADVMODEPAGE_H
#define ADVMODEPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for AdvModePage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the settings pages.
class AdvModePage : public SceneBase
{
    Q_OBJECT
public:
    AdvModePage();
    ~AdvModePage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void initGcodeAndHelpful();

signals:
    void sig_backFromAdvMode();

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
