/*
 * Runs a Wi-Fi search behind a progress ring and ends it with either sig_waitingOver or a box
 * saying that no network was found. wifiSearch brings wlan0 up, and after a delay startSearchWifi
 * asks a scanner on a thread of its own for a scan. Meanwhile a tick timer, started separately by
 * startTimerCheck, moves the ring and decides once its time is up and the scan has ended. The page
 * counts the scans it asked for and compares that with the scanner's count of finished ones. Retry
 * in the box starts both the timer and the search again.
 */
#include "wifi/SearchWifiListPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/PicShow/myAroundBar.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "tool/assistantFuncs.h"
#include "wifi/WifiObject.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>
#include <QThread>
#include <QTimer>

namespace {

// Bringing wlan0 up is quick; a tool that hangs must not hold the panel.
const int kIfconfigTimeoutMs = 10000;
// Falls within the check when the timer is started first, as slot_warnRetry does: of its 5000 ms
// about 4000 are then left for the scan before the first decision.
const int kScanDelayMs = 1000;
// The scanner's thread ends once its scan does; the scan's tool has a
// deadline of its own (not shortened by the time scale, nor is this).
const int kThreadEndMs = 45000;

// The percentage label and the notice below are placed relative to this rectangle, so moving it
// moves them too.
const QRect kRing(325, 180, 190, 190);

// Only a starting size: buildPanel lowers it further for a title that is still too wide.
int titleSize(LanguageManager language)
{
    switch (language) {
    case DUTCH:
    case HUNGARIAN:
    case RUSSIAN:
    case GREEK: return 20;
    default: return 25;
    }
}

// The notice is not measured as the title is, so a text that needs a smaller font must have its
// language listed here.
int noticeSize(LanguageManager language)
{
    switch (language) {
    case SPANISH_NA:
    case SPANISH_EU:
    case GERMAN:
    case ITALIAN:
    case FINNISH:
    case CHINESE: return 20;
    case HUNGARIAN:
    case RUSSIAN:
    case GREEK:
    case PORTUGUESE: return 16;
    case TURKISH: return 14;
    default: return 24;
    }
}

int messageSize(LanguageManager language)
{
    switch (language) {
    case GREEK:
    case POLISH:
    case PORTUGUESE:
    case TURKISH: return 25;
    default: return 30;
    }
}

// The scene owns the returned button and deletes it. Though hidden, it still has its released
// signal connected by the constructor, so it serves as a trigger for code that holds it.
ButtonBase *hiddenButton(QGraphicsScene *scene, const QString &name)
{
    auto *b = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntBack.bmp")), false, 1.0f);
    b->setObjectName(name);
    b->hide();
    scene->addItem(b);
    return b;
}

}  // namespace

SearchWifiListPage::SearchWifiListPage()
{
    m_sceneName = QStringLiteral("SearchWifiListPage");
    m_languageManager = PickSettingsConf().languageFirmware();

    m_wifiObject = new WifiObject();
    m_wifiObjectThread = new QThread();
    // An object can change threads only while it has no parent, so the scanner is created without
    // one and the destructor has to delete it.
    m_wifiObject->moveToThread(m_wifiObjectThread);
    m_wifiObjectThread->start(QThread::InheritPriority);

    m_scene = new QGraphicsScene(sceneRect);
    buildPanel();
    m_back = hiddenButton(m_scene, QStringLiteral("m_bnt_back"));
    m_home = hiddenButton(m_scene, QStringLiteral("m_bnt_home"));
    buildNoNetworkBox();

    m_timerCheck = new QTimer(this);
    // Only the interval is scaled. slo_timerCheck adds the unscaled kCheckTickMs, so the check
    // takes the same number of ticks, and shows the same percentages, at any time scale.
    m_timerCheck->setInterval(DeviceRoot::scaledMs(kCheckTickMs));
    // Fifty ticks make the five seconds: none may come early.
    m_timerCheck->setTimerType(Qt::PreciseTimer);
    connect(m_timerCheck, &QTimer::timeout, this, &SearchWifiListPage::slo_timerCheck);

    connect(m_btnClose, &ButtonBase::released, this, &SearchWifiListPage::sendSigBack);
    connect(m_back, &ButtonBase::released, this, &SearchWifiListPage::sendSigBack);
    connect(m_home, &ButtonBase::released, this, &SearchWifiListPage::sendSigHome);
    // Queued, so the signal only posts the call: wifiScan runs on the scanner's thread and the
    // panel goes on drawing.
    connect(this, &SearchWifiListPage::sig_seachWifiList, m_wifiObject, &WifiObject::wifiScan, Qt::QueuedConnection);
}

SearchWifiListPage::~SearchWifiListPage()
{
    m_timerCheck->stop();
    // A scan in progress is not cut short: the thread's event loop can quit only after wifiScan
    // has returned, hence the wait before anything is freed.
    m_wifiObjectThread->quit();
    if (m_wifiObjectThread->wait(kThreadEndMs)) {
        delete m_wifiObject;
        delete m_wifiObjectThread;
    } else {
        // Freeing a scanner that still runs would pull its list from under
        // it; the process is ending anyway.
        qWarning() << "wifi search: the scanner's thread did not end, scanner left behind";
    }
    // A scene deletes the items still in it, so the box is taken out first and m_scene's deletion
    // below does not reach it.
    hideNoNetworkBox();
    delete m_warn_wifi;
    delete m_scene;   // with it the panel, the ring and the labels
}

void SearchWifiListPage::buildPanel()
{
    m_scene->setBackgroundBrush(QColor(QStringLiteral("#595a5c")));
    const SetFontType fonts;

    m_box = new QGroupBox();
    m_box->setStyleSheet(QStringLiteral(
        "QGroupBox{background-image:url(:/img/bg01.png);background-color:#595a5c;border:2px}"));
    m_box->setGeometry(77, 90, 700, 370);
    // The z value keeps the panel behind the other items, which are added to the scene separately
    // and are not its children.
    m_scene->addWidget(m_box)->setZValue(-1);

    m_btnClose = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.png")), false, 1.0f);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setIncreaseArea(true);
    m_btnClose->setPos(750, 110);
    m_scene->addItem(m_btnClose);

    const QString title = Capitals::of(g_TextManager[CNT_SEARCHING_WIFI]);
    m_labelTip = new ButtonBase(title);   // centred, whatever its width
    m_labelTip->setObjectName(QStringLiteral("m_labelTip"));
    m_labelTip->enable(false);
    m_labelTip->changeButtonColor(Qt::white);
    m_labelTip->setRectFlameColor(Qt::white);
    m_labelTip->setFontWeight(QFont::DemiBold);
    // A title wider than the panel takes a smaller font instead of running
    // under the close button.
    int size = titleSize(m_languageManager);
    m_labelTip->setFontSize(size);
    // Stops at 14 even if the title is still too wide: at most eleven rounds from 25, or six from
    // 20.
    while (size > 14 && QFontMetricsF(m_labelTip->bntFont()).horizontalAdvance(title) > 600)
        m_labelTip->setFontSize(--size);
    const QFontMetricsF fm(m_labelTip->bntFont());
    const qreal w = fm.horizontalAdvance(title) + 20;
    // The rectangle is centred on the item's origin, with 10 units to spare on each side. A title
    // 580 wide gives -300 to 300, which at x 425 covers 125 to 725.
    m_labelTip->setButtonRectF(QRectF(-w / 2, -fm.height() / 2, w, fm.height()));
    m_labelTip->changeButtonName(title, false);
    m_labelTip->setPos(425, 140);
    m_scene->addItem(m_labelTip);

    m_searchWifiProgress = new myAroundBar(180, 180);
    m_searchWifiProgress->setObjectName(QStringLiteral("m_searchWifiProgress"));
    // The ring's scale is in milliseconds, so slo_timerCheck can pass its count straight on
    // without turning it into a percentage.
    m_searchWifiProgress->setMax(kCheckMs);
    m_searchWifiProgress->setCirclePenSize(4);
    m_searchWifiProgress->setProgressPenSize(8);
    m_searchWifiProgress->setAroundColor(QColor(QStringLiteral("#293878")));
    m_searchWifiProgress->setValue(0.1f);
    m_searchWifiProgress->setGeometry(kRing);
    m_scene->addWidget(m_searchWifiProgress)->setPos(kRing.topLeft());

    m_labelProgress = new QLabel(QStringLiteral("0 %"));
    m_labelProgress->setObjectName(QStringLiteral("m_labelProgress"));
    m_labelProgress->setStyleSheet(QStringLiteral("QLabel{background-color:white;color:#5E686D}"));
    QFont font(fonts.getArquitectaLight());
    font.setPointSize(20);
    m_labelProgress->setFont(font);
    m_labelProgress->setAlignment(Qt::AlignCenter);
    // Shares the ring's centre: 360 + 60 and 325 + 95 both give x 420, and 255 + 20 and 180 + 95
    // both give y 275.
    const QRect label(kRing.x() + 35, kRing.y() + 75, 120, 40);
    m_labelProgress->setGeometry(label);
    m_scene->addWidget(m_labelProgress)->setPos(label.topLeft());

    m_label = new ZButtonBase();
    m_label->setObjectName(QStringLiteral("m_label"));
    // A little narrower than the panel, so that its white does not cover
    // the panel's border.
    m_label->setFieldRectF(QRectF(-340, -40.15, 680, 80.3));
    m_label->setFiledFlameColor(Qt::white);
    m_label->setFiledBackGroundColor(Qt::white);
    m_label->setFontFamily(fonts.getArquitectaLight());
    m_label->setFontWeight(QFont::Normal);
    m_label->setFontSize(noticeSize(m_languageManager));
    const CountryManager country = PickSettingsConf().countryFirmware();
    const bool americas = country == UNITED_STATES || country == CANADA || country == MEXICO;
    m_label->setText(g_TextManager[americas ? T_REMOTELY : T_REMOTELY_EU], false);
    m_label->setEnabled(false);
    // With the field rectangle above, the notice covers x 90 to 770 and y 374.85 to 455.15, inside
    // the panel's 77 to 777 and 90 to 460.
    m_label->setPos(430, kRing.y() + kRing.height() + 45);
    m_scene->addItem(m_label);
}

// The box is built once and stays out of the scene until showNoNetworkBox adds it. Its close
// button shares a slot with Accept, so both leave the page.
void SearchWifiListPage::buildNoNetworkBox()
{
    m_warn_wifi = new WarnSticksTip(Two_Button, Icon_Warning, Later);
    WarnSticksTip *t = m_warn_wifi;
    t->setLabel(g_TextManager[BNT_ACCEPT]);
    t->tipHost()->setVisible(true);
    t->bButtonLeft()->setVisible(true);
    t->bButtonRight()->setVisible(true);
    t->backGround()->yValueAdjust(-0.6);
    t->setButtonLeft(g_TextManager[BNT_ACCEPT]);
    t->setButtonRight(g_TipTextManager[TIP_RETRY]);
    t->backGround()->setFontSize(messageSize(m_languageManager));
    t->backGround()->setText(g_TextManager[T_NONETWORK], true);
    t->bButtonLeft()->setObjectName(QStringLiteral("m_warnAccept"));
    t->bButtonRight()->setObjectName(QStringLiteral("m_warnRetry"));
    t->closeDialog()->setObjectName(QStringLiteral("m_warnClose"));
    connect(t->bButtonRight(), &ZButtonBase::released, this, &SearchWifiListPage::slot_warnRetry);
    connect(t->bButtonLeft(), &ZButtonBase::released, this, &SearchWifiListPage::slot_warnAccept);
    connect(t->closeDialog(), &ButtonBase::released, this, &SearchWifiListPage::slot_warnAccept);
}

// Hands out the scanner's own list, not a copy, and a scan works on another thread. By the time
// sig_waitingOver is sent, no requested scan is still running and the list is not empty.
QList<WifiInfo *> &SearchWifiListPage::wifiInfoList()
{
    return *m_wifiObject->wifiList();
}

bool SearchWifiListPage::isChecking() const
{
    return m_timerCheck->isActive();
}

// Being in the scene is the only record of the box being shown; there is no separate flag to keep
// in step.
bool SearchWifiListPage::isNoNetworkBoxShown() const
{
    return m_warn_wifi->tipHost()->scene() == m_scene;
}

bool SearchWifiListPage::isCloseReacting() const
{
    return m_btnClose->QGraphicsItem::isEnabled();
}

QString SearchWifiListPage::progressText() const
{
    return m_labelProgress->text();
}

float SearchWifiListPage::ringValue() const
{
    return m_searchWifiProgress->value();
}

// The count goes back to zero even when the timer is already running, so a repeated call gives the
// search its full time again without disturbing the tick.
void SearchWifiListPage::startTimerCheck()
{
    m_timerCount = 0;
    if (!m_timerCheck->isActive())
        m_timerCheck->start();
}

void SearchWifiListPage::stopTimerCheck()
{
    m_timerCheck->stop();
}

// Covers all three ways out of the page. wifiSearch turns them off while the interface comes up,
// and startSearchWifi turns them on again.
void SearchWifiListPage::setCloseReacting(bool on)
{
    m_btnClose->setEnabled(on);
    m_back->enable(on);
    m_home->enable(on);
}

void SearchWifiListPage::wifiSearch()
{
    setCloseReacting(false);
    const CommandRunner::Result r = CommandRunner::run(QStringLiteral("ifconfig"), {QStringLiteral("wlan0"), QStringLiteral("up")},
                                                       DeviceRoot::scaledMs(kIfconfigTimeoutMs));
    if (!r.ok())
        qDebug() << "wifi search: ifconfig wlan0 up did not succeed, scanning all the same";
    // Gives the interface time to come up without blocking the panel. With the page as context,
    // the call is dropped if the page is destroyed first.
    QTimer::singleShot(DeviceRoot::scaledMs(kScanDelayMs), this, &SearchWifiListPage::startSearchWifi);
}

void SearchWifiListPage::startSearchWifi()
{
    // A box shown meanwhile keeps the close button off.
    if (!isNoNetworkBoxShown())
        m_btnClose->setEnabled(true);
    m_back->enable(true);
    m_home->enable(true);
    // Counted before the signal goes out, so scanRunning is already true while the request still
    // waits in the scanner's queue.
    ++m_scansAsked;
    emit sig_seachWifiList();
}

// Compares totals rather than a flag, so overlapping requests are covered: with two scans asked
// for and one done, 1 < 2 still counts as running.
bool SearchWifiListPage::scanRunning() const
{
    return m_wifiObject->scansDone() < m_scansAsked;
}

void SearchWifiListPage::slo_timerCheck()
{
    m_timerCount += kCheckTickMs;
    // Dividing by 50 turns the 5000 ms into percent: a count of 1200 shows 24 %, and the last tick
    // before the limit, 4900, shows 98 %.
    if (m_timerCount < kCheckMs) {
        m_labelProgress->setText(QStringLiteral("%1 %").arg(int(m_timerCount / 50)));
        m_searchWifiProgress->setValue(m_timerCount);
        return;
    }
    const bool running = scanRunning();
    // The timer keeps ticking past the limit, so each further tick asks again until the scan ends
    // or the longer bound is reached.
    if (running && m_timerCount < kScanWaitBoundMs)
        return;   // the ring stays at its last value, 98 %
    if (running)
        qWarning() << "wifi search: the scan has not ended after" << kScanWaitBoundMs << "ms, taken as no network";

    m_timerCount = 0;
    m_timerCheck->stop();
    // The order matters: while a scan is running the list is not looked at, since the scanner's
    // thread may be filling it.
    if (running || m_wifiObject->wifiList()->isEmpty()) {
        // Leaves the box's own buttons to lead on; both of their slots turn the close button on
        // again.
        m_btnClose->setEnabled(false);
        showNoNetworkBox();
        return;
    }
    emit sig_waitingOver();
}

void SearchWifiListPage::resetSearch()
{
    m_timerCheck->stop();
    m_timerCount = 0;
    m_searchWifiProgress->setValue(0.1f);
}

void SearchWifiListPage::resetWifiObject()
{
    m_wifiObject->reset();
}

void SearchWifiListPage::sendSigBack()
{
    // A check left running would decide on a page no longer shown, and put
    // its box over the next search.
    m_timerCheck->stop();
    // Sent before the reset, so a directly connected slot still finds the list as the scan left
    // it.
    emit sig_back();
    resetWifiObject();
}

void SearchWifiListPage::sendSigHome()
{
    emit sig_home();
}

// May be called while the box is already up: the item is added only when it is not yet in this
// scene.
void SearchWifiListPage::showNoNetworkBox()
{
    QGraphicsItem *host = m_warn_wifi->tipHost();
    if (host->scene() != m_scene)
        m_scene->addItem(host);
    host->show();
}

// Removing the item hands its ownership back from the scene, so the same box can be added again
// after a later search.
void SearchWifiListPage::hideNoNetworkBox()
{
    QGraphicsItem *host = m_warn_wifi->tipHost();
    if (host->scene() == m_scene)
        m_scene->removeItem(host);
}

// The box has to go first, because startSearchWifi keeps the close button off while it is shown.
// wifiSearch then turns that button off again until the scan is asked for.
void SearchWifiListPage::slot_warnRetry()
{
    m_btnClose->setEnabled(true);
    hideNoNetworkBox();
    startTimerCheck();
    wifiSearch();
}

// The check needs no stopping here, since slo_timerCheck stops its timer before it shows the box.
void SearchWifiListPage::slot_warnAccept()
{
    m_btnClose->setEnabled(true);
    hideNoNetworkBox();
    emit sig_back();
    resetWifiObject();
}
