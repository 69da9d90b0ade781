#ifndef WIFILISTPAGE_H
#define WIFILISTPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>
#include <QStringList>

class ButtonBase;
class QGraphicsScene;
class QGraphicsSimpleTextItem;
class ZButtonBase;

// Stand-in for the list page (network list, and base of the country and
// language lists) until the network pages bring the real one: the generic
// list they need already works (a title, six rows with up and down arrows,
// a close button the controller shows or hides; a tap on a row chooses it,
// a blank filler row chooses nothing). Lock and signal icons, the scan and
// the accept, back and home buttons' looks come with the network pages.
class WifiListPage : public SceneBase
{
    Q_OBJECT
public:
    static const int kRows = 6;

    WifiListPage();
    ~WifiListPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void isVisibleClose(bool visible);
    bool isCloseVisible() const;

    void setLabel(QString title);
    void setForOthers();
    void addLine(QString text);
    void flashList();
    void setBtnEnable(bool on);
    void setButtonsEnable(bool on);
    QStringList lines() const { return m_lines; }
    // The row texts as shown from the top of the visible part.
    QStringList shownRows() const;

signals:
    void sig_back();
    void sig_home();
    void sig_ssid(QString row);
    void sig_type(QString type);
    void sig_accept();

protected:
    // For the lists built on this page: their name on the scene.
    void setPageName(const QString &name);

    LanguageManager m_languageManager = ENGLISH;

private:
    void showRows();
    void chooseRow(int shownIndex);

    QGraphicsScene *m_scene = nullptr;
    QGraphicsSimpleTextItem *m_title = nullptr;
    ButtonBase *m_close = nullptr;
    ButtonBase *m_up = nullptr;
    ButtonBase *m_down = nullptr;
    ButtonBase *m_accept = nullptr;
    ButtonBase *m_back = nullptr;
    ButtonBase *m_home = nullptr;
    ZButtonBase *m_rows[kRows] = {};
    QStringList m_lines;
    int m_first = 0;
};

#endif
