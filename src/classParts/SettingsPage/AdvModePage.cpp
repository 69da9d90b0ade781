#include "classParts/SettingsPage/AdvModePage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "tool/assistantFuncs.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QPixmap>

namespace {

const char *const kOn = ":/img/SettingPage/btnOn.bmp";
const char *const kOff = ":/img/SettingPage/btnOff.bmp";
const QColor kCaption("#5E686D");
const qreal kLabelW = 80;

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

// Where one language puts the rows: switch columns, label distances, caption shifts.
struct RowLayout {
    qreal leftX, rightX;
    qreal levelX, levelY;          // the auto-calibration switch
    qreal onGap = 50, offGap = 50; // from the switch centre, beyond the label width
    int labelSize = 0;             // 0: the kit's size
    qreal gcodeTipDx = 0, gcodeTipDy = 15;
    qreal helpTipDx = 0, helpTipDy = 0;
    qreal levelTipDx = 0, levelTipDy = 0;
};

RowLayout rowLayout(LanguageManager language)
{
    const qreal W = sceneRect.width(), H = sceneRect.height();
    RowLayout r;
    r.leftX = W / 4 + 50;
    r.rightX = W / 4 + 390;
    r.levelX = r.leftX;
    r.levelY = H / 4 + 200;
    switch (language) {
    case SPANISH_NA: case SPANISH_EU: case FRENCH_CANADIAN: case FRENCH_EU: case FINNISH: case ITALIAN:
        r.labelSize = 15;
        r.leftX = r.levelX = W / 4 + 20;
        r.rightX = W / 4 + 420;
        r.offGap = 74;
        r.gcodeTipDx = r.levelTipDx = -10;
        r.gcodeTipDy = r.levelTipDy = 20;
        r.helpTipDx = -20;
        r.helpTipDy = 20;
        if (language == ITALIAN)
            r.gcodeTipDy = 40;
        break;
    case PORTUGUESE:
        r.labelSize = 13;
        r.onGap = 35;
        r.offGap = 90;
        break;
    case TURKISH:
        r.onGap = 45;
        r.offGap = 64;
        break;
    default:
        break;
    }
    if (language == POLISH || language == PORTUGUESE || language == TURKISH) {
        r.levelY = H / 4 + 210;
        r.levelX = language == POLISH ? W / 4 + 60 : W / 4 + 45;
    }
    return r;
}

ButtonBase *makeLabel(const QString &text, int size)
{
    auto *label = new ButtonBase(text.toUpper());
    label->setButtonRectF(QRectF(-40, -36.4, 80, 72.8));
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
    box->setStyleSheet(QStringLiteral(
        "QGroupBox{background-image:url(:/img/bg01.png);background-color:#595a5c;border:2px}"));
    box->setGeometry(77, 90, 700, 370);
    m_scene->addWidget(box);

    m_bnt_back = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntBack.bmp")), false, 1);
    m_bnt_back->setObjectName(QStringLiteral("m_bnt_back"));
    m_bnt_back->setIncreaseArea(true);
    m_bnt_back->setPos(100, sceneRect.height() - m_bnt_back->height() - 20);
    m_scene->addItem(m_bnt_back);

    buildRow(m_gcode, QStringLiteral("gcode"), g_TextManager[T_PRIORITIZE]);
    buildRow(m_help, QStringLiteral("help"), g_TextManager[BNT_HELPFUL]);
    buildRow(m_level, QStringLiteral("level"), autoLevelCaption(m_languageManager));
    placeRows();
}

void AdvModePage::buildRow(Row &row, const QString &name, const QString &caption)
{
    const int size = rowLayout(m_languageManager).labelSize;
    row.on = new ButtonBase(QPixmap(QString::fromLatin1(kOn)), true, 1);
    row.on->setObjectName(QStringLiteral("m_btn_on_") + name);
    row.labelOn = makeLabel(g_TextManager[BNT_ON], size);
    row.labelOff = makeLabel(g_TextManager[BNT_OFF], size);
    row.tip = new ZButtonBase(QStringLiteral(" "), true);
    row.tip->setObjectName(QStringLiteral("m_label_") + name + QStringLiteral("_tip"));
    row.tip->setEnabled(false);
    row.tip->setFontColor(kCaption);
    row.tip->setFontWeight(QFont::Weight(63));
    row.tip->setFiledBackGroundColor(Qt::white);
    row.tip->setFiledFlameColor(Qt::white);
    row.tip->setFieldRectF(QRectF(-90, -36.4, 180, 72.8));
    row.tip->setShrinkToFit(true);
    row.tip->setText(caption, true);
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(row.on), static_cast<QGraphicsItem *>(row.labelOn),
                                static_cast<QGraphicsItem *>(row.labelOff), static_cast<QGraphicsItem *>(row.tip)})
        m_scene->addItem(item);
}

void AdvModePage::placeRows()
{
    const RowLayout r = rowLayout(m_languageManager);
    const qreal H = sceneRect.height();
    const qreal hs = m_gcode.on->height();
    struct Place {
        Row *row;
        qreal x, y, tipDx, tipDy;
    };
    const Place places[3] = {
        {&m_gcode, r.leftX, H / 4, r.gcodeTipDx, hs + r.gcodeTipDy},
        {&m_help, r.rightX, H / 4, r.helpTipDx, hs + r.helpTipDy},
        {&m_level, r.levelX, r.levelY, r.levelTipDx, hs + r.levelTipDy},
    };
    for (const Place &p : places) {
        p.row->on->setPos(p.x, p.y);
        p.row->labelOn->setPos(p.x - kLabelW - r.onGap, p.y);
        p.row->labelOff->setPos(p.x + kLabelW + r.offGap, p.y);
        p.row->tip->setPos(p.x + p.tipDx, p.y + p.tipDy);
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
    body->setFontSize(size);
    body->setText(g_TextManager[T_OVERRIDE], true);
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
    w->backGround()->setFontSize(m_questionSize);   // an earlier statement may have changed it
    w->backGround()->setText(g_TextManager[T_OVERRIDE], true);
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
    switch (m_languageManager) {
    case CHINESE: body->setFontSize(19); break;
    case RUSSIAN: body->setFontSize(18); break;
    case GREEK: case POLISH: case PORTUGUESE: case TURKISH: body->setFontSize(14); break;
    default: break;
    }
    body->setText(g_TextManager[T_OVERRIDING], true);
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
