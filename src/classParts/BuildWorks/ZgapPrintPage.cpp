/*
 * Runs the page of a z-offset test print, from heating up to the user's choice among three
 * patterns. Incoming temperatures drive two rings and, once both targets are met, a single start
 * signal. A choice button only stores its number and opens a shared question box; Yes then
 * corrects the saved offset or stops the print, and ends the door watch. That watch is a timer
 * polling two input lines, and it runs independently of heating and choosing. Boxes are built once
 * and shown by putting them into the scene.
 */
#include "classParts/BuildWorks/ZgapPrintPage.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/PicShow/myAroundBar.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "device/DeviceRoot.h"
#include "lib/Gpio.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QFontMetrics>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>

#include <cmath>

namespace {

constexpr unsigned kDoorGpios[2] = {22, 44};
// Before scaling, one tick is a second, so the 300 ticks below make five minutes.
constexpr int kDoorTickMs = 1000;
// Ticks after the user closed the door box before an open door is told again.
constexpr int kDoorRewarnTicks = 300;
// The z-offset page's bounds: a choice never takes the offset beyond them.
constexpr double kOffsetMin = -10.0;
constexpr double kOffsetMax = 10.0;
// The door box takes one more than this, so it lies above the question and waiting boxes when they
// are up together.
constexpr qreal kTipZ = 100;

const QColor kEnabled("#11a19c");
const QColor kDisabled("#5f696d");
const QString kGroupStyle = QStringLiteral("QGroupBox{background-color:white;border-style:none;border:none}");
const QString kLabelStyle = QStringLiteral("QLabel{color:#5E686D;background:white;border-style:none;border:0px}");
const QString kPatternPicture = QStringLiteral("/opt/project/zGap/pic/zGapTest.png");

// Starting point sizes for the two captions; setBackGround may still shrink them to fit.
struct CaptionSizes {
    int nozzle;
    int plate;
};

CaptionSizes captionSizes(LanguageManager language)
{
    switch (language) {
    case ENGLISH: return {18, 18};
    case FINNISH: return {14, 16};
    case DUTCH: return {12, 16};
    case HUNGARIAN:
    case RUSSIAN: return {14, 14};
    case GREEK: return {10, 14};
    default: return {16, 16};
    }
}

QLabel *makeLabel(QWidget *parent, const QString &text, int size, const QRect &geometry, const char *name)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setStyleSheet(kLabelStyle);
    QFont font(SetFontType().getArquitectaMedium(), size);
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(geometry);
    return label;
}

// The maximum given here is only a first scale: setBuildingInfo replaces it with the job's target
// temperature.
myAroundBar *makeRing(QWidget *parent, float max, const QColor &colour, const QRect &geometry)
{
    auto *ring = new myAroundBar(120, 120, parent);
    ring->setMax(max);
    ring->setCirclePenSize(4);
    ring->setProgressPenSize(8);
    ring->setAroundColor(colour);
    ring->setValue(0);
    ring->setGeometry(geometry);
    return ring;
}

}  // namespace

ZgapPrintPage::ZgapPrintPage()
{
    m_sceneName = QStringLiteral("ZgapPrintPage");
    m_scene = new QGraphicsScene(sceneRect);
    // Must come before setBackGround and warnInit, which both choose font sizes by language. The
    // order of those calls matters too, since connectInit connects the buttons that setBackGround
    // creates.
    m_languageManager = PickSettingsConf().languageFirmware();
    m_doorDetect.setInterval(DeviceRoot::scaledMs(kDoorTickMs));
    setBackGround();
    connectInit();
    warnInit();
    m_clickWhichBtn = 0;
    // Targets in force until setBuildingInfo replaces the whole record. With them the start signal
    // would need 230 at the nozzle and 48 at the plate.
    m_buildBuild_info.print_extruder_temp = 230;
    m_buildBuild_info.print_plate_temp = 50;
    m_buildBuild_info.print_speed_mp = 1.0f;
    m_buildBuild_info.extruder_mp = 1.0f;
    m_buildBuild_info.print_time_mp = 1.0f;
    m_buildBuild_info.print_chamber = 1;
    m_buildBuild_info.print_cool = 100;
    m_buildBuild_info.chamberFanSpeed = 85;
}

ZgapPrintPage::~ZgapPrintPage()
{
    m_doorDetect.stop();
    // A scene deletes the items it still holds, and a box that is up has its host item there. The
    // boxes therefore go first and the scene last, taking the page's own buttons and panels with
    // it.
    delete m_warnTip;
    delete m_waiting;
    delete m_doorWarnTip;
    delete m_scene;
}

void ZgapPrintPage::setBackGround()
{
    const SetFontType fonts;
    const CaptionSizes sizes = captionSizes(m_languageManager);

    m_box = new QGroupBox;
    m_box->setObjectName(QStringLiteral("m_box"));
    m_box->setFlat(true);
    m_box->setStyleSheet(kGroupStyle);
    m_box->setGeometry(0, 90, 230, 400);
    const QRect nozzleRing(50, 10, 130, 130);
    m_extruderTemp = makeRing(m_box, 280, QColor(36, 14, 132, 255), nozzleRing);
    // Places the reading inside its ring. For the nozzle ring at 50, 10 with sides of 130, a
    // quarter is 32 in whole numbers, so the label starts at 87, 57.
    auto readingAt = [](const QRect &ring) {
        return QRect(ring.x() + ring.width() / 4 + 5, ring.y() + ring.height() / 4 + 15, 60, 40);
    };
    m_showExtruder = makeLabel(m_box, QStringLiteral("220 °C"), 14, readingAt(nozzleRing), "m_showExtruder");
    const QRect nozzleCaption(5, nozzleRing.y() + nozzleRing.height() + 5, 220, 30);
    m_labelExtruder = makeLabel(m_box, Capitals::of(g_TextManager[T_NOZZLETEMP]), sizes.nozzle, nozzleCaption,
                                "m_labelExtruder");
    // Stacked under the nozzle caption: 10 + 130 + 30 + 30 puts this ring at y 200. Its own
    // caption then runs from 335 to 365, inside the panel's height of 400.
    const QRect plateRing(nozzleRing.x(), nozzleRing.y() + nozzleRing.height() + nozzleCaption.height() + 30, 130,
                          130);
    m_plateTemp = makeRing(m_box, 100, QColor(50, 175, 174, 255), plateRing);
    m_showPlate = makeLabel(m_box, QStringLiteral("100 °C"), 14, readingAt(plateRing), "m_showPlate");
    m_labelPlate = makeLabel(m_box, Capitals::of(g_TextManager[T_PLATETEMP]), sizes.plate,
                             QRect(5, plateRing.y() + plateRing.height() + 5, 220, 30), "m_labelPlate");
    // A caption wider than the panel in this font is set smaller until it fits.
    for (QLabel *l : {m_labelExtruder, m_labelPlate}) {
        QFont f = l->font();
        f.setFamily(fonts.getArquitectaMedium());
        // The captions are 220 wide, so the text has to fit in 216. The lower limit of 8 pt ends
        // the loop even for a text that is still too wide.
        while (f.pointSize() > 8 && QFontMetrics(f).horizontalAdvance(l->text()) > l->width() - 4)
            f.setPointSize(f.pointSize() - 1);
        l->setFont(f);
    }
    m_scene->addWidget(m_box)->setPos(0, 90);

    // A missing picture leaves an empty, white place.
    m_showsPic = new ButtonBase(QPixmap(DeviceRoot::path(kPatternPicture)), true, 1.5f);
    m_showsPic->setObjectName(QStringLiteral("m_showsPic"));
    m_showsPic->setButtonPixZoom(1);
    m_showsPic->changeButtonColor(Qt::white);
    // The button class serves as a plain picture here, so it is disabled.
    m_showsPic->enable(false);
    m_scene->addItem(m_showsPic);
    m_showsPic->setPos(430, 250);

    m_boxABC = new QGroupBox;
    m_boxABC->setObjectName(QStringLiteral("m_boxABC"));
    m_boxABC->setFlat(true);
    m_boxABC->setStyleSheet(kGroupStyle);
    m_boxABC->setGeometry(230, 405, 400, 50);
    // The letters take the strip's whole height: a 40 pt capital is as tall as
    // a 40 px label, and a round one (C) overshoots it.
    m_labelA = makeLabel(m_boxABC, QStringLiteral("A"), 40, QRect(55, 0, 60, 50), "m_labelA");
    m_labelB = makeLabel(m_boxABC, QStringLiteral("B"), 40, QRect(170, 0, 60, 50), "m_labelB");
    m_labelC = makeLabel(m_boxABC, QStringLiteral("C"), 40, QRect(285, 0, 60, 50), "m_labelC");
    m_scene->addWidget(m_boxABC)->setPos(230, 405);

    // Gives the five buttons of the right column one common size and look; the scene owns each of
    // them once it is added.
    auto choice = [&](const QString &text, const char *name, int size) {
        auto *b = new ButtonBase(QString());
        b->setObjectName(QString::fromLatin1(name));
        b->setButtonRectF(QRectF(-80, -32, 160, 64));
        b->setFontFamily(fonts.getArquitectaMedium());
        b->setFontSize(size);
        b->setFontColor(Qt::white);
        b->changeButtonName(text, true);
        setChoiceLook(b, true);
        m_scene->addItem(b);
        return b;
    };
    m_selection_A = choice(QStringLiteral("A  +0.1"), "m_selection_A", 20);
    m_selection_B = choice(QStringLiteral("B  0.0"), "m_selection_B", 20);
    m_selection_C = choice(QStringLiteral("C  -0.1"), "m_selection_C", 20);
    m_selection_Adj = choice(g_TextManager[T_ADJUST], "m_selection_Adj", m_languageManager == GREEK ? 15 : 20);
    m_selection_paused = choice(g_TipTextManager[TIP_CANCEL], "m_selection_paused", 20);
    setButtonPos();
}

// Stacks the column from the top, each button moved down by the height of the one before plus a
// gap of 10. With heights of 64 the y positions are 120, 194, 268, 342 and 416.
void ZgapPrintPage::setButtonPos()
{
    ButtonBase *column[] = {m_selection_A, m_selection_B, m_selection_C, m_selection_Adj, m_selection_paused};
    QPointF at(740, 120);
    for (ButtonBase *b : column) {
        b->setPos(at);
        at.ry() += b->height() + 10;
    }
}

void ZgapPrintPage::connectInit()
{
    connect(m_selection_A, &ButtonBase::released, this, &ZgapPrintPage::slot_selection_A);
    connect(m_selection_B, &ButtonBase::released, this, &ZgapPrintPage::slot_selection_B);
    connect(m_selection_C, &ButtonBase::released, this, &ZgapPrintPage::slot_selection_C);
    connect(m_selection_Adj, &ButtonBase::released, this, &ZgapPrintPage::slot_selection_Adj);
    connect(m_selection_paused, &ButtonBase::released, this, &ZgapPrintPage::slot_selection_paused);
    // Connected once here, but no tick comes until startDoorDetect starts the timer.
    connect(&m_doorDetect, &QTimer::timeout, this, &ZgapPrintPage::slot_doorDetect);
}

void ZgapPrintPage::warnInit()
{
    // One question box serves A, B, C and cancel, so its Yes slot has to look up m_clickWhichBtn
    // to know what was asked.
    m_warnTip = new WarnSticksTip(Two_Button, Icon_Warning, No);
    m_warnTip->setTwoButtonBackgroundColorRed();
    m_warnTip->backGround()->yValueAdjust(-0.6);
    m_warnTip->setButtonLeft(Capitals::of(g_TipTextManager[TIP_YES]));
    m_warnTip->setButtonLeftTip(Yes);
    m_warnTip->setButtonRight(Capitals::of(g_TipTextManager[TIP_NO]));
    m_warnTip->setButtonRightTip(No);
    const bool french = m_languageManager == FRENCH_CANADIAN || m_languageManager == FRENCH_EU;
    m_warnTip->backGround()->setFontSize(french ? 24 : 32);
    m_warnTip->backGround()->setText(g_TextManager[T_SURE], true);
    m_warnTip->bButtonLeft()->setObjectName(QStringLiteral("m_bnt_warnYes"));
    m_warnTip->bButtonRight()->setObjectName(QStringLiteral("m_bnt_warnNo"));
    m_warnTip->closeDialog()->setObjectName(QStringLiteral("m_bnt_warnClose"));
    m_warnTip->tipHost()->setZValue(kTipZ);
    connect(m_warnTip, &WarnSticksTip::sig_yes, this, &ZgapPrintPage::slot_warnYes);
    connect(m_warnTip, &WarnSticksTip::sig_no, this, &ZgapPrintPage::slot_warnNo);

    m_waiting = new WarnSticksTip();
    m_waiting->backGround()->setFontSize(30);
    m_waiting->backGround()->setText(g_TipTextManager[TIP_WATING], true);
    // Without a close button the user can't dismiss the waiting box; closeWarnChangeToing takes it
    // down.
    m_waiting->closeDialog()->hide();
    m_waiting->tipHost()->setZValue(kTipZ);

    m_doorWarnTip = new WarnSticksTip(Two_Button, Icon_Warning, No);
    m_doorWarnTip->setIconButton()->changeButtonPix(QPixmap(QStringLiteral(":/img/WarnningPage/iconHot.png")));
    m_doorWarnTip->bButtonLeft()->hide();
    m_doorWarnTip->bButtonRight()->hide();
    if (m_doorWarnTip->btnBackGroundGray())
        m_doorWarnTip->btnBackGroundGray()->hide();
    m_doorWarnTip->backGround()->yValueAdjust(-0.6);
    // Fitted: some languages' warning is wider than the panel at 40 pt.
    m_doorWarnTip->setFittedMessage(g_TipTextManager[TIP_DOOROPEN_BACKG], 40);
    m_doorWarnTip->closeDialog()->setObjectName(QStringLiteral("m_bnt_doorClose"));
    m_doorWarnTip->tipHost()->setZValue(kTipZ + 1);
    connect(m_doorWarnTip->closeDialog(), &ButtonBase::released, this, &ZgapPrintPage::slot_warn_door_close);
}

// A box counts as shown while its host item is in m_scene. Comparing scenes first makes repeated
// calls harmless, as an item is neither added twice nor removed when absent. A removed item no
// longer belongs to the scene, so the box can be shown again.
void ZgapPrintPage::showBox(WarnSticksTip *tip, bool on)
{
    QGraphicsItem *host = tip->tipHost();
    if (on && host->scene() != m_scene)
        m_scene->addItem(host);
    else if (!on && host->scene() == m_scene)
        m_scene->removeItem(host);
    m_scene->update();
}

// Asks the scene itself instead of keeping a flag, so the answer can't drift from what showBox
// did.
bool ZgapPrintPage::isShown(WarnSticksTip *tip) const
{
    return tip->tipHost()->scene() == m_scene;
}

bool ZgapPrintPage::isConfirmShown() const { return isShown(m_warnTip); }
bool ZgapPrintPage::isWaitingShown() const { return isShown(m_waiting); }
bool ZgapPrintPage::isDoorWarnShown() const { return isShown(m_doorWarnTip); }
QString ZgapPrintPage::nozzleText() const { return m_showExtruder->text(); }
QString ZgapPrintPage::plateText() const { return m_showPlate->text(); }

bool ZgapPrintPage::choicesEnabled() const
{
    return m_selection_A->isEnabled() && m_selection_B->isEnabled() && m_selection_C->isEnabled()
        && m_selection_Adj->isEnabled();
}

bool ZgapPrintPage::cancelEnabled() const
{
    return m_selection_paused->isEnabled();
}

// Switches the state and the colours together, so a button that looks grey is also one that is
// disabled.
void ZgapPrintPage::setChoiceLook(ButtonBase *button, bool enable)
{
    button->enable(enable);
    button->setFontColor(Qt::white);
    button->changeButtonColor(enable ? kEnabled : kDisabled);
    button->setRectFlameColor(enable ? kEnabled : kDisabled);
    button->update();
}

void ZgapPrintPage::setBuildingInfo(build_info_from_rdid info)
{
    const QString p = QStringLiteral("-ZgapPrintPage-- list = ");
    qDebug() << p << info.print_mode << info.filament_type << info.print_extruder_temp << info.print_plate_temp
             << info.print_speed_mp << info.extruder_mp << info.print_time_mp << info.print_chamber << info.print_cool
             << info.chamberFanSpeed;
    m_buildBuild_info = info;
    // The rings are scaled to this job's targets, the same values getTemperature compares the
    // readings with.
    m_extruderTemp->setMax(info.print_extruder_temp);
    m_plateTemp->setMax(info.print_plate_temp);
}

// Leaves the cancel button alone; setPauseButtonEnable switches that one, so stopping can stay
// possible while the choices are locked.
void ZgapPrintPage::setButtonIsEnable(bool enable)
{
    for (ButtonBase *b : {m_selection_A, m_selection_B, m_selection_C, m_selection_Adj})
        setChoiceLook(b, enable);
}

void ZgapPrintPage::setPauseButtonEnable(bool enable)
{
    setChoiceLook(m_selection_paused, enable);
}

// Starts from an assumed closed door, so one that is already open counts as a change at the next
// tick and is warned about. A timer already running keeps its rhythm.
void ZgapPrintPage::startDoorDetect()
{
    m_doorCount = 0;
    m_doorIsOpen = false;
    m_closeDoorWarn = false;
    if (!m_doorDetect.isActive())
        m_doorDetect.start();
}

void ZgapPrintPage::stopDoorDetect()
{
    m_doorCount = 0;
    m_doorIsOpen = false;
    m_closeDoorWarn = false;
    m_doorDetect.stop();
    // A box left up would greet the next test.
    showBox(m_doorWarnTip, false);
    // Sent even if no warning was up, so listeners end in the unwarned state either way.
    emit sig_isWarn(false);
}

void ZgapPrintPage::closeWarnChangeToing()
{
    showBox(m_waiting, false);
}

void ZgapPrintPage::getTemperature(int temperature, int plateTemp, int chamberTemp)
{
    // Readings are dropped once the user has confirmed a choice or gone to adjusting, as both
    // clear this flag.
    if (!m_intoThisPage)
        return;
    qDebug() << " getTemperature: " << temperature << plateTemp << chamberTemp;
    m_extruderTemp->setValue(temperature);
    m_plateTemp->setValue(plateTemp);
    m_showExtruder->setText(QString::number(temperature) + QStringLiteral("°C"));
    m_showPlate->setText(QString::number(plateTemp) + QStringLiteral("°C"));
    // The nozzle must reach its target in full, while the plate may be 2 degrees short. With
    // targets of 230 and 50, readings of 230 and 48 start the print, but 229 and 60 do not.
    if (temperature >= m_buildBuild_info.print_extruder_temp && plateTemp >= m_buildBuild_info.print_plate_temp - 2
        && m_isPrint) {
        // Cleared before the signal goes out, so neither later readings nor a slot that leads back
        // here can start the print a second time.
        m_isPrint = false;
        emit sig_zGapStartPrinting();
        Singleton<StatusManager>::instance()->setStatus(ST_WEB_JOB, INDEX_NUM1, QStringLiteral("building"));
    }
    m_scene->update();
}

// Nothing is changed yet: the number waits for the answer. The values 1 to 3 for A to C and 4 for
// cancel must match the cases in slot_warnYes.
void ZgapPrintPage::choose(int which)
{
    m_clickWhichBtn = which;
    showBox(m_warnTip, true);
}

void ZgapPrintPage::slot_selection_A() { choose(1); }
void ZgapPrintPage::slot_selection_B() { choose(2); }
void ZgapPrintPage::slot_selection_C() { choose(3); }
void ZgapPrintPage::slot_selection_paused() { choose(4); }

// Asks no question, unlike the other buttons, and leaves the door watch as it is.
void ZgapPrintPage::slot_selection_Adj()
{
    m_intoThisPage = false;
    emit sig_zGapClickAdj();
}

void ZgapPrintPage::correctOffset(double delta)
{
    PickSettingsConf settings;
    bool ok = false;
    double offset = settings.zOffset().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(offset))
        offset = 0;
    // The sum is bounded, not the step: 9.95 plus 0.1 is saved as 10.
    settings.setZOffset(qBound(kOffsetMin, offset + delta, kOffsetMax));
}

void ZgapPrintPage::slot_warnYes()
{
    // Both flags fall before any signal is sent, so a reading that arrives while the slots run
    // can't start the print.
    m_isPrint = false;
    m_intoThisPage = false;
    switch (m_clickWhichBtn) {
    case 1:
        correctOffset(0.1);
        emit sig_zGapClickFinished();
        showBox(m_warnTip, false);
        break;
    // B is the pattern printed at the present offset, so nothing is saved.
    case 2:
        emit sig_zGapClickFinished();
        showBox(m_warnTip, false);
        break;
    case 3:
        correctOffset(-0.1);
        emit sig_zGapClickFinished();
        showBox(m_warnTip, false);
        break;
    case 4:
        showBox(m_warnTip, false);
        // Put up before the stop signal, so a slot that finishes at once can already take it down
        // again.
        showBox(m_waiting, true);
        emit sig_zGapStopPrinting();
        break;
    default:
        showBox(m_warnTip, false);
        break;
    }
    // Reached by every case, so a door warning still on screen goes away with the test.
    stopDoorDetect();
}

// The test goes on unchanged. The stored number may stay, since the next choice overwrites it
// before the box opens again.
void ZgapPrintPage::slot_warnNo()
{
    showBox(m_warnTip, false);
}

void ZgapPrintPage::slot_doorDetect()
{
    // Counts only after the user has closed the box. On the 300th tick the door is taken as
    // closed, so one still open passes the comparison below as newly opened and is warned about in
    // that same tick.
    if (m_closeDoorWarn && ++m_doorCount > kDoorRewarnTicks - 1) {
        m_doorCount = 0;
        m_doorIsOpen = false;
    }
    unsigned values[2] = {0, 0};
    // A line that cannot be read counts as a closed door.
    if (gpio_get_value(kDoorGpios[0], &values[0]) < 0) {
        qWarning() << "gpio get failed.";
        values[0] = 0;
    } else if (gpio_get_value(kDoorGpios[1], &values[1]) < 0) {
        qWarning() << "gpio get failed.";
        values[1] = 0;
    }
    // One line reading 1 is enough to count as open.
    const bool open = values[0] == 1 || values[1] == 1;
    // Only a change goes further; otherwise the signal would be repeated at every tick.
    if (open == m_doorIsOpen)
        return;
    m_doorIsOpen = open;
    if (open) {
        qDebug() << "door open";
        m_closeDoorWarn = false;
        showBox(m_doorWarnTip, true);
        emit sig_isWarn(true);
    } else {
        qDebug() << "door close";
        // A box the user has already closed needs no removal, but the signal below is still sent,
        // because closing the box did not send it.
        if (!m_closeDoorWarn)
            showBox(m_doorWarnTip, false);
        emit sig_isWarn(false);
        m_closeDoorWarn = false;
    }
}

// Hides the box without touching m_doorIsOpen, so the open door stays quiet at the next ticks. The
// count starts from 0 here; closing and reopening the door warns again without waiting for it to
// run out.
void ZgapPrintPage::slot_warn_door_close()
{
    m_closeDoorWarn = true;
    m_doorCount = 0;
    showBox(m_doorWarnTip, false);
}
