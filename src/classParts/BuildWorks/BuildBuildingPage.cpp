/*
 * Carries one print job on the panel from heating through printing and pausing to its cancel or
 * end, with the state held in member flags. Temperature reports push it forward: getTemperature()
 * fills both views, watches the band around the targets and lets the stream go once the job is hot
 * and the head stands still. Pauses from the key, the runout switch or the temperature watch meet
 * in bntJustStopReleased() and settle in pauseAtRest(). Cancel and normal end each send their
 * commands, ask about the motion until the head rests, and then emit signals. Answers and timers
 * come late, so m_startId and m_pausePollId mark those that belong to an older start or poll.
 */
#include "classParts/BuildWorks/BuildBuildingPage.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/PicShow/myAroundBar.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/CaptionFit.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "device/DeviceRoot.h"
#include "lib/Gpio.h"
#include "serial/SerialObject.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QTimerEvent>

#include <cstdio>
#include <cstdlib>

namespace {

// The pause, continue and stop keys' centre, and the room their captions keep
// from the panel's right edge.
constexpr qreal kActionKeyX = 755;
// Used twice: as the margin of the caption column on either side, and as the drop from the ends of
// the ring to the caption's top.
constexpr qreal kActionCaptionGap = 4;
// The ends of an action key's ring stand this far above its picture's lower
// edge (the next key's ring begins as far below its upper edge).
constexpr qreal kRingEndsAboveEdge = 16;
// The job name's size, and its size in the languages drawn in the wider face.
constexpr int kNamePointSize = 40;
// For Russian and Greek. buildPrintView() and getPrintableName() choose between the two sizes by
// the same test, so a change must reach both.
constexpr int kNamePointSizeWide = 35;

// Fill and frame of the paused dialog's keys while they accept a press; kGreyed is the look of
// keys that are switched off.
const QColor kActive("#e85c58");
const QColor kGreyed("#5f696d");
// Without the dot, as QFileInfo::suffix() returns it, and compared without regard to case. A job
// with this suffix counts as having a time estimate even when that time is 0.
const QString kJobSuffix = QStringLiteral("g3tolv");
// Stored as UTF-8, so it has to be read with QString::fromUtf8(). The other languages join
// "cancel" and "build" with a space; Chinese uses this whole phrase instead.
const char *const kChineseCancelBuild = "取消打印";

// The dialogs lie above every widget of the two views.
constexpr qreal kTipZ = 10;

// Ten minutes. This and the other times here are nominal: they pass through DeviceRoot::scaledMs()
// before a timer gets them.
constexpr int kHeatersOffMs = 600000;
// How often slot_waiting_temperature_dec() looks again at a nozzle that was too hot.
constexpr int kOverTempTickMs = 1000;
// slot_notG3tolvTime() adds a fixed 10 seconds at each tick, so this value and that number must
// change together.
constexpr int kElapsedTickMs = 10000;
// Thirty of these ticks make the five minutes after which slot_timerOutWriteRfid() calls the link.
constexpr int kRfidTickMs = 10000;
// The runout filter in checkTimerOver() counts in these ticks, so a longer interval also makes the
// reaction to a runout slower.
constexpr int kSupervisionMs = 1000;
// Five minutes between dismissing a runout or door warning and its return.
constexpr int kWarnReshowMs = 300000;
// Filament-runout switch (1: filament present) and the two door switches (1: open).
constexpr unsigned kRunoutGpio = 23;
constexpr unsigned kDoorGpioA = 22;
constexpr unsigned kDoorGpioB = 44;
// Above this the nozzle is watched until it has cooled before its targets go out again.
constexpr int kNozzleTooHot = 350;
// A report this far from a target is out of band.
constexpr int kBand = 20;

// The one instance is shared by the whole program; the page does not own it and never deletes it.
StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

// The fields as this page uses them: NUM1 holds the state word, NUM3 the seconds left, NUM6 the
// estimated total in seconds and NUM7 the path of the job. slot_setWebJobIdle() empties them after
// a cancel.
void setJob(StructIndex index, const QString &value)
{
    hub()->setStatus(ST_WEB_JOB, index, value);
}

// A change of state has no value of its own, so the text stays empty and the last argument says it
// all. Keys such as POLAR_FILESIZE do carry a value and pass the state along.
void setPolar(PolarStatusType state)
{
    hub()->setPolarStatus(POLAR_STATUS, QString(), state);
}

// Offsets of the action buttons' captions, by interface language.
struct CaptionPlace {
    // Shifts are in pixels from the key's centre, negative to the left. The continue key has its
    // own shift and size because it carries a different word. The defaults are the English ones,
    // which captionPlace() returns untouched.
    int dx = -5, continueDx = -5, continueSize = 24;
};

// Sets only what differs from the defaults. Russian, for example, gets a shift of 5, and 20 with
// size 20 on the continue key; German gets 10 on both and keeps size 24. A language not listed
// falls to the default case with 10 and 15.
CaptionPlace captionPlace(LanguageManager language)
{
    CaptionPlace p;
    switch (language) {
    case ENGLISH: break;
    case SPANISH_NA:
    case SPANISH_EU:
    case FRENCH_CANADIAN:
    case FRENCH_EU:
    case GERMAN:
    case ITALIAN: p.dx = p.continueDx = 10; break;
    case CHINESE: p.dx = 0; p.continueDx = 15; break;
    case RUSSIAN:
    case GREEK: p.dx = 5; p.continueDx = 20; p.continueSize = 20; break;
    default: p.dx = 10; p.continueDx = 15; break;   // the Nordic and the other Latin-script languages
    }
    return p;
}

// Geometry and font are set before the text, because CaptionFit fits the text to the label as it
// stands. With a null parent, as for the job name, the label belongs to nobody until the scene's
// proxy takes it over.
QLabel *makeLabel(QWidget *parent, const QRect &geometry, const QString &text, int fontSize, const QString &family,
                  const QString &style)
{
    auto *label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(style);
    QFont font(family, fontSize, QFont::DemiBold);
    label->setFont(font);
    CaptionFit::setInto(label, text);
    return label;
}

// The size is that of the drawing; the callers give a geometry 10 px larger each way, such as 300
// in 310. The maximum of a temperature ring is provisional, since setBuildingInfo() replaces it
// with the job's target.
myAroundBar *makeRing(QWidget *parent, int size, const QRect &geometry, float max, const QColor &color)
{
    auto *ring = new myAroundBar(size, size, parent);
    ring->setGeometry(geometry);
    ring->setMax(max);
    ring->setAroundColor(color);
    ring->setValue(0);
    return ring;
}

// Caption font sizes that keep the temperature captions inside their labels.
int captionSize(LanguageManager language)
{
    // The captions sized here all go into labels 230 px wide, so the language alone decides:
    // Finnish gets 12, Chinese 16 and German, through the default, 14.
    switch (language) {
    case ENGLISH: return 15;
    case RUSSIAN:
    case GREEK:
    case HUNGARIAN:
    case FINNISH: return 12;
    case CHINESE: return 16;
    default: return 14;
    }
}

}  // namespace

// The order matters. connectInit() uses the action keys, the dialogs of warnTipInit() and their
// buttons, so these exist before it runs. What is built afterwards either wires itself, as the
// heating view does, or needs no connection. The page comes up in the print view.
BuildBuildingPage::BuildBuildingPage()
{
    m_sceneName = QStringLiteral("BuildBuildingPage");
    m_languageManager = PickSettingsConf().languageFirmware();
    // Values to work with until setBuildingInfo() brings those of a job; nothing is sent to the
    // board here.
    m_buildBuild_info.print_extruder_temp = 230;
    m_buildBuild_info.print_plate_temp = 50;
    m_buildBuild_info.print_chamber = 1;
    m_buildBuild_info.print_cool = 100;
    m_buildBuild_info.chamberFanSpeed = 85;

    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(Qt::white);
    buildActionButtons();
    buildPrintView();
    warnTipInit();
    timerInit();
    connectInit();
    preHeatingPage();
    initBuildWarn_one();
    initBuildWarn_two();
    initAutoLevelWarn();
    showPreHeatPage(false);
    showPrintInterface(true);
}

// The action keys, the proxies and the widgets inside them have no delete here because the scene
// owns them. The timers are children of the page and go with it.
BuildBuildingPage::~BuildBuildingPage()
{
    // Boxes whose host is not in the scene just now are deleted with their host.
    for (WarnSticksTip *tip : {m_warnTip, m_cancelBuildTip, m_cancellingTip, m_pausedTip, m_waitTip_one,
                               m_waitTip_two, m_waitTip_autoLevel})
        delete tip;
    // After the boxes, never before: the scene deletes the items it still holds, and a box must
    // not reach for a host that is already gone.
    delete m_scene;
}

// ---- construction

void BuildBuildingPage::buildActionButtons()
{
    const SetFontType fonts;
    const CaptionPlace place = captionPlace(m_languageManager);
    // Each row carries the address of the member it fills, so that one loop can set up the four
    // keys alike and store each through its pointer.
    struct Action {
        ButtonBase **member;
        const char *name;
        const char *picture;
        QString caption;
        bool isContinue;
    };
    const Action actions[] = {
        {&m_bnt_justStop, "m_bnt_justStop", ":/img/BuildPage/bntJustStop.bmp", g_TextManager[T_PAUSE], false},
        {&m_bnt_continue, "m_bnt_continue", ":/img/BuildPage/bntContinue.bmp", g_TextManager[T_CONTINUE], true},
        {&m_bnt_stopEverything, "m_bnt_stopEverything", ":/img/BuildPage/bntStopEverything.bmp",
         g_TextManager[PREHEAT_STOP], false},
        {&m_bnt_changeFilament, "m_bnt_changeFilament", ":/img/BuildPage/bntChangeFila.bmp",
         g_TextManager[T_CHANGEFILAMENT], false},
    };
    for (const Action &s : actions) {
        auto *b = new ButtonBase(QPixmap(QString::fromLatin1(s.picture)), false, 1);
        b->setButtonPixZoom(1.8);
        b->setObjectName(QString::fromLatin1(s.name));
        b->setFontFamily(fonts.getArquitectaLight());
        b->setFontWeight(QFont::DemiBold);
        // Size, family and weight are complete before the font is measured below, since its height
        // becomes the height of the caption.
        b->setFontSize(s.isContinue ? place.continueSize : 24);
        // Under the key, in a column that ends short of the panel's edge: the
        // key stands kActionKeyX from the left, so the column is twice the room
        // to the right edge at most; the kit sets a long caption smaller there.
        const QFontMetricsF fm(b->bntFont());
        // Example with a scene 800 wide: a shift of 10 gives a column of 2 * (800 - 755 - 10) - 8
        // = 62, whose right end lies at 755 + 10 + 31 = 796, 4 px short of the edge. The absolute
        // value makes a shift to the left narrow the column as well: -5 gives 72 and an end at
        // 786.
        const int dx = s.isContinue ? place.continueDx : place.dx;
        const qreal column = 2 * (sceneRect.width() - kActionKeyX - qAbs(dx)) - 2 * kActionCaptionGap;
        // Below the ends of the key's ring, not between them: a caption there
        // runs across the ring as soon as it is wider than the opening.
        const qreal top = b->height() / 2 - kRingEndsAboveEdge + kActionCaptionGap;
        // Coordinates count from the key's centre, so half the height is its lower edge, and the
        // caption starts 16 - 4 = 12 px above that edge.
        b->addCaption(s.caption, QRectF(-column / 2 + dx, top, column, fm.height()), true);
        // From here the scene owns the key; the member is only a pointer to it.
        m_scene->addItem(b);
        *s.member = b;
    }
    m_bnt_justStop->setPos(kActionKeyX, 152);
    m_bnt_continue->setPos(kActionKeyX, 152);
    m_bnt_stopEverything->setPos(kActionKeyX, 346);
    // Lies exactly on the pause key. showPrintInterface() reads whether this key is visible before
    // it brings pause back, so it has to be hidden by the time the constructor calls it.
    m_bnt_continue->hide();
    // Never shown: its release is the change-filament action of the dialogs.
    m_bnt_changeFilament->hide();
}

// Plain widgets enter the scene through proxies, which own them from then on. Showing and hiding
// the view is done on the proxies, while values and texts are set on the widgets themselves.
void BuildBuildingPage::buildPrintView()
{
    const SetFontType fonts;
    auto *ringHost = new QWidget;
    // Without this the host would paint its own square background behind the round bar.
    ringHost->setAttribute(Qt::WA_TranslucentBackground);
    ringHost->setGeometry(270, 100, 310, 310);
    // A maximum of 100 makes the value a percentage of the job.
    m_printProgressBar = makeRing(ringHost, 300, QRect(0, 0, 310, 310), 100, QColor(36, 14, 132));
    m_printProgressBar->setCirclePenSize(4);
    m_printProgressBar->setProgressPenSize(8);
    m_ringProxy = m_scene->addWidget(ringHost);
    m_ringProxy->setPos(270, 100);

    m_box = new QGroupBox;
    m_box->setGeometry(0, 90, 230, 400);
    m_box->setStyleSheet(QStringLiteral("QGroupBox{background-color:white;border-style:none;border:none}"));
    const QString captionStyle = QStringLiteral("QLabel{color:#5E686D;background:white;border-style:none;border:0px}");
    const int size = captionSize(m_languageManager);
    // The maxima of 280 and 100 hold only until a job is known. Then they become its targets, so
    // that a full ring means the target is reached.
    m_extruderTemp = makeRing(m_box, 120, QRect(50, 10, 130, 130), 280, QColor(36, 14, 132));
    // The sample text is the one the label is fitted to; getTemperature() later changes it with a
    // plain setText() and so keeps the size found here.
    m_showExtruder = makeLabel(m_box, QRect(60, 55, 110, 40), QStringLiteral("220 °C"), 18, fonts.getArquitectaMedium(),
                               captionStyle);
    m_labelExtruder = makeLabel(m_box, QRect(0, 142, 230, 30), Capitals::of(g_TextManager[T_NOZZLETEMP]), size,
                                fonts.getArquitectaLight(), captionStyle);
    m_plateTemp = makeRing(m_box, 120, QRect(50, 180, 130, 130), 100, QColor(50, 175, 174));
    m_showPlate = makeLabel(m_box, QRect(60, 225, 110, 40), QStringLiteral("100 °C"), 18, fonts.getArquitectaMedium(),
                            captionStyle);
    m_labelPlate = makeLabel(m_box, QRect(0, 312, 230, 30), Capitals::of(g_TextManager[T_PLATETEMP]), size,
                             fonts.getArquitectaLight(), captionStyle);
    // Without a job there is no target to measure against; setBuildingInfo() shows both rings.
    m_extruderTemp->hide();
    m_plateTemp->hide();
    m_boxProxy = m_scene->addWidget(m_box);
    m_boxProxy->setPos(0, 90);

    const bool wide = m_languageManager == RUSSIAN || m_languageManager == GREEK;
    m_showFileName = makeLabel(nullptr, QRect(230, 420, 390, 50), QString(), wide ? kNamePointSizeWide : kNamePointSize,
                               fonts.getArquitectaLight(),
                               QStringLiteral("QLabel{background-color:white;color:#5E686D}"));
    m_nameProxy = m_scene->addWidget(m_showFileName);
    m_nameProxy->setPos(230, 420);

    m_showTime = new ButtonBase(QStringLiteral("0hr0min"));
    m_showTime->setObjectName(QStringLiteral("m_showTime"));
    m_showTime->changeButtonColor(Qt::white);
    m_showTime->setRectFlameColor(Qt::white);
    m_showTime->setFontColor(QColor("#5E686D"));
    m_showTime->setFontFamily(fonts.getArquitectaLight());
    m_showTime->setFontWeight(QFont::DemiBold);
    m_showTime->setFontSize(m_languageManager == CHINESE ? 22 : 30);
    m_showTime->flashFontActivitedRect();
    // A key used as plain text, switched off so that a touch on the time does nothing.
    m_showTime->enable(false);
    m_scene->addItem(m_showTime);
    // Comes to (427.5, 257.5), close to the middle of the ring's host, which is at (425, 255).
    m_showTime->setPos(270 + 310 / 4.0 + 80, 100 + 310 / 4.0 + 80);
}

// Positions are written as scene position minus the box's corner at (77, 90): the nozzle ring at
// 200, 205 in the scene becomes 123, 115 inside the box. If the box moves, these subtractions have
// to follow.
void BuildBuildingPage::preHeatingPage()
{
    const SetFontType fonts;
    m_boxBuild = new QGroupBox;
    m_boxBuild->setGeometry(77, 90, 700, 370);
    m_boxBuild->setStyleSheet(
        QStringLiteral("QGroupBox{background-image:url(:/img/bg01.png);background-color:#595a5c;border:2px}"));
    const QString white = QStringLiteral("QLabel{color:#5E686D;background:white;border-style:none;border:0px}");
    const bool spanish = m_languageManager == SPANISH_NA || m_languageManager == SPANISH_EU;
    // Spanish moves the plate's ring and labels 10 px to the right. The nozzle caption ends at
    // 333, the plate caption begins at 363, or at 373 in Spanish, so the gap grows from 30 to 40
    // px.
    const int plateX = (spanish ? 470 : 460) - 77;
    const int size = captionSize(m_languageManager);
    m_extruderProgressBuild = makeRing(m_boxBuild, 180, QRect(200 - 77, 205 - 90, 190, 190), 280, QColor("#293878"));
    m_plateProgressBuild = makeRing(m_boxBuild, 180, QRect(plateX, 205 - 90, 190, 190), 100, QColor("#11a19c"));
    // Offsets of 25 and 75 centre a label of 140 by 40 in the ring's 190 by 190.
    m_showExtruderTempBuild = makeLabel(m_boxBuild, QRect(200 - 77 + 25, 205 - 90 + 75, 140, 40),
                                        QStringLiteral("200 / 220 °C"), 16, fonts.getArquitectaMedium(), white);
    m_showPlateTempBuild = makeLabel(m_boxBuild, QRect(plateX + 25, 205 - 90 + 75, 140, 40),
                                     QStringLiteral("80 / 100 °C"), 16, fonts.getArquitectaMedium(), white);
    m_extruderTipBuild = makeLabel(m_boxBuild, QRect(200 - 77 - 20, 205 - 90 + 195, 230, 30),
                                   Capitals::of(g_TextManager[T_NOZZLETEMP]), size, fonts.getArquitectaLight(), white);
    m_plateTipBuild = makeLabel(m_boxBuild, QRect(plateX - 20, 205 - 90 + 195, 230, 30),
                                Capitals::of(g_TextManager[T_PLATETEMP]), size, fonts.getArquitectaLight(), white);
    m_boxBuildProxy = m_scene->addWidget(m_boxBuild);
    m_boxBuildProxy->setPos(77, 90);

    m_labsBuild = new ButtonBase(Capitals::of(g_TextManager[T_HEATING]));
    m_labsBuild->setObjectName(QStringLiteral("m_labsBuild"));
    m_labsBuild->changeButtonColor(Qt::white);
    m_labsBuild->setRectFlameColor(Qt::white);
    m_labsBuild->setFontColor(QColor("#5E686D"));
    m_labsBuild->setFontFamily(fonts.getArquitectaMedium());
    m_labsBuild->setFontWeight(QFont::DemiBold);
    // The title stays inside the grey box, whose right edge is 577 px from its start.
    int titleSize = 24;
    if (m_languageManager == RUSSIAN || m_languageManager == GREEK || m_languageManager == HUNGARIAN)
        titleSize = 16;
    else if (m_languageManager != ENGLISH && m_languageManager != CHINESE)
        titleSize = 20;
    m_labsBuild->setFontSize(titleSize);
    m_labsBuild->flashFontActivitedRect();
    m_labsBuild->enable(false);
    m_scene->addItem(m_labsBuild);
    // The item is placed by its centre, so adding half its width puts its left end at x = 200
    // whatever the language. The font must therefore be settled before this line.
    m_labsBuild->setPos(m_labsBuild->width() / 2 + 200, 160);

    m_btnCloseBuild = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.png")), true, 1);
    m_btnCloseBuild->setButtonPixZoom(1.5);
    m_btnCloseBuild->setIncreaseArea(true);
    m_btnCloseBuild->setObjectName(QStringLiteral("m_btnCloseBuild"));
    m_scene->addItem(m_btnCloseBuild);
    m_btnCloseBuild->setPos(750, 110);
    // Connected on the spot, because connectInit() has already run when this view is built.
    connect(m_btnCloseBuild, &ButtonBase::released, this, &BuildBuildingPage::slot_clickPreHeatClose);
}

// Builds four dialogs, three of which connectInit() then wires. Only the cancel question goes into
// the scene here; the other three enter it when showTip() opens them and leave it when they close.
void BuildBuildingPage::warnTipInit()
{
    const SetFontType fonts;
    // Runout or door warning: its text is chosen when it is shown.
    m_warnTip = new WarnSticksTip(Two_Button, Icon_Warning, Accept);
    m_warnTip->backGround()->yValueAdjust(-0.6);
    m_warnTip->backGround()->setFontSize(28);
    m_warnTip->setButtonLeft(Capitals::of(g_TextManager[T_LOADFILAMENT]));
    m_warnTip->setButtonRight(m_languageManager == CHINESE
                                  ? QString::fromUtf8(kChineseCancelBuild)
                                  : Capitals::of(g_TipTextManager[TIP_CANCEL] + QLatin1Char(' ') + g_TextManager[H_BUILD]));
    m_warnTip->setTwoButtonBackgroundColorRed();
    // Load and cancel are answers to a runout, not to an open door. warnSlo_priorityOrder()
    // decides at each showing whether they appear.
    m_warnTip->bButtonLeft()->hide();
    m_warnTip->bButtonRight()->hide();
    if (m_warnTip->btnBackGroundGray())
        m_warnTip->btnBackGroundGray()->hide();
    m_warnTip->bButtonLeft()->setObjectName(QStringLiteral("m_bnt_runoutLoadFilament"));
    m_warnTip->bButtonRight()->setObjectName(QStringLiteral("m_bnt_runoutCancel"));
    m_warnTip->closeDialog()->setObjectName(QStringLiteral("m_bnt_warnClose"));
    m_warnTip->tipHost()->setZValue(kTipZ);

    m_cancelBuildTip = new WarnSticksTip(Two_Button, Icon_Warning, No);
    m_cancelBuildTip->backGround()->yValueAdjust(-0.6);
    const bool french = m_languageManager == FRENCH_CANADIAN || m_languageManager == FRENCH_EU;
    m_cancelBuildTip->backGround()->setFontSize(french ? 24 : 32);
    m_cancelBuildTip->backGround()->setText(g_TextManager[T_SURE], true);
    m_cancelBuildTip->setButtonLeft(g_TipTextManager[TIP_YES]);
    // Releasing this key emits the box's sig_yes, which starts warnSlo_cancelBuild(). A remote
    // abort raises the same signal and so takes the same way without a question.
    m_cancelBuildTip->setButtonLeftTip(Yes);
    m_cancelBuildTip->setButtonRight(g_TipTextManager[TIP_NO]);
    m_cancelBuildTip->setButtonRightTip(No);
    m_cancelBuildTip->setTwoButtonBackgroundColorRed();
    m_cancelBuildTip->bButtonLeft()->setObjectName(QStringLiteral("m_bnt_cancelYes"));
    m_cancelBuildTip->bButtonRight()->setObjectName(QStringLiteral("m_bnt_cancelNo"));
    m_cancelBuildTip->closeDialog()->setObjectName(QStringLiteral("m_bnt_cancelClose"));
    m_cancelBuildTip->tipHost()->setZValue(kTipZ);
    m_scene->addItem(m_cancelBuildTip->tipHost());
    m_cancelBuildTip->tipHost()->hide();

    m_cancellingTip = new WarnSticksTip();
    m_cancellingTip->setLabel(g_TipTextManager[TIP_WAIT_LABEL]);
    m_cancellingTip->backGround()->setFontSize(30);
    // Goes through setEndOfJobText() rather than straight into the box, so that the bare text is
    // kept and showControllerSilent() has something to rebuild the message from.
    setEndOfJobText(g_TipTextManager[TIP_CANCELLING] + QLatin1Char(' ') + g_TipTextManager[TIP_BUILD]
                    + QStringLiteral("..."));
    // The user cannot close this box; warnSlo_cancelBuildExce() takes it away a second after the
    // head has come to rest.
    m_cancellingTip->closeDialog()->hide();
    m_cancellingTip->tipHost()->setZValue(kTipZ);

    m_pausedTip = new WarnSticksTip(Two_Button, Icon_Warning, No);
    // Must come before the uses of threeButton() below, which returns null until the third button
    // exists.
    m_pausedTip->addThreeButton();
    m_pausedTip->backGround()->yValueAdjust(-0.6);
    m_pausedTip->backGround()->setFontFamily(fonts.getArquitectaMedium());
    m_pausedTip->backGround()->setFontWeight(QFont::DemiBold);
    m_pausedTip->backGround()->setFontSize(30);
    m_pausedTip->backGround()->setText(g_TextManager[T_BUILDISPAUSED], true);
    m_pausedTip->setButtonLeft(g_TextManager[T_CHANGEFILAMENT]);
    m_pausedTip->setButtonRight(g_TextManager[T_RESUME]);
    m_pausedTip->threeButton()->setText(g_TextManager[T_ADJSETTING], true);
    if (m_languageManager == RUSSIAN || m_languageManager == GREEK) {
        m_pausedTip->bButtonRight()->setFontSize(20);
        m_pausedTip->bButtonRight()->setText(g_TextManager[T_RESUME], true);
        m_pausedTip->threeButton()->setFontSize(16);
        m_pausedTip->threeButton()->setText(g_TextManager[T_ADJSETTING], true);
    }
    m_pausedTip->threeButton()->setText(g_TextManager[T_ADJSETTING], true);
    for (ZButtonBase *b : {m_pausedTip->bButtonLeft(), m_pausedTip->bButtonRight(), m_pausedTip->threeButton()}) {
        b->setFiledBackGroundColor(kActive);
        b->setFiledFlameColor(kActive);
    }
    m_pausedTip->bButtonLeft()->setObjectName(QStringLiteral("m_bnt_pausedChangeFilament"));
    m_pausedTip->bButtonRight()->setObjectName(QStringLiteral("m_bnt_pausedResume"));
    m_pausedTip->threeButton()->setObjectName(QStringLiteral("m_bnt_pausedAdjust"));
    m_pausedTip->closeDialog()->setObjectName(QStringLiteral("m_bnt_pausedClose"));
    m_pausedTip->tipHost()->setZValue(kTipZ);
}

void BuildBuildingPage::initBuildWarn_one()
{
    // Shown while the head parks after a cancel; only the head's stop takes it away.
    m_waitTip_one = new WarnSticksTip(One_Button, Icon_Tip, Accept);
    m_waitTip_one->backGround()->yValueAdjust(-0.6);
    m_waitTip_one->backGround()->setFontSize(24);
    m_waitTip_one->backGround()->setText(g_TipTextManager[TIP_CONFIRM_PLATE_CLEAR_BACKG], true);
    m_waitTip_one->setButton(g_TipTextManager[TIP_ACCEPT]);
    m_waitTip_one->aButton()->setEnabled(false);
    m_waitTip_one->aButton()->setFiledBackGroundColor(kGreyed);
    m_waitTip_one->aButton()->setFiledFlameColor(kGreyed);
    m_waitTip_one->aButton()->setObjectName(QStringLiteral("m_bnt_plateClearAccept"));
    m_waitTip_one->closeDialog()->enable(false);
    m_waitTip_one->closeDialog()->hide();
    m_waitTip_one->tipHost()->setZValue(kTipZ);
    m_scene->addItem(m_waitTip_one->tipHost());
    m_waitTip_one->tipHost()->hide();
}

// Shown by onlyForCoodinationCheck() when the arm check fails. Its keys are dead on purpose: the
// job is cancelled without asking, and cancelledAtRest() closes the box once the head stands and
// then emits sig_steerNotWell().
void BuildBuildingPage::initBuildWarn_two()
{
    m_waitTip_two = new WarnSticksTip(Two_Button, Icon_Warning, Cancel);
    m_waitTip_two->setLabel(g_TipTextManager[TIP_NOTICE_LABEL]);
    m_waitTip_two->backGround()->yValueAdjust(-0.6);
    m_waitTip_two->backGround()->setFontSize(20);
    m_waitTip_two->backGround()->setText(g_TipTextManager[TIP_STEERISBAD_BACKG], true);
    m_waitTip_two->setButtonLeft(g_TextManager[T_CALIBRATE]);
    m_waitTip_two->setButtonLeftTip(Cancel);
    m_waitTip_two->setButtonRight(g_TextManager[BNT_HELP]);
    m_waitTip_two->setButtonRightTip(Yes);
    for (ZButtonBase *b : {m_waitTip_two->bButtonLeft(), m_waitTip_two->bButtonRight()}) {
        b->setEnabled(false);
        b->setFiledBackGroundColor(kGreyed);
        b->setFiledFlameColor(kGreyed);
    }
    m_waitTip_two->bButtonLeft()->setObjectName(QStringLiteral("m_bnt_steerCalibrate"));
    m_waitTip_two->bButtonRight()->setObjectName(QStringLiteral("m_bnt_steerHelp"));
    m_waitTip_two->closeDialog()->enable(false);
    m_waitTip_two->closeDialog()->hide();
    // Above the auto-level box, which stays up behind it.
    m_waitTip_two->tipHost()->setZValue(kTipZ + 1);
    m_scene->addItem(m_waitTip_two->tipHost());
    m_waitTip_two->tipHost()->hide();
}

// showAutoLevel() shows and hides this box directly, not through showTip(), so its host has to be
// in the scene from the start.
void BuildBuildingPage::initAutoLevelWarn()
{
    m_waitTip_autoLevel = new WarnSticksTip();
    m_waitTip_autoLevel->setIconButton()->hide();
    m_waitTip_autoLevel->closeDialog()->hide();
    m_waitTip_autoLevel->backGround()->setFontSize(25);
    m_waitTip_autoLevel->backGround()->setText(g_TextManager[BNT_AUTO] + QLatin1Char(' ') +
                                                   g_TipTextManager[TIP_CALIBRATE_BACKG] +
                                                   QStringLiteral(" ; preheating"),
                                               true);
    m_waitTip_autoLevel->tipHost()->setZValue(kTipZ);
    m_scene->addItem(m_waitTip_autoLevel->tipHost());
    m_waitTip_autoLevel->tipHost()->hide();
}

// Creates the timers without starting any. They repeat, so the slots meant to act once,
// slot_coolTemp_timer() and slot_waiting_temperature_dec(), stop their timer themselves.
void BuildBuildingPage::timerInit()
{
    m_notG3tolvTimer = new QTimer(this);
    m_notG3tolvTimer->setInterval(DeviceRoot::scaledMs(kElapsedTickMs));
    connect(m_notG3tolvTimer, &QTimer::timeout, this, &BuildBuildingPage::slot_notG3tolvTime);
    m_writeRfidTimer = new QTimer(this);
    m_writeRfidTimer->setInterval(DeviceRoot::scaledMs(kRfidTickMs));
    connect(m_writeRfidTimer, &QTimer::timeout, this, &BuildBuildingPage::slot_timerOutWriteRfid);
    m_coolTemp_timer = new QTimer(this);
    m_coolTemp_timer->setInterval(DeviceRoot::scaledMs(kHeatersOffMs));
    connect(m_coolTemp_timer, &QTimer::timeout, this, &BuildBuildingPage::slot_coolTemp_timer);
    m_tempError_timer = new QTimer(this);
    m_tempError_timer->setInterval(DeviceRoot::scaledMs(kOverTempTickMs));
    connect(m_tempError_timer, &QTimer::timeout, this, &BuildBuildingPage::slot_waiting_temperature_dec);
}

void BuildBuildingPage::connectInit()
{
    connect(m_bnt_stopEverything, &ButtonBase::released, this, &BuildBuildingPage::bntStopEverthingReleased);
    // Signal to signal: an automatic pause looks like a press on the key and passes through the
    // same checks in bntJustStopReleased().
    connect(this, &BuildBuildingPage::sig_printingPause, m_bnt_justStop, &ButtonBase::released);
    connect(m_bnt_justStop, &ButtonBase::released, this, &BuildBuildingPage::bntJustStopReleased);
    connect(m_bnt_continue, &ButtonBase::released, this, &BuildBuildingPage::bntContinueReleased);
    connect(m_bnt_changeFilament, &ButtonBase::released, this, &BuildBuildingPage::bntChangeFilamentReleased);

    connect(m_warnTip->bButtonLeft(), &ZButtonBase::released, this,
            &BuildBuildingPage::slot_warn_runout_changeFilament);
    connect(m_warnTip->bButtonRight(), &ZButtonBase::released, this, &BuildBuildingPage::slot_warn_runout_cancel);
    connect(m_warnTip->closeDialog(), &ButtonBase::released, this, &BuildBuildingPage::dealWithPriorityOrder);
    connect(m_warnTip, &WarnSticksTip::sig_accept, this, &BuildBuildingPage::dealWithPriorityOrder);

    connect(this, &BuildBuildingPage::sig_doorOpen, this, &BuildBuildingPage::warnSlo_doorOpen);
    connect(this, &BuildBuildingPage::sig_doorClose, this, &BuildBuildingPage::dealWithDoorClose);
    // Cancels without a question, since it raises the Yes of the cancel dialog although that
    // dialog may not be open.
    connect(this, &BuildBuildingPage::sig_usbOrSparkPrintAbort, m_cancelBuildTip, &WarnSticksTip::sig_yes);
    // Qt calls the receivers in the order they were connected, so the page has done its own
    // cancelling before sig_cancelledPrinting tells others about it.
    connect(m_cancelBuildTip, &WarnSticksTip::sig_yes, this, &BuildBuildingPage::warnSlo_cancelBuild);
    connect(m_cancelBuildTip, &WarnSticksTip::sig_yes, this, &BuildBuildingPage::sig_cancelledPrinting);
    connect(m_cancelBuildTip, &WarnSticksTip::sig_no, this, &BuildBuildingPage::warnSlo_doNotCancelBuild);

    connect(m_pausedTip->bButtonLeft(), &ZButtonBase::released, this, &BuildBuildingPage::slot_warn_changeFilament);
    connect(m_pausedTip->bButtonRight(), &ZButtonBase::released, this, &BuildBuildingPage::slot_warn_resumeFilament);
    connect(m_pausedTip->threeButton(), &ZButtonBase::released, this, &BuildBuildingPage::slot_warn_adjFilament);
    connect(m_pausedTip->closeDialog(), &ButtonBase::released, this, &BuildBuildingPage::slot_warn_closeFilament);
}

// ---- data, views and time

void BuildBuildingPage::setSerialObj(SerialObject *serial)
{
    // Cuts the former link first, so that a link set twice does not report its silence twice. A
    // null link is allowed: the page then shows its views but send() has nowhere to post. The new
    // connection is queued because the link works on a thread of its own.
    if (m_serial)
        disconnect(m_serial, &SerialObject::sig_controllerSilent, this, nullptr);
    m_serial = serial;
    if (m_serial)
        connect(m_serial, &SerialObject::sig_controllerSilent, this, &BuildBuildingPage::showControllerSilent,
                Qt::QueuedConnection);
}

// The order of the nine fields is the format, so a new field would shift the meaning of those
// after it. Type "pla" with 230, 50, three factors of 1, then 1, 100 and 85 gives
// "pla:230:50:1:1:1:1:100:85". Six significant digits keep a float such as 0.9 from appearing as
// 0.899999976.
QString BuildBuildingPage::latestPara(const build_info_from_rdid &info)
{
    const auto mp = [](float m) { return QString::number(double(m), 'g', 6); };
    return QStringList{info.filament_type,
                       QString::number(info.print_extruder_temp),
                       QString::number(info.print_plate_temp),
                       mp(info.extruder_mp),
                       mp(info.print_speed_mp),
                       mp(info.print_time_mp),
                       QString::number(info.print_chamber),
                       QString::number(info.print_cool),
                       QString::number(info.chamberFanSpeed)}
        .join(QLatin1Char(':'));
}

// Whole minutes only, the rest is cut off: 3725 seconds give 1 hour and 62 - 60 = 2 minutes, so
// "1hr2min", while 59 seconds give "0min".
QString BuildBuildingPage::remainingText(int seconds)
{
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 - hours * 60;
    if (hours == 0)
        return QString::number(minutes) + QStringLiteral("min");
    return QString::number(hours) + QStringLiteral("hr") + QString::number(minutes) + QStringLiteral("min");
}

// This and the two queries below read the view itself rather than a flag, so they tell what is on
// the panel.
QString BuildBuildingPage::timeText() const { return m_showTime->buttonName(); }
bool BuildBuildingPage::isPreheatViewShown() const { return m_boxBuildProxy->isVisible(); }
bool BuildBuildingPage::isPrintViewShown() const { return m_ringProxy->isVisible(); }

QString BuildBuildingPage::endOfJobText() const
{
    // As shown (in the kit's capitals), without the line of a silent board.
    const QString shown = m_cancellingTip->backGround()->text();
    // Removes what withSilentBoardLine() added: "Done;lost, waiting" becomes "Done". It cuts at
    // the last ";" because the message itself may consist of several lines.
    return m_controllerSilent ? shown.left(shown.lastIndexOf(QLatin1Char(';'))) : shown;
}

// Returns the text unchanged while the board answers, so callers can pass their message through
// here without a test. The ";" begins a new line in the box.
QString BuildBuildingPage::withSilentBoardLine(const QString &text) const
{
    if (!m_controllerSilent)
        return text;
    return text + QLatin1Char(';') + g_TipTextManager[TIP_ERROR_CNTLOST] + QStringLiteral(", ")
        + g_TipTextManager[TIP_WATING];
}

// Keeps the text without the extra line. showControllerSilent() calls this again with the kept
// text, so the line comes and goes without piling up.
void BuildBuildingPage::setEndOfJobText(const QString &text)
{
    m_endOfJobText = text;
    m_cancellingTip->backGround()->setText(withSilentBoardLine(text), true);
}

bool BuildBuildingPage::isEndOfJobShown() const
{
    return tipShown(m_cancellingTip);
}

void BuildBuildingPage::setTimeText(const QString &text)
{
    m_showTime->changeButtonName(text, false);
    m_showTime->flashFontActivitedRect();
    m_scene->update();
}

// The one entrance for the job's settings: the link, the ring scales and the saved parameters are
// all set from the same values. The two functions for temperatures found in the G-code change one
// field and come back through here, so these places stay in step.
void BuildBuildingPage::setBuildingInfo(build_info_from_rdid info)
{
    qDebug() << "setBuildingInfo:" << info.print_mode << info.filament_type << info.print_extruder_temp
             << info.print_plate_temp << info.print_speed_mp << info.extruder_mp << info.print_time_mp
             << info.print_chamber << info.print_cool << info.chamberFanSpeed;
    m_buildBuild_info = info;
    if (m_serial)
        m_serial->setPrintTemperature(info.print_extruder_temp, info.print_plate_temp);
    m_extruderProgressBuild->setMax(info.print_extruder_temp);
    m_plateProgressBuild->setMax(info.print_plate_temp);
    m_extruderTemp->setMax(info.print_extruder_temp);
    m_plateTemp->setMax(info.print_plate_temp);
    m_extruderTemp->show();
    m_plateTemp->show();
    m_bnt_continue->setEnabled(true);
    // The next start of the program and the link begin from these values.
    const QString para = latestPara(info);
    PickSettingsConf().setLatestPrintPara(para);
    std::printf(" print para : %s \n", qPrintable(para));
    std::fflush(stdout);
}

// Expects a plain whole number such as "215". toInt() turns anything else into 0, and that would
// become the target.
void BuildBuildingPage::reChangeTempFromGcode(QString value)
{
    m_buildBuild_info.print_extruder_temp = value.toInt();
    setBuildingInfo(m_buildBuild_info);
}

// Here 0 is a valid value: it means an unheated plate, which plateReached() counts as ready at any
// temperature.
void BuildBuildingPage::reChangePlateTempFromGcode(QString value)
{
    m_buildBuild_info.print_plate_temp = value.toInt();
    setBuildingInfo(m_buildBuild_info);
}

void BuildBuildingPage::getPrintableName(QString path)
{
    m_printFileName = path;
    // Cuts only the last suffix, so "part.v2.g3tolv" is shown as "part.v2".
    const QString base = QFileInfo(path).completeBaseName();
    // Set by the kit from the name's own size: a name with letters below the
    // line (y, g, _) is set smaller rather than cut at the panel's edge, a
    // long one is cut with an ellipsis.
    const bool wide = m_languageManager == RUSSIAN || m_languageManager == GREEK;
    CaptionFit::setInto(m_showFileName, base, wide ? kNamePointSizeWide : kNamePointSize);
    // The workflow may hand over the bare name: the size is known only with the full path.
    qint64 size = 0;
    if (QFileInfo(path).isAbsolute()) {
        const QFileInfo file(DeviceRoot::path(path));
        size = file.exists() ? file.size() : 0;
    }
    hub()->setPolarStatus(POLAR_FILESIZE, QString::number(size), POLAR_Printing);
    // A new name means a new job. Left set from an earlier cancel, this flag would keep mayStart()
    // from starting it and make printOverSignalAction() end it without a report.
    m_printCancel = false;
}

// In seconds; 0 means that no estimate is known. It has to arrive before printingStart(), which
// publishes it both as the total and as the time left.
void BuildBuildingPage::getPrintableTime(int seconds)
{
    qDebug() << " getPrintableTime : " << seconds;
    m_printTime = seconds;
}

// showShowPrinting() uses the opposite condition to start the clock that counts up, so a job shows
// either the time left or the time elapsed.
bool BuildBuildingPage::jobHasEstimate() const
{
    return QFileInfo(m_printFileName).suffix().compare(kJobSuffix, Qt::CaseInsensitive) == 0 || m_printTime != 0;
}

void BuildBuildingPage::setCurrentPrintabelTime(double percent)
{
    // Plain G-code without a time line has nothing to count down from.
    if (!jobHasEstimate() || !m_countingTime)
        return;
    // The percentage counts what is done: 7200 seconds at 25 percent leave 5400, shown as
    // "1hr30min". A fraction of a second is cut off.
    const int remaining = int(double(m_printTime) * (100.0 - percent) / 100.0);
    setJob(INDEX_NUM3, QString::number(remaining));
    hub()->setWebConsoleMessage(WCT_REMAINTIME, QString::number(remaining));
    m_remainPrintTime = remaining;
    setTimeText(remainingText(remaining));
}

void BuildBuildingPage::getPictureFileInfo(QString picture)
{
    m_printProgressBar->setValue(0);
    if (m_isWarnTipShow)
        showTip(m_warnTip, false);
    m_isWarnTipShow = false;
    m_scene->update();
    qDebug() << " ---- getPictureFileInfo:" << picture;
    // Derives the job's file from its picture: "/a/pic/cube.g3tolv.png" leads to
    // "/a/source/cube.g3tolv". The outcome is only logged, so a picture without its file does not
    // hinder the job.
    const QFileInfo pic(picture);
    QString source = pic.path();
    source.replace(QStringLiteral("pic"), QStringLiteral("source"));
    if (!QFileInfo::exists(DeviceRoot::path(source + QLatin1Char('/') + pic.completeBaseName())))
        qDebug() << "  file is not exists";
}

// Three of the boxes enter the scene when they open and leave it when they close; the others only
// change visibility. removeItem() hands a host back to its box, which is why the destructor
// deletes the boxes one by one. Closing a box that is not in the scene does nothing, so callers
// need not check first.
void BuildBuildingPage::showTip(WarnSticksTip *tip, bool on)
{
    QGraphicsItem *host = tip->tipHost();
    if (on) {
        if (host->scene() != m_scene)
            m_scene->addItem(host);
        host->show();
    } else if (host->scene() == m_scene) {
        // The boxes built into the scene stay there, hidden.
        if (tip == m_warnTip || tip == m_pausedTip || tip == m_cancellingTip)
            m_scene->removeItem(host);
        else
            host->hide();
    }
    m_scene->update();
}

// Both tests are needed: a host taken out of the scene is not hidden, so its own visible flag
// still says yes.
bool BuildBuildingPage::tipShown(WarnSticksTip *tip) const
{
    return tip->tipHost()->scene() == m_scene && tip->tipHost()->isVisible();
}

// Turning the view off leaves the grey background; showPrintInterface(true) paints it white again.
// A full change of view therefore takes both calls.
void BuildBuildingPage::showPreHeatPage(bool on)
{
    if (on)
        m_scene->setBackgroundBrush(QColor("#595a5c"));
    m_boxBuildProxy->setVisible(on);
    m_labsBuild->setVisible(on);
    m_btnCloseBuild->setVisible(on);
    m_btnCloseBuild->enable(true);
    m_scene->update();
}

void BuildBuildingPage::showPrintInterface(bool on)
{
    if (on)
        m_scene->setBackgroundBrush(Qt::white);
    // The list type is spelled out because proxies and keys are different classes, and the
    // compiler could not find a common pointer type by itself.
    for (QGraphicsItem *item : std::initializer_list<QGraphicsItem *>{m_ringProxy, m_nameProxy, m_showTime,
                                                                       m_boxProxy, m_bnt_stopEverything})
        item->setVisible(on);
    // Pause and continue share one place: only the one that applies comes back.
    if (!on) {
        m_bnt_justStop->hide();
    } else if (!m_bnt_continue->isVisible()) {
        m_bnt_justStop->show();
    }
    if (!on)
        m_bnt_continue->hide();
    else if (m_isPause)
        m_bnt_continue->show();
    m_scene->update();
}

// Changes the view only; heating goes on behind it. The pause uses it too, so that the paused
// dialog opens over the print view.
void BuildBuildingPage::slot_clickPreHeatClose()
{
    showPreHeatPage(false);
    showPrintInterface(true);
}

void BuildBuildingPage::hidePreheating() { showPreHeatPage(false); }

// The way back to the heating view, used at the start and again at each resume while the job warms
// up.
void BuildBuildingPage::hideShowPrinting()
{
    showPrintInterface(false);
    m_bnt_continue->hide();
    showPreHeatPage(true);
    m_scene->update();
}

void BuildBuildingPage::activeBuildingAnimation() { setButtonsEnable(); }

// Reaches the hidden keys as well. It changes nothing about which keys are visible; that is
// decided by the pause, the resume and the two views.
void BuildBuildingPage::setButtonsEnable()
{
    for (ButtonBase *b : {m_bnt_changeFilament, m_bnt_justStop, m_bnt_continue, m_bnt_stopEverything})
        b->enable(true);
}

// Without a link the code is dropped, so callers need no test of their own.
void BuildBuildingPage::send(const QString &code, bool flowControl)
{
    // Posted on the link's command lane: the panel goes on while it waits
    // for the board, and an off reaches a silent board once it answers.
    if (m_serial)
        m_serial->post(code, flowControl);
}

// Asks the settings at each call instead of keeping a copy.
QString BuildBuildingPage::steerUpCommand() const
{
    return QStringLiteral("M142 T") + PickSettingsConf().steerUpNumOrFactory();
}

// The answer arrives later, and the caller has to test its own conditions again when it does: a
// cancel, a pause or a new start may have come in between.
void BuildBuildingPage::askMoving(std::function<void(bool moving)> answer)
{
    // No board: the head counts as moving, as with a reply that tells nothing.
    if (!m_serial) {
        // Passes through the event loop, so that the caller has returned before its answer runs.
        // With the page as context the call is dropped if the page is gone by then.
        QTimer::singleShot(0, this, [answer] { answer(true); });
        return;
    }
    m_serial->postMotionQuery(this, std::move(answer));
}

void BuildBuildingPage::showControllerSilent(bool silent)
{
    // Set before the texts are rebuilt, because withSilentBoardLine() reads it. The same path
    // serves both directions: with false the messages return without the extra line.
    m_controllerSilent = silent;
    // The end-of-job box, and the clear-the-platform box of a cancel that
    // waits for the head to stand, stay up with their message; while the
    // board is silent a second line says that the panel is waiting for it.
    setEndOfJobText(m_endOfJobText);
    m_waitTip_one->backGround()->setText(withSilentBoardLine(g_TipTextManager[TIP_CONFIRM_PLATE_CLEAR_BACKG]), true);
    m_scene->update();
}

// ---- start, heating and the temperature watch

void BuildBuildingPage::printingStart()
{
    // Heaters-off time left over from an earlier pause would otherwise run out during the new job
    // and cool it down.
    m_coolTemp_timer->stop();
    emit sig_startBuildPre();
    m_isInThisPage = true;
    hub()->setStatus(ST_MACHINE, INDEX_NUM1, QStringLiteral("2"));
    m_isPrinterStartToPrinting = true;
    hub()->setStatus(ST_PRINTER, INDEX_NUM1, QStringLiteral("printing"));
    setPolar(POLAR_Printing);
    m_tempIsArrive = false;
    // True means the chamber fan counts as off, so the first reading far enough above the setting
    // switches it on. The next flag arms the single fan-off command that checkIsOpenFan() sends in
    // a pause.
    m_isM150 = true;
    m_pauseCloseFan = true;
    m_isPause = false;
    // Must be cleared here: a flag left from the last job would make the first press on pause be
    // ignored as a repeat.
    m_pausePressed = false;
    m_pauseSettled = false;
    m_runoutCount = m_notRunoutCount = 0;
    m_isAutoLevel = PickSettingsConf().getAutoLevel() == QLatin1String("on");

    // At the start the time left equals the whole estimate, so the same text goes into both.
    const QString t = QString::number(m_printTime);
    hub()->setPolarStatus(POLAR_ESTIMATEDTIME, t, POLAR_Printing);
    hub()->setPolarStatus(POLAR_PRINTSECONDS, QStringLiteral("0"), POLAR_Printing);
    hub()->setPolarStatus(POLAR_FILAMENTUSED, QStringLiteral("0"), POLAR_Printing);
    setJob(INDEX_NUM3, t);
    setJob(INDEX_NUM6, t);
    hub()->setWebConsoleMessage(WCT_PRINTINGPROGRESS, QStringLiteral("0"));
    hub()->setPolarStatus(POLAR_STARTTIME, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss'Z'")),
                          POLAR_Printing);
    hub()->setWebConsoleMessage(WCT_REMAINTIME, t);
    hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("printing"));
    setJob(INDEX_NUM1, QStringLiteral("preparing"));
    setJob(INDEX_NUM7, m_printFileName);
    setJob(INDEX_NUM2, QStringLiteral("0"));

    setTimeText(remainingText(m_printTime));
    m_printProgressBar->setValue(0.1f);
    m_scene->update();
}

// Called after homing has been requested. It does not wait, but sends a marker through the link's
// queue and begins the checks of onlyForCoodinationCheck() when the marker has come back.
void BuildBuildingPage::setStartHeating()
{
    hub()->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("WAIT_ON_TOOL"));
    m_isHeating = true;
    // Numbers the start. The delayed steps carry their number and drop out if it is no longer the
    // current one, so a check left over from start 4 cannot declare start 5 ready.
    const int id = ++m_startId;
    if (!m_serial)
        return;
    // The homing just asked for is queued on the link's thread ahead of this
    // marker: once the marker comes back, the link's own flag tells whether
    // homing and probing still run, however late the link thread got to them.
    QMetaObject::invokeMethod(
        m_serial,
        [this, id] {
            // Back on the page's own thread, where the start number and the graphics items may be
            // touched.
            QMetaObject::invokeMethod(
                this,
                [this, id] {
                    if (id == m_startId)
                        QTimer::singleShot(DeviceRoot::scaledMs(300), this, [this, id] {
                            // Tested a second time, since another start can begin during the 300
                            // ms.
                            if (id == m_startId)
                                onlyForCoodinationCheck();
                        });
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void BuildBuildingPage::addWaitTip()
{
    setButtonsEnable();
    hideShowPrinting();
    showAutoLevel(m_isAutoLevel);
    // Has to follow hideShowPrinting(), which shows the close key with the rest of the heating
    // view. It stays hidden until homing is over.
    m_btnCloseBuild->hide();
    m_scene->update();
    // While this is false, a press on stop brings up no question. onlyForCoodinationCheck() sets
    // it again when homing has ended well.
    m_isReady = false;
}

// The second flag is a gate as well as a note: while the box is up, getTemperature() keeps only
// the chamber value and returns, so nothing can start the job. With auto levelling off, the gate
// is open at once.
void BuildBuildingPage::showAutoLevel(bool show)
{
    m_waitTip_autoLevel->tipHost()->setVisible(show);
    m_autoLevelFinished = !show;
}

// Repeats every second while the link homes or probes, then takes one of two ways: a failed arm
// check cancels the job, a good one releases the keys and lets the temperature reports through.
void BuildBuildingPage::onlyForCoodinationCheck()
{
    if (!m_serial)
        return;
    const int id = m_startId;
    // Binds a delayed step to this start. The member pointer accepts slots and signals alike, so
    // the same helper can call this function again or emit an abort.
    auto later = [this, id](int ms, void (BuildBuildingPage::*step)()) {
        QTimer::singleShot(DeviceRoot::scaledMs(ms), this, [this, id, step] {
            if (id == m_startId)
                (this->*step)();
        });
    };
    if (m_serial->isCoordinate()) {
        later(1000, &BuildBuildingPage::onlyForCoodinationCheck);
        return;
    }
    if (!m_serial->isLevelArmOk()) {
        qWarning() << "Arm check inormal.";
        // After addWaitTip() the page is not ready, so this press only clears dialogs and shows no
        // question. The cancel itself is the abort emitted one second later.
        emit m_bnt_stopEverything->released();
        send(QStringLiteral("G1 Z10 F2000"));
        send(steerUpCommand());
        showTip(m_waitTip_two, true);
        later(1000, &BuildBuildingPage::sig_usbOrSparkPrintAbort);
        later(6000, &BuildBuildingPage::sig_stopBuildPre);
        return;
    }
    setButtonsEnable();
    m_isReady = true;
    m_btnCloseBuild->show();
    later(6000, &BuildBuildingPage::sig_stopBuildPre);
    // Opens the gate for getTemperature(): from the next report on, a job that is warm enough can
    // start.
    showAutoLevel(false);
    m_scene->update();
}

// Reached means from the target up to 5 degrees above it. With a target of 50, readings from 50 to
// 55 count, 49 and 56 do not.
bool BuildBuildingPage::plateReached(int plate) const
{
    const int target = m_buildBuild_info.print_plate_temp;
    // An unheated plate has nothing to reach.
    if (target == 0)
        return true;
    const int over = plate - target;
    return over >= 0 && over <= 5;
}

// Each report passes the same steps in a fixed order: show the values, resume after a temperature
// pause, watch the band, continue a paused stream, start a new one. A step that acts returns at
// once, so one report causes one action at most.
void BuildBuildingPage::getTemperature(int nozzle, int plate, int chamber)
{
    ++m_temperaturesSeen;
    // The chamber fan rule works from the last report, also during homing.
    m_getChamberTemp = chamber;
    if (!m_isInThisPage || !m_autoLevelFinished)
        return;
    qDebug() << " getTemperature: " << nozzle << plate << chamber;
    const int T = m_buildBuild_info.print_extruder_temp;
    const int P = m_buildBuild_info.print_plate_temp;
    // Kept for slot_waiting_temperature_dec(), which runs on a timer and has no reading of its
    // own.
    m_getNozzleTemp = nozzle;

    m_extruderTemp->setValue(nozzle);
    m_plateTemp->setValue(plate);
    m_extruderProgressBuild->setValue(nozzle);
    m_plateProgressBuild->setValue(plate);
    m_showExtruder->setText(QString::number(nozzle) + QStringLiteral("°C"));
    m_showPlate->setText(QString::number(plate) + QStringLiteral("°C"));
    m_showExtruderTempBuild->setText(QString::number(nozzle) + QLatin1Char('/') + QString::number(T) +
                                     QStringLiteral(" °C"));
    m_showPlateTempBuild->setText(QString::number(plate) + QLatin1Char('/') + QString::number(P) +
                                  QStringLiteral(" °C"));

    // Speaks for the plate alone despite its name; the nozzle is compared separately wherever both
    // matter.
    m_tempIsArrive = plateReached(plate);

    // Only for a pause the temperature watch caused itself. The nozzle may be 2 degrees off either
    // way, so 228 to 232 for a target of 230. The flag is cleared before the resume, which makes
    // this a single attempt per pause even if the resume is refused.
    if (m_detectionTempPause && std::abs(nozzle - T) <= 2 && m_tempIsArrive) {
        m_detectionTempPause = false;
        slot_warn_resumeFilament();
        qDebug() << " printing : nozzle temperaturn arriving target temperature, continue printing";
        return;
    }

    // An unheated plate is never out of band, whatever the room does to it.
    const bool outOfBand = std::abs(T - nozzle) >= kBand || (P != 0 && std::abs(P - plate) >= kBand);
    // With a target of 230, readings of 210 or 250 are out of band, 211 and 249 are not. Three
    // such reports in a row are tolerated and the fourth pauses the job; one reading back in band
    // starts the count again.
    if (!outOfBand || !m_isStartDetectionTemp) {
        m_detectionTempCount = 0;
    } else if (++m_detectionTempCount > 3) {
        // The watch ends here, or the cooling during the pause would ask for another one. The
        // resume switches it on again.
        m_isStartDetectionTemp = false;
        m_detectionTempCount = 0;
        // Set before the signal, because the pause opens its dialog within that call and
        // setPausedMessage() picks the text by this flag.
        m_isOutOfTempPause = true;
        emit sig_printingPause();
        if (nozzle >= kNozzleTooHot && !m_tempError_timer->isActive())
            m_tempError_timer->start();
        qDebug() << " printing : nozzle temperaturn out of target temperature, pausing";
        return;
    }

    qDebug() << "  ----  print_extruder_temp : " << T << "  print_plate_temp:" << P;
    // The nozzle has to be at its target or above: for 230, a reading of 229 still waits.
    if (!m_isPrinterStartToPrinting || nozzle < T || !m_tempIsArrive)
        return;

    // Tells a resume from a first start. A pause clears m_isHeating and continue sets it, so a job
    // the user left paused does not go on by itself just because it is hot.
    if (m_serial && m_serial->isPrintingPause() && m_isHeating) {
        qDebug() << "start printing again from pause.";
        // After the way back posted by continue: the stream leaves its
        // pause only once the head has been sent back to its place.
        SerialObject *link = m_serial;
        // The call runs on the link's lane, so it captures the link alone and touches nothing of
        // the page.
        link->postCall([link] {
            link->slo_setXYZAFromPause();
            link->slo_printingContinue();
        });
        m_isPause = false;
        m_pauseCloseFan = true;
        // The band is watched again from here, with a fresh count, because the job has just proved
        // to be at its targets.
        m_isStartDetectionTemp = true;
        m_detectionTempCount = 0;
        hidePreheating();
        showShowPrinting();
        m_isPreheatShow = false;
        if (!m_isReady) {
            m_isReady = true;
            endPausePoll();
            setButtonsEnable();
        }
        m_coolTemp_timer->stop();
        return;
    }

    startWhenStill();
}

// The conditions for a first start in one place, since they are tested before the motion query and
// again when its answer arrives. m_isPreheatShow turns false at the start and so keeps later
// reports from starting the job again.
bool BuildBuildingPage::mayStart() const
{
    return m_isPreheatShow && !m_printCancel && !m_isPause && m_isPrinterStartToPrinting && m_serial
           && !m_serial->isCoordinate();
}

void BuildBuildingPage::startWhenStill()
{
    // One motion query at a time; the next temperature report asks again.
    if (!mayStart() || m_startQueryOut)
        return;
    // Raised before the question and lowered first thing in the answer, whatever it says;
    // otherwise one reply of "moving" would block every later attempt.
    m_startQueryOut = true;
    // Remembered so that an answer meant for an earlier start is not taken for this one.
    const int id = m_startId;
    askMoving([this, id](bool moving) {
        m_startQueryOut = false;
        if (moving || id != m_startId || !mayStart())
            return;
        qDebug() << "just used once to start printing";
        hidePreheating();
        showShowPrinting();
        setCountTime();
        // The link cannot be null at this point: mayStart() has just tested it.
        m_serial->slo_printingContinue();
        emit sig_startPrinting();
        m_isPreheatShow = false;
        if (!m_isReady) {
            m_isReady = true;
            endPausePoll();
            setButtonsEnable();
        }
    });
}

// Serves both the first start and a resume, so each timer is started only if it is not running
// yet.
void BuildBuildingPage::showShowPrinting()
{
    if (!m_writeRfidTimer->isActive()) {
        m_writeRfidCount = 0;
        m_writeRfidTimer->start();
    }
    showPrintInterface(true);
    qDebug() << "----------- << m_printFileName = " << m_printFileName;
    const bool jobFile = QFileInfo(m_printFileName).suffix().compare(kJobSuffix, Qt::CaseInsensitive) == 0;
    if (!jobFile && m_printTime == 0) {
        if (!m_notG3tolvTimer->isActive())
            m_notG3tolvTimer->start();
        // After a pause the minutes counted so far are still there, and the clock goes on from
        // them instead of starting at zero.
        if (m_minute == 0 && m_hours == 0)
            setTimeText(QStringLiteral("0hr0min"));
        else
            setTimeText(remainingText(m_hours * 3600 + m_minute * 60));
    }
    m_showTime->show();
    m_scene->update();
}

void BuildBuildingPage::slot_notG3tolvTime()
{
    // One tick is 10 seconds: the sixth brings the count to 60, which becomes a minute and sets
    // the seconds back to 0.
    m_seconds += 10;
    if (m_seconds > 59) {
        m_seconds = 0;
        ++m_minute;
    }
    if (m_minute > 59) {
        m_minute = 0;
        ++m_hours;
    }
    // Minute 0 of a new hour is not shown: the last text stays until minute 1.
    if (m_minute > 0 && m_minute != m_oldMinute) {
        // Remembers the minute on display, so that the text is drawn once per minute and not at
        // each of the six ticks.
        m_oldMinute = m_minute;
        setTimeText(remainingText(m_hours * 3600 + m_minute * 60));
    }
}

// Switching the watch also clears a count under way and the mark of a temperature pause, so that a
// job ended in the middle leaves nothing behind for the next.
void BuildBuildingPage::setDetectionTemp(bool on)
{
    m_isStartDetectionTemp = on;
    m_detectionTempCount = 0;
    m_isOutOfTempPause = false;
}

// Runs once a second after a pause with a nozzle at 350 or more. At 349 it stops its timer, and
// three seconds later slot_restart_heat() sends the job's targets again.
void BuildBuildingPage::slot_waiting_temperature_dec()
{
    if (m_getNozzleTemp < kNozzleTooHot) {
        m_tempError_timer->stop();
        QTimer::singleShot(DeviceRoot::scaledMs(3000), this, &BuildBuildingPage::slot_restart_heat);
        return;
    }
    qWarning() << "nozzle temperature is too high";
}

void BuildBuildingPage::slot_restart_heat()
{
    qWarning() << "nozzle temperature is change normal";
    send(QStringLiteral("M104 S") + QString::number(m_buildBuild_info.print_extruder_temp) + QStringLiteral(" T0"));
    send(QStringLiteral("M140 S") + QString::number(m_buildBuild_info.print_plate_temp));
}

// Forgets the elapsed time as well. A pause stops the timer alone, which is what lets the clock go
// on afterwards.
void BuildBuildingPage::stopElapsedClock()
{
    m_notG3tolvTimer->stop();
    m_seconds = m_minute = m_hours = m_oldMinute = 0;
}

// Clears the count, so the next stretch of printing waits its full five minutes before the first
// call.
void BuildBuildingPage::stopRfidTimer()
{
    m_writeRfidCount = 0;
    m_writeRfidTimer->stop();
}

// ---- cancel

void BuildBuildingPage::bntStopEverthingReleased()
{
    // A press on stop only leads to the question; the job is cancelled in warnSlo_cancelBuild().
    // Dialogs that could lie over the question are taken away first.
    stopElapsedClock();
    if (m_pausedTipIsShow) {
        m_pausedTipIsShow = false;
        showTip(m_pausedTip, false);
    }
    setButtonsEnable();
    hidePreheating();
    // A dismissed warning waiting to return would otherwise open on top of the question.
    killWarnReshow();
    m_scene->update();
    if (m_isReady) {
        qDebug() << "normal quit by hand.";
        visableCancelTip();
        // Supervision rests while the question stands. An answer of No starts it again through
        // slot_closeCancelTip().
        QTimer::singleShot(DeviceRoot::scaledMs(500), this, &BuildBuildingPage::checkTimerStop);
    } else {
        // Homing and probing still run: a confirmation would come too late to
        // matter. Without one the job goes on, and so must its supervision; a
        // cancel confirmed later (remote, level sensor) ends it.
        qWarning() << "at coordination and hide cancel tip visable";
    }
}

void BuildBuildingPage::visableCancelTip() { showTip(m_cancelBuildTip, true); }
void BuildBuildingPage::hideCancelTip() { showTip(m_cancelBuildTip, false); }

void BuildBuildingPage::warnSlo_doNotCancelBuild()
{
    hideCancelTip();
    m_scene->update();
    QTimer::singleShot(DeviceRoot::scaledMs(200), this, &BuildBuildingPage::slot_closeCancelTip);
}

void BuildBuildingPage::slot_closeCancelTip()
{
    checkTimerStart();
    setButtonsEnable();
}

// Reached by the user's Yes, a remote abort or a failed arm check. It announces the cancel, stops
// the timers, ends the stream and resets the flags; the commands that switch the machine off
// follow half a second later in slot_cancelBuildShow().
void BuildBuildingPage::warnSlo_cancelBuild()
{
    stopRfidTimer();
    hub()->setStatus(ST_MACHINE, INDEX_NUM1, QStringLiteral("4"));
    hub()->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("MOVING"));
    setPolar(POLAR_Canceling);
    setJob(INDEX_NUM1, QStringLiteral("abort"));
    hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("canceled"));
    setJob(INDEX_NUM9, QStringLiteral("0"));
    emit sig_stopBuildingTellCloud();

    if (m_int_checkTimer)
        checkTimerStop();
    m_coolTemp_timer->stop();
    setDetectionTemp(false);
    m_detectionTempPause = false;
    // Lets printOverSignalAction(), which runs when the stream ends, clean up without reporting a
    // result for a job that was cancelled.
    m_printCancel = true;
    m_isPrinterStartToPrinting = false;
    m_tempError_timer->stop();
    if (!m_serial) {
        qDebug() << "Build buiding serial is not set.";
        return;
    }
    // Cancelled before the stream began, so the state goes straight to idle and no box asks for
    // the platform to be cleared.
    if (!m_serial->isAtPrinting()) {
        qDebug() << "now cancel without printing.";
        setPolar(POLAR_Idle);
        hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("idle"));
        // With a failed arm check sig_stopEverything() is not emitted here, since
        // cancelledAtRest() does it when it closes the box about the arm.
        if (m_serial->isLevelArmOk()) {
            QTimer::singleShot(DeviceRoot::scaledMs(15000), this, &BuildBuildingPage::slot_setWebJobIdle);
            emit sig_stopEverything();
        }
    } else {
        qDebug() << "now cancel at printing.";
        // Besides informing the user, this box tells cancelledAtRest() that sig_stopEverything()
        // is still to be emitted.
        showTip(m_waitTip_one, true);
    }
    m_serial->slo_printingQuit();
    m_serial->slot_resetPrintingPause();
    m_coolTemp_timer->stop();

    hideCancelTip();
    m_scene->update();
    printCancelNotTip();
    // Temperature reports now leave the page alone, apart from the chamber value that the fan rule
    // needs.
    m_isInThisPage = false;
    QTimer::singleShot(DeviceRoot::scaledMs(500), this, &BuildBuildingPage::slot_cancelBuildShow);
}

void BuildBuildingPage::printCancelNotTip()
{
    if (m_isWarnTipShow)
        showTip(m_warnTip, false);
    m_isWarnTipShow = false;
    setButtonsEnable();
    boolsInit();
    m_scene->update();
}

// Returns the flags to the state before a start. m_isPreheatShow is set because the next job has
// to heat first and pass mayStart(), m_isReady because a press on stop may ask its question again.
// Ending the poll keeps a pause that was still settling from acting on a cancelled job.
void BuildBuildingPage::boolsInit()
{
    m_doorOpenFlag = false;
    m_filamentOutFlag = false;
    m_isPrinterStartToPrinting = false;
    m_isPreheatShow = true;
    m_isPause = false;
    m_isHeating = false;
    m_isReady = true;
    endPausePoll();
    m_pausePressed = false;
    m_pauseSettled = false;
    m_runoutCount = m_notRunoutCount = 0;
}

// Both heater targets go to 0 before the motors are released and the fan is switched off, so
// heating ends first. The question whether the head stands begins two seconds later, after the
// link's own stop at 1.5 seconds.
void BuildBuildingPage::slot_cancelBuildShow()
{
    qDebug() << "M104 S0";
    send(QStringLiteral("M112"));
    send(QStringLiteral("M104 S0 T0"));
    send(QStringLiteral("M140 S0"));
    hub()->setUsbStatusInfo(US_BUILD, QStringLiteral("0"));
    // The link is the context of this timer: the call runs on its thread and is dropped if it has
    // been deleted meanwhile.
    if (m_serial)
        QTimer::singleShot(DeviceRoot::scaledMs(1500), m_serial, &SerialObject::serialSendStopEverything);
    send(QStringLiteral("M18"));
    send(QStringLiteral("M107"));
    send(steerUpCommand());
    m_isPrinterStartToPrinting = false;
    QTimer::singleShot(DeviceRoot::scaledMs(2000), this, &BuildBuildingPage::checkG162MovingCancel);
}

// Asks again one second after each answer that the head moves, and goes on only when it stands.
void BuildBuildingPage::checkG162MovingCancel()
{
    // The heaters have already been told to go off, so a heaters-off time has nothing left to do.
    m_coolTemp_timer->stop();
    askMoving([this](bool moving) {
        if (moving)
            QTimer::singleShot(DeviceRoot::scaledMs(1000), this, &BuildBuildingPage::checkG162MovingCancel);
        else
            cancelledAtRest();
    });
}

// The box that is up tells how the cancel came about: the first belongs to a running stream, the
// second to a failed arm check. Neither means the job was cancelled before printing, and
// sig_stopEverything() has then been emitted already.
void BuildBuildingPage::cancelledAtRest()
{
    if (tipShown(m_waitTip_one)) {
        showTip(m_waitTip_one, false);
        emit sig_stopEverything();
    }
    if (tipShown(m_waitTip_two)) {
        showTip(m_waitTip_two, false);
        emit sig_steerNotWell();
        emit sig_stopEverything();
    }
    emit sig_buildCancelNotMove();
}

// Runs 15 seconds after a cancel made before printing, so the word "abort" can be read for a while
// before the fields are emptied.
void BuildBuildingPage::slot_setWebJobIdle()
{
    setJob(INDEX_NUM1, QString());
    setJob(INDEX_NUM7, QString());
    setJob(INDEX_NUM8, QStringLiteral("0"));
    setJob(INDEX_NUM3, QStringLiteral("0"));
    setJob(INDEX_NUM6, QStringLiteral("0"));
    setJob(INDEX_NUM2, QStringLiteral("0"));
}

// ---- the end of a streamed job

bool BuildBuildingPage::stoppedEarly() const
{
    // One sign is enough: a stream that reached the end of its file still counts as stopped early
    // if the job was marked failed or a line was bad. The link must not be null, which the caller
    // has checked.
    return m_serial->jobEnd() != SerialObject::JobEndOfFile || m_serial->getJobIsFailed() ||
           m_serial->getGcodeIsError();
}

// The clean-up comes before the test for a cancel, so a cancelled stream is tidied up too. Only a
// job that was not cancelled goes on to a report and the end-of-job box.
void BuildBuildingPage::printOverSignalAction()
{
    stopRfidTimer();
    stopElapsedClock();
    m_isPrinterStartToPrinting = false;
    // Otherwise a following plain G-code job without a time of its own would inherit this estimate
    // and count down from it.
    m_printTime = 0;
    m_isInThisPage = false;
    setDetectionTemp(false);
    m_detectionTempPause = false;
    m_tempError_timer->stop();
    if (m_printCancel)
        return;
    if (!m_serial) {
        qDebug() << "Build buiding serial is not set.";
        return;
    }
    hub()->setUsbStatusInfo(US_BUILD, QStringLiteral("0"));
    setJob(INDEX_NUM9, QStringLiteral("0"));
    // The heaters go off before the G162 moves, which take time; checkG162Moving() waits for those
    // to finish.
    for (const char *code : {"M150 R0", "M152 R0", "M104 S0 T0", "M140 S0", "G162 Z F700", "G162 X Y F2500"})
        send(QString::fromLatin1(code));

    // A job whose stream stopped before the end of its file is not completed:
    // the user, the web console and the clouds learn that it failed.
    const bool failed = stoppedEarly();
    QString text = g_TipTextManager[TIP_BUILDCOMPLETED];
    if (failed) {
        text = g_TipTextManager[TIP_ERROR_LABEL];
        if (m_serial->getGcodeIsError())
            text += QLatin1Char(' ') + QString::number(m_serial->getGcodeErrorNum());
        qWarning() << "the job stopped before the end of its file:" << m_serial->getJobFailReason()
                   << "bad line:" << m_serial->getGcodeIsError() << m_serial->getGcodeErrorNum();
    }
    setEndOfJobText(text);
    if (failed) {
        hub()->setPolarStatus(POLAR_STATUS, QString(), POLAR_Error);
        setJob(INDEX_NUM1, QStringLiteral("abort"));
        hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("canceled"));
    } else {
        setPolar(POLAR_Complete);
        setJob(INDEX_NUM1, QStringLiteral("completed"));
        hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("completed"));
    }
    showTip(m_cancellingTip, true);
    if (failed)
        emit sig_stopBuildingTellCloud();
    else
        emit sig_buildingComplete();
    setButtonsEnable();
    // The first question comes after 800 ms, which gives the moves just posted time to begin. A
    // head that has not yet started would look like one that has arrived.
    QTimer::singleShot(DeviceRoot::scaledMs(800), this, &BuildBuildingPage::checkG162Moving);
}

void BuildBuildingPage::checkG162Moving()
{
    askMoving([this](bool moving) {
        if (moving)
            QTimer::singleShot(DeviceRoot::scaledMs(1000), this, &BuildBuildingPage::checkG162Moving);
        else
            finishedAtRest();
    });
}

// The counterpart of cancelledAtRest() for a job that ended by itself, completed or failed.
void BuildBuildingPage::finishedAtRest()
{
    // The end-of-job box stays for one more second, so its message can still be read after the
    // head has stopped.
    QTimer::singleShot(DeviceRoot::scaledMs(1000), this, &BuildBuildingPage::warnSlo_cancelBuildExce);
    // The motors are released only now, because the G162 moves before this point needed them.
    send(QStringLiteral("M18"));
    send(QStringLiteral("M107"));
    send(steerUpCommand());
    emit sig_stopEverything();
    if (m_isWarnTipShow)
        showTip(m_warnTip, false);
    m_isWarnTipShow = false;
    setButtonsEnable();
    boolsInit();
    emit sig_buildCancelNotMove();
}

// In spite of its name this closes a job that ran to its end or failed, not a cancelled one: it
// puts the keys back and takes the end-of-job box away.
void BuildBuildingPage::warnSlo_cancelBuildExce()
{
    setButtonsEnable();
    quitPrinting();
    showTip(m_cancellingTip, false);
}

// Only exchanges the two keys, so the next job begins with pause in its place; the stream is not
// touched.
void BuildBuildingPage::quitPrinting()
{
    m_bnt_continue->hide();
    m_bnt_justStop->show();
}

// ---- supervision of the runout switch, the doors and the chamber fan

int BuildBuildingPage::readLine(unsigned gpio, bool *ok) const
{
    // gpio_get_value() reports success with 0 and gives the level through the pointer. After a
    // failure the result is -1, which is neither level, and the caller decides what an unreadable
    // line means.
    unsigned value = 0;
    *ok = gpio_get_value(gpio, &value) == 0;
    return *ok ? int(value) : -1;
}

void BuildBuildingPage::checkTimerStart()
{
    // A second start replaces the timer instead of adding one, so the filters in checkTimerOver()
    // keep counting one reading per interval.
    if (m_int_checkTimer)
        killTimer(m_int_checkTimer);
    m_int_checkTimer = startTimer(DeviceRoot::scaledMs(kSupervisionMs), Qt::CoarseTimer);
    // Supervision begins with the fan taken as off, so the rule sends its command again if the
    // chamber is warm.
    m_isM150 = true;
    m_coolTemp_timer->stop();
}

// The fan is switched off even if no timer was running, and the flag is set along with the command
// so that both agree.
void BuildBuildingPage::checkTimerStop()
{
    if (m_int_checkTimer) {
        killTimer(m_int_checkTimer);
        m_int_checkTimer = 0;
    }
    m_isM150 = true;
    send(QStringLiteral("M150 R0"), false);
}

void BuildBuildingPage::timerEvent(QTimerEvent *event)
{
    // An id of 0 stands for "not running", since Qt gives a running timer another number. The
    // timer that brings a warning back repeats until warnSlo_priorityOrder() has the box up again
    // and kills it.
    if (event->timerId() == m_int_checkTimer)
        checkTimerOver();
    else if (event->timerId() == m_int_tipTimerCount)
        warnSlo_priorityOrder();
}

// One tick of supervision: the fan rule, the runout switch with a filter against single false
// readings, then the doors, where one reading is enough. A runout that pauses the job ends the
// tick, so a door that changed at the same moment is noticed one tick later.
void BuildBuildingPage::checkTimerOver()
{
    ++m_supervisionTicks;
    checkIsOpenFan();
    // Homing and probing move the head over the switches' wiring: only the fan rule runs.
    if (m_serial && m_serial->isCoordinate())
        return;

    bool ok = false;
    int runout = readLine(kRunoutGpio, &ok);
    // A switch that cannot be read must not stop a print: it counts as filament present.
    if (!ok)
        runout = 1;
    // Three empty readings only raise the count from 0 to 3; the fourth finds it above 2 and
    // pauses. A reading with filament in between starts the count again.
    if (runout == 0) {
        m_notRunoutCount = 0;
        if (m_filamentOutFlag) {
            m_runoutCount = 0;
        } else if (m_runoutCount > 2) {
            // Set before the signal, since the pause runs within that call and reads the flag to
            // clear away an older warning.
            m_filamentOutFlag = true;
            qDebug() << "Pause from filamentOut";
            emit sig_printingPause();
            return;
        } else {
            ++m_runoutCount;
        }
    } else if (!m_filamentOutFlag) {
        m_runoutCount = 0;
    } else if (++m_notRunoutCount > 2) {
        // The way back is filtered too: the third reading with filament in a row clears the flag,
        // and an empty one in between starts that count again.
        m_filamentOutFlag = false;
        m_runoutCount = m_notRunoutCount = 0;
    }
    qDebug() << "filamentOutFlag: " << m_filamentOutFlag << "rountOut:" << m_runoutCount
             << " not runout:" << m_notRunoutCount << ":" << runout;

    bool readOk = false;
    int first = readLine(kDoorGpioA, &readOk);
    // The second switch is read only if the first could be, so one flag speaks for both.
    int second = 0;
    if (readOk)
        second = readLine(kDoorGpioB, &readOk);
    if (!readOk)
        qDebug() << "gpio get failed.";
    // A door that cannot be read counts as closed.
    first = first == 1 ? 1 : 0;
    // If only the second switch fails, the first still decides; a door it reports open stays open.
    second = readOk && second == 1 ? 1 : 0;
    const bool open = first == 1 || second == 1;
    // Without a change nothing is announced again. The warning state ends here, on a tick where
    // the doors were already closed and the filament is in.
    if (open == m_doorOpenFlag) {
        if (!open && !m_filamentOutFlag)
            warnEventHappen(false);
        return;
    }
    // Updated before the signals, because the slots behind them look at the flag to choose what to
    // show.
    m_doorOpenFlag = open;
    if (open) {
        qDebug() << "door open";
        emit sig_doorOpen();
    } else {
        qDebug() << "door close";
        emit sig_doorClose();
    }
}

// Works with a gap so that the fan does not switch at each small change: with 40 set, 43 turns it
// on, 41 leaves it running no longer and 42 does the same. The flag remembers the last command, so
// it is sent once and not every second.
void BuildBuildingPage::checkIsOpenFan()
{
    const int d = m_getChamberTemp - m_buildBuild_info.print_chamber;
    qDebug() << " value:" << d << "  m_isM150:" << m_isM150 << " fan speed:" << m_buildBuild_info.chamberFanSpeed
             << "  chamberTemp:" << m_getChamberTemp << "   set temp :" << m_buildBuild_info.print_chamber;
    if (m_isPause) {
        // One fan-off per pause. The flag is armed again by printingStart() and by the resume.
        if (m_pauseCloseFan) {
            send(QStringLiteral("M150 R0"), false);
            m_isM150 = true;
            m_pauseCloseFan = false;
        }
        return;
    }
    if (d >= 3 && m_isM150) {
        send(QStringLiteral("M150 R") + QString::number(m_buildBuild_info.chamberFanSpeed), false);
        m_isM150 = false;
    } else if (d >= 0 && d <= 2 && !m_isM150) {
        send(QStringLiteral("M150 R0"), false);
        m_isM150 = true;
    }
}

// checkTimerOver() calls this with false second after second; comparing with the last state turns
// that into a single signal per change.
void BuildBuildingPage::warnEventHappen(bool warn)
{
    if (warn == m_isWarn)
        return;
    m_isWarn = warn;
    emit sig_isWarn(warn);
}

void BuildBuildingPage::slot_timerOutWriteRfid()
{
    // The thirtieth tick passes the test: 30 times 10 seconds are five minutes.
    if (++m_writeRfidCount > 29) {
        m_writeRfidCount = 0;
        if (m_serial)
            m_serial->slot_fiveMinWriteRfid();
    }
}

void BuildBuildingPage::killWarnReshow()
{
    if (m_int_tipTimerCount) {
        killTimer(m_int_tipTimerCount);
        m_int_tipTimerCount = 0;
    }
}

void BuildBuildingPage::hidePausedTip()
{
    if (m_pausedTipIsShow) {
        m_pausedTipIsShow = false;
        showTip(m_pausedTip, false);
    }
}

// ---- pause, resume and the filament change

void BuildBuildingPage::bntJustStopReleased()
{
    // Every road to a pause ends here; a second press while one is under way
    // would park the head again and restart the poll.
    if (m_pausePressed) {
        qDebug() << "pause pressed again while pausing or paused: ignored";
        return;
    }
    // Stays set until a resume, a cancel, the end of the job or a new start. Together with the
    // next flag it makes continue refuse while the head is still on its way.
    m_pausePressed = true;
    m_pauseSettled = false;
    // A warning that is open now would compete with the paused dialog. If its cause still holds,
    // pauseAtRest() shows it again once the head is parked.
    if (m_filamentOutFlag || m_doorOpenFlag) {
        if (m_isWarnTipShow) {
            showTip(m_warnTip, false);
            m_isWarnTipShow = false;
        }
        killWarnReshow();
    }
    // The nozzle may cool during the pause, which must not count as a fault.
    m_isStartDetectionTemp = false;
    qDebug() << "resumeFroze: " << "isPausedTipEnable(false)";
    // Done before the dialog opens, so its keys cannot be pressed while the head still has to be
    // parked.
    isPausedTipEnable(false);
    slot_clickPreHeatClose();
    bntOthers();
    m_scene->update();
    QTimer::singleShot(DeviceRoot::scaledMs(1000), this, &BuildBuildingPage::slot_preparePaused);
}

void BuildBuildingPage::slot_preparePaused()
{
    // Continued or cancelled within the second: nothing to park any more.
    if (!m_pausePressed)
        return;
    m_notG3tolvTimer->stop();
    qDebug() << "press pause button.";
    m_bnt_justStop->hide();
    m_bnt_continue->show();
    // From here mayStart() refuses, and the fan rule sends its off command on the next tick.
    m_isPause = true;
    hub()->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("PAUSE"));
    setPolar(POLAR_Paused);
    hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("paused"));
    m_isHeating = false;
    stopRfidTimer();
    // In turn on the lane: a resume's last step still waiting there (which
    // lets the stream go) must not clear this pause after it was asked for.
    if (m_serial) {
        SerialObject *link = m_serial;
        link->postCall([link] { link->slo_printingPause(); });
    }
    send(QStringLiteral("M152 R0"), false);
    hub()->setStatus(ST_PRINTER, INDEX_NUM1, QStringLiteral("paused"));
    setJob(INDEX_NUM1, QStringLiteral("pausing"));
    QTimer::singleShot(DeviceRoot::scaledMs(m_isPreheatShow ? 500 : 1500), this, &BuildBuildingPage::slot_clickPaused);
    m_scene->update();
}

void BuildBuildingPage::slot_clickPaused()
{
    // A cancel during the wait has cleared this flag, and then there is no pause left to settle.
    if (!m_isPause)
        return;
    qDebug() << "press pause button 2s time out.";
    // No stream runs yet that could park the head: the page has it parked,
    // on the link's lane (the park waits before it moves).
    if (m_isPreheatShow && m_serial) {
        SerialObject *link = m_serial;
        link->postCall([link] { link->slo_printingPausePre(); });
    }
    waitForPauseAction();
}

// Begins a new poll under a new number. A timer or answer left from an earlier poll carries the
// old number and does nothing when it arrives.
void BuildBuildingPage::waitForPauseAction()
{
    endPausePoll();
    m_pausePollRunning = true;
    pollPause(++m_pausePollId);
}

// Moving the number on is what stops the poll: its pending timer still fires, but finds itself out
// of date. With no poll running this does nothing.
void BuildBuildingPage::endPausePoll()
{
    if (!m_pausePollRunning)
        return;
    m_pausePollRunning = false;
    ++m_pausePollId;
}

// Passes three stages: the park has been sent, the head is reported as standing, and pauseAtRest()
// wants that confirmed. Each setback sets the count to zero and asks again a second later.
void BuildBuildingPage::pollPause(int id)
{
    if (id != m_pausePollId || !m_pausePollRunning)
        return;
    auto again = [this, id] {
        QTimer::singleShot(DeviceRoot::scaledMs(1000), this, [this, id] { pollPause(id); });
    };
    // The link parks the head some seconds after the request: a board idle
    // before that is not yet a settled pause.
    if (m_serial && !m_serial->isParkSent()) {
        qDebug() << "the park of the pause is not sent yet";
        m_countCancelMove = 0;
        again();
        return;
    }
    askMoving([this, id, again](bool moving) {
        // The answer came later than the question, so the poll may have ended or been replaced in
        // the meantime.
        if (id != m_pausePollId || !m_pausePollRunning)
            return;
        if (moving) {
            qDebug() << "printer moving, isMoving: " << true;
            m_countCancelMove = 0;
            again();
            return;
        }
        pauseAtRest(id);
    });
}

void BuildBuildingPage::pauseAtRest(int id)
{
    auto again = [this, id] {
        QTimer::singleShot(DeviceRoot::scaledMs(1000), this, [this, id] { pollPause(id); });
    };
    qDebug() << "printer move over, isMoving: " << false;
    // One report of a standing head is not enough, as it may fall between two moves. The first
    // makes the count 1 and asks again; the second, with no movement reported in between, settles
    // the pause.
    if (++m_countCancelMove < 2) {
        again();
        return;
    }
    m_pausePollRunning = false;
    // From here bntContinueReleased() accepts a press. The flag is set before the dialog's keys
    // come alive below.
    m_pauseSettled = true;
    setButtonsEnable();
    m_countCancelMove = 0;
    isPausedTipEnable(true);
    if (m_polarChangeFilament) {
        // Cleared before the change is scheduled, so one request leads to one filament change.
        m_polarChangeFilament = false;
        QTimer::singleShot(DeviceRoot::scaledMs(1000), this, &BuildBuildingPage::polarStartChangeFilament);
    }
    if (m_isPause)
        setJob(INDEX_NUM1, QStringLiteral("!pausing"));
    if (m_filamentOutFlag || m_doorOpenFlag)
        warnSlo_priorityOrder();
    if (!resumable())
        offerOnlyCancel();
    // An ordinary pause leaves the targets as they are until the heaters-off time runs out. A
    // temperature pause sends them again and arms getTemperature() to resume without a press once
    // the values are back.
    if (!m_isOutOfTempPause) {
        qWarning() << "detectionTempPause is false";
        if (!m_coolTemp_timer->isActive())
            m_coolTemp_timer->start();
    } else {
        qWarning() << "detectionTempPause is true , temp: " << m_buildBuild_info.print_extruder_temp
                   << m_buildBuild_info.print_plate_temp;
        m_detectionTempPause = true;
        send(QStringLiteral("M104 S") + QString::number(m_buildBuild_info.print_extruder_temp) + QStringLiteral(" T0"));
        send(QStringLiteral("M140 S") + QString::number(m_buildBuild_info.print_plate_temp));
        // A reheat that never brings the job back into its band must not
        // keep the heaters on for ever: the same time limit as any pause.
        if (!m_coolTemp_timer->isActive())
            m_coolTemp_timer->start();
    }
    // Can go only now: the dialog's text and the branch above needed it. What remains of a
    // temperature pause is kept in m_detectionTempPause.
    m_isOutOfTempPause = false;
    m_scene->update();
    m_isReady = true;
}

bool BuildBuildingPage::isHeatersOffPending() const { return m_coolTemp_timer->isActive(); }

// Only the heaters go off. The job stays paused, and its flags and dialogs are left as they are.
void BuildBuildingPage::slot_coolTemp_timer()
{
    m_coolTemp_timer->stop();
    qDebug() << "M104 S0";
    send(QStringLiteral("M104 S0 T0"));
    send(QStringLiteral("M140 S0"));
}

void BuildBuildingPage::polarStartChangeFilament()
{
    m_polarChangeFilament = false;
    // Only a pause that still stands with its dialog up hands over to the change.
    if (!m_isPause || !m_pausedTipIsShow)
        return;
    // Acts as a press on the dialog's own key, so a change asked for from outside takes the same
    // path as one made at the panel.
    emit m_pausedTip->bButtonLeft()->released();
}

// Only the link can know that the position was lost, so without one nothing speaks against a
// resume.
bool BuildBuildingPage::resumable() const
{
    return !m_serial || m_serial->pausePositionKnown();
}

// The stop key stays where it is, which leaves cancelling as the one action on offer.
void BuildBuildingPage::offerOnlyCancel()
{
    hidePausedTip();
    m_bnt_continue->hide();
    m_scene->update();
}

// Tests in turn whether the pause has settled, the position is known and filament is present; each
// refusal leaves the job paused. Passing them does not yet move the stream: the link is asked to
// prepare, the heating view opens, and getTemperature() continues the job when the targets are
// reached.
void BuildBuildingPage::bntContinueReleased()
{
    // Before the park the head would be sent back over the print and then
    // parked there: a resume waits until the pause has settled.
    if (m_pausePressed && !m_pauseSettled) {
        qWarning() << "continue pressed before the pause settled: ignored";
        return;
    }
    // Where the head was is unknown: the link will not go back there, so the
    // job stays paused with its heaters-off time running, and only cancel is left.
    if (m_isPause && !resumable()) {
        qWarning() << "continue refused: the position before the pause is unknown, the job can only be cancelled";
        offerOnlyCancel();
        return;
    }
    hidePausedTip();
    qDebug() << "press continue button" << "filament out? : " << m_filamentOutFlag << "filament jam? : " << false;
    // The switch is read afresh instead of trusting the flag, which supervision clears only after
    // three readings and not at all while it is stopped. A user who has just loaded filament can
    // so continue at once.
    bool ok = false;
    int runout = readLine(kRunoutGpio, &ok);
    if (!ok) {
        qWarning() << "buildBuilding read runout failed.";
        runout = 1;
    }
    m_filamentOutFlag = runout != 1;
    if (m_filamentOutFlag) {
        // The paused dialog is closed by now, so the runout warning takes its place and says why
        // the job does not go on.
        warnSlo_priorityOrder();
        return;
    }
    if (m_isWarnTipShow) {
        qDebug() << "click continue";
        showTip(m_warnTip, false);
        m_isWarnTipShow = false;
    }
    killWarnReshow();
    m_runoutCount = m_notRunoutCount = 0;
    m_bnt_continue->hide();
    m_bnt_justStop->show();
    hub()->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("WAIT_ON_TOOL"));
    setPolar(POLAR_Printing);
    hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("printing"));
    m_isHeating = true;
    // Running on, it would switch the heaters off in the middle of the reheating.
    m_coolTemp_timer->stop();
    m_tempError_timer->stop();
    // A poll of this pause that still runs must not settle a resumed job.
    endPausePoll();
    // From here a new press on pause counts again, even while the job is still heating up.
    m_pausePressed = false;
    m_pauseSettled = false;
    if (m_serial) {
        SerialObject *link = m_serial;
        link->postCall([link] { link->slo_printingContinuePre(); });
    }
    hideShowPrinting();
    m_btnCloseBuild->show();
    // Marks the job as heating again, so that a pause pressed now has the page itself ask for the
    // park in slot_clickPaused().
    m_isPreheatShow = true;
    // Ends the pause for the page while the stream still waits. getTemperature() asks the link,
    // not this flag, whether there is a paused stream to continue.
    m_isPause = false;
    m_pauseCloseFan = true;
    m_detectionTempPause = false;
    m_isOutOfTempPause = false;
    hub()->setStatus(ST_PRINTER, INDEX_NUM1, QStringLiteral("printing"));
    setJob(INDEX_NUM1, QStringLiteral("!resuming"));
}

void BuildBuildingPage::bntChangeFilamentReleased()
{
    // With the filament taken out the switch reads empty, and supervision would answer the change
    // with another pause.
    checkTimerStop();
    m_runoutCount = 0;
    if (m_serial) {
        SerialObject *link = m_serial;
        link->postCall([link] { link->Heating(); });
    }
    killWarnReshow();
    // The change needs a hot nozzle for as long as it takes; changeFilamentCheckRFID() starts the
    // time again on the way back.
    m_coolTemp_timer->stop();
    emit sig_changeFilament();
}

void BuildBuildingPage::slot_warn_changeFilament()
{
    qDebug() << "  change filament";
    hidePausedTip();
    // A request from outside that is still waiting is met by this change and must not start a
    // second one.
    m_polarChangeFilament = false;
    emit m_bnt_changeFilament->released();
}

// Also called by getTemperature() when a temperature pause is over. It goes through the continue
// key's signal, so the checks in bntContinueReleased() apply to both.
void BuildBuildingPage::slot_warn_resumeFilament()
{
    qDebug() << "  resume filament";
    hidePausedTip();
    emit m_bnt_continue->released();
}

void BuildBuildingPage::slot_warn_adjFilament()
{
    qDebug() << "  adj filament";
    hidePausedTip();
    killWarnReshow();
    emit sig_setAdjFilament();
}

// Closes the dialog and nothing more: the job stays paused and can be taken up with the continue
// key on the page.
void BuildBuildingPage::slot_warn_closeFilament()
{
    qDebug() << "  resume filament";
    hidePausedTip();
}

void BuildBuildingPage::slot_warn_runout_changeFilament()
{
    qDebug() << "  change filament";
    showTip(m_warnTip, false);
    m_isWarnTipShow = false;
    m_scene->update();
    emit m_bnt_changeFilament->released();
}

// Leads to the stop key, not straight to a cancel, so the user is still asked to confirm.
void BuildBuildingPage::slot_warn_runout_cancel()
{
    showTip(m_warnTip, false);
    m_isWarnTipShow = false;
    emit m_bnt_stopEverything->released();
}

void BuildBuildingPage::dealWithPriorityOrder()
{
    // Before homing is done or a pause has settled the keys keep their state, as dismissing a
    // warning must not open them early.
    if (m_isReady)
        setButtonsEnable();
    showTip(m_warnTip, false);
    m_isWarnTipShow = false;
    // A dismissed warning comes back after a while as long as its cause holds.
    killWarnReshow();
    // Counts from the moment of dismissal. The old timer was killed just before, so closing the
    // box twice does not bring the warning back twice.
    m_int_tipTimerCount = startTimer(DeviceRoot::scaledMs(kWarnReshowMs), Qt::CoarseTimer);
}

void BuildBuildingPage::noRfidRetry(bool retry)
{
    // Either answer leads to the same result: the continue key gets its picture back and can be
    // pressed.
    Q_UNUSED(retry)
    m_bnt_continue->enable(true);
    m_bnt_continue->changeButtonPix(QPixmap(QStringLiteral(":/img/BuildPage/bntContinue.bmp")));
    m_bnt_continue->setEnabled(true);
}

void BuildBuildingPage::changeFilamentCheckRFID(bool retry)
{
    noRfidRetry(retry);
    // Back from the filament change to a print that stays paused: its heaters
    // go off after the usual time unless the user continues.
    if (m_isPause)
        m_coolTemp_timer->start();
}

// ---- the paused dialog and the runout / door warning

void BuildBuildingPage::setPausedMessage(const QString &jobMessage)
{
    // A job's own text can be of any length: it is fitted into the dialog.
    if (!m_isOutOfTempPause)
        m_pausedTip->setFittedMessage(g_TextManager[T_BUILDISPAUSED] + jobMessage, 30);
    else
        m_pausedTip->setFittedMessage(
            g_TextManager[T_BUILDISPAUSEDFROMTEMP1] + QLatin1Char(';') + g_TextManager[T_BUILDISPAUSEDFROMTEMP2], 24);
}

void BuildBuildingPage::bntOthers()
{
    // Set together with opening the dialog, because hidePausedTip() and polarStartChangeFilament()
    // go by this flag and not by the scene.
    m_pausedTipIsShow = true;
    m_pausedTip->backGround()->clearText();
    // The job's own message is read before setG5Msg() is called without a text below; the order
    // must stay. Without a link only the standard line appears.
    setPausedMessage(m_serial ? m_serial->getG5Msg() : QString());
    showTip(m_pausedTip, true);
    if (m_serial)
        m_serial->setG5Msg();
}

// The ways out of the dialog, its close key included, are opened and shut together. While the head
// is on its way to the park the dialog can be read but not answered.
void BuildBuildingPage::isPausedTipEnable(bool on)
{
    const QColor color = on ? kActive : kGreyed;
    for (ZButtonBase *b : {m_pausedTip->bButtonLeft(), m_pausedTip->bButtonRight(), m_pausedTip->threeButton()}) {
        b->setEnabled(on);
        b->setFiledBackGroundColor(color);
        b->setFiledFlameColor(color);
        b->update();
    }
    m_pausedTip->closeDialog()->enable(on);
}

// Sets the flags without a dialog or a signal. The next tick compares the switches with them, so a
// door marked open here that reads closed is announced as just closed.
void BuildBuildingPage::setWarnFlags(bool doorOpen, bool filamentOut)
{
    m_doorOpenFlag = doorOpen;
    m_filamentOutFlag = filamentOut;
}

// Fills the shared warning box from the flags each time, so that a warning which comes back after
// five minutes shows what is true then and not what was true when it was dismissed.
void BuildBuildingPage::warnSlo_priorityOrder()
{
    qDebug() << "filament out: " << m_filamentOutFlag << "door open: " << m_doorOpenFlag;
    ZButtonBase *message = m_warnTip->backGround();
    auto showButtons = [this](bool on) {
        m_warnTip->bButtonLeft()->setVisible(on);
        m_warnTip->bButtonRight()->setVisible(on);
        if (m_warnTip->btnBackGroundGray())
            m_warnTip->btnBackGroundGray()->setVisible(on);
    };
    if (m_doorOpenFlag) {
        qDebug() << "door open";
        showButtons(false);
        m_warnTip->setIconButton()->changeButtonPix(QPixmap(QStringLiteral(":/img/WarnningPage/iconHot.png")));
        // The English text is drawn at 42. In the other languages the box keeps 28, the size given
        // at its creation and again with each runout, which also undoes the 42.
        if (m_languageManager == ENGLISH)
            message->setFontSize(42);
        message->setText(g_TipTextManager[TIP_DOOROPEN_BACKG], true);
    }
    // The runout comes last: when both hold, its content wins.
    if (m_filamentOutFlag) {
        qDebug() << "filament runout";
        showButtons(true);
        m_warnTip->setIconButton()->changeButtonPix(QPixmap(QStringLiteral(":/img/WarnningPage/iconWarning.png")));
        message->setFontSize(28);
        message->setText(g_TipTextManager[TIP_FILAMENTOUT_BACKG], true);
    }
    // The timer can fire after the cause has gone, for instance when filament was loaded
    // meanwhile; the box then stays closed.
    if (!m_doorOpenFlag && !m_filamentOutFlag)
        return;
    // With the box open again there is nothing to bring back. Dismissing it starts a new wait.
    killWarnReshow();
    showTip(m_warnTip, true);
    m_isWarnTipShow = true;
    warnEventHappen(true);
}

void BuildBuildingPage::warnSlo_doorOpen() { warnSlo_priorityOrder(); }

void BuildBuildingPage::dealWithDoorClose()
{
    setButtonsEnable();
    // Supervision has already cleared the flag when it announces the closing, so the box goes away
    // at once.
    if (!m_doorOpenFlag) {
        showTip(m_warnTip, false);
        m_isWarnTipShow = false;
    }
}
