#ifndef WIFILIST_H
#define WIFILIST_H

#include "WifiInfo.h"

#include <QGraphicsWidget>
#include <QList>
#include <QPointer>
#include <QSet>

class ButtonBase;
class QGraphicsRectItem;

enum WifiFoucsFlag { WifiListFlag_0, WifiListFlag_1, WifiListFlag_2, WifiListFlag_3, WifiListFlag_4, WifiListFlag_5 };

// The six-line scrolling list of the touch screen (networks, languages,
// countries) with its scroll bar. A tap chooses the very row that was tapped
// (never another row whose name happens to contain the shown text, which
// could send a password to a look-alike network); a blank filler chooses
// nothing. Rows handed in by setWifiList belong to the scanner: the list
// holds them through guarded pointers and takes them off its group when it
// forgets them, so neither side frees or touches a row the other freed.
class WifiList : public QGraphicsWidget
{
    Q_OBJECT
public:
    static const int kLines = 6;

    explicit WifiList(QGraphicsItem *parent = nullptr);
    ~WifiList() override;

    QGraphicsRectItem *listParent() const { return m_listParent; }
    qreal width() const { return 212.5; }
    qreal height() const { return m_scrollBarLength; }

    // For the pages and their tests.
    int rowCount() const { return m_wifiInfoList.size(); }
    WifiInfo *row(int index) const { return m_wifiInfoList.value(index).data(); }
    int topRow() const { return m_listPoint; }
    QRectF thumbRect() const;   // in the list's group

public slots:
    void setWifiList(QList<WifiInfo *> &rows);
    void addLine(QString text);
    void usedForOther();
    void flashList();
    void scrollGoDownStep();
    void scrollGoUpStep();
    void listClean();

    void addWifi(QString ssidName, WifiLockFlag locked, WifiSignalLevel level);
    void setFocus(WifiFoucsFlag line);
    void layoutSixLines(int head);
    void clickUp(int);
    void clickDown(int);
    void layoutScrollBar();
    void slot_getClickSsid(QString shown);

signals:
    void sig_sendFocusSSIDAndType(QString ssid, QString type);

private:
    WifiInfo *makeOwnRow(const QString &text);
    void adopt(WifiInfo *row);
    void release(WifiInfo *row);
    void build();
    void barGeometry();

    QList<QPointer<WifiInfo>> m_wifiInfoList;
    QSet<WifiInfo *> m_ownRows;   // fillers and text lines, made here
    ButtonBase *m_longScroll = nullptr;
    ButtonBase *m_shortScroll = nullptr;
    QGraphicsRectItem *m_listParent = nullptr;
    int m_headFlag = 0;
    int m_listPoint = 0;
    int m_scrollBarWidth = 20;
    int m_scrollBarLength = 300;
    double m_scrollOneStep = 0;
    double m_scrollPer = 1;
};

#endif
