/*
 * Runs the home screen: a build key, a tools key and two hot keys picked from a set of ten, whose
 * presses leave the page as signals. All ten keys are built at the start and stay in the scene;
 * changing the pair only hides, moves and shows them. Two jobs run beside the screen, each on an
 * object moved to its own thread and reached by signals: shell commands, used here for DHCP on the
 * wired network, and the check for a new version. Their answers come back to slots here, which
 * report the connection or open the update dialog. Both threads must have ended before their
 * objects are deleted.
 */
#include "classParts/HomePage/HomePage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classParts/NetUpdate/UpdateChecker.h"
#include "device/CommandRunner.h"
#include "tool/DoShellCmds.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QThread>
#include <QTimer>

namespace {

// A key's caption may reach this far past the key's own width (half on each side).
constexpr qreal kCaptionOverhang = 16;

// Picture and caption of one hot key; the caption is an index into the text table, so the words
// follow the interface language.
struct KeySpec {
    const char *picture;
    TextQStringManage caption;
};

// Indexed by HotKeysPoints. The order must match signalOf in buildButtons(), or a key would show
// one function and emit the signal of another.
const KeySpec kKeys[kHotKeysCount] = {
    {":/img/HomePage/bntFilament.bmp", T_FILAMENT}, {":/img/HomePage/bntLevel.bmp", T_LEVEL},
    {":/img/HomePage/bntService.bmp", BNT_HELP},    {":/img/HomePage/bntSettings.bmp", T_SETTINGS},
    {":/img/HomePage/bntWifi.bmp", T_NETWORK},      {":/img/HomePage/bntPreheat.bmp", T_PREHEAT},
    {":/img/HomePage/bntCalibrate.bmp", T_CALIBRATE}, {":/img/HomePage/bntAbout.bmp", T_ABOUT},
    {":/img/HomePage/bntUpdate.bmp", T_UPDATE},     {":/img/HomePage/bntJogMode.bmp", T_JOGMODE},
};

// Decoded as UTF-8 in buildButtons(), so this file has to stay saved in that encoding.
const char *const kChineseBuild = "打印";
const char *const kDhcpCommand = "/opt/bin/udhcpc -i eth0";

// Caption offsets of one interface language, in pixels. The key dx may
// differ for one caption, recognised by its text.
struct CaptionOffsets {
    int buildDx = 0, buildDy = 0;
    int toolDx = 5, toolDy = 0;
    int keyDx = 0, keyDy = 0;
    TextQStringManage specialKey = TEXT_END;  // TEXT_END: none
    int specialKeyDx = 0;
};

// Starts from the defaults of CaptionOffsets and replaces them for the languages listed. With
// French, for example, the key captions move 20 pixels right, but the one equal to the T_LEVEL
// text moves 10.
CaptionOffsets offsetsFor(LanguageManager language)
{
    CaptionOffsets o;
    // Argument order: x and y for the build key, then for the tools key, then for the hot keys.
    auto set = [&o](int bdx, int bdy, int tdx, int tdy, int kdx, int kdy) {
        o.buildDx = bdx; o.buildDy = bdy; o.toolDx = tdx; o.toolDy = tdy; o.keyDx = kdx; o.keyDy = kdy;
    };
    switch (language) {
    case SPANISH_NA:
    case SPANISH_EU: set(16, 0, 5, 0, 16, 0); o.specialKey = T_NETWORK; o.specialKeyDx = 12; break;
    case FRENCH_CANADIAN:
    case FRENCH_EU: set(15, 0, 43, 0, 20, 0); o.specialKey = T_LEVEL; o.specialKeyDx = 10; break;
    case GERMAN: set(18, 0, 5, 0, 14, 0); break;
    case ITALIAN: set(14, 0, 0, 0, 16, 0); break;
    case DANISH: set(16, 0, -30, 0, 14, 0); break;
    case NORWEGIAN: set(14, 0, -5, 0, 16, 0); break;
    case SWEDISH: set(16, 0, 2, 0, 16, 0); break;
    case FINNISH: set(16, 0, 12, 0, 16, 0); break;
    case DUTCH: set(14, 0, 28, 0, 16, 0); o.specialKey = T_LEVEL; o.specialKeyDx = 12; break;
    case CHINESE: set(16, 10, 15, 12, 15, 10); break;
    case HUNGARIAN: set(14, 0, -15, 0, 18, 0); break;
    case RUSSIAN: set(14, 5, -28, 8, 18, 5); o.specialKey = T_FILAMENT; o.specialKeyDx = 12; break;
    case GREEK: set(14, 5, 10, 8, 18, 5); o.specialKey = T_FILAMENT; o.specialKeyDx = 12; break;
    case POLISH: set(14, 0, -10, 8, 18, 5); o.specialKey = T_FILAMENT; o.specialKeyDx = 15; break;
    case PORTUGUESE: set(20, 0, 5, 8, 18, 5); o.specialKey = T_FILAMENT; o.specialKeyDx = 15; break;
    case TURKISH: set(14, 0, 0, 8, 18, 5); o.specialKey = T_FILAMENT; o.specialKeyDx = 15; break;
    default: break;  // English and any other value
    }
    return o;
}

// A caption offset, computed in floating point and cut toward zero.
QSizeF cut(qreal x, qreal y)
{
    // int() drops the fraction on both sides of zero: (-12.7, 3.9) becomes (-12, 3).
    return QSizeF(int(x), int(y));
}

}  // namespace

// The order matters: language, key pair and caption texts must be set before buildButtons() reads
// them, and the keys must exist before placeButtons() asks for their sizes. The pair starts as
// filament and level, whatever the settings hold; slo_getHotKeysPoint() changes it.
HomePage::HomePage()
{
    m_sceneName = QStringLiteral("HomePage");
    m_firstKeyFlag = FilamentPoint;
    m_secondKeyFlag = LevelPoint;
    m_languageManager = PickSettingsConf().languageFirmware();

    g_debugHotKeysPointInit();
    g_hotKeysFlagsInit(m_firstKeyFlag, m_secondKeyFlag);

    m_scene = new QGraphicsScene(sceneRect);
    for (int i = 0; i < kHotKeysCount; ++i)
        m_bnt_basePointName[i] = g_TextManager[kKeys[i].caption];

    buildButtons();
    placeButtons();

    m_doShellCmd = new DoShellCmds();
    m_doShellCmdThread = new QThread();
    // From here on the slots connected to the page's signals run in the worker thread, so a long
    // command does not freeze the screen.
    m_doShellCmd->moveToThread(m_doShellCmdThread);
    m_doShellCmdThread->start(QThread::InheritPriority);
    connect(this, &HomePage::sig_firmwareStart, m_doShellCmd, &DoShellCmds::objInit);

    buildPolarErrorBox();
}

HomePage::~HomePage()
{
    // The update thread exists only between slot_preUpdateCheck() and a "later" answer, hence the
    // test. wait() blocks until a slot still running there has returned; only then may the object
    // living in that thread be deleted from here.
    if (m_updatePageThread) {
        m_updatePageThread->quit();
        m_updatePageThread->wait();
    }
    delete m_updateChecker;
    delete m_updatePageThread;
    m_doShellCmdThread->quit();
    m_doShellCmdThread->wait();
    delete m_doShellCmd;
    delete m_doShellCmdThread;
    // Dialog boxes go before the scene that holds their parts.
    delete m_updateUn;
    delete m_polarErrorWarn;
    delete m_scene;
}

// Creates the keys, gives them captions and adds the ten hot keys to the scene, all hidden but the
// current pair. The build and tools keys join the scene in placeButtons().
void HomePage::buildButtons()
{
    const SetFontType fonts;
    const CaptionOffsets o = offsetsFor(m_languageManager);

    m_bnt_build = new ButtonBase(QPixmap(QStringLiteral(":/img/HomePage/bntBuild.bmp")), false, 1.63f);
    m_bnt_build->setObjectName(QStringLiteral("m_bnt_build"));
    m_bnt_build->setFontFamily(fonts.getArquitectaMedium());
    m_bnt_build->setFontSize(27);
    m_bnt_build->setFontWeight(QFont::DemiBold);
    // Chinese takes its own word here in place of the table's text.
    const QString buildCaption =
        m_languageManager == CHINESE ? QString::fromUtf8(kChineseBuild) : g_TextManager[H_BUILD];
    {
        const QFontMetricsF fm(m_bnt_build->bntFont());
        // Measured on the capitalised caption, whose width differs from that of the text in the
        // table.
        const qreal w = fm.horizontalAdvance(Capitals::of(buildCaption));
        m_bnt_build->addTextTip(buildCaption,
                                cut(-w / 2 + o.buildDx, m_bnt_build->height() / 2 - fm.height() / 1.4 + o.buildDy),
                                true);
    }

    m_bnt_tool = new ButtonBase(QPixmap(QStringLiteral(":/img/HomePage/bntTool.bmp")), false, 1.57f);
    m_bnt_tool->setObjectName(QStringLiteral("m_bnt_tool"));
    m_bnt_tool->setFontColor(QColor("#5E686D"));
    m_bnt_tool->setFontFamily(fonts.getArquitectaLight());
    m_bnt_tool->setFontSize(17);
    m_bnt_tool->setFontWeight(QFont::DemiBold);
    {
        // Under its key at the height the Part gives, centred on the key: a
        // long translation grows both ways, not into the next key's caption.
        const QFontMetricsF fm(m_bnt_tool->bntFont());
        const qreal column = m_bnt_tool->width() + kCaptionOverhang;
        const qreal baseline = int(m_bnt_tool->height() / 2 - fm.height() / 1.4 + o.toolDy);
        m_bnt_tool->addCaption(g_TextManager[H_TOOL],
                               QRectF(-column / 2, baseline - fm.ascent(), column, fm.height()), true);
    }

    typedef void (HomePage::*KeySignal)();
    // In the order of kKeys, as both are read with the same index.
    const KeySignal signalOf[kHotKeysCount] = {
        &HomePage::sig_filament, &HomePage::sig_level,     &HomePage::sig_service, &HomePage::sig_settings,
        &HomePage::sig_wifi,     &HomePage::sig_preheat,   &HomePage::sig_calibrate, &HomePage::sig_about,
        &HomePage::sig_update,   &HomePage::sig_jog};
    for (int i = 0; i < kHotKeysCount; ++i) {
        m_bnt_basePoint[i] = new ButtonBase(QPixmap(QString::fromLatin1(kKeys[i].picture)), false, 1.52f);
        connect(m_bnt_basePoint[i], &ButtonBase::released, this, signalOf[i]);
    }
    for (int i = 0; i < kHotKeysCount; ++i) {
        ButtonBase *key = m_bnt_basePoint[i];
        m_scene->addItem(key);
        key->setFontColor(QColor("#5E686D"));
        key->setFontFamily(fonts.getArquitectaLight());
        key->setFontSize(17);
        key->setFontWeight(QFont::DemiBold);
        // Hidden keys keep their captions and connections, so slo_getHotKeysPoint() only has to
        // place and show them.
        key->hide();
        const QString &caption = m_bnt_basePointName[i];
        int dx = o.keyDx;
        // The special caption is found by comparing texts, not indexes, so it holds for whichever
        // key shows that text.
        if (o.specialKey != TEXT_END && caption == g_TextManager[o.specialKey])
            dx = o.specialKeyDx;
        // Two lines' room: nothing stands under the keys, so a caption wider
        // than its column is broken between words rather than set tiny.
        const QFontMetricsF fm(key->bntFont());
        const qreal column = key->width() + kCaptionOverhang;
        const qreal baseline = int(key->height() / 2 - fm.height() / 2 + o.keyDy);
        key->addCaption(caption, QRectF(-column / 2 + dx, baseline - fm.ascent(), column, 2 * fm.height()), true);
    }
    m_bnt_basePoint[m_firstKeyFlag]->show();
    m_bnt_basePoint[m_secondKeyFlag]->show();
    // Last, since the captions have to be on the keys before they can be fitted together.
    fitKeyRow();
}

void HomePage::fitKeyRow()
{
    // The tools key and the two keys beside it are one row of like keys:
    // their captions read at one size.
    ButtonBase::fitAsOneSet({m_bnt_tool, m_bnt_basePoint[m_firstKeyFlag], m_bnt_basePoint[m_secondKeyFlag]});
}

// Lays the row out from the keys' own sizes, taking positions as centres. The second hot key
// stands left of the first: it ends at bw + 70 + kw2 and the first begins at bw + kw2 + 120, which
// leaves 50 pixels between them. Both use the second key's height, so they share one centre line.
void HomePage::placeButtons()
{
    const qreal bw = m_bnt_build->width(), bh = m_bnt_build->height();
    ButtonBase *first = m_bnt_basePoint[m_firstKeyFlag];
    ButtonBase *second = m_bnt_basePoint[m_secondKeyFlag];
    const qreal kw1 = first->width();
    const qreal kw2 = second->width(), kh2 = second->height();
    const qreal th = m_bnt_tool->height();

    m_scene->addItem(m_bnt_build);
    m_bnt_build->setPos(bw / 2 + 30, bh / 2 + 69);
    second->setPos(bw + 70 + kw2 / 2, kh2 / 2 + 114);
    first->setPos(bw + kw2 + kw1 / 2 + 120, kh2 / 2 + 114);
    m_scene->addItem(m_bnt_tool);
    m_bnt_tool->setPos(bw + kw2 / 2 + kw1 / 2 + 385, kh2 + th / 2 - 114);
}

// Built once and kept hidden; showPolarErrorMsg() and slot_acceptWarn() only switch its
// visibility. The text set here stays until setPolarErrorMsg() replaces it.
void HomePage::buildPolarErrorBox()
{
    m_polarErrorWarn = new WarnSticksTip(One_Button, Icon_Warning, Accept);
    if (ZButtonBase *body = m_polarErrorWarn->backGround()) {
        body->yValueAdjust(-0.6);
        body->setFontSize(30);
        body->setText(g_TextManager[T_IPADDRESSINVALID], true);
    }
    m_polarErrorWarn->setButton(g_TextManager[BNT_ACCEPT]);
    m_polarErrorWarn->setButtonTip(Accept);
    if (ZButtonBase *button = m_polarErrorWarn->aButton()) {
        button->setFiledBackGroundColor(QColor("#e85c58"));
        button->setFiledFlameColor(QColor("#e85c58"));
    }
    m_polarErrorWarn->setLabel(Capitals::of(g_TipTextManager[TIP_ERROR_LABEL]));
    connect(m_polarErrorWarn, &WarnSticksTip::sig_accept, this, &HomePage::slot_acceptWarn);
    m_polarErrorWarn->tipHost()->hide();
    m_scene->addItem(m_polarErrorWarn->tipHost());
}

// Returns hidden keys too; a value outside the table gives nullptr, which the caller must expect.
ButtonBase *HomePage::bntKey(HotKeysPoints point) const
{
    if (point < 0 || point >= kHotKeysCount)
        return nullptr;
    return m_bnt_basePoint[point];
}

void HomePage::setSerialObj(SerialObject *serial)
{
    m_serialObj = serial;
}

void HomePage::setPolarErrorMsg(QString message)
{
    if (ZButtonBase *body = m_polarErrorWarn->backGround()) {
        // Smaller than the 30 of the built-in text, which leaves room for a longer message. It
        // stays at 14 afterwards.
        body->setFontSize(14);
        body->setText(message, true);
    }
}

void HomePage::showPolarErrorMsg(bool show)
{
    m_polarErrorWarn->tipHost()->setVisible(show);
}

void HomePage::slot_acceptWarn()
{
    m_polarErrorWarn->tipHost()->hide();
}

// Brings the requested pair onto the screen in the two existing places, then stores it. The places
// belong to the roles, first at p1 and second at p2, so a key that changes its role has to move.
// Equal values are dropped, because one button cannot stand in both places; values outside the
// table are refused with a warning.
void HomePage::slo_getHotKeysPoint(HotKeysPoints first, HotKeysPoints second)
{
    if (first == second)
        return;
    if (first < 0 || first >= kHotKeysCount || second < 0 || second >= kHotKeysCount) {
        qWarning() << "home page: no such hot key" << int(first) << int(second);
        return;
    }
    qDebug() << "home page first now: " << g_debugHotKeysPoint[m_firstKeyFlag];
    qDebug() << "home page second now: " << g_debugHotKeysPoint[m_secondKeyFlag];
    qDebug() << "home page get first: " << g_debugHotKeysPoint[first];
    qDebug() << "home page get second: " << g_debugHotKeysPoint[second];

    // Both places are read before anything moves, since the branches below overwrite the
    // positions.
    const QPointF p1 = m_bnt_basePoint[m_firstKeyFlag]->pos();
    const QPointF p2 = m_bnt_basePoint[m_secondKeyFlag]->pos();
    HotKeysPoints f = m_firstKeyFlag;
    HotKeysPoints s = m_secondKeyFlag;
    ButtonBase **b = m_bnt_basePoint;

    // The same two keys with their roles exchanged: they trade places and neither is hidden.
    if (s == first && f == second) {
        b[f]->setPos(p2);
        b[s]->setPos(p1);
        std::swap(f, s);
    } else if (s == first) {
        b[f]->hide();
        b[s]->setPos(p1);
        f = s;
        s = second;
        b[s]->setPos(p2);
        b[s]->show();
    } else if (f == second) {
        b[s]->hide();
        b[f]->setPos(p2);
        s = f;
        f = first;
        b[f]->setPos(p1);
        b[f]->show();
    } else {
        // No key changes its role here, so each place is handled alone, and a key that stays is
        // not touched.
        if (f != first) {
            b[f]->hide();
            b[first]->setPos(p1);
            b[first]->show();
            f = first;
        }
        if (s != second) {
            b[s]->hide();
            b[second]->setPos(p2);
            b[second]->show();
            s = second;
        }
    }
    m_firstKeyFlag = f;
    m_secondKeyFlag = s;
    // Has to follow the new flags, as the caption size is shared by the keys now in the row.
    fitKeyRow();
    g_hotKeysFlagsInit(f, s);
    PickSettingsConf settings;
    settings.setFirstHotkey(f);
    settings.setSecondHotkey(s);
}

// Starts DHCP when the link comes up. While a run is pending it only notes the wish for another,
// and slo_ethConnectedOver() starts that one.
void HomePage::slo_ethConnected()
{
    // One connection each, however often the link comes up while a run is pending.
    connect(this, &HomePage::sig_ethConnectCmd, m_doShellCmd, &DoShellCmds::start, Qt::UniqueConnection);
    connect(m_doShellCmd, &DoShellCmds::sig_cmdFinished, this, &HomePage::slo_ethConnectedOver, Qt::UniqueConnection);
    if (m_dhcpRunning) {
        // The worker runs one command at a time: run again once this one ends.
        m_dhcpAgain = true;
        return;
    }
    runDhcp();
}

void HomePage::runDhcp()
{
    m_dhcpRunning = true;
    // Both marks belong to a single run; a drop left over from the last one would make
    // slo_ethConnectedOver() reject a good result.
    m_linkDroppedDuringDhcp = false;
    m_dhcpAgain = false;
    emit sig_ethConnectCmd(QString::fromLatin1(kDhcpCommand));
}

// Judges the end of a DHCP run. The page reports a connection only if no new run is wanted, the
// client ended with 0 and the link did not drop meanwhile. Example: link down and up again during
// a run sets both marks; the old result is ignored whatever its exit code, and the second run
// decides.
void HomePage::slo_ethConnectedOver(QString output, int exitCode)
{
    qDebug() << "slo_ethConnectedOver  str = " << output << "exit" << exitCode;
    m_dhcpRunning = false;
    if (m_dhcpAgain) {
        qWarning() << "Ethernet: the link came back during DHCP, running it again";
        runDhcp();
        return;
    }
    // Taken off until the next link-up, so later ends of commands on the shared worker are not
    // mistaken for DHCP results. The repeat above returns earlier because it still needs both
    // connections.
    disconnect(this, &HomePage::sig_ethConnectCmd, m_doShellCmd, &DoShellCmds::start);
    disconnect(m_doShellCmd, &DoShellCmds::sig_cmdFinished, this, &HomePage::slo_ethConnectedOver);
    if (exitCode != 0) {
        qWarning() << "Ethernet: the DHCP client failed (exit" << exitCode << "), not connected";
        return;
    }
    // The client may have ended well although the link went down before its result arrived here.
    if (m_linkDroppedDuringDhcp) {
        qWarning() << "Ethernet: the link went down during DHCP, not connected";
        return;
    }
    emit sig_homePageConnectedEth0();
}

// Marks a pending run as worthless and cancels a wanted repeat; if the link returns before the run
// ends, slo_ethConnected() asks for the repeat again. killall goes by name, so it reaches every
// udhcpc process, not just the one started from here.
void HomePage::slo_ethDown()
{
    qDebug() << "homepage get eth down";
    if (m_dhcpRunning)
        m_linkDroppedDuringDhcp = true;
    m_dhcpAgain = false;
    CommandRunner::startDetached(QStringLiteral("killall"), {QStringLiteral("udhcpc")});
}

// Creates the checker in its own thread and asks it for the version 100 ms later. The answer
// arrives in slot_isNewVersion().
void HomePage::slot_preUpdateCheck()
{
    if (m_updateChecker)
        return;  // one check per run
    m_updateChecker = new UpdateChecker();
    m_updatePageThread = new QThread();
    m_updateChecker->moveToThread(m_updatePageThread);
    m_updatePageThread->start(QThread::InheritPriority);
    connect(m_updateChecker, &UpdateChecker::sig_isNewUpdate, this, &HomePage::slot_isNewVersion);
    connect(this, &HomePage::sig_setIsUpdate, m_updateChecker, &UpdateChecker::isNewUpdate);
    // Tied to this page, so the timer does not fire once the page is gone.
    QTimer::singleShot(100, this, [this] { emit sig_setIsUpdate(); });
}

// Opens the update dialog for a new version and blocks the page's keys until slot_updateLater().
// Without a new version nothing is shown; a second answer while the dialog exists is ignored.
void HomePage::slot_isNewVersion(bool isNew, QString version)
{
    if (!isNew || m_updateUn)
        return;
    disableButtons();
    m_updateUn = new WarnSticksTip(Two_Button, Icon_Tip, Later);
    m_updateUn->setLabel(g_TextManager[BNT_ACCEPT]);
    m_updateUn->tipHost()->show();
    if (m_updateUn->bButtonLeft())
        m_updateUn->bButtonLeft()->show();
    if (m_updateUn->bButtonRight())
        m_updateUn->bButtonRight()->show();
    ZButtonBase *body = m_updateUn->backGround();
    if (body) {
        body->yValueAdjust(-0.6);
        body->setFontSize(30);
    }
    m_updateUn->setButtonLeft(g_TipTextManager[TIP_LATER]);
    m_updateUn->setButtonRight(g_TextManager[BNT_ACCEPT]);
    QString text;
    int size = 30;
    // The font size goes by language: 20 for Chinese and Russian, 15 for Greek, 30 for the rest.
    // The first three put a colon before the version, the others a space.
    if (m_languageManager == CHINESE || m_languageManager == RUSSIAN) {
        text = g_TipTextManager[TIP_UP_BACKG] + QLatin1Char(':') + version;
        size = 20;
    } else if (m_languageManager == GREEK) {
        text = g_TipTextManager[TIP_UP_BACKG] + QLatin1Char(':') + version;
        size = 15;
    } else {
        text = g_TipTextManager[TIP_UP_BACKG] + QLatin1Char(' ') + version;
    }
    if (body) {
        body->setFontSize(size);
        body->setText(text);
    }
    connect(m_updateUn->bButtonRight(), &ZButtonBase::released, this, &HomePage::slot_updateAccept);
    connect(m_updateUn->bButtonLeft(), &ZButtonBase::released, this, &HomePage::slot_updateLater);
    connect(m_updateUn->closeDialog(), &ButtonBase::released, this, &HomePage::slot_updateLater);
    m_scene->addItem(m_updateUn->tipHost());
}

// Only passes the choice on: the dialog stays open and the keys stay disabled.
void HomePage::slot_updateAccept()
{
    emit sig_updateAccept();
}

// Takes the dialog off the screen at once but deletes it half a second later, because this slot is
// called by a signal of the dialog's own buttons, which must outlive the call. A second press in
// that time finds the dialog already out of the scene.
void HomePage::slot_updateLater()
{
    if (!m_updateUn)
        return;
    if (m_updateUn->tipHost()->scene() == m_scene)
        m_scene->removeItem(m_updateUn->tipHost());
    enableButtons();
    QTimer::singleShot(500, this, &HomePage::slot_updateLaterAfer);
}

// Ends the check along with the dialog. The null pointers matter: they let slot_preUpdateCheck()
// start a new check, keep the destructor from deleting twice and make a second timer call
// harmless.
void HomePage::slot_updateLaterAfer()
{
    delete m_updateUn;
    m_updateUn = nullptr;
    if (m_updatePageThread) {
        m_updatePageThread->quit();
        m_updatePageThread->wait();
    }
    delete m_updateChecker;
    delete m_updatePageThread;
    m_updateChecker = nullptr;
    m_updatePageThread = nullptr;
}

void HomePage::setButtons(bool on)
{
    m_bnt_build->setEnabled(on);
    m_bnt_tool->setEnabled(on);
    // Hidden keys are switched as well, so a key brought in by slo_getHotKeysPoint() has the same
    // state as the rest.
    for (ButtonBase *key : m_bnt_basePoint)
        key->enable(on);
}

void HomePage::disableButtons()
{
    setButtons(false);
}

void HomePage::enableButtons()
{
    setButtons(true);
}
