#ifndef SHOWCHANGEFILAMENTOVERTIPHAVERFID_H
#define SHOWCHANGEFILAMENTOVERTIPHAVERFID_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for ShowChangeFilamentOverTipHaveRfid: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the tool pages.
class ShowChangeFilamentOverTipHaveRfid : public SceneBase
{
    Q_OBJECT
public:
    ShowChangeFilamentOverTipHaveRfid();
    ~ShowChangeFilamentOverTipHaveRfid() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setFilamentType(QString type);
    void isEnableButton(bool enable);

signals:
    void sig_accept();
    void sig_back();
    void sig_view();

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
