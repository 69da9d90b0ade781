#ifndef TOOLPAGE_H
#define TOOLPAGE_H

#include "classBase/SceneBase/SceneBase.h"
#include "classParts/SettingsPage/HotKeysPoints.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;

// Stand-in for ToolPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the tool pages.
class ToolPage : public SceneBase
{
    Q_OBJECT
public:
    ToolPage();
    ~ToolPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    ButtonBase *bntAbout() const { return m_bntAbout; }
    ButtonBase *bntUpdate() const { return m_bntUpdate; }
    ButtonBase *bntBackToHome() const { return m_bntBackToHome; }

public slots:
    void slot_usbUpdateVersionTips(QString dev, QString path);
    void slot_usbUpdateVersionNo();
    void slo_getHotKeysPoint(HotKeysPoints first, HotKeysPoints second);

signals:
    void sig_settings();
    void sig_service();
    void sig_updateAskAccept();
    void sig_updateAskLater();
    void sig_filament();

private:
    QGraphicsScene *m_scene = nullptr;
    ButtonBase *m_bntAbout = nullptr;
    ButtonBase *m_bntUpdate = nullptr;
    ButtonBase *m_bntBackToHome = nullptr;
};

#endif
