#ifndef JOGPAGE_H
#define JOGPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for JogPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the tool pages.
class JogPage : public SceneBase
{
    Q_OBJECT
public:
    JogPage();
    ~JogPage() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
