/*
 * Builds the calibration scene, with one button each for homing the extruder, the nozzle gap and
 * the assisted calibration, and reports presses as signals, leaving the work itself to whoever
 * receives them. A homing press locks the buttons and puts up a waiting tip. From there either the
 * user cancels, or waitOver() swaps that tip for a completed one, which a timer takes down through
 * calibrateOk(). The assisted button first reads the filament switch and may put up a warning
 * instead. Captions are laid out per language from a table, so the language has to be known before
 * any button is built.
 */
#include "classParts/ToolPage/CalibratePage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "device/DeviceRoot.h"
#include "lib/Gpio.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QTimer>

namespace {

// Read at each press of the assisted button; a level of 1 counts as filament present, anything
// else as run out.
constexpr unsigned kRunoutGpio = 23;
constexpr int kCompletedShownMs = 3000;
// The tips share the scene with the buttons and labels, so they need a higher stacking value to
// cover them.
constexpr qreal kTipZ = 100;

// Which of the three buttons a caption belongs to.
enum Caption { Extruder = 0, NozzleGap = 1, Assisted = 2 };

// The shrinking in flushButtonCheck() ends here, even for a caption still wider than its share.
constexpr int kMinCaptionSize = 10;

// How one language lays out one caption: the first part's shift from the
// centre, and whether the second part shows in the label under the button.
// A fixed first or second text replaces the text table's where the table's
// words do not fit or read badly on the button.
struct CaptionLayout {
    // Added after centring, so a positive value moves the text right: a text 80 wide with dx 5
    // starts at -40 + 5 = -35.
    int dx = 0;
    bool label = true;
    // UTF-8 literals; nullptr means the text table's entry is used.
    const char *first = nullptr;
    const char *second = nullptr;
};

struct LanguageLayout {
    QList<LanguageManager> languages;
    CaptionLayout captions[3];      // by Caption
    // The two parts are joined without a space and all three labels stay hidden. A fixed first
    // text is taken as the whole caption and gets nothing appended.
    bool oneLine = false;           // first and second part on the button
    // The starting size for the button, which may shrink from it; the label under the button keeps
    // it unchanged.
    int fontSize = 17;
    int labelY = 350;
};

// Each row lists languages, then the captions in the order of Caption, then oneLine, fontSize and
// labelY. What a row leaves out keeps the defaults of the structs: the Russian row ends in "false,
// 14", so its labels stay at y 350, and {5} alone means a shift of 5 with the label shown and no
// fixed texts.
const QList<LanguageLayout> &layouts()
{
    static const QList<LanguageLayout> table = {
        {{SPANISH_NA, SPANISH_EU}, {{10}, {5}, {20}}},
        {{FRENCH_CANADIAN, FRENCH_EU}, {{10}, {5}, {15}}},
        {{DANISH}, {{5}, {0, false}, {10}}},
        {{GERMAN}, {{5}, {5}, {15}}},
        {{ITALIAN}, {{5, false}, {5}, {15}}},
        {{FINNISH}, {{5}, {5}, {10}}},
        {{NORWEGIAN}, {{5}, {0}, {10}}},
        {{DUTCH}, {{5}, {5}, {10}}},
        {{SWEDISH}, {{5}, {5}, {10}}},
        {{CHINESE}, {{0, false, "喷头回零"}, {0, false}, {0, false}}, true},
        {{HUNGARIAN}, {{5, true, "EXTRUDER", "BÁZIS"}, {5}, {10}}},
        {{RUSSIAN}, {{5}, {30, true, "КАЛИБРОВКА", "СОПЛА"}, {10}}, false, 14},
        {{GREEK}, {{-7}, {12}, {40, true, "Υποβοηθούμενο"}}, false, 17, 340},
        {{POLISH}, {{5}, {5}, {15}}},
        {{PORTUGUESE}, {{5}, {5}, {15}}},
        {{TURKISH}, {{5}, {5}, {15}}},
    };
    return table;
}

// The first row naming the language wins, so a language should stand in one row only. One without
// a row gets the English shifts set below, with every other value at its default.
LanguageLayout layoutFor(LanguageManager language)
{
    for (const LanguageLayout &l : layouts())
        if (l.languages.contains(language))
            return l;
    LanguageLayout english;
    english.captions[Extruder].dx = 3;
    english.captions[NozzleGap].dx = -5;
    english.captions[Assisted].dx = -7;
    return english;
}

}  // namespace

// The order matters: the language steers captions and positions in baseInit(), and connectInit()
// needs the buttons that baseInit() creates.
CalibratePage::CalibratePage()
{
    m_sceneName = QStringLiteral("CalibratePage");
    m_languageManager = PickSettingsConf().languageFirmware();
    baseInit();
    connectInit();
    initWarn_no_filament();
}

CalibratePage::~CalibratePage()
{
    // The tips' hosts may lie in the scene: the tips go first.
    delete m_tip_waitForHoming;
    delete m_tip_completed;
    delete m_waitTip_no_filament;
    // The scene owns the buttons and, through their proxies, the labels, so these are not deleted
    // one by one.
    delete m_scene;
}

// The scene comes first because buttonInit() adds its items to it straight away.
void CalibratePage::baseInit()
{
    m_scene = new QGraphicsScene(sceneRect);
    buttonInit();
    warnTipInit();
}

void CalibratePage::buttonInit()
{
    const SetFontType fonts;
    const qreal w = sceneRect.width(), h = sceneRect.height();

    m_bnt_back = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntBack.bmp")), false, 1);
    m_bnt_back->setObjectName(QStringLiteral("m_bnt_back"));
    m_bnt_back->setIncreaseArea(true);
    m_bnt_home = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntHome.bmp")), false, 1);
    m_bnt_home->setObjectName(QStringLiteral("m_bnt_home"));
    m_bnt_home->setIncreaseArea(true);

    // Adding the label to the scene wraps it in a proxy, and it is the proxy that is hidden here.
    // The text and geometry are provisional: flushButtonCheck() replaces them and decides whether
    // the label is shown.
    auto makeLabel = [&](const char *name, const QString &text) {
        auto *label = new QLabel(text);
        label->setObjectName(QString::fromLatin1(name));
        label->setStyleSheet(QStringLiteral("QLabel{background-color:white;color:#5E686D}"));
        QFont font(fonts.getArquitectaMedium(), 20);
        font.setWeight(QFont::DemiBold);
        label->setFont(font);
        label->setGeometry(440, 355, 350, 30);
        m_scene->addWidget(label)->hide();
        return label;
    };
    m_tip = makeLabel("m_tip", QStringLiteral("BOQUILLA CALIBRACIÓN"));
    m_tip1 = makeLabel("m_tip1", QString());
    m_tip2 = makeLabel("m_tip2", QString());

    m_btn_calibrate = new ButtonBase(QPixmap(QStringLiteral(":/img/ToolPage/bntExtruder.bmp")), false, 1.5f);
    m_btn_calibrate->setObjectName(QStringLiteral("m_btn_calibrate"));
    m_btn_zOffset = new ButtonBase(QPixmap(QStringLiteral(":/img/ToolPage/bntOffset.png")), false, 1.5f);
    m_btn_zOffset->setObjectName(QStringLiteral("m_btn_zOffset"));
    m_btn_zOffsetCheck = new ButtonBase(QPixmap(QStringLiteral(":/img/ToolPage/bntOffsetAssisted.png")), false, 1.5f);
    m_btn_zOffsetCheck->setObjectName(QStringLiteral("m_btn_zOffsetCheck"));

    // The caption also serves as the key by which flushButtonCheck() finds the button's entry, so
    // both sides must join the same two texts with one space. The labels must already exist, as
    // that call fills them.
    flushButtonCheck(m_btn_calibrate, g_TextManager[BNT_HOME] + QLatin1Char(' ') + g_TextManager[JOG_EXTRUDER]);
    flushButtonCheck(m_btn_zOffset,
                     g_TextManager[ZAXIS_LABELFRONT] + QLatin1Char(' ') + g_TextManager[ZAXIS_CALIBRATION]);
    flushButtonCheck(m_btn_zOffsetCheck,
                     g_TextManager[ZAXIS_LABELCHECK] + QLatin1Char(' ') + g_TextManager[ZAXIS_CALIBRATION]);

    for (ButtonBase *b : {m_btn_calibrate, m_btn_zOffset, m_btn_zOffsetCheck, m_bnt_back, m_bnt_home})
        m_scene->addItem(b);
    // Greek needs more room between the captions: the first button moves 30 to the left and the
    // third 30 to the right, while the middle one stays.
    const bool greek = m_languageManager == GREEK;
    const qreal y = h / 4 + 80;
    m_btn_calibrate->setPos(w / 4 - (greek ? 30 : 0), y);
    m_btn_zOffset->setPos(w / 4 + m_btn_calibrate->width() + 10, y);
    m_btn_zOffsetCheck->setPos(w / 4 + m_btn_zOffset->width() + (greek ? 280 : 250), y);
    m_bnt_back->setPos(100, h - m_bnt_back->height() - 20);
    m_bnt_home->setPos(w - m_bnt_home->width() - 20, h - m_bnt_back->height() - 20);
    m_bnt_home->hide();
}

// Finds the entry whose two texts make up the caption, then puts the first part on the button and
// the second in the label beneath. A caption that matches no entry leaves button and label as they
// were.
void CalibratePage::flushButtonCheck(ButtonBase *button, const QString &caption)
{
    const SetFontType fonts;
    const LanguageLayout layout = layoutFor(m_languageManager);
    const bool greek = m_languageManager == GREEK;
    struct Parts {
        Caption which;
        TextQStringManage first;
        TextQStringManage second;
        QLabel *label;
        int labelX;
    };
    // Built anew on each call, since it holds the label pointers and the x positions that depend
    // on the language.
    const Parts parts[] = {
        {Extruder, BNT_HOME, JOG_EXTRUDER, m_tip, greek ? 60 : 90},
        {NozzleGap, ZAXIS_LABELFRONT, ZAXIS_CALIBRATION, m_tip1, 325},
        {Assisted, ZAXIS_LABELCHECK, ZAXIS_CALIBRATION, m_tip2, greek ? 558 : 555},
    };
    for (const Parts &p : parts) {
        if (caption != g_TextManager[p.first] + QLatin1Char(' ') + g_TextManager[p.second])
            continue;
        const CaptionLayout &c = layout.captions[p.which];
        QString first = c.first ? QString::fromUtf8(c.first) : g_TextManager[p.first];
        QString second = c.second ? QString::fromUtf8(c.second) : g_TextManager[p.second];
        if (layout.oneLine && !c.first)
            first += second;
        // Family and weight are set before the measuring below, because the widths are taken from
        // the button's own font.
        button->setFontFamily(fonts.getArquitectaLight());
        button->setFontWeight(QFont::DemiBold);
        // The three captions share one row: a translation wider than its
        // share is set smaller instead of running into its neighbour.
        static const qreal kShare[] = {100, 190, 250};   // by Caption
        // Goes down one size at a time until the capitalised text fits. An extruder caption
        // measuring 110 at size 17, 104 at 16 and 98 at 15 stops at 15, the first width not above
        // its share of 100.
        int size = layout.fontSize;
        button->setFontSize(size);
        while (size > kMinCaptionSize
               && QFontMetricsF(button->bntFont()).horizontalAdvance(Capitals::of(first)) > kShare[p.which])
            button->setFontSize(--size);
        button->setFontColor(QColor("#5E686D"));
        // Measured again after the loop, so that the centring uses the final size.
        const QFontMetricsF fm(button->bntFont());
        const qreal x = -fm.horizontalAdvance(Capitals::of(first)) / 2 + c.dx;
        // With a font height of 24 and a button height of 150 this gives -16 + 75 = 59, or 49 for
        // the extruder button.
        const qreal y = -fm.height() / 1.5 + button->height() / 2 - (p.which == Extruder ? 10 : 0);
        button->addTextTip(first, QSizeF(x, y), true);

        QFont font(fonts.getArquitectaMedium(), layout.fontSize);
        font.setWeight(QFont::DemiBold);
        p.label->setFont(font);
        p.label->setText(Capitals::of(second));
        p.label->setGeometry(p.labelX, layout.labelY, p.which == Assisted && greek ? 300 : 250, 30);
        p.label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        // Visibility is set on the proxy, matching the hide() in buttonInit(); a label that is not
        // wanted has its text but stays hidden.
        p.label->graphicsProxyWidget()->setVisible(c.label && !layout.oneLine);
        return;
    }
}

// Both tips are built once and kept out of the scene until showTip() adds them. Their close
// buttons are hidden: the waiting tip leaves by Cancel or waitOver(), the completed one by the
// timer.
void CalibratePage::warnTipInit()
{
    m_tip_waitForHoming = new WarnSticksTip(One_Button, Icon_Tip, Cancel);
    m_tip_waitForHoming->backGround()->yValueAdjust(-0.6);
    m_tip_waitForHoming->setButton(g_TipTextManager[TIP_CANCEL]);
    m_tip_waitForHoming->setLabel(g_TipTextManager[TIP_WAIT_LABEL]);
    m_tip_waitForHoming->backGround()->setFontSize(30);
    m_tip_waitForHoming->backGround()->setText(g_TipTextManager[TIP_CALIBRATE_BACKG], true);
    m_tip_waitForHoming->aButton()->setObjectName(QStringLiteral("m_bnt_homingCancel"));
    m_tip_waitForHoming->closeDialog()->hide();
    m_tip_waitForHoming->tipHost()->setZValue(kTipZ);
    connect(m_tip_waitForHoming, &WarnSticksTip::sig_cancel, this, &CalibratePage::cancelCalibrate);

    m_tip_completed = new WarnSticksTip();
    m_tip_completed->backGround()->setFontSize(30);
    m_tip_completed->backGround()->setText(g_TipTextManager[TIP_COMPLITED_BACKG], true);
    m_tip_completed->closeDialog()->hide();
    m_tip_completed->tipHost()->setZValue(kTipZ);
}

// Unlike the other two tips, this one keeps its close button, so the user can dismiss it without
// changing the filament.
void CalibratePage::initWarn_no_filament()
{
    const SetFontType fonts;
    m_waitTip_no_filament = new WarnSticksTip(One_Button, Icon_Tip, Later);
    m_waitTip_no_filament->setButtonTip(Accept);
    m_waitTip_no_filament->backGround()->yValueAdjust(-0.6);
    m_waitTip_no_filament->setButton(g_TextManager[T_CHANGEFILAMENT]);
    m_waitTip_no_filament->setLabel(Capitals::of(g_TipTextManager[TIP_ERROR_LABEL]));
    m_waitTip_no_filament->backGround()->setFontFamily(fonts.getArquitectaMedium());
    m_waitTip_no_filament->backGround()->setFontWeight(QFont::DemiBold);
    m_waitTip_no_filament->backGround()->setFontSize(24);
    m_waitTip_no_filament->backGround()->setText(g_TextManager[T_NOLOADFILAMENT], true);
    m_waitTip_no_filament->aButton()->setObjectName(QStringLiteral("m_bnt_noFilamentChange"));
    m_waitTip_no_filament->closeDialog()->setObjectName(QStringLiteral("m_bnt_noFilamentClose"));
    m_waitTip_no_filament->tipHost()->setZValue(kTipZ);
    connect(m_waitTip_no_filament, &WarnSticksTip::sig_accept, this, &CalibratePage::slot_noFilamentAccept);
    connect(m_waitTip_no_filament->closeDialog(), &ButtonBase::released, this, &CalibratePage::slot_noFilamentClose);
}

// Nozzle gap, back and home are passed on directly as the page's own signals; the other two
// buttons need a slot because they may put up a tip.
void CalibratePage::connectInit()
{
    connect(m_btn_calibrate, &ButtonBase::released, this, &CalibratePage::bntCalibrateReleased);
    connect(m_btn_zOffset, &ButtonBase::released, this, &CalibratePage::sig_btnOffset);
    connect(m_btn_zOffsetCheck, &ButtonBase::released, this, &CalibratePage::slot_offsetAssisted);
    connect(m_bnt_back, &ButtonBase::released, this, &CalibratePage::sig_btnBack);
    connect(m_bnt_home, &ButtonBase::released, this, &CalibratePage::sig_btnHome);
}

// Being in the scene is what makes a tip shown. The checks make a repeated call harmless, and
// removeItem() hands the host back instead of deleting it, so the same tip can be shown again.
void CalibratePage::showTip(WarnSticksTip *tip, bool on)
{
    QGraphicsItem *host = tip->tipHost();
    if (on && host->scene() != m_scene)
        m_scene->addItem(host);
    else if (!on && host->scene() == m_scene)
        m_scene->removeItem(host);
    m_scene->update();
}

bool CalibratePage::isTipShown(WarnSticksTip *tip) const
{
    return tip && tip->tipHost()->scene() == m_scene;
}

// The home button is not consulted, although bntEnabled() switches it along with the others.
bool CalibratePage::buttonsEnabled() const
{
    return m_btn_calibrate->isEnabled() && m_btn_zOffset->isEnabled() && m_btn_zOffsetCheck->isEnabled()
        && m_bnt_back->isEnabled();
}

void CalibratePage::bntEnabled(bool enable)
{
    for (ButtonBase *b : {m_btn_calibrate, m_btn_zOffset, m_btn_zOffsetCheck, m_bnt_back, m_bnt_home})
        b->enable(enable);
}

// The signal goes out first, so a directly connected receiver runs before the buttons are locked.
// They stay locked until cancelCalibrate(), waitOver() after a cancel, or calibrateOk() frees
// them.
void CalibratePage::bntCalibrateReleased()
{
    emit sig_btnCalibrate();
    bntEnabled(false);
    showTip(m_tip_waitForHoming, true);
}

// Sends no signal of its own; the flag it leaves makes the next waitOver() skip the completed tip.
void CalibratePage::cancelCalibrate()
{
    showTip(m_tip_waitForHoming, false);
    bntEnabled(true);
    m_waitForHomeingCancel = true;
}

// Ends the wait. Without a cancel the buttons stay locked while the completed tip is up, and
// calibrateOk() frees them; after a cancel no completed tip is shown and the flag is used up.
void CalibratePage::waitOver()
{
    if (m_waitForHomeingCancel) {
        bntEnabled(true);
        m_waitForHomeingCancel = false;
    } else {
        showTip(m_tip_completed, true);
    }
    showTip(m_tip_waitForHoming, false);
    // The page is the timer's context object, so the call is dropped if the page is destroyed
    // first.
    QTimer::singleShot(DeviceRoot::scaledMs(kCompletedShownMs), this, &CalibratePage::calibrateOk);
}

void CalibratePage::calibrateOk()
{
    bntEnabled(true);
    showTip(m_tip_completed, false);
}

void CalibratePage::slot_offsetAssisted()
{
    unsigned value = 1;
    // A switch that cannot be read does not keep the user from calibrating.
    if (gpio_get_value(kRunoutGpio, &value) < 0)
        value = 1;
    // Kept in a member because slot_noFilamentAccept() decides by it later.
    m_isFilamentOut = value != 1;
    if (!m_isFilamentOut) {
        emit sig_offsetAssisted();
        return;
    }
    m_waitTip_no_filament->setButton(g_TextManager[T_CHANGEFILAMENT]);
    m_waitTip_no_filament->backGround()->setFontSize(24);
    m_waitTip_no_filament->backGround()->setText(g_TextManager[T_NOLOADFILAMENT], true);
    showTip(m_waitTip_no_filament, true);
}

// Goes by the reading taken when the assisted button was pressed; the switch is not read again.
// The tip is taken down before the signal, so it is gone when a receiver acts.
void CalibratePage::slot_noFilamentAccept()
{
    showTip(m_waitTip_no_filament, false);
    if (m_isFilamentOut)
        emit sig_offsetChangeFilament();
    else
        emit sig_offsetAssisted();
}

// Emits nothing, so closing the warning leaves the user on this page with no calibration started.
void CalibratePage::slot_noFilamentClose()
{
    showTip(m_waitTip_no_filament, false);
}
