#ifndef TOOLPAGE_H
#define TOOLPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"
#include "classParts/SettingsPage/HotKeysPoints.h"

#include <QPointF>
#include <QString>

class ButtonBase;
class QGraphicsProxyWidget;
class QGraphicsScene;
class QLabel;

// The tools menu: ten tool buttons in a grid of four by two and a home
// button. Two of the ten tools are pinned to the home screen as hot keys and
// are hidden here; a tool that leaves the home screen takes the grid place of
// the one that replaced it. The page owns no tool logic: each button emits a
// signal the controller wires to its tool.
//
// Some languages need a second caption line, drawn by a label under the
// button; the label belongs to its button, so it hides and moves with it.
class ToolPage : public SceneBase
{
    Q_OBJECT
public:
    ToolPage();
    ~ToolPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    ButtonBase *bntAbout() const { return m_bnt_basePoint[AboutPoint]; }
    ButtonBase *bntUpdate() const { return m_bnt_basePoint[UpdatePoint]; }
    ButtonBase *bntBackToHome() const { return m_bnt_backToHome; }

    // What the menu shows, for checks and pictures of the panel.
    ButtonBase *bntKey(HotKeysPoints point) const;
    HotKeysPoints firstKey() const { return m_firstAtHome; }
    HotKeysPoints secondKey() const { return m_secondAtHome; }
    QLabel *tip() const { return m_tip; }
    QLabel *tip2() const { return m_tip2; }
    bool isNetConnected() const { return m_getIsConnectNet; }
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
    // A caption's second line: the label, the tool it belongs to and where
    // it lies from that tool's centre.
    struct SecondLine {
        QGraphicsProxyWidget *proxy = nullptr;
        int key = -1;
        QPointF offset;
    };

    void buttonFlush();
    void flushButton(int key, const QString &text);
    void buttonLayout();
    void visibleButtons();
    void connectInit();
    void moveInto(HotKeysPoints mover, HotKeysPoints place);
    void followSecondLines();
    void placeSecondLine(QLabel *label, int key, const QString &text, const QRect &geometry);

    QGraphicsScene *m_scene = nullptr;
    LanguageManager m_languageManager = ENGLISH;
    ButtonBase *m_bnt_basePoint[kHotKeysCount] = {};
    HotKeysPoints m_firstAtHome = FilamentPoint;
    HotKeysPoints m_secondAtHome = LevelPoint;
    ButtonBase *m_bnt_backToHome = nullptr;
    QLabel *m_tip = nullptr;
    QLabel *m_tip2 = nullptr;
    SecondLine m_lines[2];
    bool m_getIsConnectNet = false;
    QString m_usbMountPath;
};

#endif
