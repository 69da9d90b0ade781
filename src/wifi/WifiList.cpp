/*
 * Keeps a list of rows, shows a window of six of them on one group item and sizes a scroll thumb
 * to match. build() and flashList() bring the shared state into line: they hang the rows on the
 * group, go back to the top and recompute the bar, while the scroll steps just move m_listPoint
 * and lay the window out again. m_ownRows decides who frees a row: those in it are deleted on
 * release, others are only detached. A tap arrives through the row's signal and leaves with the
 * full name and type.
 */
#include "WifiList.h"

#include "classBase/ButtonBase/ButtonBase.h"

#include <QDebug>
#include <QGraphicsRectItem>
#include <QGraphicsScene>

namespace {

const QPointF kAway(-400, -400);

}  // namespace

WifiList::WifiList(QGraphicsItem *parent) : QGraphicsWidget(parent)
{
    m_listParent = new QGraphicsRectItem();
    m_listParent->setPen(Qt::NoPen);

    m_longScroll = new ButtonBase(4, QString(), m_listParent);
    m_longScroll->changeButtonColor(QColor(QStringLiteral("#e7e7e7")));
    m_longScroll->setRectFlameColor(QColor(QStringLiteral("#e7e7e7")));
    m_longScroll->setButtonRectF(QRectF(-10, -150, m_scrollBarWidth, m_scrollBarLength));
    m_longScroll->enable(false);
    m_longScroll->setPos(215, 195);

    m_shortScroll = new ButtonBase(4, QStringLiteral(" "), m_listParent);
    m_shortScroll->setObjectName(QStringLiteral("m_shortScroll"));
    m_shortScroll->changeButtonColor(QColor(Qt::gray));
    m_shortScroll->setRectFlameColor(QColor(Qt::gray));
    m_shortScroll->enable(false);
    // Comes last because it resizes and places the thumb; with no rows yet it leaves six blank
    // fillers.
    build();
}

WifiList::~WifiList()
{
    // Has to run while the group still exists, as it takes the rows off it.
    listClean();
    delete m_listParent;
}

WifiInfo *WifiList::makeOwnRow(const QString &text)
{
    auto *row = new WifiInfo(text, WifiLock_None, WifiLevel_None, nullptr);
    m_ownRows.insert(row);
    return row;
}

void WifiList::adopt(WifiInfo *row)
{
    row->wifiTip()->setParentItem(m_listParent);
    row->wifiTip()->hide();
    // Rows are adopted again on each rebuild; the unique connection keeps one tap from being
    // reported twice.
    connect(row, SIGNAL(sig_clickSsidButton(QString)), this, SLOT(slot_getClickSsid(QString)), Qt::UniqueConnection);
}

void WifiList::build()
{
    for (const QPointer<WifiInfo> &row : m_wifiInfoList)
        adopt(row);
    while (m_wifiInfoList.size() < kLines) {
        WifiInfo *filler = makeOwnRow(QStringLiteral(" "));
        m_wifiInfoList.append(filler);
        adopt(filler);
    }
    m_headFlag = 0;
    layoutSixLines(0);
    setFocus(WifiListFlag_0);
    barGeometry();
    if (m_wifiInfoList.size() > kLines)
        qDebug() << "m_wifiInfoList size:" << m_wifiInfoList.size();
    layoutScrollBar();
}

void WifiList::barGeometry()
{
    const int n = m_wifiInfoList.size();
    // The list holds at least six rows here, so n is not zero and the share is at most 1. Ten rows
    // give 0.6: a thumb 179 high and a step of 300 * 0.4 / 4 = 30, so four steps cover the 120
    // left of the track.
    m_scrollPer = double(kLines) / n;
    m_shortScroll->setButtonRectF(QRectF(-10, -150 * m_scrollPer, m_scrollBarWidth, 300 * m_scrollPer - 1));
    m_scrollOneStep = n > kLines ? 300 * (1 - m_scrollPer) / (n - kLines) : 0;
}

QRectF WifiList::thumbRect() const
{
    return m_shortScroll->mapRectToParent(m_shortScroll->boundingRect());
}

void WifiList::release(WifiInfo *row)
{
    // Every row leaves the group: the group deletes its children, and a row
    // deletes its own group part, so a row still hung here would be freed twice.
    if (QGraphicsScene *s = row->wifiTip()->scene())
        s->removeItem(row->wifiTip());
    row->wifiTip()->setParentItem(nullptr);
    if (m_ownRows.remove(row))
        row->deleteLater();   // it may be the row whose tap is running now
}

void WifiList::setWifiList(QList<WifiInfo *> &rows)
{
    // The old rows go first, so a row that is also in the new list is detached before build()
    // hangs it again. The new rows are not entered in m_ownRows, hence release() will not delete
    // them.
    listClean();
    for (WifiInfo *row : rows)
        m_wifiInfoList.append(row);
    build();
}

void WifiList::listClean()
{
    for (const QPointer<WifiInfo> &row : m_wifiInfoList) {
        // The guarded pointer is null once its row was deleted elsewhere, and nothing is left to
        // detach.
        if (!row)
            continue;
        // Own rows are deleted later, from the event loop; until then they must not report taps
        // here.
        disconnect(row, nullptr, this, nullptr);
        release(row);
    }
    m_wifiInfoList.clear();
}

void WifiList::addWifi(QString ssidName, WifiLockFlag locked, WifiSignalLevel level)
{
    auto *row = new WifiInfo(ssidName, locked, level, nullptr);
    m_ownRows.insert(row);
    m_wifiInfoList.append(row);
    build();
}

void WifiList::addLine(QString text)
{
    WifiInfo *row = makeOwnRow(text);
    connect(row, SIGNAL(sig_clickSsidButton(QString)), this, SLOT(slot_getClickSsid(QString)), Qt::UniqueConnection);
    row->setForOthers();
    // The first row named by exactly one space gives up its place, so text lines fill a padded
    // list from the top. The new row is not on the group until flashList() adopts it.
    for (int i = 0; i < m_wifiInfoList.size(); ++i) {
        WifiInfo *old = m_wifiInfoList.at(i);
        if (old && old->ssid() == QLatin1String(" ")) {
            m_wifiInfoList[i] = row;
            disconnect(old, nullptr, this, nullptr);
            release(old);
            return;
        }
    }
    m_wifiInfoList.append(row);
}

void WifiList::flashList()
{
    for (const QPointer<WifiInfo> &row : m_wifiInfoList)
        if (row)
            adopt(row);
    while (m_wifiInfoList.size() < kLines) {
        addLine(QStringLiteral(" "));
        adopt(m_wifiInfoList.last());
    }
    m_headFlag = 0;
    layoutSixLines(0);
    setFocus(WifiListFlag_0);
    barGeometry();
    qDebug() << "language size:" << m_wifiInfoList.size();
    layoutScrollBar();
}

void WifiList::usedForOther()
{
    for (const QPointer<WifiInfo> &row : m_wifiInfoList)
        if (row)
            row->setForOthers();
}

void WifiList::setFocus(WifiFoucsFlag line)
{
    // This index is both the focused row and the point from which the next scroll step counts its
    // window.
    m_listPoint = int(line) + m_headFlag;
    if (WifiInfo *row = m_wifiInfoList.value(m_listPoint))
        row->setFocus();
}

void WifiList::layoutSixLines(int head)
{
    for (const QPointer<WifiInfo> &row : m_wifiInfoList) {
        if (!row)
            continue;
        row->wifiTip()->setPos(kAway);
        row->wifiTip()->hide();
    }
    // Past the end of the list value() yields null, and that line stays empty.
    for (int k = 0; k < kLines; ++k) {
        if (WifiInfo *row = m_wifiInfoList.value(head + k)) {
            row->wifiTip()->setPos(0, 50 * k);
            row->wifiTip()->show();
        }
    }
}

void WifiList::layoutScrollBar()
{
    // The thumb's rectangle starts 150 * m_scrollPer above its position, so that term cancels out:
    // its top lies at 45 plus the steps taken, level with the track's 195 - 150.
    m_shortScroll->setPos(m_scrollBarWidth / 2.0 + 212.5 - 8,
                          150 * m_scrollPer + 45 + m_scrollOneStep * m_listPoint);
}

void WifiList::scrollGoDownStep()
{
    const int n = m_wifiInfoList.size();
    const int t = m_listPoint;
    if (n < kLines || t + 1 >= n)
        return;
    qDebug() << "done index : " << t;
    if (WifiInfo *row = m_wifiInfoList.value(t))
        row->resetFocus();
    // The top row stops at n - 6: with ten rows it goes no further than 4, which shows rows 4 to
    // 9.
    if (t < n - kLines)
        m_listPoint = t + 1;
    layoutSixLines(m_listPoint);
    qDebug() << "done after index : " << m_listPoint;
    layoutScrollBar();
}

void WifiList::scrollGoUpStep()
{
    const int t = m_listPoint;
    if (m_wifiInfoList.size() < kLines || t - 1 < 0)
        return;
    qDebug() << "up index : " << t;
    if (WifiInfo *row = m_wifiInfoList.value(t))
        row->resetFocus();
    m_listPoint = t - 1;
    layoutSixLines(m_listPoint);
    qDebug() << "up after index : " << m_listPoint;
    layoutScrollBar();
}

void WifiList::clickUp(int)
{
    scrollGoUpStep();
}

void WifiList::clickDown(int)
{
    scrollGoDownStep();
}

void WifiList::slot_getClickSsid(QString shown)
{
    auto *row = qobject_cast<WifiInfo *>(sender());
    // Without a WifiInfo as sender the index is -1, and the test below returns before row is used.
    const int index = row ? m_wifiInfoList.indexOf(row) : -1;
    qDebug() << "select name:" << shown << "  index : " << index;
    // A tap on a filler, or on a row this list no longer holds, chooses nothing.
    if (index < 0 || row->ssid().trimmed().isEmpty())
        return;
    qDebug() << "send name:" << row->ssid() << "  type:" << row->wifiType();
    // Sends the whole name, since shown may be cut to 15 characters and dots.
    emit sig_sendFocusSSIDAndType(row->ssid(), row->wifiType());
}
