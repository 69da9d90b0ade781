/*
 * Builds a notice scene with an icon, three text lines and Back and Home keys, and switches its
 * text between a no-network notice and an empty-queue notice. Both notices pass through
 * setLines(), so the one set last replaces the other whole. Presses on the keys are only passed on
 * as signals; the page itself leads nowhere.
 */
#include "classParts/BuildWorks/NoConnectCloud.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/ToolPage/NoticePageKit.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QGraphicsScene>
#include <QLabel>

NoConnectCloud::NoConnectCloud()
{
    m_sceneName = QStringLiteral("NoConnectCloud");
    m_scene = NoticePageKit::makeScene();
    m_setIconButton = NoticePageKit::addIcon(m_scene, QPointF(420, 160));
    for (int i = 0; i < kLines; ++i) {
        m_label[i] = NoticePageKit::addLine(m_scene, 220 + 50 * i, 20, 50);
        m_label[i]->setObjectName(QStringLiteral("m_label%1").arg(i));
    }
    NoticePageKit::addBackAndHome(m_scene, &m_bnt_back, &m_bnt_backToHome);
    connect(m_bnt_back, &ButtonBase::released, this, &NoConnectCloud::slo_bntBack);
    connect(m_bnt_backToHome, &ButtonBase::released, this, &NoConnectCloud::slo_bntHome);
    setNotNetwork();
}

NoConnectCloud::~NoConnectCloud()
{
    delete m_scene;
}

void NoConnectCloud::setLines(const QStringList &lines)
{
    // A list shorter than kLines blanks the labels that are left over, since value() gives an
    // empty string past the end.
    for (int i = 0; i < kLines; ++i)
        m_label[i]->setText(lines.value(i));
    m_scene->update();
}

QStringList NoConnectCloud::lines() const
{
    QStringList out;
    for (QLabel *l : m_label)
        out << l->text();
    return out;
}

void NoConnectCloud::setNotNetwork()
{
    setLines({g_TextManager[T_NOCONNECTLINE1], g_TextManager[T_NOCONNECTLINE2], g_TextManager[T_NOCONNECTLINE3]});
}

QStringList NoConnectCloud::emptyQueueLines(bool cloudSwitchOn, int region, bool printerOs, bool polar3D)
{
    QStringList lines;
    // This case wins when polar3D is set too. With the switch off, printerOs no longer counts and
    // polar3D alone decides between the second notice and three empty lines.
    if (cloudSwitchOn && printerOs) {
        lines << g_TextManager[T_QUEUEEMPTY]
              << g_TextManager[region == WESTUS ? T_QUEUEEMPTYMSGFOROS : T_QUEUEEMPTYMSGFOROSEU]
              << g_TextManager[T_QUEUEEMPTYMSGFORADD];
    } else if (polar3D) {
        lines << g_TextManager[T_QUEUEEMPTY] << g_TextManager[T_QUEUEEMPTYMSGFORPOLAR]
              << g_TextManager[T_QUEUEEMPTYMSGFORADD];
    } else {
        return QStringList{QString(), QString(), QString()};
    }
    for (QString &l : lines)
        l = Capitals::of(l);
    return lines;
}

void NoConnectCloud::setEmptyQueue(bool printerOs, bool polar3D)
{
    // The settings object is made anew on each call, so the switch and the region are asked for
    // each time the notice is set.
    PickSettingsConf settings;
    setLines(emptyQueueLines(settings.getUseAllCloud() == QLatin1String("on"), settings.getRegion(), printerOs,
                             polar3D));
}

void NoConnectCloud::slo_bntBack()
{
    emit sig_back();
}

void NoConnectCloud::slo_bntHome()
{
    emit sig_home();
}
