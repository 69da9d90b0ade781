#ifndef TOKENSHOWPAGE_H
#define TOKENSHOWPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for TokenShowPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the settings pages.
class TokenShowPage : public SceneBase
{
    Q_OBJECT
public:
    TokenShowPage();
    ~TokenShowPage() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
