#ifndef HOMEPAGE_H
#define HOMEPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"
#include "classParts/SettingsPage/HotKeysPoints.h"

#include <QString>

class ButtonBase;
class DoShellCmds;
class QGraphicsScene;
class QThread;
class SerialObject;
class UpdateChecker;
class WarnSticksTip;

// The home screen: the Build button, the Tools button and two short-cut keys
// chosen out of ten functions. It also starts the DHCP client when the
// Ethernet link comes up, offers a firmware update once after the first
// network connection, and shows the Polar Cloud's error messages. The page
// sends nothing to the motion controller itself.
class HomePage : public SceneBase
{
    Q_OBJECT
public:
    HomePage();
    ~HomePage() override;

    QGraphicsScene *scene() const { return m_scene; }
    ButtonBase *bntBuild() const { return m_bnt_build; }
    ButtonBase *bntTool() const { return m_bnt_tool; }
    void setSerialObj(SerialObject *serial);
    void setPolarErrorMsg(QString message);
    void showPolarErrorMsg(bool show);

    // What the screen shows, for the controller's checks and the gallery.
    ButtonBase *bntKey(HotKeysPoints point) const;
    HotKeysPoints firstKey() const { return m_firstKeyFlag; }
    HotKeysPoints secondKey() const { return m_secondKeyFlag; }
    WarnSticksTip *updatePrompt() const { return m_updateUn; }
    WarnSticksTip *polarErrorBox() const { return m_polarErrorWarn; }

public slots:
    void slo_ethConnected();
    void slo_ethConnectedOver(QString output, int exitCode);
    void slo_ethDown();
    void slo_getHotKeysPoint(HotKeysPoints first, HotKeysPoints second);
    void slot_preUpdateCheck();
    void slot_isNewVersion(bool isNew, QString version);
    void slot_updateAccept();
    void slot_updateLater();
    void slot_updateLaterAfer();
    void slot_acceptWarn();
    void setButtons(bool on);
    void disableButtons();
    void enableButtons();

signals:
    void sig_filament();
    void sig_level();
    void sig_service();
    void sig_settings();
    void sig_wifi();
    void sig_preheat();
    void sig_calibrate();
    void sig_about();
    void sig_update();
    void sig_jog();
    void sig_firmwareStart();
    void sig_ethConnectCmd(QString cmd);
    void sig_homePageConnectedEth0();
    void sig_setIsUpdate();
    void sig_updateAccept();

private:
    void buildButtons();
    void fitKeyRow();
    void placeButtons();
    void buildPolarErrorBox();

    QGraphicsScene *m_scene = nullptr;
    SerialObject *m_serialObj = nullptr;
    void runDhcp();

    DoShellCmds *m_doShellCmd = nullptr;
    // The DHCP client's run: the link counts as connected only after a
    // run that ended with status 0 while the link stayed up.
    bool m_dhcpRunning = false;
    bool m_linkDroppedDuringDhcp = false;
    bool m_dhcpAgain = false;   // the link came back while a run was still going
    QThread *m_doShellCmdThread = nullptr;
    ButtonBase *m_bnt_basePoint[kHotKeysCount] = {};
    QString m_bnt_basePointName[kHotKeysCount];
    HotKeysPoints m_firstKeyFlag = FilamentPoint;
    HotKeysPoints m_secondKeyFlag = LevelPoint;
    ButtonBase *m_bnt_build = nullptr;
    ButtonBase *m_bnt_tool = nullptr;
    WarnSticksTip *m_updateUn = nullptr;
    UpdateChecker *m_updateChecker = nullptr;
    QThread *m_updatePageThread = nullptr;
    LanguageManager m_languageManager = ENGLISH;
    WarnSticksTip *m_polarErrorWarn = nullptr;
};

#endif
