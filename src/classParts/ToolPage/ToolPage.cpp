#include "classParts/ToolPage/ToolPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "tool/assistantFuncs.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QSettings>
#include <QTimer>

namespace {

struct ToolSpec {
    const char *picture;
    TextQStringManage caption;
};

const ToolSpec kTools[kHotKeysCount] = {
    {":/img/ToolPage/bntFilament.bmp", T_FILAMENT},    {":/img/ToolPage/bntLevel.bmp", T_LEVEL},
    {":/img/ToolPage/bntService.bmp", BNT_HELP},       {":/img/ToolPage/bntSettings.bmp", T_SETTINGS},
    {":/img/ToolPage/bntWifi.bmp", T_NETWORK},         {":/img/ToolPage/bntPreheating.bmp", T_PREHEAT},
    {":/img/ToolPage/bntCalibrate.bmp", T_CALIBRATE},  {":/img/ToolPage/bntAbout.bmp", T_ABOUT},
    {":/img/ToolPage/bntUpdate.bmp", T_UPDATE},        {":/img/ToolPage/bntJogMode.bmp", T_JOGMODE},
};

// The grid: row 1 then row 2, left to right. Filament and level, the
// default hot keys, have no place of their own.
const HotKeysPoints kRow1[4] = {WifiPoint, PreheatPoint, CalibratePoint, JogModePoint};
const HotKeysPoints kRow2[4] = {UpdatePoint, ServicePoint, SettingsPoint, AboutPoint};

// Captions too long for one line in a language, broken where the language
// breaks them: one caption of the key, both lines set by the kit at one size,
// one line under the other, in the key's column.
struct TwoLines {
    LanguageManager language;
    HotKeysPoints key;
    const char *first;
    const char *second;
};

const TwoLines kTwoLines[] = {
    {SPANISH_EU, JogModePoint, "MODO DE", "DESPLAZAMIENTO"},
    {RUSSIAN, JogModePoint, "КОРРЕКЦИОННЫЙ", "РЕЖИМ"},
    {RUSSIAN, PreheatPoint, "ПРЕДВАРИТЕЛЬНЫЙ", "НАГРЕВ"},
    {GREEK, JogModePoint, "ΚΑΤΑΣΤΑΣΗ", "ΩΘΗΣΗΣ"},
    {POLISH, PreheatPoint, "PODGRZEWANIE", "WSTĘPNE"},
};

// The printer's log folder, copied onto a stick that asks for it, and the
// core dump that goes once the logs are safe (or nobody wanted them).
const char *const kLogFolder = "/tmp/mnt/dev/mmcblk0p3/logFiles";
const char *const kCoreDump = "/tmp/mnt/dev/mmcblk0p3/logFiles/core";
// On the stick: the update package's marker and its description.
const char *const kUpdateMarker = "/update-tolvan-QV61";
const char *const kPackageInfo = "/settings.update";
// A package description is a few lines; a larger file is no description and
// is not read into memory.
const qint64 kMaxPackageInfoBytes = 64 * 1024;
// Before the network check, so that the waiting box is drawn first.
const int kCheckDelayMs = 200;
const int kDismissMs = 500;

// The widest a caption may run: a column's pitch less a small gap.
constexpr qreal kCaptionWidth = 170;
// A picture key centres its text this far left of the offset it is given.
constexpr qreal kTipShift = 15;

// Caption offsets and size of one language. The button centres its text 15
// pixels left of the offset, so 15 centres a caption exactly.
struct CaptionStyle {
    int dx = 0;
    int dy = 0;
    int size = 17;
};

CaptionStyle styleFor(LanguageManager language, HotKeysPoints key)
{
    CaptionStyle s;
    switch (language) {
    case RUSSIAN:
    case GREEK: s = {12, 5, 15}; break;
    case POLISH:
    case PORTUGUESE:
    case TURKISH: s = {15, 5, 17}; break;
    case CHINESE: s = {15, 10, 17}; break;
    case ENGLISH: break;
    default: s = {15, 0, 17}; break;
    }
    if (language == SPANISH_EU && key == JogModePoint)
        s = {22, -5, 15};
    return s;
}

}  // namespace

ToolPage::ToolPage()
{
    m_sceneName = QStringLiteral("ToolPage");
    m_languageManager = PickSettingsConf().languageFirmware();
    g_debugHotKeysPointInit();
    m_scene = new QGraphicsScene(sceneRect);
    m_getIsConnectNet = false;
    buttonFlush();
    connectInit();
    updateWarnInit();
}

ToolPage::~ToolPage()
{
    // The tips go before the scene that holds their hosts.
    qDeleteAll(m_dismissedUsb);
    delete m_updateUsb;
    delete m_updateAsk;
    delete m_updateUn;
    delete m_updateNoNetwork;
    for (ButtonBase *b : m_bnt_basePoint)
        delete b;
    delete m_bnt_backToHome;
    delete m_scene;
}

QString ToolPage::keyObjectName(HotKeysPoints point)
{
    static const char *const names[kHotKeysCount] = {"m_bnt_filament", "m_bnt_level",   "m_bnt_service",
                                                     "m_bnt_settings", "m_bnt_wifi",    "m_bnt_preheat",
                                                     "m_bnt_calibrate", "m_bnt_about",  "m_bnt_update",
                                                     "m_bnt_jogMode"};
    if (point < 0 || point >= kHotKeysCount)
        return QString();
    return QString::fromLatin1(names[point]);
}

ButtonBase *ToolPage::bntKey(HotKeysPoints point) const
{
    if (point < 0 || point >= kHotKeysCount)
        return nullptr;
    return m_bnt_basePoint[point];
}

void ToolPage::buttonFlush()
{
    for (int i = 0; i < kHotKeysCount; ++i) {
        m_bnt_basePoint[i] = new ButtonBase(QPixmap(QString::fromLatin1(kTools[i].picture)), false, 1.52f);
        m_bnt_basePoint[i]->setObjectName(keyObjectName(HotKeysPoints(i)));
        flushButton(i, g_TextManager[kTools[i].caption]);
    }

    m_bnt_backToHome = new ButtonBase(QPixmap(QStringLiteral(":/img/ToolPage/bntHome.bmp")), false, 1.52f);
    m_bnt_backToHome->setObjectName(QStringLiteral("m_bnt_backToHome"));
    m_bnt_backToHome->setIncreaseArea(true);
    m_scene->addItem(m_bnt_backToHome);

    for (ButtonBase *b : m_bnt_basePoint) {
        b->setFontColor(QColor("#5E686D"));
        m_scene->addItem(b);
        b->hide();
    }
    buttonLayout();
    fitKeySet();
}

void ToolPage::flushButton(int key, const QString &text)
{
    ButtonBase *button = m_bnt_basePoint[key];
    const SetFontType fonts;
    const CaptionStyle style = styleFor(m_languageManager, HotKeysPoints(key));
    button->setFontFamily(fonts.getArquitectaLight());
    button->setFontSize(style.size);
    button->setFontWeight(QFont::DemiBold);
    button->setFontColor(Qt::white);

    // The row's baseline at the language's size: a caption the kit sets
    // smaller keeps its top there.
    const QFontMetricsF fm(button->bntFont());
    const int baseline = int(-fm.height() / 1.5 + button->height() / 2 + style.dy);
    QString caption = text;
    int lines = 1;
    for (const TwoLines &t : kTwoLines) {
        if (t.language == m_languageManager && t.key == key) {
            caption = QString::fromUtf8(t.first) + QLatin1Char(';') + QString::fromUtf8(t.second);
            lines = 2;
        }
    }
    // Centred where the button centres its text, its first line on the row's
    // baseline, in the column's width: the kit sets a caption wider than
    // that smaller, a two-line one both lines together.
    button->addCaption(caption,
                       QRectF(style.dx - kTipShift - kCaptionWidth / 2, baseline - fm.ascent(), kCaptionWidth,
                              lines * fm.height()),
                       true);
}

void ToolPage::fitKeySet()
{
    // The keys the menu shows are one set of like keys in two like rows:
    // their captions read at one size.
    QList<ButtonBase *> shown;
    for (int i = 0; i < kHotKeysCount; ++i)
        if (i != m_firstAtHome && i != m_secondAtHome)
            shown << m_bnt_basePoint[i];
    ButtonBase::fitAsOneSet(shown);
}

void ToolPage::buttonLayout()
{
    visibleButtons();
    const qreal w = m_bnt_basePoint[0]->width();
    const qreal h = m_bnt_basePoint[0]->height();
    for (int column = 0; column < 4; ++column) {
        const qreal x = 120 + w / 2 + column * (w + 30);
        m_bnt_basePoint[kRow1[column]]->setPos(x, 40 + h / 2);
        m_bnt_basePoint[kRow2[column]]->setPos(x, 40 + h / 2 + h - 25);
    }
    m_bnt_backToHome->setPos(60, sceneRect.height() - m_bnt_backToHome->height() + 20);
}

void ToolPage::visibleButtons()
{
    if (m_firstAtHome == m_secondAtHome)
        return;
    for (int i = 0; i < kHotKeysCount; ++i)
        m_bnt_basePoint[i]->setVisible(i != m_firstAtHome && i != m_secondAtHome);
}

void ToolPage::connectInit()
{
    typedef void (ToolPage::*Handler)();
    const Handler handlers[kHotKeysCount] = {
        &ToolPage::sig_filament, &ToolPage::sig_level,   &ToolPage::sig_service,          &ToolPage::sig_settings,
        &ToolPage::sig_wifi,     &ToolPage::sig_preheat, &ToolPage::bntCalibrateReleased, &ToolPage::sig_about,
        &ToolPage::slot_checkUpdate, &ToolPage::sig_jog};
    for (int i = 0; i < kHotKeysCount; ++i)
        connect(m_bnt_basePoint[i], &ButtonBase::released, this, handlers[i]);
}

void ToolPage::moveInto(HotKeysPoints mover, HotKeysPoints place)
{
    ButtonBase *target = m_bnt_basePoint[place];
    ButtonBase *moving = m_bnt_basePoint[mover];
    target->hide();
    moving->setPos(target->pos());
    moving->show();
}

void ToolPage::slo_getHotKeysPoint(HotKeysPoints first, HotKeysPoints second)
{
    if (first < 0 || first >= kHotKeysCount || second < 0 || second >= kHotKeysCount) {
        // A damaged settings file must not index past the ten buttons.
        qWarning() << "tools menu: no such hot key" << int(first) << int(second) << "- the menu stays as it is";
        return;
    }
    if (first == second)
        return;
    const HotKeysPoints oldFirst = m_firstAtHome;
    const HotKeysPoints oldSecond = m_secondAtHome;
    qDebug() << "tools menu hot keys" << g_debugHotKeysPoint[oldFirst] << g_debugHotKeysPoint[oldSecond] << "->"
             << g_debugHotKeysPoint[first] << g_debugHotKeysPoint[second];
    if (first == oldFirst && second == oldSecond)
        return;
    if (first == oldSecond && second == oldFirst) {
        m_firstAtHome = first;
        m_secondAtHome = second;
        return;
    }
    if (second == oldFirst) {
        moveInto(oldSecond, first);
        m_firstAtHome = first;
        m_secondAtHome = second;
    } else if (first == oldSecond) {
        moveInto(oldFirst, second);
        m_firstAtHome = first;
        m_secondAtHome = second;
    } else {
        if (first != oldFirst) {
            moveInto(oldFirst, first);
            m_firstAtHome = first;
        }
        if (second != oldSecond) {
            moveInto(oldSecond, second);
            m_secondAtHome = second;
        }
    }
    // Other keys are shown: the set is fitted afresh.
    fitKeySet();
}

void ToolPage::bntCalibrateReleased()
{
    emit sig_calibrate();
}

void ToolPage::getNetIsConnect(bool connected)
{
    m_getIsConnectNet = connected;
}

// ---- update offers and the log copy

namespace {

// A tip's message: its panel moved by `shift` lines, then the text.
void setMessage(WarnSticksTip *tip, const QString &text, qreal shift)
{
    ZButtonBase *body = tip->backGround();
    body->yValueAdjust(shift);
    body->setText(text, true);
}

// The hosts of the update tips, made once and shown on demand.
void addHidden(QGraphicsScene *scene, WarnSticksTip *tip)
{
    tip->backGround()->yValueAdjust(-0.6);
    scene->addItem(tip->tipHost());
    tip->tipHost()->hide();
}

}  // namespace

void ToolPage::updateWarnInit()
{
    updateAskTipInit();
    updateUnTipInit();
    updateNoNetwork();
}

void ToolPage::updateAskTipInit()
{
    m_updateAsk = new WarnSticksTip(Two_Button, Icon_Tip, Later);
    WarnSticksTip *t = m_updateAsk;
    addHidden(m_scene, t);
    t->backGround()->setFontSize(25);
    t->setButtonLeft(g_TipTextManager[TIP_LATER]);
    t->setButtonLeftTip(Later);
    t->setButtonRight(g_TextManager[BNT_ACCEPT]);
    t->setButtonRightTip(Accept);
    t->bButtonLeft()->setObjectName(QStringLiteral("m_updateAskLater"));
    t->bButtonRight()->setObjectName(QStringLiteral("m_updateAskAccept"));
    t->closeDialog()->setObjectName(QStringLiteral("m_updateAskClose"));
    updateAskTipDesign(QStringLiteral("v1.0"));
    connect(t, &WarnSticksTip::sig_accept, this, &ToolPage::updateAskAccept);
    connect(t, &WarnSticksTip::sig_later, this, &ToolPage::updateAskLater);
}

void ToolPage::updateUnTipInit()
{
    m_updateUn = new WarnSticksTip(One_Button, Icon_Tip, Accept);
    WarnSticksTip *t = m_updateUn;
    addHidden(m_scene, t);
    t->setButton(g_TextManager[BNT_ACCEPT]);
    t->setButtonTip(Accept);
    int size = 30;
    switch (m_languageManager) {
    case SPANISH_NA: case SPANISH_EU: case DANISH: case NORWEGIAN: case DUTCH: case HUNGARIAN: case RUSSIAN:
    case GREEK:
        size = 24;
        break;
    case ITALIAN:
        size = 26;
        break;
    default:
        break;
    }
    t->backGround()->setFontSize(size);
    t->backGround()->setText(
        g_TipTextManager[TIP_NOUP_BACKG_LINE0] + QStringLiteral(";") + g_TipTextManager[TIP_NOUP_BACKG_LINE1], true);
    t->aButton()->setObjectName(QStringLiteral("m_updateUnAccept"));
    t->closeDialog()->setObjectName(QStringLiteral("m_updateUnClose"));
    connect(t, &WarnSticksTip::sig_accept, this, &ToolPage::updateAcceptBackTool);
}

void ToolPage::updateNoNetwork()
{
    m_updateNoNetwork = new WarnSticksTip(Two_Button, Icon_Tip, No);
    WarnSticksTip *t = m_updateNoNetwork;
    addHidden(m_scene, t);
    int size = 32;
    switch (m_languageManager) {
    case GERMAN: case ITALIAN: size = 24; break;
    case RUSSIAN: case GREEK: size = 28; break;
    default: break;
    }
    // Kept below the icon, smaller where the language's question is long.
    t->setFittedMessage(g_TextManager[T_CONNECTNOW], size);
    t->setButtonLeft(g_TextManager[BNT_YES]);
    t->setButtonLeftTip(Yes);
    t->setButtonRight(g_TextManager[BNT_NO]);
    t->setButtonRightTip(No);
    t->closeDialog()->hide();
    t->bButtonLeft()->setObjectName(QStringLiteral("m_updateNoNetworkYes"));
    t->bButtonRight()->setObjectName(QStringLiteral("m_updateNoNetworkNo"));
    connect(t, &WarnSticksTip::sig_yes, this, &ToolPage::updateUnAccept);
    connect(t, &WarnSticksTip::sig_no, this, &ToolPage::updateUnNo);
}

void ToolPage::updateAskTipDesign(QString version)
{
    QString text = g_TipTextManager[TIP_UP_BACKG] + QLatin1Char(' ') + version;
    int size = 30;
    if (m_languageManager == CHINESE || m_languageManager == GREEK) {
        text = g_TipTextManager[TIP_UP_BACKG] + QLatin1Char(':') + version;
        size = m_languageManager == CHINESE ? 20 : 15;
    }
    // The version comes from the store: a long one is wrapped and cut to
    // the panel rather than drawn across the box.
    m_updateAsk->setFittedMessage(text, size);
}

void ToolPage::slot_checkUpdate()
{
    // The controller can press the button itself while a check still waits
    // for the store; one check at a time.
    if (m_checkRunning)
        return;
    if (!m_mountPath.isEmpty() && isUsbUpdate())
        return;
    checkNetUpdate();
}

QString ToolPage::packageVersion(const QString &hostPath)
{
    const QFileInfo info(hostPath);
    if (!info.isFile() || info.isSymLink() || info.size() > kMaxPackageInfoBytes) {
        qWarning() << "tools menu: no readable package description on the stick";
        return QString();
    }
    const QSettings package(info.filePath(), QSettings::IniFormat);
    return package.value(QStringLiteral("version")).toString();
}

bool ToolPage::isUsbUpdate()
{
    qDebug() << "   isUsbUpdate=" << m_mountPath;
    const QString mount = DeviceRoot::path(m_mountPath);
    if (!QFileInfo::exists(mount + QLatin1String(kUpdateMarker)))
        return false;
    const QString nowVersion = PickSettingsConf().version();
    // Only a plain file of a description's size is read: a folder, a device,
    // a pipe or a link of that name is no package description.
    const QString newVersion = packageVersion(mount + QLatin1String(kPackageInfo));
    qDebug() << "  nowversion = " << nowVersion;
    qDebug() << "   newversion=" << newVersion;
    if (nowVersion.isEmpty() || newVersion.isEmpty())
        return false;
    // Only the first four characters of the two versions are compared: a
    // package of the same line is offered, whatever its last digits.
    if (newVersion.left(4) != nowVersion.left(4))
        return false;

    disableButtons();
    if (!m_updateUsb) {
        m_updateUsb = new WarnSticksTip(Two_Button, Icon_Tip, Later);
        WarnSticksTip *t = m_updateUsb;
        t->backGround()->yValueAdjust(-0.6);
        t->setButtonLeft(g_TipTextManager[TIP_LATER]);
        t->setButtonLeftTip(Later);
        t->setButtonRight(g_TextManager[BNT_ACCEPT]);
        t->setButtonRightTip(Accept);
        t->bButtonLeft()->setObjectName(QStringLiteral("m_updateUsbLater"));
        t->bButtonRight()->setObjectName(QStringLiteral("m_updateUsbAccept"));
        t->closeDialog()->setObjectName(QStringLiteral("m_updateUsbClose"));
        connect(t, &WarnSticksTip::sig_accept, this, &ToolPage::slot_usbUpdateAccept);
        connect(t, &WarnSticksTip::sig_later, this, &ToolPage::slot_usbUpdateLater);
        m_scene->addItem(t->tipHost());
    }
    WarnSticksTip *t = m_updateUsb;
    QString text = g_TipTextManager[TIP_UP_BACKG] + QLatin1Char(' ') + newVersion;
    int size = 30;
    if (m_languageManager == CHINESE || m_languageManager == GREEK) {
        text = g_TipTextManager[TIP_UP_BACKG] + QLatin1Char(':') + newVersion;
        size = m_languageManager == CHINESE ? 20 : 15;
    }
    t->setFittedMessage(text, size);
    t->bButtonLeft()->show();
    t->bButtonRight()->show();
    t->backGround()->show();
    t->tipHost()->show();
    return true;
}

void ToolPage::slot_usbUpdateAccept()
{
    if (!m_updateUsb)
        return;
    // The box stays until the printer goes down; a second touch on it must
    // not ask for a second restart.
    m_updateUsb->bButtonRight()->setEnabled(false);
    m_updateUsb->bButtonLeft()->setEnabled(false);
    m_updateUsb->closeDialog()->enable(false);
    if (!CommandRunner::startDetached(QStringLiteral("reboot"), {}))
        qWarning() << "tools menu: reboot could not be started";
}

void ToolPage::slot_usbUpdateLater()
{
    if (!m_updateUsb)
        return;
    m_scene->removeItem(m_updateUsb->tipHost());
    enabelButtons();
    // The dismissed offer goes a moment later; an offer made again in the
    // meantime is a new one and stays.
    m_dismissedUsb.append(m_updateUsb);
    m_updateUsb = nullptr;
    QTimer::singleShot(DeviceRoot::scaledMs(kDismissMs), this, &ToolPage::slot_usbUpdateLaterAfer);
}

void ToolPage::slot_usbUpdateLaterAfer()
{
    qDebug() << " slot_usbUpdateLaterAfer";
    if (!m_dismissedUsb.isEmpty())
        delete m_dismissedUsb.takeFirst();
}

void ToolPage::checkNetUpdate()
{
    disableButtons();
    qDebug() << "is wifi useful in updating: " << PickSettingsConf().isWifiUseful();
    if (!m_getIsConnectNet) {
        m_updateNoNetwork->tipHost()->show();
        return;
    }
    showCheckWaiting();
    m_checkRunning = true;
    QTimer::singleShot(DeviceRoot::scaledMs(kCheckDelayMs), this, &ToolPage::checkUpdate_control01);
}

void ToolPage::showCheckWaiting()
{
    WarnSticksTip *t = m_updateAsk;
    if (m_languageManager == CHINESE) {
        t->backGround()->setFontSize(25);
        setMessage(t, g_TipTextManager[TIP_WAIT_LABEL] + QStringLiteral("..."), 0);
    } else {
        setMessage(t, g_TipTextManager[TIP_WAIT_LABEL] + QStringLiteral(" ..."), 0);
    }
    t->bButtonLeft()->hide();
    t->bButtonRight()->hide();
    if (t->btnBackGroundGray())
        t->btnBackGroundGray()->hide();
    t->tipHost()->show();
}

void ToolPage::checkUpdate_control01()
{
    const bool offered = m_UpdateMoniter.isNewUpdate();
    m_checkRunning = false;
    showCheckResult(offered, m_UpdateMoniter.lastCheckFailed(), m_UpdateMoniter.newVersion());
}

void ToolPage::showCheckResult(bool offered, bool failed, const QString &version)
{
    WarnSticksTip *t = m_updateAsk;
    if (offered) {
        t->tipHost()->show();
        t->bButtonLeft()->show();
        t->bButtonRight()->show();
        t->backGround()->yValueAdjust(-0.6);
        if (t->btnBackGroundGray())
            t->btnBackGroundGray()->show();
        updateAskTipDesign(version);
        return;
    }
    int size = m_updateUn->backGround()->textFont().pointSize();
    switch (m_languageManager) {
    case CHINESE: size = 20; break;
    case RUSSIAN: case GREEK: size = 18; break;
    case POLISH: case PORTUGUESE: case TURKISH: size = 16; break;
    default: break;
    }
    m_updateUn->backGround()->setFontSize(size);
    t->tipHost()->hide();
    // A store that could not be asked has said nothing about the firmware:
    // the user is told the connection failed, not that all is up to date.
    if (failed) {
        m_updateUn->backGround()->setText(g_TipTextManager[TIP_ERROR_CNTLOST], true);
    } else {
        m_updateUn->backGround()->setText(
            g_TipTextManager[TIP_NOUP_BACKG_LINE0] + QStringLiteral(";") + g_TipTextManager[TIP_NOUP_BACKG_LINE1], true);
    }
    m_updateUn->tipHost()->show();
}

void ToolPage::updateAskAccept()
{
    emit sig_updateAskAccept();
    updateAskClicked();
}

void ToolPage::updateAskLater()
{
    updateAskClicked();
    emit sig_updateAskLater();
}

void ToolPage::updateAskClicked()
{
    enabelButtons();
    m_updateAsk->tipHost()->hide();
}

void ToolPage::updateAcceptBackTool()
{
    enabelButtons();
    m_updateUn->tipHost()->hide();
}

void ToolPage::updateUnAccept()
{
    enabelButtons();
    m_updateNoNetwork->tipHost()->hide();
    m_updateUn->tipHost()->hide();
    emit sig_updateNoNetwork();
}

void ToolPage::updateUnNo()
{
    enabelButtons();
    m_updateNoNetwork->tipHost()->hide();
    m_updateUn->tipHost()->hide();
}

void ToolPage::slot_usbUpdateVersionTips(QString dev, QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    m_mountPath = path;
    m_UpdateMoniter.setMountPath(m_mountPath);
    qDebug() << "tools menu: stick" << dev << "mounted at" << path;

    qDebug() << "start get logFiles folder files list";
    QStringList names = QDir(DeviceRoot::path(QLatin1String(kLogFolder))).entryList();
    names.removeAll(QStringLiteral("."));
    names.removeAll(QStringLiteral(".."));
    for (const QString &name : names)
        qDebug() << "logFiles list : " << name;
    if (names.isEmpty())
        qWarning() << "logFiles list length is :" << names.size();

    const QString target = stickLogFolder();
    if (!target.isEmpty()
        && !qCopyDirectory(DeviceRoot::path(QLatin1String(kLogFolder)), target, true)) {
        // The core dump stays until a copy has taken it.
        qWarning() << "tools menu: copying the log folder onto the stick failed";
        return;
    }
    const QString core = DeviceRoot::path(QLatin1String(kCoreDump));
    const QFileInfo coreInfo(core);
    if ((coreInfo.exists() || coreInfo.isSymLink()) && !coreInfo.isDir() && !QFile::remove(core))
        qWarning() << "tools menu: the core dump could not be removed";
}

// The stick's "logFiles" folder, as the real path the copy writes into, or
// empty when the stick has none that is a real folder of its own: a link
// there, whatever it leads to, makes the stick one without a log folder.
QString ToolPage::stickLogFolder() const
{
    if (m_mountPath.isEmpty())
        return QString();
    const QString mount = DeviceRoot::path(m_mountPath);
    const QFileInfo target(mount + QStringLiteral("/logFiles"));
    if (!target.exists() && !target.isSymLink())
        return QString();
    if (target.isSymLink() || !target.isDir()) {
        qWarning() << "tools menu: the stick's logFiles is no folder of the stick; no logs copied";
        return QString();
    }
    const QString mountReal = QFileInfo(mount).canonicalFilePath();
    const QString targetReal = target.canonicalFilePath();
    if (mountReal.isEmpty() || targetReal != mountReal + QStringLiteral("/logFiles")) {
        qWarning() << "tools menu: the stick's logFiles lies outside the stick; no logs copied";
        return QString();
    }
    // A copy into the log folder itself would never end.
    const QString logsReal = QFileInfo(DeviceRoot::path(QLatin1String(kLogFolder))).canonicalFilePath();
    if (!logsReal.isEmpty()
        && (targetReal == logsReal || targetReal.startsWith(logsReal + QLatin1Char('/'))
            || logsReal.startsWith(targetReal + QLatin1Char('/')))) {
        qWarning() << "tools menu: the stick's logFiles is the printer's log folder; no logs copied";
        return QString();
    }
    return targetReal;
}

bool ToolPage::qCopyDirectory(const QString &fromDir, const QString &toDir, bool coverIfFileExists)
{
    const QFileInfo to(toDir);
    if (to.isSymLink()) {
        qWarning() << "tools menu: not copying through the link" << toDir;
        return false;
    }
    if (!to.exists()) {
        if (!QDir().mkdir(to.absoluteFilePath()))
            return false;
    } else if (!to.isDir()) {
        return false;
    }
    const QFileInfoList entries = QDir(fromDir).entryInfoList();
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        // A link in the log folder is not followed: it could lead to any
        // file of the printer.
        if (entry.isSymLink()) {
            qWarning() << "tools menu: leaving out the link" << name;
            continue;
        }
        const QString target = toDir + QLatin1Char('/') + name;
        if (entry.isDir()) {
            if (!qCopyDirectory(entry.filePath(), target, true))
                return false;
            continue;
        }
        if (!entry.isFile())
            continue;   // a pipe or a device has no content to copy
        const QFileInfo existing(target);
        if (coverIfFileExists && (existing.isSymLink() || existing.isFile())) {
            // Removing a link removes the link, never what it leads to.
            if (!QFile::remove(target))
                return false;
        }
        if (!QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

void ToolPage::slot_usbUpdateVersionNo()
{
    m_mountPath.clear();
    m_UpdateMoniter.setMountPath(QString());
}

void ToolPage::disableButtons()
{
    for (ButtonBase *b : m_bnt_basePoint)
        b->enable(false);
    m_bnt_backToHome->enable(false);
}

void ToolPage::enabelButtons()
{
    for (ButtonBase *b : m_bnt_basePoint)
        b->enable(true);
    m_bnt_backToHome->enable(true);
}
