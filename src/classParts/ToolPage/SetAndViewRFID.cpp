/*
 * Lets the user tune nozzle temperature, plate temperature, print speed and fan speed, drawing
 * each as a ring with a number and two step keys. The table kValues holds the limits, steps and
 * layout that groupInit, showValue and the key slots share. The caller loads values through
 * setPrintValue or haveNotRfidFilamentType and sets the permitted temperatures before a save. A
 * step key changes its member first and then redraws through changeValue. Saving either puts a
 * warning into the scene or sends the save signals.
 */
#include "classParts/ToolPage/SetAndViewRFID.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/PicShow/myAroundBar.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLabel>
#include <QPixmap>

namespace {

// Numbered from 1 without gaps: baseInit loops from Nozzle to FanSpeed, and the table entry of a
// type is kValues[type - 1].
enum ValueType { Nozzle = 1, Plate = 2, PrintSpeed = 3, FanSpeed = 4 };

// One value of the page: its limits, step, ring and the text after the number.
struct ValueSpec {
    const char *name;        // object-name stem
    QPoint ring;             // the ring widget's corner
    float lower;
    // The increase key stops here. The nozzle and plate suffixes spell the same number out, as in
    // "/280 °C", so the two have to change together.
    float upper;
    float step;
    float ringMax;
    const char *colour;
    const char *suffix;
    TextQStringManage caption;
};

// The nozzle ring's maximum lies above the highest setting, so a ring at
// 280 °C is never quite full.
const ValueSpec kValues[4] = {
    {"nozzle", {150, 100}, 150, 280, 5, 285, "#293878", QT_TR_NOOP("/280 °C"), T_NOZZLETEMP},
    {"plate", {460, 100}, 0, 100, 5, 100, "#11a19c", QT_TR_NOOP("/100 °C"), T_PLATETEMP},
    {"printSpeed", {150, 280}, 10, 300, 10, 300, "#d7df28", QT_TR_NOOP(" %"), T_PRINTSPEED},
    {"fanSpeed", {460, 280}, 0, 100, 10, 100, "#fdc21e", QT_TR_NOOP(" %"), T_FANSPEED},
};

const char *const kRestore = ":/img/DisplayPage/bntRestore.bmp";
const char *const kGrayRestore = ":/img/DisplayPage/bntGrayRestore.bmp";
constexpr int kValuePointSize = 14;
const char *const kLabelStyle = "QLabel{background-color:white;color:#5E686D}";

struct Defaults {
    int nozzle;
    int plate;
    int speed;
    int fan;
};

// What restore brings back for each type code; a code no type has gets a
// custom filament's values on a cooler plate.
Defaults restoreFor(int code)
{
    switch (code) {
    case 1: return {230, 60, 100, 100};
    case 2: return {230, 60, 100, 100};
    case 3: return {255, 80, 90, 50};
    case 4: return {220, 45, 100, 100};
    case 5: return {250, 80, 100, 30};
    default: return {220, 35, 100, 100};
    }
}

// The page's reading of a type text. A spool named by none of the five
// (FLEX, TPU) is a custom filament, as the owners read the same text: taking
// it for nylon would offer nylon's values on restore and rename the spool.
int codeForText(const QString &type)
{
    // Searched in order, and the first name found anywhere in the text wins, whatever its case:
    // "PLA+" gives 1, "petg" gives 5, and a text holding both PLA and PETG gives 1. The codes are
    // those restoreFor takes.
    static const struct {
        const char *name;
        int code;
    } kOrder[] = {{"PLA", 1}, {"ABS", 2}, {"NYLON", 3}, {"CUSTOM", 4}, {"PETG", 5}};
    for (const auto &entry : kOrder)
        if (type.contains(QLatin1String(entry.name), Qt::CaseInsensitive))
            return entry.code;
    return 4;
}

// Caption box of one value (width, x offset from its value label) by language.
QPair<int, int> captionBox(int type, LanguageManager l)
{
    if (l == CHINESE)
        return {140, -20};
    // Width and offset belong together: offset plus half the width is the caption's centre,
    // measured from the value label's left edge. Here that is -15 + 70 = 55, the wide box at the
    // end gives -70 + 125 = 55, and the Chinese one gives 50.
    const QPair<int, int> narrow(140, -15);
    switch (type) {
    case Nozzle:
        if (l == ENGLISH || l == GERMAN || l == ITALIAN || l == DANISH || l == POLISH || l == PORTUGUESE
            || l == TURKISH)
            return narrow;
        break;
    case Plate:
        if (l == ENGLISH || l == ITALIAN || l == DANISH || l == POLISH || l == PORTUGUESE)
            return narrow;
        break;
    case PrintSpeed:
        if (l == ENGLISH || l == GERMAN)
            return narrow;
        break;
    default:
        if (l == ENGLISH || l == GERMAN || l == ITALIAN)
            return narrow;
        if (l == NORWEGIAN || l == DUTCH || l == HUNGARIAN)
            return {240, -65};
        if (l == RUSSIAN || l == GREEK)
            return {245, -65};
        if (l == POLISH)
            return {230, -60};
        break;
    }
    return {250, -70};
}

// Where a value's caption label stands on the panel.
QRect nameRect(int type, LanguageManager l)
{
    const ValueSpec &spec = kValues[type - 1];
    const QPair<int, int> box = captionBox(type, l);
    // The 15 and 45 repeat the value label's place in groupInit, and 45 + 85 = 130 is the ring
    // widget's height, so the caption starts right below it. The English nozzle gets x 150 + 15 -
    // 15 = 150 and y 100 + 130 = 230.
    return QRect(spec.ring.x() + 15 + box.second, spec.ring.y() + 45 + 85, box.first, 30);
}

int restoreFontSize(LanguageManager l)
{
    switch (l) {
    case GERMAN: case SPANISH_EU: case POLISH: case PORTUGUESE: case TURKISH:
        return 15;
    case FRENCH_EU: case DANISH: case NORWEGIAN: case DUTCH: case HUNGARIAN: case RUSSIAN: case GREEK:
        return 12;
    default:
        return 18;
    }
}

// Text lines under a round picture, never on it: the kit draws a picture
// button's lines 15 px left of their position, so each is placed to come out
// centred, and never past the panel's right edge.
void addLinesBelow(ButtonBase *button, const QStringList &lines, qreal firstBaseline, qreal heightFactor)
{
    constexpr qreal kTipInset = 15;
    constexpr qreal kMargin = 4;
    constexpr qreal kGap = 4;
    const QFontMetricsF fm(button->bntFont());
    // Takes the origin as the picture's centre and the height as the picture's times heightFactor,
    // so the caller must pass the factor the button was built with. A height of 170 at 1.7 gives
    // 50.
    const qreal pictureBottom = button->height() / heightFactor / 2;
    qreal baseline = qMax(firstBaseline, pictureBottom + kGap + fm.ascent());
    for (const QString &line : lines) {
        const qreal tw = fm.horizontalAdvance(line);
        // In the button's coordinates a centred line starts at -tw / 2; the other bound is the
        // start at which it ends kMargin short of the panel's edge. The smaller wins, so a long
        // line slides left.
        const qreal x = qMin(-tw / 2, sceneRect.width() - kMargin - button->x() - tw);
        button->addTextTip(line, QSizeF(int(x + kTipInset), int(baseline)), false);
        baseline += fm.lineSpacing();
    }
}

// A label keeps its box (a wider one would cover its ring) and its text is
// set smaller rather than cut when the language's words or a long value run
// wider than the box.
void fitLabel(QLabel *label, int pointSize)
{
    constexpr int kSmallest = 8;
    constexpr int kMargin = 4;
    // Starts from the full size on each call, so a label shrunk for a long text grows back for a
    // short one. Box and text must be set before the call, since both are measured here. At 8
    // points the shrinking ends even if the text is still too wide.
    QFont font = label->font();
    font.setPointSize(pointSize);
    while (font.pointSize() > kSmallest
           && QFontMetricsF(font).horizontalAdvance(label->text()) > label->width() - kMargin)
        font.setPointSize(font.pointSize() - 1);
    label->setFont(font);
}

}  // namespace

SetAndViewRFID::SetAndViewRFID()
{
    m_sceneName = QStringLiteral("SetAndViewRFID");
    m_languageManager = PickSettingsConf().languageFirmware();
    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(Qt::white);
    // buttonInit adds to the scene and picks font sizes by language, so both must be ready by now;
    // connectInit in turn needs the keys made here.
    baseInit();
    connectInit();
    initWarn();
}

SetAndViewRFID::~SetAndViewRFID()
{
    // The warning's host may lie in the scene: take it out before either goes.
    hideWarning();
    delete m_warnTip;
    delete m_scene;
}

// Lets set-up and drawing be written once for the four values. An unknown type falls to the fan
// speed here, but kValues[type - 1] has no such fallback, so callers must keep to 1 to 4.
SetAndViewRFID::Group &SetAndViewRFID::group(int type)
{
    switch (type) {
    case Nozzle: return m_nozzle;
    case Plate: return m_plate;
    case PrintSpeed: return m_printSpeedGroup;
    default: return m_fanSpeedGroup;
    }
}

void SetAndViewRFID::baseInit()
{
    buttonInit();
    for (int type = Nozzle; type <= FanSpeed; ++type)
        groupInit(type);
    showAll(true);
}

void SetAndViewRFID::buttonInit()
{
    const SetFontType fonts;
    m_bnt_back = new ButtonBase(QPixmap(QStringLiteral(":/img/DisplayPage/bntBack.bmp")), false, 1.0f);
    m_bnt_back->setObjectName(QStringLiteral("m_bnt_back"));
    m_bnt_back->setPos(60, sceneRect.height() - m_bnt_back->height());
    m_scene->addItem(m_bnt_back);

    m_bnt_home = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntHome.bmp")), false, 1.0f);
    m_bnt_home->setObjectName(QStringLiteral("m_bnt_home"));
    m_bnt_home->hide();
    m_scene->addItem(m_bnt_home);

    const qreal saveFactor = 1.7;
    m_bnt_save = new ButtonBase(QPixmap(QStringLiteral(":/img/DisplayPage/bntAccept.bmp")), false, saveFactor);
    m_bnt_save->setObjectName(QStringLiteral("m_bnt_save"));
    QFont saveFont(fonts.getArquitectaMedium());
    saveFont.setPointSize(m_languageManager == RUSSIAN || m_languageManager == GREEK ? 16 : 18);
    saveFont.setWeight(QFont::DemiBold);
    // Set before addLinesBelow, which measures the words with the button's own font.
    m_bnt_save->flashFont(saveFont);
    m_bnt_save->setFontColor(Qt::white);
    m_bnt_save->setPos(sceneRect.width() - m_bnt_save->width() + 10, 150);
    {
        const QFontMetricsF fm(saveFont);
        addLinesBelow(m_bnt_save, {Capitals::of(g_TextManager[T_SAVE])},
                      m_bnt_save->height() / 2 - fm.height() / 1.4, saveFactor);
    }
    m_scene->addItem(m_bnt_save);

    const qreal restoreFactor = 2.3;
    m_bnt_default = new ButtonBase(QPixmap(QLatin1String(kGrayRestore)), false, restoreFactor);
    m_bnt_default->setObjectName(QStringLiteral("m_bnt_default"));
    QFont restoreFont(fonts.getArquitectaMedium());
    restoreFont.setPointSize(restoreFontSize(m_languageManager));
    restoreFont.setWeight(QFont::DemiBold);
    m_bnt_default->flashFont(restoreFont);
    m_bnt_default->setFontColor(Qt::white);
    m_bnt_default->setPos(m_bnt_save->x(), m_bnt_save->y() + m_bnt_save->height() + 30);
    {
        // Two lines under the key, fitted between the fan speed's caption
        // label (its white ground covers what runs under it) and the panel's
        // edge: a long pair of words is set smaller.
        constexpr qreal kMargin = 4;
        // QRect::right() is x + width - 1, hence the + 1. In English the fan caption starts at 460
        // and is 140 wide, so the free strip starts at 600 + 4 = 604.
        const qreal captionLeft = nameRect(FanSpeed, m_languageManager).right() + 1 + kMargin;
        const QFontMetricsF fm(restoreFont);
        const QString first = g_TextManager[T_RESTORE];
        const QString second = g_TextManager[T_DEFAULT];
        const QString text = m_languageManager == CHINESE || second.isEmpty() ? first + second
                                                                               : first + QLatin1Char(';') + second;
        const qreal top = m_bnt_default->height() / restoreFactor / 2 + kMargin;
        const qreal x = m_bnt_default->x();
        // The rectangle is relative to the key, so x is taken off the scene position captionLeft;
        // its right edge falls 4 px short of the panel's, whatever x is.
        m_bnt_default->addCaption(text, QRectF(captionLeft - x, top, sceneRect.width() - kMargin - captionLeft, 2 * fm.height()),
                                  true);
    }
    m_bnt_default->enable(false);
    m_scene->addItem(m_bnt_default);
}

void SetAndViewRFID::groupInit(int type)
{
    const ValueSpec &spec = kValues[type - 1];
    const SetFontType fonts;
    const QString stem = QLatin1String(spec.name);
    Group &g = group(type);

    g.ring = new myAroundBar(120, 120);
    g.ring->setObjectName(QStringLiteral("m_%1_progress").arg(stem));
    g.ring->setGeometry(spec.ring.x(), spec.ring.y(), 130, 130);
    g.ring->setCirclePenSize(4);
    g.ring->setProgressPenSize(8);
    g.ring->setMax(spec.ringMax);
    g.ring->setAroundColor(QColor(QLatin1String(spec.colour)));
    m_scene->addWidget(g.ring);

    QFont font(fonts.getArquitectaMedium());
    font.setPointSize(kValuePointSize);
    // Centres the label in the 130 px ring: 15 + 100 + 15 across and 45 + 40 + 45 down. It is
    // added to the scene after the ring so that it lies on top.
    const QRect valueRect(spec.ring.x() + 15, spec.ring.y() + 45, 100, 40);
    g.value = new QLabel();
    g.value->setObjectName(QStringLiteral("m_label_%1").arg(stem));
    g.value->setStyleSheet(QLatin1String(kLabelStyle));
    g.value->setAlignment(Qt::AlignCenter);
    g.value->setFont(font);
    g.value->setFixedSize(valueRect.size());
    g.value->move(valueRect.topLeft());
    m_scene->addWidget(g.value);

    const QRect box = nameRect(type, m_languageManager);
    QFont captionFont = font;
    if (type == Nozzle && (m_languageManager == GREEK || m_languageManager == PORTUGUESE))
        captionFont.setPointSize(13);
    g.name = new QLabel(Capitals::of(g_TextManager[spec.caption]));
    g.name->setObjectName(QStringLiteral("m_label_%1_name").arg(stem));
    g.name->setStyleSheet(QLatin1String(kLabelStyle));
    g.name->setAlignment(Qt::AlignCenter);
    g.name->setFixedSize(box.size());
    g.name->move(box.topLeft());
    g.name->setFont(captionFont);
    fitLabel(g.name, captionFont.pointSize());
    m_scene->addWidget(g.name);

    g.decrease = new ButtonBase(QPixmap(QStringLiteral(":/img/DisplayPage/decrease2.bmp")), true, 1.0f);
    g.decrease->setObjectName(QStringLiteral("m_btn_%1_decrease").arg(stem));
    g.decrease->setIncreaseArea(true);
    g.decrease->setPos(valueRect.x() - 40, valueRect.y() + 20);
    m_scene->addItem(g.decrease);
    g.increase = new ButtonBase(QPixmap(QStringLiteral(":/img/DisplayPage/increase2.bmp")), true, 1.0f);
    g.increase->setObjectName(QStringLiteral("m_btn_%1_increase").arg(stem));
    g.increase->setIncreaseArea(true);
    g.increase->setPos(valueRect.x() + valueRect.width() + 40, valueRect.y() + 20);
    m_scene->addItem(g.increase);
}

void SetAndViewRFID::connectInit()
{
    connect(m_bnt_back, &ButtonBase::released, this, &SetAndViewRFID::slot_clickBack);
    connect(m_bnt_save, &ButtonBase::released, this, &SetAndViewRFID::slot_clickSave);
    connect(m_bnt_default, &ButtonBase::released, this, &SetAndViewRFID::slot_clickDefault);
    connect(m_nozzle.increase, &ButtonBase::released, this, &SetAndViewRFID::slot_clickNozzleIncrease);
    connect(m_nozzle.decrease, &ButtonBase::released, this, &SetAndViewRFID::slot_clickNozzleDecrease);
    connect(m_plate.increase, &ButtonBase::released, this, &SetAndViewRFID::slot_clickPlateIncrease);
    connect(m_plate.decrease, &ButtonBase::released, this, &SetAndViewRFID::slot_clickPlateDecrease);
    connect(m_printSpeedGroup.increase, &ButtonBase::released, this, &SetAndViewRFID::slot_clickPrintSpeedIncrease);
    connect(m_printSpeedGroup.decrease, &ButtonBase::released, this, &SetAndViewRFID::slot_clickPrintSpeedDecrease);
    connect(m_fanSpeedGroup.increase, &ButtonBase::released, this, &SetAndViewRFID::slot_clickFanSpeedIncrease);
    connect(m_fanSpeedGroup.decrease, &ButtonBase::released, this, &SetAndViewRFID::slot_clickFanSpeedDecrease);
}

// Makes the warning but leaves it out of the scene, because being in a scene is what counts as
// shown elsewhere in the page. slot_clickSave replaces the text set here before the warning goes
// up.
void SetAndViewRFID::initWarn()
{
    m_warnTip = new WarnSticksTip(One_Button, Icon_Warning, Accept);
    m_warnTip->backGround()->yValueAdjust(-0.6);
    m_warnTip->setButton(g_TextManager[BNT_ACCEPT]);
    m_warnTip->setButtonTip(Accept);
    m_warnTip->setLabel(Capitals::of(g_TipTextManager[TIP_ERROR_LABEL]));
    m_warnTip->backGround()->setText(g_TextManager[T_VALUENULL], true);
    m_warnTip->aButton()->setObjectName(QStringLiteral("m_warnAccept"));
    m_warnTip->closeDialog()->setObjectName(QStringLiteral("m_warnClose"));
    connect(m_warnTip, &WarnSticksTip::sig_accept, this, &SetAndViewRFID::slot_acceptWarn);
}

void SetAndViewRFID::showValue(int type, float value, bool whole)
{
    const ValueSpec &spec = kValues[type - 1];
    Group &g = group(type);
    g.ring->setValue(value);
    // With whole set the fraction is dropped, so 92.5 reads 92. The other form keeps up to six
    // significant digits without trailing zeros, so 92.5 stays as it is and 110 reads 110.
    const QString number = whole ? QString::number(int(value)) : QString::number(double(value), 'g', 6);
    g.value->setText(number + tr(spec.suffix));
    fitLabel(g.value, kValuePointSize);
}

void SetAndViewRFID::showAll(bool wholeSpeed)
{
    showValue(Nozzle, float(m_nozzleTemp), true);
    showValue(Plate, float(m_plateTemp), true);
    showValue(PrintSpeed, m_printSpeed, wholeSpeed);
    showValue(FanSpeed, float(m_fanSpeed), true);
}

// Picture and enabled state change together, so the key's look matches what it does;
// isRestoreOffered reads the enabled state.
void SetAndViewRFID::setRestoreOffered(bool offered)
{
    m_bnt_default->changeButtonPix(QPixmap(QLatin1String(offered ? kRestore : kGrayRestore)));
    m_bnt_default->enable(offered);
    m_bnt_default->update();
}

bool SetAndViewRFID::isRestoreOffered() const
{
    return m_bnt_default->isEnabled();
}

// Last step of the step keys' slots, called once the member holds the new value. Restore is
// offered even if the value stayed at its limit. Fractions show from here on: a speed loaded as
// 92.5 reads 92 at first and 102.5 after one press up.
void SetAndViewRFID::changeValue(int type, float value)
{
    setRestoreOffered(true);
    showValue(type, value, false);
}

// slot_clickSave checks these bounds; the step keys go by kValues instead, so a nozzle can be
// stepped to 280 and still be refused on saving. Mind the argument order: maximum before minimum.
void SetAndViewRFID::setRangeForTemperature(int extruder_max, int extruder_min, int plate_max, int plate_min)
{
    m_extruder_max = extruder_max;
    m_extruder_min = extruder_min;
    m_plate_max = plate_max;
    m_plate_min = plate_min;
    qDebug().noquote() << "extruder and plate temperature range is :"
                       << QStringLiteral("%1 %2; %3 %4").arg(extruder_max).arg(extruder_min).arg(plate_max).arg(
                              plate_min);
}

// For slot_clickBack: 1 sends sig_backToHaveRfid, 2 sends sig_backToHaveNotRfid, and another
// number sends sig_backToPrepare.
void SetAndViewRFID::backGoHaveOrNot(int backType) { m_backType = backType; }
void SetAndViewRFID::setOldFilamentType(QString type) { m_oldFilamentType = type; }
QString SetAndViewRFID::getOldFilamentType() { return m_oldFilamentType; }
// The save signals carry just the type code, so a receiver that wants the four values takes them
// from these getters. They give the state as edited so far, saved or not.
int SetAndViewRFID::getPrintNozzleTemp() { return m_nozzleTemp; }
int SetAndViewRFID::getPrintPlateTemp() { return m_plateTemp; }
float SetAndViewRFID::getPrintPrintSpeed() { return m_printSpeed; }
int SetAndViewRFID::getPrintFanSpeed() { return m_fanSpeed; }

// Loads a type's stock values without looking at the stored adjustments. The code is kept even if
// restoreFor does not know it: 9 shows 220, 35, 100 and 100 and is still 9 in the save signals.
void SetAndViewRFID::haveNotRfidFilamentType(int type)
{
    qDebug() << " set filament type: " << type;
    m_filamentType = type;
    const Defaults d = restoreFor(type);
    m_nozzleTemp = d.nozzle;
    m_plateTemp = d.plate;
    m_printSpeed = float(d.speed);
    m_fanSpeed = d.fan;
    showAll(true);
}

// Stored adjustments win while their setting is on, which a successful save makes it, and the four
// numbers passed in are then ignored. The type comes from the text in both cases.
void SetAndViewRFID::setPrintValue(int nozzleTemp, int plateTemp, int printSpeed, int fanSpeed, QString filamentType)
{
    qDebug() << "setPrintValue type :  " << filamentType;
    m_filamentType = codeForText(filamentType);
    PickSettingsConf settings;
    if (settings.getAdjFunction() == QLatin1String("on")) {
        m_nozzleTemp = settings.getAdjNozzleTemp();
        m_plateTemp = settings.getAdjPlateTemp();
        // The settings hold the speed as a factor and the page as a percentage: 1.5 becomes 150.
        m_printSpeed = settings.getAdjPrintSpeed() * 100.0f;
        m_fanSpeed = settings.getAdjFanSpeed();
    } else {
        m_nozzleTemp = nozzleTemp;
        m_plateTemp = plateTemp;
        m_printSpeed = float(printSpeed);
        m_fanSpeed = fanSpeed;
    }
    showAll(true);
    // Restore is offered where a value differs from the type's own: for PLA, 230, 60, 100 and 100
    // leave the key grey, while 235 at the nozzle lights it.
    const Defaults d = restoreFor(m_filamentType);
    const bool atDefaults = m_nozzleTemp == d.nozzle && m_plateTemp == d.plate && m_printSpeed == float(d.speed)
                            && m_fanSpeed == d.fan;
    setRestoreOffered(!atDefaults);
}

QString SetAndViewRFID::rangeWarning() const
{
    // The text stays in the tip after the warning is taken down, so the scene is what tells
    // whether it is on show.
    if (m_warnTip->tipHost()->scene() != m_scene)
        return QString();
    return m_warnTip->backGround()->text();
}

QStringList SetAndViewRFID::shownValues() const
{
    return {m_nozzle.value->text(), m_plate.value->text(), m_printSpeedGroup.value->text(),
            m_fanSpeedGroup.value->text()};
}

// Does nothing if m_warnTip is null or its host is in no scene. removeItem hands the host back to
// the caller, so it can be added again for the next warning and is not deleted along with the
// scene.
void SetAndViewRFID::hideWarning()
{
    if (m_warnTip && m_warnTip->tipHost()->scene())
        m_warnTip->tipHost()->scene()->removeItem(m_warnTip->tipHost());
}

void SetAndViewRFID::slot_clickDefault()
{
    const Defaults d = restoreFor(m_filamentType);
    m_nozzleTemp = d.nozzle;
    m_plateTemp = d.plate;
    m_printSpeed = float(d.speed);
    m_fanSpeed = d.fan;
    showAll(true);
    setRestoreOffered(false);
}

// A press moves the value by one step; a result at or past a limit becomes
// that limit, so a value loaded outside the limits comes back on the first
// press towards them.
void SetAndViewRFID::slot_clickNozzleIncrease()
{
    const ValueSpec &s = kValues[Nozzle - 1];
    // Here the upper limit alone is tested: 270 becomes 275, while 278 gives 283 and is set to
    // 280.
    const int v = m_nozzleTemp + int(s.step);
    m_nozzleTemp = v >= int(s.upper) ? int(s.upper) : v;
    changeValue(Nozzle, float(m_nozzleTemp));
}

void SetAndViewRFID::slot_clickNozzleDecrease()
{
    const ValueSpec &s = kValues[Nozzle - 1];
    const int v = m_nozzleTemp - int(s.step);
    m_nozzleTemp = v <= int(s.lower) ? int(s.lower) : v;
    changeValue(Nozzle, float(m_nozzleTemp));
}

void SetAndViewRFID::slot_clickPlateIncrease()
{
    const ValueSpec &s = kValues[Plate - 1];
    const int v = m_plateTemp + int(s.step);
    m_plateTemp = v >= int(s.upper) ? int(s.upper) : v;
    changeValue(Plate, float(m_plateTemp));
}

void SetAndViewRFID::slot_clickPlateDecrease()
{
    const ValueSpec &s = kValues[Plate - 1];
    // The plate may go down to 0: 3 gives -2 and is set to 0.
    const int v = m_plateTemp - int(s.step);
    m_plateTemp = v <= int(s.lower) ? int(s.lower) : v;
    changeValue(Plate, float(m_plateTemp));
}

void SetAndViewRFID::slot_clickPrintSpeedIncrease()
{
    const ValueSpec &s = kValues[PrintSpeed - 1];
    // Kept in float, unlike the other three values, so a fraction survives the step: 92.5 becomes
    // 102.5, while 295 gives 305 and is set to 300.
    const float v = m_printSpeed + s.step;
    m_printSpeed = v >= s.upper ? s.upper : v;
    changeValue(PrintSpeed, m_printSpeed);
}

void SetAndViewRFID::slot_clickPrintSpeedDecrease()
{
    const ValueSpec &s = kValues[PrintSpeed - 1];
    const float v = m_printSpeed - s.step;
    m_printSpeed = v <= s.lower ? s.lower : v;
    changeValue(PrintSpeed, m_printSpeed);
}

void SetAndViewRFID::slot_clickFanSpeedIncrease()
{
    const ValueSpec &s = kValues[FanSpeed - 1];
    const int v = m_fanSpeed + int(s.step);
    m_fanSpeed = v >= int(s.upper) ? int(s.upper) : v;
    changeValue(FanSpeed, float(m_fanSpeed));
}

void SetAndViewRFID::slot_clickFanSpeedDecrease()
{
    const ValueSpec &s = kValues[FanSpeed - 1];
    // Steps by 10 where the temperatures step by 5: 30 becomes 20, while 5 gives -5 and is set to
    // 0.
    const int v = m_fanSpeed - int(s.step);
    m_fanSpeed = v <= int(s.lower) ? int(s.lower) : v;
    changeValue(FanSpeed, float(m_fanSpeed));
}

void SetAndViewRFID::slot_clickSave()
{
    qDebug() << " save filament type: " << m_filamentType;
    qDebug() << " now temp : " << m_nozzleTemp << m_plateTemp;
    qDebug() << " extruder temp range: " << m_extruder_min << m_extruder_max;
    qDebug() << " plate temp range: " << m_plate_min << m_plate_max;
    // Greyed before the check, so a refused save leaves the key grey too, until slot_acceptWarn
    // offers it again.
    setRestoreOffered(false);

    // Both limits are allowed values; the two complaints run on without a gap.
    QString message;
    if (m_nozzleTemp > m_extruder_max || m_nozzleTemp < m_extruder_min)
        message = g_TextManager[T_EXTRUDERRANGE] + QStringLiteral(": %1~%2").arg(m_extruder_min).arg(m_extruder_max);
    if (m_plateTemp > m_plate_max || m_plateTemp < m_plate_min)
        message += g_TextManager[T_PLATRANGE] + QStringLiteral(": %1~%2").arg(m_plate_min).arg(m_plate_max);
    if (!message.isEmpty()) {
        m_warnTip->backGround()->setText(message, true);
        // The host may still be up from an earlier refusal; then the new text is enough and the
        // item must not be added a second time.
        if (!m_warnTip->tipHost()->scene())
            m_scene->addItem(m_warnTip->tipHost());
        return;
    }
    // While this is on, setPrintValue takes the stored adjustments over its arguments. It is set
    // before the signals go out, so directly connected receivers already find it on.
    PickSettingsConf().setAdjFunction(QStringLiteral("on"));
    emit sig_saveToBuilding(m_filamentType);
    emit sig_save(m_filamentType);
    // Sent last, so directly connected receivers of the two save signals are done before the page
    // is left.
    emit sig_backToPrepare();
}

void SetAndViewRFID::slot_acceptWarn()
{
    hideWarning();
    setRestoreOffered(true);
}

// Leaves without saving. The edited values stay in the members until the next load or restore, so
// the getters still return them.
void SetAndViewRFID::slot_clickBack()
{
    setRestoreOffered(false);
    emit sig_backToBuilding();
    if (m_backType == 1)
        emit sig_backToHaveRfid();
    else if (m_backType == 2)
        emit sig_backToHaveNotRfid();
    else
        emit sig_backToPrepare();
}
