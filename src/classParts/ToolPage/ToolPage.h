#ifndef TOOLPAGE_H
#define TOOLPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"
#include "classParts/NetUpdate/UpdatePage.h"
#include "classParts/SettingsPage/HotKeysPoints.h"

#include <QList>
#include <QPointF>
#include <QString>

class ButtonBase;
class QGraphicsScene;
class WarnSticksTip;

// The tools menu: ten tool buttons in a grid of four by two and a home
// button. Two of the ten tools are pinned to the home screen as hot keys and
// are hidden here; a tool that leaves the home screen takes the grid place of
// the one that replaced it. The page owns no tool logic: each button emits a
// signal the controller wires to its tool.
//
// Some languages break a caption in two lines, both one caption of its key,
// so they hide and move with it. The keys shown read as one set: their
// captions stand at one size.
//
// The update button looks for a new firmware first on a USB stick that
// carries an update package (the offer restarts the printer, whose stick
// updater installs it), then in the update store over the network. A stick
// that is plugged in also takes a copy of the printer's log folder when it
// has a "logFiles" folder of its own; the copy follows no link on either
// side, so a stick can neither pull a file from elsewhere on the printer nor
// make the printer write outside the stick.
class ToolPage : public SceneBase
{
    Q_OBJECT
public:
    ToolPage();
    ~ToolPage() override;

    // The version a stick's update package names in its description
    // (settings.update, INI, host path); empty when it names none, or when
    // the file is no plain file of a description's size.
    static QString packageVersion(const QString &hostPath);

    QGraphicsScene *scene() const { return m_scene; }
    ButtonBase *bntAbout() const { return m_bnt_basePoint[AboutPoint]; }
    ButtonBase *bntUpdate() const { return m_bnt_basePoint[UpdatePoint]; }
    ButtonBase *bntBackToHome() const { return m_bnt_backToHome; }

    // What the menu shows, for checks and pictures of the panel.
    ButtonBase *bntKey(HotKeysPoints point) const;
    HotKeysPoints firstKey() const { return m_firstAtHome; }
    HotKeysPoints secondKey() const { return m_secondAtHome; }
    bool isNetConnected() const { return m_getIsConnectNet; }
    QString mountPath() const { return m_mountPath; }
    // The update tips, for checks and pictures of the panel; the stick's
    // offer is null while none is made.
    WarnSticksTip *updateUsbTip() const { return m_updateUsb; }
    WarnSticksTip *updateAskTip() const { return m_updateAsk; }
    WarnSticksTip *updateUnTip() const { return m_updateUn; }
    WarnSticksTip *updateNoNetworkTip() const { return m_updateNoNetwork; }
    // The two looks of the network check: waiting for the store, and its
    // answer (a newer version offered, nothing newer, or no answer at all).
    void showCheckWaiting();
    void showCheckResult(bool offered, bool failed, const QString &version);
    // The object name of a tool button, by which a test presses it.
    static QString keyObjectName(HotKeysPoints point);

public slots:
    void slot_usbUpdateVersionTips(QString dev, QString path);
    void slot_usbUpdateVersionNo();
    void slo_getHotKeysPoint(HotKeysPoints first, HotKeysPoints second);
    void bntCalibrateReleased();
    void slot_checkUpdate();
    void getNetIsConnect(bool connected);
    void disableButtons();
    void enabelButtons();

    // The answers of the update tips.
    void slot_usbUpdateAccept();
    void slot_usbUpdateLater();
    void slot_usbUpdateLaterAfer();
    void updateAskAccept();
    void updateAskLater();
    void updateAskClicked();
    void updateUnAccept();
    void updateUnNo();
    void updateAcceptBackTool();
    void checkUpdate_control01();
    void updateAskTipDesign(QString version);

signals:
    void sig_filament();
    void sig_level();
    void sig_service();
    void sig_settings();
    void sig_wifi();
    void sig_preheat();
    void sig_calibrate();
    void sig_about();
    void sig_jog();
    void sig_updateAskAccept();
    void sig_updateAskLater();
    // The user answered an update offer without a network by going to connect one.
    void sig_updateNoNetwork();

private:
    void buttonFlush();
    void flushButton(int key, const QString &text);
    void fitKeySet();
    void buttonLayout();
    void visibleButtons();
    void connectInit();
    void moveInto(HotKeysPoints mover, HotKeysPoints place);

    void updateWarnInit();
    void updateAskTipInit();
    void updateUnTipInit();
    void updateNoNetwork();
    bool isUsbUpdate();
    void checkNetUpdate();
    QString stickLogFolder() const;
    bool qCopyDirectory(const QString &fromDir, const QString &toDir, bool coverIfFileExists);

    QGraphicsScene *m_scene = nullptr;
    LanguageManager m_languageManager = ENGLISH;
    ButtonBase *m_bnt_basePoint[kHotKeysCount] = {};
    HotKeysPoints m_firstAtHome = FilamentPoint;
    HotKeysPoints m_secondAtHome = LevelPoint;
    ButtonBase *m_bnt_backToHome = nullptr;

    WarnSticksTip *m_updateUsb = nullptr;
    WarnSticksTip *m_updateAsk = nullptr;
    WarnSticksTip *m_updateUn = nullptr;
    WarnSticksTip *m_updateNoNetwork = nullptr;
    // Offers whose "later" was pressed, deleted a moment later (the press
    // that dismissed one is still being delivered by it).
    QList<WarnSticksTip *> m_dismissedUsb;
    UpdatePage m_UpdateMoniter;
    bool m_getIsConnectNet = false;
    bool m_checkRunning = false;
    QString m_mountPath;
};

#endif
