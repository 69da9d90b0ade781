/*
 * Offers three service keys and a way back, and talks to the board through a serial link handed in
 * by setSerialObj. The fan key toggles m_isOpen, sends the matching M150 code and swaps its
 * picture; going back sends the off code and resets both. The levelling key just passes its press
 * on as a signal. The calibration key opens a confirmation box, and accepting it removes the
 * calibration file and starts a reboot. The constructor needs the language first, then baseInit
 * for the scene, then warnInit, which hangs the box in that scene.
 */
#include "classParts/SettingsPage/ServiceToolsPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "serial/SerialObject.h"
#include "tool/assistantFuncs.h"

#include <QDebug>
#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsScene>

#include <unistd.h>

namespace {

// Not used as it stands: slot_warn_accept passes it through DeviceRoot::path to get the file to
// remove.
const char kCalibrationFile[] = "/opt/lib/tslib-git/etc/pointercal";
const char kFanPicture[] = ":/img/SettingPage/bntFanTest.bmp";
// Space kept between one key's caption and the next one's, or the panel's edge.
constexpr qreal kCaptionGap = 6;
const char kFanOpenPicture[] = ":/img/SettingPage/bntFanTestOpen.bmp";

// Where a row of the three buttons stands, per language: the fan's x, and
// the gaps of the other two measured from a quarter of the scene's width.
struct RowLayout {
    qreal fanShift;   // added to W/4 for the fan
    qreal g1, g2;
};

// For French the fan stands at W/4 - 30, the levelling key at W/4 + its neighbour's width + 110
// and the calibration key at W/4 + the levelling key's width + 380. Russian and Greek use two rows
// and do not come here.
RowLayout rowLayout(LanguageManager l)
{
    switch (l) {
    case FRENCH_CANADIAN: case FRENCH_EU:
        return {-30, 110, 380};
    case SPANISH_NA: case SPANISH_EU: case POLISH: case PORTUGUESE: case TURKISH:
        return {-30, 90, 330};
    default:
        return {0, 80, 300};
    }
}

}  // namespace

ServiceToolsPage::ServiceToolsPage()
{
    m_sceneName = QStringLiteral("ServiceToolsPage");
    // Read before the two init calls, since fonts, positions and the warning text depend on it.
    m_languageManager = PickSettingsConf().languageFirmware();
    m_isOpen = true;
    // Creates the scene and the keys, so it has to run before warnInit and before the connections
    // below.
    baseInit();
    warnInit();
    connect(m_bnt_back, &ButtonBase::released, this, &ServiceToolsPage::slot_clickBack);
    connect(m_btn_exhaustFan, &ButtonBase::released, this, &ServiceToolsPage::slot_clickExhaustFan);
    connect(m_btn_levelingSwitch, &ButtonBase::released, this, &ServiceToolsPage::slot_clickLeveling);
    connect(m_btn_screenCalibration, &ButtonBase::released, this, &ServiceToolsPage::slot_show_warn);
    connect(warnScreenCalibration, &WarnSticksTip::sig_yes, this, &ServiceToolsPage::slot_warn_accept);
    connect(warnScreenCalibration, &WarnSticksTip::sig_no, this, &ServiceToolsPage::slot_warn_cancel);
}

ServiceToolsPage::~ServiceToolsPage()
{
    // The box's parts hang in the scene: the box goes first.
    delete warnScreenCalibration;
    delete m_scene;
}

void ServiceToolsPage::baseInit()
{
    const qreal W = sceneRect.width(), H = sceneRect.height();
    m_scene = new QGraphicsScene(sceneRect);

    m_bnt_back = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntBack.bmp")), false, 1.0f);
    m_bnt_back->setObjectName(QStringLiteral("m_bnt_back"));
    m_bnt_back->setIncreaseArea(true);
    m_bnt_back->setPos(100, H - m_bnt_back->height() - 20);

    const bool chinese = m_languageManager == CHINESE;
    const bool twoRows = m_languageManager == RUSSIAN || m_languageManager == GREEK;
    const SetFontType fonts;
    QFont font(fonts.getArquitectaLight(), (m_languageManager == ENGLISH || chinese) ? 17 : 14);
    font.setWeight(QFont::DemiBold);
    const QFontMetricsF fm(font);
    // One row per key. The loop below creates the button and stores it through the pointer in the
    // first column, so the member is set by the table and not by name.
    const struct {
        ButtonBase **button;
        const char *name, *picture, *chineseText;
        TextQStringManage text;
    } buttons[] = {
        {&m_btn_exhaustFan, "m_btn_exhaustFan", kFanPicture, "排气风扇", T_EXHAUSTFAN},
        {&m_btn_levelingSwitch, "m_btn_levelingSwitch", ":/img/SettingPage/bntLevelingSW.bmp", "调平开关",
         T_LEVELINGSWITCH},
        {&m_btn_screenCalibration, "m_btn_screenCalibration", ":/img/SettingPage/bntScreenCalibration.bmp",
         "屏幕校准", T_SCREENCALIBRATION},
    };
    // Filled in table order, and read further down by the index of the keys list; the two orders
    // must stay the same.
    QStringList captions;
    for (const auto &b : buttons) {
        auto *button = new ButtonBase(QPixmap(QLatin1String(b.picture)), false, 1.5f);
        button->setObjectName(QLatin1String(b.name));
        button->setFontFamily(font.family());
        button->setFontSize(font.pointSize());
        button->setFontWeight(QFont::DemiBold);
        // Chinese captions come from the table above and not from the text manager.
        captions << (chinese ? QString::fromUtf8(b.chineseText) : g_TextManager[b.text]);
        *b.button = button;
    }

    // Widths are known only now that the pictures are loaded; the positions to the right are
    // worked out from them.
    const qreal wf = m_btn_exhaustFan->width(), ws = m_btn_levelingSwitch->width();
    if (twoRows) {
        m_btn_exhaustFan->setPos(W / 4 + 70, H / 4 + 30);
        m_btn_levelingSwitch->setPos(W / 4 + wf + 250, H / 4 + 30);
        // The third key stands alone 180 lower, so its caption has no neighbour to share the width
        // with.
        m_btn_screenCalibration->setPos(W / 4 + 210, H / 4 + 30 + 180);
    } else {
        const RowLayout row = rowLayout(m_languageManager);
        m_btn_exhaustFan->setPos(W / 4 + row.fanShift, H / 4 + 30);
        m_btn_levelingSwitch->setPos(W / 4 + wf + row.g1, H / 4 + 30);
        m_btn_screenCalibration->setPos(W / 4 + ws + row.g2, H / 4 + 30);
    }
    // Each caption gets the column under its key, up to halfway to the
    // neighbour in its row and never past the panel's edge; the kit sets it
    // into that room.
    const QList<ButtonBase *> keys{m_btn_exhaustFan, m_btn_levelingSwitch, m_btn_screenCalibration};
    const qreal lh = fm.height();
    for (int i = 0; i < keys.size(); ++i) {
        ButtonBase *key = keys.at(i);
        // Half the caption's width, counted from the key's x. For a key at x 150 with a neighbour
        // 200 away the edge allows 144 and the neighbour 200 / 2 - 6 = 94, so the caption gets 188
        // and 12 stay free between the two.
        qreal half = qMin(key->x(), W - key->x()) - kCaptionGap;
        for (ButtonBase *other : keys)
            if (other != key && qFuzzyCompare(other->y(), key->y()))
                half = qMin(half, qAbs(other->x() - key->x()) / 2 - kCaptionGap);
        // Counted from the key's origin. With a key 120 high, a line height of 24 and an ascent of
        // 19 this is 60 - 16 - 19 = 25, or 35 for Chinese, Russian and Greek; the room below it is
        // two lines high.
        const qreal top = key->height() / 2 - lh / 1.5 - fm.ascent() + ((chinese || twoRows) ? 10 : 0);
        key->addCaption(captions.at(i), QRectF(-half, top, 2 * half, 2 * lh), true);
    }
    for (ButtonBase *b : {m_bnt_back, m_btn_exhaustFan, m_btn_levelingSwitch, m_btn_screenCalibration})
        m_scene->addItem(b);
}

// Builds the box once and leaves it hidden in the scene; the slots then just show and hide its
// host.
void ServiceToolsPage::warnInit()
{
    warnScreenCalibration = new WarnSticksTip(Two_Button, Icon_Tip, No);
    if (ZButtonBase *body = warnScreenCalibration->backGround()) {
        body->yValueAdjust(-0.6);
        // Set smaller where a language's lines would rise onto the icon.
        warnScreenCalibration->setFittedMessage(
            m_languageManager == RUSSIAN ? QStringLiteral("НЕ ВЫКЛЮЧАЙТЕ ПРИНТЕР. ; ПОСЛЕ ПОДТВЕРЖДЕНИЯ КАЛИБРОВКИ ПРИНТЕР ; "
                                                          "БУДЕТ ПЕРЕЗАПУЩЕН С ЗАДЕРЖКОЙ .")
                                         : g_TextManager[T_CALIBRATETIP],
            20);
    }
    warnScreenCalibration->setLabel(g_TipTextManager[TIP_CONFIRM_LABEL]);
    if (ZButtonBase *label = warnScreenCalibration->lable())
        label->hide();
    // Right carries No and left carries Yes; the constructor ties sig_no to cancelling and sig_yes
    // to the restart.
    warnScreenCalibration->setButtonRight(g_TipTextManager[TIP_CANCEL]);
    warnScreenCalibration->setButtonRightTip(No);
    warnScreenCalibration->setButtonLeft(g_TipTextManager[TIP_ACCEPT]);
    warnScreenCalibration->setButtonLeftTip(Yes);
    warnScreenCalibration->setTwoButtonBackgroundColorBlue();
    m_scene->addItem(warnScreenCalibration->tipHost());
    warnScreenCalibration->tipHost()->hide();
}

void ServiceToolsPage::setSerialObj(SerialObject *serial)
{
    // The link is borrowed: the page does not delete it, so it has to outlive the page or be set
    // to null first.
    m_serialObj = serial;
}

// Posted on the link's command lane, without flow control: the page never
// waits for the board, and the fan's off is never dropped.
void ServiceToolsPage::send(const QString &code)
{
    // Without a link the code is dropped silently and is not kept for later.
    if (m_serialObj)
        m_serialObj->post(code, false);
}

void ServiceToolsPage::slot_clickExhaustFan()
{
    // m_isOpen means the next press switches the fan on. The first press finds it true, sets it to
    // false and sends R100; the second finds false, sets it to true and sends R0.
    if (m_isOpen) {
        m_isOpen = false;
        send(QStringLiteral("M150 R100"));
        m_btn_exhaustFan->changeButtonPix(QPixmap(QLatin1String(kFanOpenPicture)));
    } else {
        m_isOpen = true;
        send(QStringLiteral("M150 R0"));
        m_btn_exhaustFan->changeButtonPix(QPixmap(QLatin1String(kFanPicture)));
    }
}

void ServiceToolsPage::slot_clickLeveling()
{
    emit sig_clickLeveling();
}

void ServiceToolsPage::slot_clickBack()
{
    // Brings flag, fan and picture back to the starting state together, so the first press on the
    // next visit switches the fan on.
    m_isOpen = true;
    send(QStringLiteral("M150 R0"));
    m_btn_exhaustFan->changeButtonPix(QPixmap(QLatin1String(kFanPicture)));
    emit sig_clickBack();
}

void ServiceToolsPage::slot_show_warn()
{
    warnScreenCalibration->tipHost()->show();
}

void ServiceToolsPage::slot_warn_accept()
{
    // The touch library calibrates anew at the next start when its file is gone.
    const QString file = DeviceRoot::path(QLatin1String(kCalibrationFile));
    // With no file there is nothing to remove and the restart follows directly. If the removal
    // fails this is logged and the restart still goes ahead. The sync puts the removal on disk
    // before the reboot begins.
    if (QFile::exists(file)) {
        if (!QFile::remove(file))
            qWarning() << "ServiceToolsPage" << __FUNCTION__ << "cannot remove" << file;
        ::sync();
    }
    if (!CommandRunner::startDetached(QStringLiteral("reboot"), {}))
        qWarning() << "ServiceToolsPage" << __FUNCTION__ << "reboot did not start";
}

void ServiceToolsPage::slot_warn_cancel()
{
    warnScreenCalibration->tipHost()->hide();
}
