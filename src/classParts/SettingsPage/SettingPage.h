#ifndef SETTINGPAGE_H
#define SETTINGPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;

// Stand-in for SettingPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the settings pages.
class SettingPage : public SceneBase
{
    Q_OBJECT
public:
    SettingPage();
    ~SettingPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    ButtonBase *bntDisplay() const { return m_bntDisplay; }
    ButtonBase *bntSounds() const { return m_bntSounds; }
    ButtonBase *bntBackToTool() const { return m_bntBackToTool; }
    ButtonBase *bntBackToHome() const { return m_bntBackToHome; }
    ButtonBase *bntAdvMode() const { return m_bntAdvMode; }

public slots:
    void factoryResetOver();

signals:
    void sig_clickSerciveBtn();
    void sig_country();
    void sig_factoryReset();

private:
    QGraphicsScene *m_scene = nullptr;
    ButtonBase *m_bntDisplay = nullptr;
    ButtonBase *m_bntSounds = nullptr;
    ButtonBase *m_bntBackToTool = nullptr;
    ButtonBase *m_bntBackToHome = nullptr;
    ButtonBase *m_bntAdvMode = nullptr;
};

#endif
