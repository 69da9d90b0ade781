/*
 * Switches the nozzle and plate heaters, shows their temperatures and runs a short purge. Presses
 * on an icon or ring toggle a heater by posting G-code through send, while getTargetTemp and
 * getTemperature bring the controller's readings back and are ignored unless setIntoThisPage has
 * opened the page. The presets from setHeatTemp feed both the heating commands and the checks that
 * enable purging and play the reached sound. Two timers limit what runs unattended: one ends a
 * purge, the other counts ticks toward switching the heaters off. Leaving the page ends a purge
 * but keeps the second timer going.
 */
#include "classParts/ToolPage/PreheatPage.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextWidgets/CaptionFit.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/PicShow/myAroundBar.h"
#include "classBase/SceneBase/PagePanel.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "serial/SerialObject.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Heating left alone switches itself off after an hour: 360 ticks of 10 s.
constexpr int kAutoOffTickMs = 10000;
constexpr int kAutoOffTicks = 360;
// A purge feeds 100 mm at 150 mm/min and is cut off after 10 s.
constexpr int kPurgeMs = 10000;
// The nozzle counts as hot this far below its preset.
constexpr int kPurgeMargin = 5;

const char kReachedSound[] = "/tmp/mnt/dev/mmcblk0p3/soundFile/finishPreheat.wav";
const char kTextGrey[] = "#5E686D";
const char kLabelStyle[] = "QLabel{background-color:white;color:#5E686D}";
const char kIconStyle[] = "QPushButton{border-style:none;border:0px;background-color:white}";
const char kStartIcon[] = ":/img/ToolPage/btnStart.bmp";
const char kStopIcon[] = ":/img/ToolPage/btnStop.bmp";
const char kPurgePicture[] = ":/img/ToolPage/btnPurge.bmp";
const char kNoPurgePicture[] = ":/img/ToolPage/btnDisPurge.bmp";

constexpr int kRingSize = 160;
// The title starts at x 200, so this room ends it at 750, short of the panel's right edge at 77 +
// 700 = 777.
constexpr qreal kTitleRoom = 550;

// A starting size: buildScene steps it down, to 10 at the least, while the title is wider than
// kTitleRoom.
int titleSize(LanguageManager l)
{
    switch (l) {
    case SPANISH_NA: case SPANISH_EU: case POLISH: case PORTUGUESE: case TURKISH: return 24;
    case FRENCH_CANADIAN: case FRENCH_EU: case DUTCH: case HUNGARIAN: return 20;
    case RUSSIAN: case GREEK: return 16;
    default: return 30;
    }
}

// A starting size as well; the caption then goes through CaptionFit::setInto together with its
// label.
int captionSize(LanguageManager l)
{
    switch (l) {
    case SPANISH_NA: case SPANISH_EU: case FRENCH_CANADIAN: case FRENCH_EU: case FINNISH: return 15;
    case SWEDISH: return 18;
    case DUTCH: case HUNGARIAN: case RUSSIAN: case TURKISH: return 12;
    case GREEK: return 10;
    case POLISH: case PORTUGUESE: return 16;
    default: return 20;
    }
}

// Pixels kept between the nozzle's and the plate's caption labels.
constexpr int kCaptionGap = 4;

// A caption's x offset from its ring and its width.
struct CaptionPlace {
    int offset;
    int width;
};

// The offset counts from the left edge of the ring's widget, which is 170 wide. With {-7, 180} the
// caption's middle is at -7 + 90 = 83, close to the ring's own 85; a wider label needs a more
// negative offset to stay under it.
CaptionPlace nozzleCaption(LanguageManager l)
{
    switch (l) {
    case SPANISH_NA: case SPANISH_EU: case CHINESE: return {-30, 220};
    case FRENCH_CANADIAN: case FRENCH_EU: return {-10, 180};
    case SWEDISH: case FINNISH: case DUTCH: case HUNGARIAN: case RUSSIAN: case GREEK: return {-25, 220};
    default: return {-7, 180};
    }
}

CaptionPlace plateCaption(LanguageManager l)
{
    switch (l) {
    case ENGLISH: case GERMAN: case ITALIAN: case DANISH: case NORWEGIAN: case SWEDISH: return {-20, 220};
    default: return {-30, 225};
    }
}

int ringTextSize(LanguageManager l)
{
    return (l == CHINESE || l == RUSSIAN || l == GREEK) ? 12 : 14;
}

// A ring's text at its language's size, or smaller where three-digit
// values would run past its label.
void setRingText(QLabel *label, const QString &text, int pointSize)
{
    // Starts from pointSize on each call, not from the label's last size, so a shorter text gets
    // the full size back.
    QFont f = label->font();
    f.setPointSize(pointSize);
    // A reading label 120 wide leaves 116 for the text. The search ends at 8 points even if the
    // text is still too wide.
    while (f.pointSize() > 8 && QFontMetricsF(f).horizontalAdvance(text) > label->width() - 4)
        f.setPointSize(f.pointSize() - 1);
    label->setFont(f);
    label->setText(text);
}

// A reading of 25 with a target of 220 becomes "25°C / 220 °C".
QString ringText(int current, int target)
{
    return QString::number(current) + QStringLiteral("°C / ") + QString::number(target) + QStringLiteral(" °C");
}

}  // namespace

PreheatPage::PreheatPage()
{
    m_sceneName = QStringLiteral("PreheatPage");
    m_languageManager = PickSettingsConf().languageFirmware();
    // Needs the language, which sets the sizes and places, and has to run before the connections
    // below, since it creates the buttons they use.
    buildScene();

    m_purgTimer = new QTimer(this);
    m_purgTimer->setSingleShot(true);
    // Repeats, unlike the purge timer: heatTimeOut counts its ticks up to the hour.
    m_timeOut = new QTimer(this);

    connect(m_btn_purge, &ButtonBase::released, this, &PreheatPage::startPurging);
    connect(m_purgTimer, &QTimer::timeout, this, &PreheatPage::stopPurging);
    connect(m_timeOut, &QTimer::timeout, this, &PreheatPage::heatTimeOut);
    for (ButtonBase *way : {m_bnt_backToHome, m_bnt_goBack, m_btnClose})
        connect(way, &ButtonBase::released, this, &PreheatPage::leavePage);
    // Icon and ring lead to the same slot, so a press on either toggles the heater.
    connect(m_extruderIcon, &QPushButton::released, this, &PreheatPage::slot_heatNozzle);
    connect(m_extruderProgress, &myAroundBar::sig_clickWidget, this, &PreheatPage::slot_heatNozzle);
    connect(m_plateIcon, &QPushButton::released, this, &PreheatPage::slot_heatPlate);
    connect(m_plateProgress, &myAroundBar::sig_clickWidget, this, &PreheatPage::slot_heatPlate);
}

PreheatPage::~PreheatPage()
{
    // The hidden ways out were never given to the scene.
    delete m_bnt_goBack;
    delete m_bnt_backToHome;
    // Frees the items and the proxied widgets that buildScene added to it.
    delete m_scene;
}

void PreheatPage::buildScene()
{
    const SetFontType fonts;
    const LanguageManager l = m_languageManager;
    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(QColor("#595a5c"));
    m_box = addPagePanel(m_scene, QStringLiteral(":/img/bg01.png"), QRect(77, 90, 700, 370));

    m_labs = new ButtonBase(g_TextManager[T_HEATING]);
    m_labs->setObjectName(QStringLiteral("m_labs"));
    m_labs->enable(false);
    m_labs->changeButtonColor(Qt::white);
    m_labs->setFontFamily(fonts.getArquitectaMedium());
    m_labs->setFontWeight(QFont::DemiBold);
    m_labs->setFontColor(QColor(kTextGrey));
    // The title starts 200 pixels in and must end inside the panel, however
    // wide the language's words or the font set them.
    int titleFont = titleSize(l);
    m_labs->setFontSize(titleFont);
    while (titleFont > 10 && QFontMetricsF(m_labs->bntFont()).horizontalAdvance(m_labs->buttonName()) > kTitleRoom)
        m_labs->setFontSize(--titleFont);
    m_labs->flashFontActivitedRect();
    // The position is the title's centre, so adding half its width keeps the left edge at 200 in
    // every language.
    m_labs->setPos(m_labs->width() / 2 + 200, 160);
    m_scene->addItem(m_labs);

    m_btnClose = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.png")), true, 1.5f);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setIncreaseArea(true);
    m_btnClose->setPos(750, 110);
    m_scene->addItem(m_btnClose);

    const int shift = (l == SPANISH_NA || l == SPANISH_EU) ? 10 : 0;
    const QPoint nozzleAt(340 + shift, 220);
    const QPoint plateAt(550 + shift, 220);

    auto ring = [&](const QPoint &at, int max, const char *colour, const char *name) {
        auto *r = new myAroundBar(kRingSize, kRingSize);
        r->setObjectName(QString::fromLatin1(name));
        r->setMax(max);
        r->setValue(0);
        r->setCirclePenSize(4);
        r->setProgressPenSize(8);
        r->setAroundColor(QColor(colour));
        // The ring draws 5 pixels in from its widget's edges.
        r->setGeometry(QRect(at, QSize(kRingSize + 10, kRingSize + 10)));
        // The scene wraps the widget in a proxy it owns, so the page must not delete the ring
        // itself.
        m_scene->addWidget(r);
        return r;
    };
    // The full-scale values 280 and 100 hold until getTargetTemp replaces them with the reported
    // targets.
    m_extruderProgress = ring(nozzleAt, 280, "#293878", "m_extruderProgress");
    m_plateProgress = ring(plateAt, 100, "#11a19c", "m_plateProgress");

    QFont captionFont(fonts.getArquitectaMedium(), captionSize(l), QFont::DemiBold);
    auto label = [&](const QString &text, const QRect &geometry, const QFont &font, const char *name) {
        auto *lab = new QLabel(text);
        lab->setObjectName(QString::fromLatin1(name));
        lab->setStyleSheet(QString::fromLatin1(kLabelStyle));
        lab->setAlignment(Qt::AlignCenter);
        lab->setFont(font);
        lab->setGeometry(geometry);
        lab->setAttribute(Qt::WA_TransparentForMouseEvents);
        CaptionFit::setInto(lab, text);
        m_scene->addWidget(lab);
        return lab;
    };
    // 220 + 170 = 390, the line on which both captions start.
    const int ringBottom = nozzleAt.y() + m_extruderProgress->height();
    const CaptionPlace nc = nozzleCaption(l);
    const CaptionPlace pc = plateCaption(l);
    // The nozzle's caption ends where the plate's begins: the plate's label,
    // added later, would cover what runs under its white ground. The kit
    // sets a caption that needs more room smaller.
    const int nozzleWidth = qMin(nc.width, plateAt.x() + pc.offset - kCaptionGap - (nozzleAt.x() + nc.offset));
    m_extruderTip = label(Capitals::of(g_TextManager[T_NOZZLETEMP]), QRect(nozzleAt.x() + nc.offset, ringBottom, nozzleWidth, 40),
                          captionFont, "m_extruderTip");
    m_plateTip = label(Capitals::of(g_TextManager[T_PLATETEMP]), QRect(plateAt.x() + pc.offset, ringBottom, pc.width, 40),
                       captionFont, "m_plateTip");

    QFont ringFont(fonts.getArquitectaMedium(), ringTextSize(l));
    // Sample text that getTemperature overwrites. The label is 120 wide and starts 25 in, which
    // centres it on the 170 of the ring's widget.
    m_showExtruderTemp = label(QStringLiteral("200 / 220 °C"), QRect(nozzleAt + QPoint(25, 75), QSize(120, 40)),
                               ringFont, "m_showExtruderTemp");
    m_showPlateTemp = label(QStringLiteral("80 / 100 °C"), QRect(plateAt + QPoint(25, 75), QSize(120, 40)), ringFont,
                            "m_showPlateTemp");

    auto icon = [&](const QPoint &ringAt, const char *name) {
        auto *b = new QPushButton;
        b->setObjectName(QString::fromLatin1(name));
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet(QString::fromLatin1(kIconStyle));
        b->setIcon(QIcon(QString::fromLatin1(kStartIcon)));
        b->setIconSize(QSize(48, 48));
        b->setGeometry(QRect(ringAt + QPoint(55, 25), QSize(48, 48)));
        m_scene->addWidget(b);
        return b;
    };
    m_extruderIcon = icon(nozzleAt, "m_extruderIcon");
    m_plateIcon = icon(plateAt, "m_plateIcon");

    m_btn_purge = new ButtonBase(QPixmap(QString::fromLatin1(kNoPurgePicture)), false, 1.7f);
    m_btn_purge->setObjectName(QStringLiteral("m_btn_purge"));
    m_btn_purge->rectSetText();
    m_btn_purge->setFontFamily(fonts.getArquitectaMedium());
    m_btn_purge->setFontSize(20);
    m_btn_purge->setFontColor(QColor(kTextGrey));
    // The caption under the picture, centred whatever its language's width
    // (the button draws captions 15 pixels left of their origin).
    const QString purge = Capitals::of(g_TextManager[PREHEAT_PURGE]);
    const QFontMetricsF fm(m_btn_purge->bntFont());
    // Divides out the 1.7 the button was built with, then halves: a height of 170 gives 50, the
    // distance from the centre to the picture's lower edge.
    const qreal pictureHalf = m_btn_purge->height() / 1.7 / 2;
    m_btn_purge->addTextTip(purge, QSizeF(-fm.horizontalAdvance(purge) / 2 + 15, pictureHalf + fm.ascent() + 4), false);
    setPurgeEnabled(false);
    // The x comes from the button's width, so the rectangle has to be settled by setPurgeEnabled
    // first. A button 120 wide lands at 340 - 120 + 20 = 240.
    m_btn_purge->setPos(nozzleAt.x() - m_btn_purge->width() + 20, nozzleAt.y() + 80);
    m_btn_purge->enable(false);
    m_scene->addItem(m_btn_purge);

    m_allTemp = new QLabel;
    m_allTemp->setObjectName(QStringLiteral("m_allTemp"));
    m_allTemp->hide();
    m_scene->addWidget(m_allTemp);

    // Ways out the controller wires but the page does not show: the close
    // icon is its only visible one.
    m_bnt_goBack = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntBack.bmp")), false, 1);
    m_bnt_goBack->setObjectName(QStringLiteral("m_bnt_goBack"));
    m_bnt_goBack->hide();
    m_bnt_backToHome = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntHome.bmp")), false, 1);
    m_bnt_backToHome->setObjectName(QStringLiteral("m_bnt_backToHome"));
    m_bnt_backToHome->hide();
}

void PreheatPage::setSerialObj(SerialObject *serialObj)
{
    m_serialObj = serialObj;
}

// Only stores the presets: a heater already on keeps its old target until it is switched on again.
// The readiness checks in getTemperature use the new values from the next reading.
void PreheatPage::setHeatTemp(int extruder, int plate, int chamber)
{
    m_extruderHeatTemp = QString::number(extruder);
    m_plateHeatTemp = QString::number(plate);
    m_chamberHeatTemp = QString::number(chamber);
    qDebug() << "preheat presets" << extruder << plate << chamber;
}

void PreheatPage::setIntoThisPage()
{
    // Opens the gate for getTargetTemp and getTemperature; leavePage closes it again.
    m_inPreheatPage = true;
}

bool PreheatPage::isAutoOffRunning() const
{
    return m_timeOut->isActive();
}

bool PreheatPage::isPurgeEnabled() const
{
    return m_btn_purge->isEnabled();
}

QString PreheatPage::nozzleText() const
{
    return m_showExtruderTemp->text();
}

QString PreheatPage::plateText() const
{
    return m_showPlateTemp->text();
}

// The nozzle offset of this printer in whole degrees; empty counts as 0.
int PreheatPage::tempOffset()
{
    return qRound(PickSettingsConf().getTempOffset().trimmed().toDouble());
}

// Posted on the link's command lane, behind every command the panel posted
// before (a remote heat's own command among them): the board's silence
// never holds the page, and a heater off is never dropped.
void PreheatPage::send(const QString &code)
{
    // Does not check the link: callers must have made sure that m_serialObj is set.
    m_serialObj->post(code, true);
}

// The first heater switched on starts the hour; switching again neither
// stops nor restarts it.
void PreheatPage::startAutoOff()
{
    if (m_timeOut->isActive())
        return;
    m_iCount = 0;
    m_timeOut->start(DeviceRoot::scaledMs(kAutoOffTickMs));
}

void PreheatPage::slot_heatNozzle()
{
    preHeat();
}

// Toggles the nozzle heater. m_isExtruderHeat says what the next press does, not what the heater
// is doing: true means the press switches it on, and the start icon shows. stopHeating and
// leavePage set it back to true.
void PreheatPage::preHeat()
{
    // getTemperature enables the purge and plays the reached sounds only while this is set;
    // stopHeating clears it.
    m_heating = true;
    if (!m_serialObj)
        return;
    Singleton<StatusManager>::instance()->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("heating"));
    if (m_isExtruderHeat) {
        m_isExtruderHeat = false;
        m_extruderIcon->setIcon(QIcon(QString::fromLatin1(kStopIcon)));
        startAutoOff();
        // Arms the reached sound for this heating; getTemperature sets the flag again when it has
        // played.
        m_extruderMax = false;
        // The offset goes on top of the preset: 220 with an offset of -3 sends "M104 S217 T0".
        // getTargetTemp takes it off again for display.
        send(QStringLiteral("M104 S") + QString::number(m_extruderHeatTemp.toInt() + tempOffset())
             + QStringLiteral(" T0"));
    } else {
        m_extruderIcon->setIcon(QIcon(QString::fromLatin1(kStartIcon)));
        m_isExtruderHeat = true;
        send(QStringLiteral("M104 S0 T0"));
    }
    // Sent after the flip, so false reports that the heater was just switched on and true that it
    // was switched off.
    emit sig_startExtruderHeat(m_isExtruderHeat);
}

// Works like preHeat with its own flag, where true again means that the next press switches on.
// The plate's preset is sent as it stands, since the offset belongs to the nozzle.
void PreheatPage::slot_heatPlate()
{
    if (!m_serialObj)
        return;
    if (m_isPlateHeat) {
        m_isPlateHeat = false;
        startAutoOff();
        m_plateMax = false;
        m_plateIcon->setIcon(QIcon(QString::fromLatin1(kStopIcon)));
        send(QStringLiteral("M140 S") + m_plateHeatTemp);
    } else {
        m_isPlateHeat = true;
        m_plateIcon->setIcon(QIcon(QString::fromLatin1(kStartIcon)));
        send(QStringLiteral("M140 S0"));
    }
    emit sig_startPlateHeat(m_isPlateHeat);
}

void PreheatPage::heatTimeOut()
{
    // The 360th tick is the first to get past this: 360 ticks of 10 s make 3600 s.
    if (++m_iCount < kAutoOffTicks)
        return;
    qDebug() << "preheat: an hour without a print, heaters off";
    m_iCount = 0;
    m_timeOut->stop();
    stopHeating();
}

// Switches both heaters off and resets the page to its off state. The timer, icons and flags are
// reset before the link is checked, so the page shows the heaters as off even when nothing can be
// sent.
void PreheatPage::stopHeating()
{
    m_iCount = 0;
    m_timeOut->stop();
    m_extruderIcon->setIcon(QIcon(QString::fromLatin1(kStartIcon)));
    m_plateIcon->setIcon(QIcon(QString::fromLatin1(kStartIcon)));
    m_heating = false;
    m_isExtruderHeat = true;
    m_isPlateHeat = true;
    // Set, not cleared: a nozzle or plate that is still hot must not play the reached sound after
    // the heaters went off.
    m_extruderMax = true;
    m_plateMax = true;
    if (!m_serialObj)
        return;
    qDebug() << "M112 Go Home";
    // The stop goes out ahead of the two heater commands, which set both targets to 0.
    send(QStringLiteral("M112"));
    send(QStringLiteral("M104 S0 T0"));
    send(QStringLiteral("M140 S0"));
}

void PreheatPage::startPurging()
{
    if (!m_serialObj)
        return;
    // A second press during a purge ends it early instead of queueing another feed.
    if (m_purging) {
        stopPurging();
        return;
    }
    // Relative positioning, so that E100 means 100 mm more and not an absolute extruder position.
    send(QStringLiteral("G91"));
    // The full 100 mm at 150 mm/min would take 40 s; the cut-off at a nominal 10 s lets about 25
    // mm through.
    send(QStringLiteral("G1 E100 F150"));
    m_purging = true;
    m_purgTimer->start(DeviceRoot::scaledMs(kPurgeMs));
}

void PreheatPage::stopPurging()
{
    qDebug() << "stopPurging";
    endPurge();
}

// Reached from the timer, a second press and leavePage. The m_purging check keeps M112 from going
// out when no purge runs, so leaving the page does not stop some other move.
void PreheatPage::endPurge()
{
    if (!m_purging || !m_serialObj)
        return;
    send(QStringLiteral("M112"));
    m_purging = false;
    m_purgTimer->stop();
}

// Leaving ends a purge but not the heating: the heaters are only marked
// off, so they stay hot for a print, the hour still runs, and the next
// opening from the tools page switches both on again.
void PreheatPage::leavePage()
{
    // Comes first, while the purge is still marked as running; the lines after it change the
    // page's own state and send nothing.
    stopPurging();
    m_inPreheatPage = false;
    m_isExtruderHeat = true;
    m_isPlateHeat = true;
    m_extruderIcon->setIcon(QIcon(QString::fromLatin1(kStartIcon)));
    m_plateIcon->setIcon(QIcon(QString::fromLatin1(kStartIcon)));
}

void PreheatPage::getTargetTemp(int targetNozzle, int targetPlate)
{
    if (!m_inPreheatPage)
        return;
    qDebug() << "preheat targets" << targetNozzle << targetPlate;
    // Takes off the offset that preHeat added, so the page shows the preset: 217 - (-3) = 220.
    // With the heater off and an offset of 5 the result would be -5, which is held at 0.
    m_targetExtruderHeatTemp = qMax(0, targetNozzle - tempOffset());
    m_targetPlateHeatTemp = targetPlate;
    m_extruderProgress->setMax(m_targetExtruderHeatTemp);
    m_plateProgress->setMax(targetPlate);
}

void PreheatPage::setPurgeEnabled(bool on)
{
    m_btn_purge->enable(on);
    // Has to come before the height is read: the new picture resets the rectangle, while the old
    // one still includes the caption's room and would grow with each call.
    m_btn_purge->changeButtonPix(QPixmap(QString::fromLatin1(on ? kPurgePicture : kNoPurgePicture)));
    // The picture sets the rectangle anew: keep room for the caption under it.
    const QFontMetricsF fm(m_btn_purge->bntFont());
    const qreal pictureHalf = m_btn_purge->height() / 1.7 / 2;
    // The top stays half a picture above the origin and just the bottom is extended, so the
    // picture keeps its place and the caption lies inside the button.
    m_btn_purge->setButtonRectF(QRectF(-pictureHalf, -pictureHalf, 2 * pictureHalf,
                                       2 * pictureHalf + fm.height() + 10));
}

void PreheatPage::playReached()
{
    CommandRunner::startDetached(QStringLiteral("mplayer"), {QString::fromLatin1(kReachedSound)});
}

void PreheatPage::getTemperature(int temperature, int plateTemp, int chamberTemp)
{
    if (!m_inPreheatPage)
        return;
    qDebug() << "preheat temperatures" << temperature << plateTemp << chamberTemp;
    // Readings below 1, negative ones included, are shown and compared as 0.
    if (plateTemp < 1)
        plateTemp = 0;
    setRingText(m_showExtruderTemp, ringText(temperature, m_targetExtruderHeatTemp), ringTextSize(m_languageManager));
    setRingText(m_showPlateTemp, ringText(plateTemp, m_targetPlateHeatTemp), ringTextSize(m_languageManager));
    m_extruderProgress->setValue(temperature);
    m_plateProgress->setValue(plateTemp);
    m_temperature = temperature;

    // The preset is compared without the offset: with a positive offset the
    // nozzle is ready for a purge before it reaches its real target.
    const int hot = m_extruderHeatTemp.toInt() - kPurgeMargin;
    // With a preset of 220 the limit is 215: a reading of 214 disables the purge and 215 enables
    // it once heating was asked for. A hot nozzle without a heating request leaves the button as
    // it is.
    if (temperature < hot) {
        if (m_btn_purge->isEnabled())
            setPurgeEnabled(false);
    } else if (m_heating) {
        // Acts on a change only, so the picture is not loaded again with every reading.
        if (!m_btn_purge->isEnabled())
            setPurgeEnabled(true);
        // Played once per switch-on, and at the purge limit: with a preset of 220 the sound comes
        // at 215.
        if (!m_extruderMax) {
            m_extruderMax = true;
            playReached();
        }
    }
    // The plate has no margin: with a preset of 60, a reading of 59 is not enough. m_plateMax
    // limits the sound to once per switch-on.
    if (plateTemp >= m_plateHeatTemp.toInt() && m_heating && !m_plateMax) {
        m_plateMax = true;
        playReached();
    }
}

// Stops the hour's count and leaves the heaters as they are, since the print needs them hot. The
// next heater switched on here starts a full hour again.
void PreheatPage::delayTimeout()
{
    qDebug() << "preheat: a print starts, auto-off stopped at tick" << m_iCount;
    m_iCount = 0;
    m_timeOut->stop();
}
