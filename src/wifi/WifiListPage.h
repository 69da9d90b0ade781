#ifndef WIFILISTPAGE_H
#define WIFILISTPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"
#include "wifi/WifiInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

class ButtonBase;
class QGraphicsScene;
class WifiList;

// The page on which the user picks a network after a scan, and (in generic
// use) the base of the language and country lists. A tap on a row chooses
// it at once: a secured network hands its name and type to the password
// keyboard before the accept, an open one connects without a password, a
// blank filler does nothing.
class WifiListPage : public SceneBase
{
    Q_OBJECT
public:
    static const int kRows = 6;

    WifiListPage();
    ~WifiListPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setBtnEnable(bool on);
    QString getSsidNoPass() const { return m_ssid; }

    bool isCloseVisible() const;
    bool isListShown() const;
    WifiList *list() const { return m_wifiList; }
    QStringList lines() const;
    // The row texts as shown from the top of the visible part.
    QStringList shownRows() const;

public slots:
    void setWifiList(QList<WifiInfo *> &rows);
    void setSSID(QString ssid, QString type);
    void sendSigAccept();
    void sendSSID();
    void sendType();
    void sendSigBack();
    void sendSigHome();
    void isVisibleClose(bool visible);
    void setButtonsEnable(bool on);
    void setForOthers();
    void addLine(QString text);
    void flashList();
    void setLabel(QString text);
    void resetLabelPos() {}

signals:
    void sig_accept();
    void sig_back();
    void sig_home();
    void sig_noPass();
    void sig_ssid(QString ssid);
    void sig_type(QString type);

protected:
    // For the lists built on this page: their name on the scene.
    void setPageName(const QString &name);

    LanguageManager m_languageManager = ENGLISH;

private slots:
    void nameShownLines();

private:
    QGraphicsScene *m_scene = nullptr;
    ButtonBase *m_btnClose = nullptr;
    ButtonBase *m_bnt_goUp = nullptr;
    ButtonBase *m_bnt_goDown = nullptr;
    ButtonBase *m_label = nullptr;
    ButtonBase *m_accept = nullptr;
    ButtonBase *m_back = nullptr;
    ButtonBase *m_home = nullptr;
    bool m_isUsedOthers = false;
    WifiList *m_wifiList = nullptr;
    QString m_ssid;
    QString m_type;
};

#endif
