/*
 * Builds the network page's scene once, then routes taps and buttons to signals. A choice in the
 * list arrives in setSSID(), which stores it and goes straight on to sendSigAccept(); there the
 * stored type decides between the open and the secured path. The hidden accept button enters at
 * the same point, using whatever was stored last. Row object names depend on the scroll position,
 * so nameShownLines() follows each scroll tap, new list and flash.
 */
#include "wifi/WifiListPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "tool/assistantFuncs.h"
#include "wifi/WifiList.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QPixmap>

namespace {

const QColor kTitleColor(QStringLiteral("#5E686D"));
// The title's box, from the title's centre: the kit starts a row's text 10 px
// inside its left edge; the box keeps this much white before the close button.
constexpr qreal kTitleLeft = -200;
constexpr qreal kTitleGap = 10;

// Returns the button it was given, so a caller can create, name and store it in one expression.
// The scene owns the button from addItem() on; hidden items take no mouse input but can still be
// shown later.
ButtonBase *hiddenButton(QGraphicsScene *scene, ButtonBase *b, const QString &name)
{
    b->setObjectName(name);
    b->hide();
    scene->addItem(b);
    return b;
}

}  // namespace

WifiListPage::WifiListPage()
{
    m_sceneName = QStringLiteral("WifiListPage");
    m_languageManager = PickSettingsConf().languageFirmware();
    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(QColor(QStringLiteral("#595a5c")));

    auto *box = new QGroupBox();
    box->setStyleSheet(QStringLiteral(
        "QGroupBox{background-image:url(:/img/bg01.png);background-color:#595a5c;border:2px}"));
    box->setGeometry(77, 90, 700, 370);
    // The other items keep the default z of 0 unless they set their own, so -1 puts the box behind
    // them.
    m_scene->addWidget(box)->setZValue(-1);

    m_btnClose = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.png")), false, 1.0f);
    m_btnClose->setObjectName(QStringLiteral("m_bnt_close"));
    m_btnClose->setIncreaseArea(true);
    m_btnClose->setPos(750, 110);
    m_scene->addItem(m_btnClose);

    m_label = new ButtonBase(4, g_TextManager[T_SELECTNETWORK]);
    m_label->setObjectName(QStringLiteral("m_label"));
    m_label->enable(false);
    m_label->changeButtonColor(Qt::white);
    m_label->setRectFlameColor(Qt::white);
    m_label->setFontWeight(QFont::DemiBold);
    const bool narrow = m_languageManager == CHINESE || m_languageManager == RUSSIAN || m_languageManager == GREEK;
    m_label->setFontSize(narrow ? 20 : 30);
    m_label->setPos(392.5, 120);
    m_scene->addItem(m_label);
    // Needs m_btnClose in place already, because setLabel() measures the title's room up to that
    // button.
    setLabel(g_TextManager[T_SELECTNETWORK]);
    m_label->setFontColor(kTitleColor);

    m_wifiList = new WifiList();
    m_scene->addItem(m_wifiList->listParent());
    // The y sum comes to 100: 300 * 11 / 12.0 is 275, and 480 - 10 - 275 - 5 - 120 + 30 = 100. The
    // 12.0 keeps the division in floating point.
    m_wifiList->listParent()->setPos(m_wifiList->width() + 180, 480 - 10 - 300 * 11 / 12.0 - 5 - 120 + 30);

    m_bnt_goUp = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntArrowUp.bmp")), false, 1.0f);
    m_bnt_goUp->setObjectName(QStringLiteral("m_bnt_up"));
    m_bnt_goUp->setIncreaseArea(true);
    m_bnt_goUp->setPos(670, 200);
    m_scene->addItem(m_bnt_goUp);
    const QPixmap down(QStringLiteral(":/img/WifiPage/bntArrowDown.bmp"));
    m_bnt_goDown = new ButtonBase(down, false, 1.0f);
    m_bnt_goDown->setObjectName(QStringLiteral("m_bnt_down"));
    m_bnt_goDown->setIncreaseArea(true);
    // Placed from the picture's height: a 60 px high arrow would put this one at y = 360.
    m_bnt_goDown->setPos(670, 200 + down.height() + 100);
    m_scene->addItem(m_bnt_goDown);

    m_accept = hiddenButton(m_scene, new ButtonBase(g_TextManager[BNT_ACCEPT]), QStringLiteral("m_bnt_accept"));
    m_back = hiddenButton(m_scene, new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntBack.bmp")), false, 1.0f),
                          QStringLiteral("m_bnt_back"));
    m_home = hiddenButton(m_scene, new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntBack.bmp")), false, 1.0f),
                          QStringLiteral("m_bnt_home"));

    connect(m_bnt_goDown, SIGNAL(released()), m_wifiList, SLOT(scrollGoDownStep()));
    connect(m_bnt_goUp, SIGNAL(released()), m_wifiList, SLOT(scrollGoUpStep()));
    // Slots run in the order they were connected, so the list handles the tap first and
    // nameShownLines() then reads the topRow() that results. Connected the other way round, the
    // names would lag one tap behind.
    connect(m_bnt_goDown, SIGNAL(released()), this, SLOT(nameShownLines()));
    connect(m_bnt_goUp, SIGNAL(released()), this, SLOT(nameShownLines()));
    connect(m_wifiList, SIGNAL(sig_sendFocusSSIDAndType(QString, QString)), this, SLOT(setSSID(QString, QString)));
    connect(m_btnClose, SIGNAL(released()), this, SLOT(sendSigBack()));
    connect(m_accept, SIGNAL(released()), this, SLOT(sendSigAccept()));
    connect(m_back, SIGNAL(released()), this, SLOT(sendSigBack()));
    connect(m_home, SIGNAL(released()), this, SLOT(sendSigHome()));
    nameShownLines();
}

WifiListPage::~WifiListPage()
{
    // The list lets go of borrowed rows before the scene frees its items.
    m_wifiList->listClean();
    // removeItem() hands the item back to the caller, so deleting the scene below no longer frees
    // the list's parent item. The buttons and the box stay in the scene and go with it.
    m_scene->removeItem(m_wifiList->listParent());
    delete m_wifiList;
    delete m_scene;
}

void WifiListPage::nameShownLines()
{
    // The six shown lines answer to row0..row5 by name, whichever rows they show.
    for (int i = 0; i < m_wifiList->rowCount(); ++i) {
        WifiInfo *row = m_wifiList->row(i);
        if (!row)
            continue;
        const int line = i - m_wifiList->topRow();
        row->nameButton()->setObjectName(line >= 0 && line < kRows ? QStringLiteral("row%1").arg(line)
                                                                    : QStringLiteral("m_ssid"));
    }
}

// Null rows are skipped, so a position in the result equals the row index only while the list has
// no gaps.
QStringList WifiListPage::lines() const
{
    QStringList out;
    for (int i = 0; i < m_wifiList->rowCount(); ++i)
        if (WifiInfo *row = m_wifiList->row(i))
            out << row->ssid();
    return out;
}

// Returns exactly kRows entries: a line for which row() gives null is filled with a single space,
// so an entry's position is its line on the page.
QStringList WifiListPage::shownRows() const
{
    QStringList out;
    for (int k = 0; k < kRows; ++k) {
        const WifiInfo *row = m_wifiList->row(m_wifiList->topRow() + k);
        out << (row ? row->shownText() : QStringLiteral(" "));
    }
    return out;
}

bool WifiListPage::isCloseVisible() const
{
    return m_btnClose->isVisible();
}

bool WifiListPage::isListShown() const
{
    return m_wifiList->listParent()->isVisible();
}

// Hidden during the exchange, so the list is not painted half replaced. The show() also undoes the
// hide that sendSigBack() leaves behind.
void WifiListPage::setWifiList(QList<WifiInfo *> &rows)
{
    m_wifiList->listParent()->hide();
    m_wifiList->setWifiList(rows);
    m_wifiList->listParent()->show();
    nameShownLines();
}

// Both members are set before sendSigAccept(), which reads them. A blank row overwrites an earlier
// choice too, so pressing accept afterwards does nothing.
void WifiListPage::setSSID(QString ssid, QString type)
{
    m_ssid = ssid;
    m_type = type;
    qDebug() << "select wifi:" << ssid << type;
    sendSigAccept();
}

void WifiListPage::sendSigAccept()
{
    // Trimmed for this test only; a name with outer spaces is sent on unchanged.
    if (m_ssid.trimmed().isEmpty())
        return;
    qDebug() << "select wifi:" << m_ssid << m_type;
    // An empty type counts as open. This path sends no name, so the receiver fetches it with
    // getSsidNoPass(); a type such as "wpa" goes on to the three signals below.
    if (m_type == QLatin1String("open") || m_type.isEmpty()) {
        emit sig_noPass();
        return;
    }
    emit sig_ssid(m_ssid);
    emit sig_type(m_type);
    emit sig_accept();
}

void WifiListPage::sendSSID()
{
    emit sig_ssid(m_ssid);
}

void WifiListPage::sendType()
{
    emit sig_type(m_type);
}

// The signal goes out before the list is hidden, so a directly connected slot still finds the list
// as it was. Such a slot must not delete the page, because members are read after it returns.
void WifiListPage::sendSigBack()
{
    emit sig_back();
    if (!m_isUsedOthers)
        m_wifiList->listParent()->hide();
}

void WifiListPage::sendSigHome()
{
    emit sig_home();
}

void WifiListPage::isVisibleClose(bool visible)
{
    m_btnClose->setVisible(visible);
}

void WifiListPage::setButtonsEnable(bool on)
{
    for (ButtonBase *b : {m_accept, m_bnt_goUp, m_bnt_goDown, m_back, m_home})
        b->enable(on);
}

// Covers the same five buttons as setButtonsEnable(), but through setEnabled() instead of
// enable(). The close button is in neither group and keeps its state.
void WifiListPage::setBtnEnable(bool on)
{
    for (ButtonBase *b : {m_accept, m_back, m_bnt_goDown, m_bnt_goUp, m_home})
        b->setEnabled(on);
}

// Makes sendSigBack() leave the list visible from now on; nothing in this class turns the flag off
// again.
void WifiListPage::setForOthers()
{
    m_isUsedOthers = true;
    m_wifiList->usedForOther();
}

// Does not rename the shown lines; flashList() does that once the lines are in.
void WifiListPage::addLine(QString text)
{
    m_wifiList->addLine(text);
}

void WifiListPage::flashList()
{
    m_wifiList->flashList();
    nameShownLines();
}

// Text and font size are set before the font is measured, since the box height comes from the font
// in use.
void WifiListPage::setLabel(QString text)
{
    m_label->setFontColor(kTitleColor);
    m_label->changeButtonName(Capitals::of(text), false);
    // The title starts where the rows' names start and may run up to the
    // close button; the kit sets a long translation smaller in that room.
    const bool narrow = m_languageManager == CHINESE || m_languageManager == RUSSIAN || m_languageManager == GREEK;
    m_label->setFontSize(narrow ? 20 : 30);
    const QFontMetricsF fm(m_label->bntFont());
    // Right edge of the box, counted from the title's own position. With the title at 392.5, the
    // close button at 750 and a button width of 40, it is 750 - 20 - 10 - 392.5 = 327.5, which
    // makes the box 527.5 wide.
    const qreal right = m_btnClose->x() - m_btnClose->width() / 2 - kTitleGap - m_label->x();
    m_label->setButtonRectF(QRectF(kTitleLeft, -fm.height() / 2, right - kTitleLeft, fm.height()));
}

// A derived page calls this after the base constructor has set "WifiListPage", so its own name
// replaces that one.
void WifiListPage::setPageName(const QString &name)
{
    m_sceneName = name;
}
