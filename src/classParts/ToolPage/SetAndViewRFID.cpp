#include "classParts/ToolPage/SetAndViewRFID.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classParts/NamedScene.h"
#include "manager/FilamentTypes.h"

#include <QDebug>
#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>

namespace {

struct Restore {
    int nozzle;
    int plate;
    int speed;
    int fan;
};

// The defaults each type code restores to: the filament's own; an unknown
// code gets a custom filament's on a cooler plate.
Restore restoreFor(int code)
{
    if (!FilamentTypes::isKnownCode(code))
        return {220, 35, 100, 100};
    const FilamentTypes::Defaults d = FilamentTypes::defaults(code);
    return {d.nozzle, d.plate, qRound(d.speedMp * 100.0f), d.fan};
}

// The page's own reading of a type text: a text naming no known type is
// taken as Nylon.
int codeForText(const QString &type)
{
    const QList<QPair<const char *, int>> order = {{"PLA", 1}, {"ABS", 2}, {"NYLON", 3}, {"CUSTOM", 4}, {"PETG", 5}};
    for (const auto &entry : order)
        if (type.contains(QLatin1String(entry.first), Qt::CaseInsensitive))
            return entry.second;
    return 3;
}

}  // namespace

SetAndViewRFID::SetAndViewRFID()
{
    m_sceneName = QStringLiteral("SetAndViewRFID");
    m_scene = namedPageScene(m_sceneName);
    m_bnt_back = namedPageButton(m_scene, g_TextManager[BNT_BACK].toUpper(), 0);
    m_bnt_back->setObjectName(QStringLiteral("m_bnt_back"));
    m_bnt_save = namedPageButton(m_scene, g_TextManager[T_SAVE].toUpper(), 2);
    m_bnt_save->setObjectName(QStringLiteral("m_bnt_save"));
    connect(m_bnt_back, &ButtonBase::released, this, &SetAndViewRFID::slot_clickBack);
    connect(m_bnt_save, &ButtonBase::released, this, &SetAndViewRFID::slot_clickSave);

    m_values = new QGraphicsSimpleTextItem;
    m_values->setFont(QFont(QString(), 18));
    m_values->setBrush(QColor("#5E686D"));
    m_values->setPos(120, 300);
    m_scene->addItem(m_values);

    m_warnTip = new WarnSticksTip(One_Button, Icon_Warning, Accept);
    m_warnTip->setButtonTip(Accept);
    m_warnTip->setButton(g_TextManager[BNT_ACCEPT].toUpper());
    m_warnTip->setLabel(g_TipTextManager[TIP_ERROR_LABEL].toUpper());
    if (m_warnTip->aButton())
        m_warnTip->aButton()->setObjectName(QStringLiteral("m_warnAccept"));
    connect(m_warnTip, &WarnSticksTip::sig_accept, this, &SetAndViewRFID::slot_acceptWarn);
    m_scene->addItem(m_warnTip->tipHost());
    m_warnTip->tipHost()->hide();
    showValues();
}

SetAndViewRFID::~SetAndViewRFID()
{
    delete m_warnTip;
    delete m_scene;
}

void SetAndViewRFID::setRangeForTemperature(int nozzleMax, int nozzleMin, int plateMax, int plateMin)
{
    m_extruder_max = nozzleMax;
    m_extruder_min = nozzleMin;
    m_plate_max = plateMax;
    m_plate_min = plateMin;
    qDebug() << "extruder and plate temperature range is :" << nozzleMax << nozzleMin << "; " << plateMax << plateMin;
}

void SetAndViewRFID::setOldFilamentType(QString type) { m_oldFilamentType = type; }
QString SetAndViewRFID::getOldFilamentType() { return m_oldFilamentType; }
void SetAndViewRFID::backGoHaveOrNot(int target) { m_backType = target; }

void SetAndViewRFID::haveNotRfidFilamentType(int code)
{
    qDebug() << " set filament type: " << code;
    m_filamentType = code;
    const Restore r = restoreFor(code);
    m_nozzleTemp = r.nozzle;
    m_plateTemp = r.plate;
    m_printSpeed = r.speed;
    m_fanSpeed = r.fan;
    showValues();
}

void SetAndViewRFID::setPrintValue(int nozzle, int plate, int speedPercent, int fan, QString type)
{
    qDebug() << "setPrintValue type :  " << type;
    m_filamentType = codeForText(type);
    PickSettingsConf settings;
    if (settings.getAdjFunction() == QLatin1String("on")) {
        m_nozzleTemp = settings.getAdjNozzleTemp();
        m_plateTemp = settings.getAdjPlateTemp();
        m_printSpeed = float(settings.getAdjPrintSpeed() * 100);
        m_fanSpeed = settings.getAdjFanSpeed();
    } else {
        m_nozzleTemp = nozzle;
        m_plateTemp = plate;
        m_printSpeed = speedPercent;
        m_fanSpeed = fan;
    }
    showValues();
}

int SetAndViewRFID::getPrintNozzleTemp() { return m_nozzleTemp; }
int SetAndViewRFID::getPrintPlateTemp() { return m_plateTemp; }
int SetAndViewRFID::getPrintFanSpeed() { return m_fanSpeed; }
float SetAndViewRFID::getPrintPrintSpeed() { return m_printSpeed; }

QString SetAndViewRFID::rangeWarning() const
{
    if (!m_warnTip->tipHost()->isVisible())
        return QString();
    ZButtonBase *body = m_warnTip->backGround();
    return body ? body->text() : QString();
}

void SetAndViewRFID::showValues()
{
    m_values->setText(QStringLiteral("%1/280 °C   %2/100 °C   %3 %   %4 %")
                          .arg(m_nozzleTemp)
                          .arg(m_plateTemp)
                          .arg(int(m_printSpeed))
                          .arg(m_fanSpeed));
}

void SetAndViewRFID::slot_clickSave()
{
    qDebug() << " save filament type: " << m_filamentType;
    qDebug() << " now temp : " << m_nozzleTemp << m_plateTemp;
    QString message;
    if (m_nozzleTemp > m_extruder_max || m_nozzleTemp < m_extruder_min)
        message = g_TextManager[T_EXTRUDERRANGE] + QStringLiteral(": %1~%2").arg(m_extruder_min).arg(m_extruder_max);
    if (m_plateTemp > m_plate_max || m_plateTemp < m_plate_min)
        message += g_TextManager[T_PLATRANGE] + QStringLiteral(": %1~%2").arg(m_plate_min).arg(m_plate_max);
    if (!message.isEmpty()) {
        if (ZButtonBase *body = m_warnTip->backGround())
            body->setText(message, true);
        m_warnTip->tipHost()->show();
        return;
    }
    PickSettingsConf().setAdjFunction(QStringLiteral("on"));
    emit sig_saveToBuilding(m_filamentType);
    emit sig_save(m_filamentType);
    emit sig_backToPrepare();
}

void SetAndViewRFID::slot_acceptWarn()
{
    m_warnTip->tipHost()->hide();
}

void SetAndViewRFID::slot_clickBack()
{
    emit sig_backToBuilding();
    if (m_backType == 1)
        emit sig_backToHaveRfid();
    else if (m_backType == 2)
        emit sig_backToHaveNotRfid();
    else
        emit sig_backToPrepare();
}
