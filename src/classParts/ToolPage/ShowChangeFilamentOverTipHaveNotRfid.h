#ifndef SHOWCHANGEFILAMENTOVERTIPHAVENOTRFID_H
#define SHOWCHANGEFILAMENTOVERTIPHAVENOTRFID_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for ShowChangeFilamentOverTipHaveNotRfid: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the tool pages.
class ShowChangeFilamentOverTipHaveNotRfid : public SceneBase
{
    Q_OBJECT
public:
    ShowChangeFilamentOverTipHaveNotRfid();
    ~ShowChangeFilamentOverTipHaveNotRfid() override;

    QGraphicsScene *scene() const { return m_scene; }
    void isEnableButton(bool enable);

signals:
    void sig_clickClose();
    void sig_chooseType(int type);

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
