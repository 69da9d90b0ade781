#ifndef SETTINGPAGE_H
#define SETTINGPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class WarnSticksTip;

// The settings menu: a grid of picture buttons that lead to the settings
// pages, and the two flows the menu runs itself, the factory reset (question,
// "please wait" while the controller resets, then a restart button) and the
// no-network question of the clouds button. While one of its dialogs is open
// every grid button is locked, so nothing can lead away from a half-done
// reset.
class SettingPage : public SceneBase
{
    Q_OBJECT
public:
    SettingPage();
    ~SettingPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    ButtonBase *bntDisplay() const { return m_bnt_display; }
    ButtonBase *bntAdvMode() const { return m_bnt_advMode; }
    ButtonBase *bntSounds() const { return m_bnt_sounds; }
    ButtonBase *bntRetryieveToken() const { return m_bnt_retryieveToken; }
    ButtonBase *bntBackToTool() const { return m_bnt_backToTool; }
    // The menu has no home button; the controller's wiring still asks for one.
    ButtonBase *bntBackToHome() const { return m_bnt_backToHome; }

    void getNetIsConnect(bool connected);
    // The network page's local (false) or remote (true) choice: the clouds
    // button is grey and dead in local mode. Kept across the menu's dialogs.
    void setCloudsUsable(bool usable);
    bool cloudsUsable() const { return m_cloudsUsable; }

    ButtonBase *bntLanguage() const { return m_bnt_language; }
    ButtonBase *bntFactoryReset() const { return m_bnt_factoryReset; }
    ButtonBase *bntServiceTools() const { return m_bnt_serviceTools; }
    // What a grid button shows as its caption (";" between two lines a language sets itself).
    QString captionOf(const ButtonBase *button) const;
    WarnSticksTip *factoryResetDialog() const { return m_factoryResetConfirm; }
    WarnSticksTip *noNetworkQuestion() const { return m_askNewTokenConfirm; }

public slots:
    void factoryReset();
    void confirmFactoryResetNo();
    void confirmFactoryResetYes();
    void factoryResetOver();
    void restartPrinter();
    void retrieveToken();
    void confirmTokenNo();
    void confirmTokenYes();
    void disableButtons();
    void enabelButtons();

signals:
    void sig_country();
    void sig_clickSerciveBtn();
    void sig_gotoChooseCloudPage();
    void sig_needTokenNoNetwork();
    void sig_factoryReset();

private:
    void buttonsInit();
    void layoutGrid();
    void flushButton(ButtonBase *button, QString caption);
    void retrieveTokenInit();
    void factoryResetInit();
    void connectInit();
    void buttonsEnable(bool on);
    void applyCloudsLook(bool usable);

    QGraphicsScene *m_scene = nullptr;
    LanguageManager m_languageManager = ENGLISH;
    bool m_showCloud = false;      // showCloud "on"
    bool m_cloudButton = false;    // showCloud or justUsePolar "on"
    ButtonBase *m_bnt_pointer[7] = {};
    QString m_captions[7];
    ButtonBase *m_bnt_language = nullptr;
    ButtonBase *m_bnt_display = nullptr;
    ButtonBase *m_bnt_advMode = nullptr;
    ButtonBase *m_bnt_sounds = nullptr;
    ButtonBase *m_bnt_serviceTools = nullptr;
    ButtonBase *m_bnt_factoryReset = nullptr;
    ButtonBase *m_bnt_retryieveToken = nullptr;
    ButtonBase *m_bnt_backToTool = nullptr;
    ButtonBase *m_bnt_backToHome = nullptr;
    WarnSticksTip *m_factoryResetConfirm = nullptr;
    WarnSticksTip *m_askNewTokenConfirm = nullptr;
    bool m_isToken = true;
    bool m_getIsConnectNet = false;
    bool m_cloudsUsable = true;
    bool m_locked = false;
    bool m_resetConfirmed = false;
};

#endif
