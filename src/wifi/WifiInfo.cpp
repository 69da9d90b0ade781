#include "WifiInfo.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/KernoParamter.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextWidgets/CaptionFit.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPixmap>

namespace {

const QColor kNameColor(QStringLiteral("#5E686D"));
const qreal kHalfWidth = 212.5;
const qreal kLineY = 70;
// Where the name row starts its text, in the row's group, and the room kept
// between the text and a picture or the band's edge.
const qreal kNameX = -425 / 2.0 + 15 + 180;
const qreal kTextStart = kNameX - 190;
const qreal kBandRight = -10 + 213;
const qreal kTextGap = 8;
// The name's box: the row's 50 px band less the frame lines and the white a
// name keeps from them, so no accent or descender runs into a line.
const QRectF kNameBox(-200, -20, 350, 40);
// Capital accents, descenders and brackets: the tallest ink a Latin name can
// have. Every row of a list is sized by it, so rows of one script share one
// size whatever letters their names happen to use.
const QString kTallestLatin = QStringLiteral("\u00c5\u00c9\u00c7(gjpqy)");

// Where the ink of text lands when the kit sets it as one line in box (its
// line box centred on the box's middle): inside the box, or not.
bool inkFits(const QFont &font, const QString &text, const QRectF &box)
{
    const QFontMetricsF fm(font);
    const qreal lineTop = box.center().y() - fm.height() / 2;
    const QRectF ink = fm.tightBoundingRect(text).translated(0, lineTop + fm.ascent());
    return ink.top() >= box.top() && ink.bottom() <= box.bottom();
}

const char *const kSignalPictures[] = {nullptr, ":/img/StatuMoniter/connected_1.bmp",
                                       ":/img/StatuMoniter/connected_2.bmp", ":/img/StatuMoniter/connected_3.bmp"};

}  // namespace

WifiInfo::WifiInfo(QString ssidName, WifiLockFlag locked, WifiSignalLevel level, QGraphicsItem *parent)
    : QGraphicsWidget(parent), m_locked(locked), m_signalLevel(level), m_ssidName(ssidName)
{
    m_parent = new QGraphicsRectItem();
    m_parent->setPen(Qt::NoPen);

    m_backGround = new ButtonBase(4, QStringLiteral(" "), m_parent);
    m_backGround->setButtonRectF(QRectF(-212, -25, 425, 50));
    m_backGround->setRectFlameColor(KernoParamter().gray());
    m_backGround->changeButtonColor(Qt::white);
    m_backGround->enable(false);
    m_backGround->setPos(-10, kLineY);

    m_ssid = new ButtonBase(4, ssidName, m_parent);
    m_ssid->setObjectName(QStringLiteral("m_ssid"));
    m_ssid->setFontColor(kNameColor);
    m_ssid->changeButtonColor(Qt::transparent);
    m_ssid->setRectFlameColor(Qt::transparent);
    m_ssid->setFontWeight(QFont::DemiBold);
    const LanguageManager language = PickSettingsConf().languageFirmware();
    m_namePointSize = (language == CHINESE || language == RUSSIAN || language == GREEK) ? 25 : 30;
    m_ssid->setFontSize(m_namePointSize);
    m_ssid->setButtonRectF(kNameBox);
    setSSIDName(ssidName);

    m_signalLevelPic = new ButtonBase(QPixmap(), false, 1.0f, m_parent);
    m_signalLevelPic->setObjectName(QStringLiteral("m_signalLevelPic"));
    m_signalLevelPic->enable(false);
    const qreal w = m_signalLevelPic->width();
    m_signalLevelPic->setPos(kHalfWidth - w / 2 - 25, kLineY);

    const QPixmap lock(QStringLiteral(":/img/StatuMoniter/locked.bmp"));
    m_lockPic = new ButtonBase(lock, false, 1.0f, m_parent);
    m_lockPic->setObjectName(QStringLiteral("m_lockPic"));
    m_lockPic->setPos(kHalfWidth - w - 20 - lock.width() / 2.0 - 20, kLineY);
    m_lockPic->hide();
    m_lockPic->enable(false);

    setSignalLevel(level);
    connect(m_ssid, SIGNAL(released()), this, SLOT(slot_clickSsidButton()));
    connect(this, SIGNAL(sig_setFocus()), this, SLOT(setFocus()));
    connect(this, SIGNAL(sig_resetFocus()), this, SLOT(resetFocus()));
    setLockedFlag(locked);
}

WifiInfo::~WifiInfo()
{
    // The group may hang on a list's group in a shown scene: it leaves the
    // scene whole before its parts go.
    if (QGraphicsScene *scene = m_parent->scene())
        scene->removeItem(m_parent);
    m_parent->setParentItem(nullptr);
    delete m_parent;
}

QString WifiInfo::shownText() const
{
    return m_ssidName.size() <= kShownChars ? m_ssidName : m_ssidName.left(kShownChars) + QStringLiteral("...");
}

bool WifiInfo::isLockShown() const
{
    return m_lockPic->isVisible();
}

bool WifiInfo::isSignalShown() const
{
    return m_signalLevelPic->isVisible() && m_signalLevel != WifiLevel_None;
}

void WifiInfo::setWifiMgmt(WI_FI_key_mgmt mgmt)
{
    m_wifiMgmt = mgmt;
}

void WifiInfo::setSSIDName(QString name)
{
    m_ssidName = name;
    m_ssid->setPos(kNameX, kLineY);
    fitShownName();
}

void WifiInfo::fitShownName()
{
    // The list's size while the name's ink stands inside its box, else a
    // point smaller at a time: a name never touches its band's frame lines.
    QFont font = m_ssid->bntFont();
    int size = m_namePointSize;
    font.setPointSize(size);
    while (size > CaptionFit::kSmallestPointSize && !inkFits(font, kTallestLatin + shownText(), kNameBox))
        font.setPointSize(--size);
    m_ssid->setFontSize(size);

    // Fifteen wide letters can still run under the lock and signal pictures:
    // the name then loses letters until it ends left of them.
    qreal right = kBandRight;
    for (ButtonBase *pic : {m_lockPic, m_signalLevelPic})
        if (pic && pic->isVisibleTo(m_parent) && pic->width() > 0)
            right = qMin(right, pic->x() - pic->width() / 2);
    const qreal room = right - kTextGap - kTextStart;
    const QFontMetricsF fm(m_ssid->bntFont());
    QString text = shownText();
    if (fm.horizontalAdvance(text) > room) {
        QString base = m_ssidName.left(kShownChars);
        while (!base.isEmpty() && fm.horizontalAdvance(base + QStringLiteral("...")) > room)
            base.chop(1);
        text = base + QStringLiteral("...");
    }
    m_ssid->changeButtonName(text, false);
}

QString WifiInfo::drawnText() const
{
    return m_ssid->buttonName();
}

void WifiInfo::setSignalLevel(WifiSignalLevel level)
{
    if (level < WifiLevel_None || level > WifiLevel_Strong) {
        qDebug() << "signal level" << int(level) << " default";
        return;
    }
    m_signalLevel = level;
    m_signalLevelPic->changeButtonPix(kSignalPictures[level] ? QPixmap(QString::fromLatin1(kSignalPictures[level]))
                                                             : QPixmap());
    m_signalLevelPic->setVisible(!m_forOthers);
    fitShownName();
}

void WifiInfo::setLockedFlag(WifiLockFlag flag)
{
    m_locked = flag;
    m_lockPic->setVisible(flag == WifiLock_Yes && !m_forOthers);
    fitShownName();
}

void WifiInfo::setWifiType(QString type)
{
    m_wifiType = type;
}

void WifiInfo::setForOthers()
{
    m_forOthers = true;
    m_lockPic->hide();
    m_signalLevelPic->hide();
    fitShownName();
}

void WifiInfo::setFocus()
{
    m_backGround->changeButtonColor(Qt::white);
    m_ssid->setFontColor(kNameColor);
}

void WifiInfo::resetFocus()
{
    setFocus();
    setLockedFlag(m_locked);
    setSignalLevel(m_signalLevel);
}

void WifiInfo::slot_clickSsidButton()
{
    qDebug() << " name : " << shownText();
    emit sig_clickSsidButton(shownText());
}
