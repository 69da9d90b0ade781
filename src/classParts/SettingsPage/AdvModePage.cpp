#include "classParts/SettingsPage/AdvModePage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QPixmap>

namespace {

const char *const kOn = ":/img/SettingPage/btnOn.bmp";
const char *const kOff = ":/img/SettingPage/btnOff.bmp";
const QColor kCaption("#5E686D");

// The auto-calibration caption is fixed per language, not translated.
QString autoLevelCaption(LanguageManager language)
{
    switch (language) {
    case HUNGARIAN: return QStringLiteral("AUTO KALIBRÁCIÓ");
    case RUSSIAN: return QStringLiteral("АВТО КАЛИБРОВКА");
    case GREEK: return QStringLiteral("ΑΥΤΟΜΑΤΗ ΒΑΘΜΟΝΟΜΗΣΗ");
    case POLISH: return QStringLiteral("AUTOMATYCZNA KALIBRACJA");
    case PORTUGUESE: return QStringLiteral("CALIBRAGEM AUTOMÁTICA");
    case TURKISH: return QStringLiteral("OTOMATİK KALİBRASYON");
    default: return QStringLiteral("auto calibration");
    }
}

// The rows stand on the page's light panel: their white label and caption
// boxes would show on the grey around it, and the status bar covers the top.
const QRectF kPanel(77, 90, 700, 370);
// Room between any two items of a row, between rows and columns, and
// between an item and the panel's edge.
constexpr qreal kGap = 8;
constexpr qreal kBoxH = 72.8;   // labels and captions alike

// The words "on" and "off" run from "BE" to "ENCENDIDO": some languages
// take a smaller label font.
int labelPointSize(LanguageManager language)
{
    switch (language) {
    case SPANISH_NA: case SPANISH_EU: case FRENCH_CANADIAN: case FRENCH_EU: case FINNISH: case ITALIAN:
        return 15;
    case PORTUGUESE:
        return 13;
    default:
        return 0;   // the kit's size
    }
}

ButtonBase *makeLabel(const QString &text, int size)
{
    auto *label = new ButtonBase(Capitals::of(text));
    label->setFontColor(kCaption);
    label->changeButtonColor(Qt::white);
    label->setRectFlameColor(Qt::white);
    if (size > 0)
        label->setFontSize(size);
    label->flashFont();
    label->enable(false);
    return label;
}

}  // namespace

AdvModePage::AdvModePage()
{
    m_sceneName = QStringLiteral("AdvModePage");
    m_gcodeIsOn = m_helpIsOn = m_autoLevel = true;
    m_languageManager = PickSettingsConf().languageFirmware();
    baseInit();
    connectInit();
    warnInit();
}

AdvModePage::~AdvModePage()
{
    // The box's parts are not always in the scene: the box deletes them itself.
    if (m_g_code_warn->tipHost()->scene())
        m_scene->removeItem(m_g_code_warn->tipHost());
    delete m_g_code_warn;
    delete m_scene;
}

void AdvModePage::baseInit()
{
    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(QColor("#595a5c"));
    auto *box = new QGroupBox();
    box->setObjectName(QStringLiteral("m_panel"));
    box->setStyleSheet(QStringLiteral(
        "QGroupBox{background-image:url(:/img/bg01.png);background-color:#595a5c;border:2px}"));
    box->setGeometry(kPanel.toRect());
    m_scene->addWidget(box);

    m_bnt_back = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntBack.bmp")), false, 1);
    m_bnt_back->setObjectName(QStringLiteral("m_bnt_back"));
    m_bnt_back->setIncreaseArea(true);
    m_bnt_back->setPos(100, sceneRect.height() - m_bnt_back->height() - 20);
    m_scene->addItem(m_bnt_back);

    buildRow(m_gcode, QStringLiteral("gcode"));
    buildRow(m_help, QStringLiteral("help"));
    buildRow(m_level, QStringLiteral("level"));
    placeRows();
    // The captions are broken into lines for the fields placeRows has sized.
    m_gcode.tip->setText(g_TextManager[T_PRIORITIZE], true);
    m_help.tip->setText(g_TextManager[BNT_HELPFUL], true);
    m_level.tip->setText(autoLevelCaption(m_languageManager), true);
}

void AdvModePage::buildRow(Row &row, const QString &name)
{
    const int size = labelPointSize(m_languageManager);
    row.on = new ButtonBase(QPixmap(QString::fromLatin1(kOn)), true, 1);
    row.on->setObjectName(QStringLiteral("m_btn_on_") + name);
    row.labelOn = makeLabel(g_TextManager[BNT_ON], size);
    row.labelOn->setObjectName(QStringLiteral("m_label_") + name + QStringLiteral("_on"));
    row.labelOff = makeLabel(g_TextManager[BNT_OFF], size);
    row.labelOff->setObjectName(QStringLiteral("m_label_") + name + QStringLiteral("_off"));
    row.tip = new ZButtonBase(QStringLiteral(" "), true);
    row.tip->setObjectName(QStringLiteral("m_label_") + name + QStringLiteral("_tip"));
    row.tip->setEnabled(false);
    row.tip->setFontColor(kCaption);
    row.tip->setFontWeight(QFont::Weight(63));
    row.tip->setFiledBackGroundColor(Qt::white);
    row.tip->setFiledFlameColor(Qt::white);
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(row.on), static_cast<QGraphicsItem *>(row.labelOn),
                                static_cast<QGraphicsItem *>(row.labelOff), static_cast<QGraphicsItem *>(row.tip)})
        m_scene->addItem(item);
}

// Two columns on the panel, g-code and helpful hints side by side above
// auto calibration: in each row "on", the switch and "off" side by side and
// the caption below the switch, every box clear of the others, of the panel's
// edge and of the back button.
void AdvModePage::placeRows()
{
    const qreal column = kPanel.width() / 2;
    const qreal ws = m_gcode.on->width(), hs = m_gcode.on->height();
    const qreal labelW = (column - ws) / 2 - 2 * kGap;
    const qreal captionW = column - 2 * kGap;
    const qreal topY = kPanel.top() + kGap + kBoxH / 2;
    // Below the switch and below the labels beside it, which stand taller.
    const qreal captionDy = qMax(hs, kBoxH) / 2 + kGap + kBoxH / 2;
    const qreal bottomY = topY + captionDy + kBoxH / 2 + kGap + kBoxH / 2;
    const QRectF back = m_bnt_back->sceneBoundingRect();
    struct Place {
        Row *row;
        qreal x, y;
    };
    const Place places[3] = {
        {&m_gcode, kPanel.left() + column / 2, topY},
        {&m_help, kPanel.left() + column * 1.5, topY},
        {&m_level, kPanel.left() + column / 2, bottomY},
    };
    for (const Place &p : places) {
        const qreal labelDx = ws / 2 + kGap + labelW / 2;
        for (ButtonBase *label : {p.row->labelOn, p.row->labelOff})
            label->setButtonRectF(QRectF(-labelW / 2, -kBoxH / 2, labelW, kBoxH));
        p.row->on->setPos(p.x, p.y);
        p.row->labelOn->setPos(p.x - labelDx, p.y);
        p.row->labelOff->setPos(p.x + labelDx, p.y);
        // A caption beside the back button keeps to the room right of it.
        const qreal captionY = p.y + captionDy;
        qreal w = captionW;
        if (captionY + kBoxH / 2 > back.top() && captionY - kBoxH / 2 < back.bottom() && back.right() < p.x)
            w = qMin(w, 2 * (p.x - back.right() - kGap));
        p.row->tip->setFieldRectF(QRectF(-w / 2, -kBoxH / 2, w, kBoxH));
        p.row->tip->setPos(p.x, captionY);
    }
}

void AdvModePage::connectInit()
{
    connect(m_bnt_back, &ButtonBase::released, this, &AdvModePage::sig_backFromAdvMode);
    connect(m_gcode.on, &ButtonBase::released, this, &AdvModePage::slot_clickGcode);
    connect(m_help.on, &ButtonBase::released, this, &AdvModePage::slot_clickHelp);
    connect(m_level.on, &ButtonBase::released, this, &AdvModePage::slot_clickAutoLevel);
}

void AdvModePage::warnInit()
{
    m_g_code_warn = new WarnSticksTip(Two_Button, Icon_Tip, Cancel);
    WarnSticksTip *w = m_g_code_warn;
    w->setLabel(g_TextManager[BNT_ACCEPT]);
    w->tipHost()->show();
    w->bButtonLeft()->show();
    w->bButtonRight()->show();
    ZButtonBase *body = w->backGround();
    body->yValueAdjust(-0.6);
    body->setPos(0, 25);
    w->setButtonLeft(g_TipTextManager[TIP_CANCEL]);
    w->setButtonRight(g_TextManager[BNT_ACCEPT]);
    body->setFontWeight(QFont::DemiBold);
    int size = 25;
    switch (m_languageManager) {
    case SPANISH_NA: case SPANISH_EU: case FRENCH_CANADIAN: case FRENCH_EU: case ITALIAN: case RUSSIAN: case GREEK:
        size = 18;
        break;
    default:
        break;
    }
    m_questionSize = size;
    w->setFittedMessage(g_TextManager[T_OVERRIDE], size);
    w->bButtonLeft()->setObjectName(QStringLiteral("m_g_code_warn_cancel"));
    w->bButtonRight()->setObjectName(QStringLiteral("m_g_code_warn_accept"));
    w->closeDialog()->setObjectName(QStringLiteral("m_g_code_warn_close"));
    // The box's own meanings are not used: each button has its slot.
    connect(w->bButtonRight(), &ZButtonBase::released, this, &AdvModePage::slot_btnAccept);
    connect(w->bButtonLeft(), &ZButtonBase::released, this, &AdvModePage::slot_btnCancel);
    connect(w->closeDialog(), &ButtonBase::released, this, &AdvModePage::slot_btnCancel);
}

void AdvModePage::showSwitch(ButtonBase *button, bool on)
{
    button->changeButtonPix(QPixmap(QString::fromLatin1(on ? kOn : kOff)));
}

void AdvModePage::initGcodeAndHelpful()
{
    PickSettingsConf settings;
    m_gcodeIsOn = settings.getGcodeSetting() == QLatin1String("on");
    m_helpIsOn = settings.getHelpful() == QLatin1String("on");
    m_autoLevel = settings.getAutoLevel() == QLatin1String("on");
    showSwitch(m_gcode.on, m_gcodeIsOn);
    showSwitch(m_help.on, m_helpIsOn);
    showSwitch(m_level.on, m_autoLevel);
}

void AdvModePage::slot_clickHelp()
{
    m_helpIsOn = !m_helpIsOn;
    PickSettingsConf().setHelpful(m_helpIsOn ? QStringLiteral("on") : QStringLiteral("off"));
    showSwitch(m_help.on, m_helpIsOn);
}

void AdvModePage::slot_clickAutoLevel()
{
    m_autoLevel = !m_autoLevel;
    PickSettingsConf().setAutoLevel(m_autoLevel ? QStringLiteral("on") : QStringLiteral("off"));
    showSwitch(m_level.on, m_autoLevel);
}

void AdvModePage::slot_clickGcode()
{
    if (m_gcodeIsOn) {
        PickSettingsConf().setGcodeSetting(QStringLiteral("off"));
        m_gcodeIsOn = false;
        showSwitch(m_gcode.on, false);
        return;
    }
    WarnSticksTip *w = m_g_code_warn;
    w->setIconButton()->changeButtonPix(QPixmap(QStringLiteral(":/img/WarnningPage/iconTip.png")));
    w->backGround()->clearText();
    // Fitted again under the question's icon: the statement changed both.
    w->setFittedMessage(g_TextManager[T_OVERRIDE], m_questionSize);
    w->bButtonLeft()->show();
    w->bButtonRight()->show();
    if (w->btnBackGroundGray())
        w->btnBackGroundGray()->show();
    if (!w->tipHost()->scene())
        m_scene->addItem(w->tipHost());
}

void AdvModePage::slot_btnAccept()
{
    WarnSticksTip *w = m_g_code_warn;
    w->setIconButton()->changeButtonPix(QPixmap(QStringLiteral(":/img/WarnningPage/iconWarning.png")));
    ZButtonBase *body = w->backGround();
    body->clearText();
    int size = int(body->textFont().pointSizeF());
    switch (m_languageManager) {
    case CHINESE: size = 19; break;
    case RUSSIAN: size = 18; break;
    case GREEK: case POLISH: case PORTUGUESE: case TURKISH: size = 14; break;
    default: break;
    }
    // Set smaller where a language's lines would rise onto the warning icon.
    w->setFittedMessage(g_TextManager[T_OVERRIDING], size);
    w->bButtonLeft()->hide();
    w->bButtonRight()->hide();
    if (w->btnBackGroundGray())
        w->btnBackGroundGray()->hide();
    PickSettingsConf().setGcodeSetting(QStringLiteral("on"));
    m_gcodeIsOn = true;
    showSwitch(m_gcode.on, true);
    m_scene->update();
}

void AdvModePage::slot_btnCancel()
{
    if (m_g_code_warn->tipHost()->scene())
        m_scene->removeItem(m_g_code_warn->tipHost());
}
