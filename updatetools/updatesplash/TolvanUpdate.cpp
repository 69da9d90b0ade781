/*
 * Builds a fixed screen and advances its ring on a timer. The constructor reads the language once,
 * picks the title through titleFor, adds the widgets to one scene and starts the timer last. From
 * then on only slot_timeout changes anything: it counts up to kLastStep, stops the timer and
 * leaves the ring there. Nothing here reports the real state of an installation or ends the
 * program.
 */
#include "TolvanUpdate.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/PicShow/myAroundBar.h"
#include "device/DeviceRoot.h"
#include "tool/assistantFuncs.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLineEdit>
#include <QPen>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

namespace updatesplash {

// The first exact match wins. An empty, unknown or differently cased value such as "German" falls
// through to the English title, so the screen is never without one.
QString TolvanUpdate::titleFor(const QString &language)
{
    struct Title {
        const char *language;
        const char *title;
    };
    static const Title titles[] = {
        {"ENGLISH", "UPDATING FIRMWARE"},
        {"FRENCH-CANADIAN", "MISE À JOUR DU MICROLOGICIEL EN COURS"},
        {"SPANISH-NA", "ACTUALIZANDO EL FIRMWARE"},
        {"SPANISH-EU", "ACTUALIZANDO EL FIRMWARE"},
        {"DANISH", "OPDATERER FIRMWARE"},
        {"DUTCH", "FIRMWARE UPDATEN"},
        {"FINNISH", "PÄIVITETÄÄN LAITEOHJELMISTOA"},
        {"FRENCH-EU", "MISE À JOUR DU MICROLOGICIEL EN COURS"},
        {"GERMAN", "FIRMWARE WIRD AKTUALISIERT"},
        {"ITALIAN", "AGGIORNAMENTO FIRMWARE"},
        {"NORWEGIAN", "OPPDATERER FASTVARE"},
        {"SWEDISH", "UPPDATERAR FIRMWARE"},
    };
    for (const Title &t : titles)
        if (language == QLatin1String(t.language))
            return tr(t.title);
    return tr("UPDATING FIRMWARE");
}

TolvanUpdate::TolvanUpdate(QObject *parent) : QObject(parent)
{
    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(QColor(QStringLiteral("#595a5c")));

    // A settings object of its own: the splash runs while the accessor's
    // owner is being replaced.
    const QSettings settings(PickSettingsConf::settingsFilePath(), QSettings::IniFormat);
    // A missing file or key gives an empty string, which titleFor turns into the English title.
    const QString language = settings.value(QStringLiteral("language")).toString();
    qDebug() << "language : " << language;

    m_panel = new QGroupBox;
    m_panel->setObjectName(QStringLiteral("panel"));
    m_panel->setGeometry(77, 90, 700, 370);
    m_panel->setStyleSheet(
        QStringLiteral("QGroupBox{background-image:url(:/img/bg01.png);background-color:#595a5c;border:2px}"));
    // Items of equal z value are painted in the order they were added, so the panel must go in
    // before the close button, ring and title that lie on it.
    m_scene->addWidget(m_panel);

    m_close = new ButtonBase(QPixmap(QStringLiteral(":/img/iconClose.png")), true, 1.5f);
    m_close->setObjectName(QStringLiteral("m_close"));
    m_close->setPos(750, 110);
    m_scene->addItem(m_close);

    m_ring = new myAroundBar(200, 200);
    m_ring->setObjectName(QStringLiteral("ring"));
    m_ring->setGeometry(320, 150, 210, 210);
    m_ring->setMax(150);
    m_ring->setCirclePenSize(4);
    m_ring->setProgressPenSize(8);
    m_ring->setAroundColor(QColor(QStringLiteral("#293878")));
    m_ring->setCircleColor(QColor(QStringLiteral("#5f696d")));
    // Shows the same value as the first tick, so the ring starts with a small visible arc and
    // stands still for one extra interval.
    m_ring->setValue(1);
    m_scene->addWidget(m_ring);

    m_title = new QLineEdit;
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setGeometry(87, 380, 680, 30);
    m_title->setFont(QFont(QStringLiteral("ArquitectaMedium"), 28));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("QLineEdit{border:none;background-color:white}"));
    m_title->setText(titleFor(language));
    m_scene->addWidget(m_title);

    m_header = new QPushButton;
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setGeometry(20, 15, 436, 32);
    m_header->setFlat(true);
    m_header->setEnabled(false);
    QFont headerFont(QStringLiteral("ArquitectaMedium"), 14);
    headerFont.setBold(true);
    m_header->setFont(headerFont);
    m_header->setStyleSheet(QStringLiteral("border-style:none;border:0px;background-color:#595a5c"));
    m_header->setIcon(QIcon(QStringLiteral(":/img/background.png")));
    m_header->setIconSize(QSize(436, 32));
    m_scene->addWidget(m_header);

    m_scene->addLine(0, 65, 874, 65, QPen(Qt::white, 6, Qt::SolidLine));

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &TolvanUpdate::slot_timeout);
    // Before scaling, 130 steps of 200 ms make 26 seconds; changing either number changes how long
    // the ring moves.
    m_timer->start(DeviceRoot::scaledMs(200));
}

TolvanUpdate::~TolvanUpdate()
{
    // The scene has no parent, so it is freed here, and its items and embedded widgets go with it.
    // The timer is a child of this object and goes later.
    delete m_scene;
}

QString TolvanUpdate::title() const
{
    return m_title->text();
}

void TolvanUpdate::slot_timeout()
{
    ++m_count;
    // Tick 130 stops the timer with the ring at 130 of 150. The slot is public, so the clamp also
    // keeps a later direct call from pushing the ring further.
    if (m_count >= kLastStep) {
        m_count = kLastStep;
        m_timer->stop();
    }
    m_ring->setValue(m_count);
}

}  // namespace updatesplash
