/*
 * Keeps a map of what the status bar has to show and redraws the bar from it. The slots each
 * change one entry of that map, in some cases with a flag beside it, and then call
 * getStatusShowIco(), which hides the five icon places and fills them again in key order. The two
 * cloud flags are kept outside the map because the cloud entry says only that an icon is due, not
 * which one. The widget is drawn through a scene and a rotated view that it creates and deletes
 * itself.
 */
#include "mainStatus/mainStatus.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "StatusManager/StatusManager.h"
#include "classBase/TextLanguages/Capitals.h"
#include "classBase/TextWidgets/CaptionFit.h"


#include <QDebug>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QIcon>
#include <QLabel>
#include <QMutexLocker>
#include <QPixmap>
#include <QPushButton>

namespace {

// QMap walks its keys in ascending order, so the leading letter of each key fixes the icon's place
// from the right. Renaming a key to another letter moves its icon.
const char *const kTemp = "A_temp";
const char *const kWifi = "B_wifi";
const char *const kCloud = "C_spark";
const char *const kWarn = "D_warn";
const char *const kLoad = "E_load";
// Has to sort after every icon key: the redraw takes the index at which it meets this entry as the
// number of icons already placed.
const char *const kType = "F_type";
constexpr int kFilamentFontSize = 14;   // the status bar's size; smaller only for a text too wide
constexpr int kFilamentIndent = 2;
const char *const kFlatStyle = "QPushButton{border-style:none;border:0px}";

// The places are disabled so they take no touch; the same picture serves the
// disabled state so that Qt does not grey the icons out.
QIcon barIcon(const QString &picture)
{
    const QPixmap pix(picture);
    QIcon icon;
    icon.addPixmap(pix, QIcon::Normal);
    icon.addPixmap(pix, QIcon::Disabled);
    return icon;
}

}  // namespace

// Creates the icon places and the filament label as children of this widget, puts the widget into
// its own scene and ends with a first redraw, so the cold icon is set before a slot has been
// called.
mainStatus::mainStatus(QWidget *parent) : QWidget(parent)
{
    setGeometry(0, 0, 854, 62);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("QWidget{border-style:solid;border:10px;border-color:white}"));

    const QFont font(SetFontType().getArquitectaMedium(), 14, QFont::DemiBold);
    for (int i = 0; i < 5; ++i) {
        btnStat[i] = new QPushButton(this);
        // Places 0 to 4 start at x 810, 760, 710, 660 and 610, so filling them in order packs the
        // icons from the right.
        btnStat[i]->setGeometry(810 - 50 * i, 10, 50, 50);
        btnStat[i]->setEnabled(false);
        btnStat[i]->hide();
        btnStat[i]->setFlat(true);
        btnStat[i]->setStyleSheet(QString::fromLatin1(kFlatStyle));
    }

    btnStatForFilament = new QLabel(this);
    // A starting position only; getStatusShowIco() moves the label beside the last icon whenever a
    // type is shown.
    btnStatForFilament->setGeometry(290, 10, 200, 50);
    btnStatForFilament->hide();
    btnStatForFilament->setFont(font);
    btnStatForFilament->setEnabled(false);
    btnStatForFilament->setAlignment(Qt::AlignRight | Qt::AlignCenter);
    // Set flush against the icons, a last letter's mark (Ą, Ę) reaches past
    // its advance: the text keeps this much from the label's right edge.
    btnStatForFilament->setIndent(kFilamentIndent);
    btnStatForFilament->setStyleSheet(QStringLiteral("QLabel{border-style:none;border:0px}"));
    btnStatForFilament->setStyleSheet(QStringLiteral("QLabel{color:white;background-color:#5f696d}"));

    btnbackGround = new QPushButton(this);
    btnbackGround->setGeometry(40, 15, 436, 32);
    btnbackGround->setFont(font);
    btnbackGround->setFlat(true);
    btnbackGround->setEnabled(false);
    btnbackGround->setStyleSheet(QString::fromLatin1(kFlatStyle));
    btnbackGround->setIcon(barIcon(QStringLiteral(":/img/StatuMoniter/background.png")));
    btnbackGround->setIconSize(QSize(436, 32));

    m_scene = new QGraphicsScene();
    m_scene->setBackgroundBrush(QBrush(QColor("#5f696d"), Qt::SolidPattern));
    m_scene->addLine(0, 65, 874, 65, QPen(QBrush(Qt::white), 6, Qt::SolidLine));
    // addWidget() accepts top-level widgets, so the bar has to be created without a parent. From
    // here on a proxy item in the scene holds this widget, which the destructor has to undo.
    m_scene->addWidget(this);

    m_view = new QGraphicsView(m_scene);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_view->setStyleSheet(QStringLiteral("QGraphicsView{border-style:solid;border:10px;border-color:white}"));
    m_view->setGeometry(2, 2, 64, 854);
    // The view is 64 wide and 854 high; turned by 270 degrees, the long side of the bar runs along
    // the view's height.
    m_view->rotate(270);
    m_view->hide();

    // Matches none of the levels 0 to 2, so the first reported temperature passes the comparison
    // in slot_setTemperature() and is drawn.
    m_temperatureLevel = -1;
    m_statusMap.insert(QString::fromLatin1(kTemp), QStringLiteral("0"));
    getStatusShowIco();
}

mainStatus::~mainStatus()
{
    // The scene holds this bar through a proxy: take it out before the scene goes.
    delete m_view;
    // A proxy deletes the widget it holds when it is deleted itself. Without this the scene would
    // delete this object a second time, from inside its own destructor.
    if (QGraphicsProxyWidget *proxy = graphicsProxyWidget())
        proxy->setWidget(nullptr);
    delete m_scene;
}

// The view stays owned by the bar and is deleted in its destructor, so a caller must not delete it
// or keep it longer than the bar.
QGraphicsView *mainStatus::returnView()
{
    return m_view;
}

// Reduces the nozzle temperature to three levels and redraws on a change of level only. 69 gives
// 0, 70 and 120 give 1, 121 gives 2; going from 80 to 110 therefore costs no redraw.
void mainStatus::slot_setTemperature(int temp, int plateTemp, int chamberTemp)
{
    Q_UNUSED(plateTemp)
    Q_UNUSED(chamberTemp)
    const int level = temp > 120 ? 2 : (temp >= 70 ? 1 : 0);
    if (level == m_temperatureLevel)
        return;
    m_temperatureLevel = level;
    m_statusMap.remove(QString::fromLatin1(kTemp));
    m_statusMap.insert(QString::fromLatin1(kTemp), QString::number(level));
    getStatusShowIco();
}

// Level 0 takes the icon away and reports no connection; another level reports a connection and is
// stored as text, with pictures for 1 to 4. The signal goes out on each call, also when the level
// has not changed, and before the bar is redrawn.
void mainStatus::slot_setWifi(int level)
{
    m_statusMap.remove(QString::fromLatin1(kWifi));
    if (level != 0) {
        emit sig_isConnectNet(true);
        m_statusMap.insert(QString::fromLatin1(kWifi), QString::number(level));
    } else {
        emit sig_isConnectNet(false);
    }
    getStatusShowIco();
}

// The cloud icon stays while either cloud is online; which picture it shows
// is decided when the bar is drawn.
void mainStatus::slot_setSparkIco(bool online)
{
    m_statusMap.remove(QString::fromLatin1(kCloud));
    if (online || m_cntPolarCloud)
        m_statusMap.insert(QString::fromLatin1(kCloud), QStringLiteral("true"));
    // Has to be stored before the redraw, which picks the picture from the two flags. If this
    // cloud goes offline while the other is online, the entry stays and the redraw changes to the
    // other cloud's picture.
    m_cntSparkCloud = online;
    getStatusShowIco();
}

void mainStatus::slot_setPolarCloudIco(bool online)
{
    m_statusMap.remove(QString::fromLatin1(kCloud));
    if (online || m_cntSparkCloud)
        m_statusMap.insert(QString::fromLatin1(kCloud), QStringLiteral("true"));
    m_cntPolarCloud = online;
    getStatusShowIco();
}

void mainStatus::slot_setWarn(bool warn)
{
    // The warning shows as long as its key is in the map; the redraw does not look at the value.
    m_statusMap.remove(QString::fromLatin1(kWarn));
    if (warn)
        m_statusMap.insert(QString::fromLatin1(kWarn), QStringLiteral("true"));
    getStatusShowIco();
}

// While a cloud job downloads, the download icon takes the cloud icon's place.
void mainStatus::slot_setSparkUpdateProcess(qreal percent)
{
    // The rounded figure decides when the download is over: 99.4 rounds to 99 and keeps the
    // download icon, 99.5 rounds to 100 and ends it.
    const int rounded = qRound(percent);
    const bool cloud = m_cntSparkCloud || m_cntPolarCloud;
    m_statusMap.remove(QString::fromLatin1(kLoad));
    if (rounded < 100) {
        if (cloud)
            m_statusMap.remove(QString::fromLatin1(kCloud));
        // The percentage is not drawn; it can be read through statusMap(). The cloud flags are
        // left as they are during the download, and that is how the cloud icon finds its way back
        // at 100.
        m_statusMap.insert(QString::fromLatin1(kLoad), QString::number(percent, 'g', 6));
    } else if (cloud) {
        m_statusMap.remove(QString::fromLatin1(kCloud));
        m_statusMap.insert(QString::fromLatin1(kCloud), QStringLiteral("true"));
    }
    getStatusShowIco();
}

// Shares its key with the cloud download, so there is one download icon for both, but leaves the
// cloud icon where it is.
void mainStatus::slot_localDeviceLoadStart()
{
    m_statusMap.remove(QString::fromLatin1(kLoad));
    m_statusMap.insert(QString::fromLatin1(kLoad), QStringLiteral("true"));
    getStatusShowIco();
}

void mainStatus::slot_localDeviceLoadStop()
{
    m_statusMap.remove(QString::fromLatin1(kLoad));
    getStatusShowIco();
}

// "ADJ." and a custom name in German or Russian, or the request for a type,
// is wider than the label: the kit's rule sets it smaller, on two lines where
// one would need a size too small to read.
void mainStatus::fitFilamentLabel(const QString &text)
{
    CaptionFit::setInto(btnStatForFilament, text, kFilamentFontSize);
}

void mainStatus::slot_setType(QString type)
{
    qDebug() << " mainStatus type : " << type;
    // An empty type ends here as far as the label goes: the entry is gone and the redraw hides the
    // label. The record and the web console then get an empty name and number 0.
    m_statusMap.remove(QString::fromLatin1(kType));
    const bool custom = type.contains(QLatin1String("CUSTOM"), Qt::CaseInsensitive);
    if (!type.isEmpty()) {
        if (custom) {
            const QString word = Capitals::of(g_TextManager[T_CUSTOM]);
            // Six characters is the bare word CUSTOM, shown as the translated word alone. A longer
            // text such as "ADJ.CUSTOM" gets the prefix "ADJ." in front of the translated word.
            type = type.size() == 6 ? word : QStringLiteral("ADJ.") + word;
        }
        m_statusMap.insert(QString::fromLatin1(kType), type);
    }

    // The shown word for a custom filament is translated; the type reported
    // to the job record and the web console is the same in every language.
    static const struct {
        const char *word;
        int number;
        const char *name;
    } kinds[] = {{"PLA", 1, "PLA"},     {"ABS", 2, "ECO-ABS"}, {"NYLON", 3, "NYLON"}, {"PC", 4, "PC"},
                 {"FLEX", 5, "FLEX"},   {"PETG", 6, "PETG"},   {"CUSTOM", 7, "CUSTOM"}};
    int number = 0;
    QString name;
    if (custom) {
        number = 7;
        name = QStringLiteral("CUSTOM");
    } else {
        // The first word found wins, so the order of the table counts: "PC-ABS" is met by ABS
        // before PC and is reported as number 2. The custom case is settled before this loop
        // because its text has already been replaced by a translation.
        for (const auto &k : kinds) {
            if (type.contains(QLatin1String(k.word), Qt::CaseInsensitive)) {
                number = k.number;
                name = QString::fromLatin1(k.name);
                break;
            }
        }
    }
    StatusManager *hub = Singleton<StatusManager>::instance();
    hub->setStatus(ST_WEB_JOB, INDEX_NUM10, name);
    hub->setWebConsoleMessage(WCT_FILAMENTTYPE, QString::number(number));
    getStatusShowIco();
}

void mainStatus::setPlacePicture(int place, const QString &picture)
{
    if (place < 0 || place >= 5)
        return;
    btnStat[place]->setIcon(barIcon(picture));
    btnStat[place]->setIconSize(QSize(50, 50));
    m_iconPicture[place] = picture;
}

// Rebuilds the whole bar from the map. The icons take places 0, 1, 2 and so on without gaps, so
// one entry coming or going shifts those that sort after it.
void mainStatus::getStatusShowIco()
{
    // This mutex is not recursive: nothing called below may lead back into this method, or the
    // thread would wait for itself.
    QMutexLocker lock(&m_setIco_mutex);
    const bool hasType = m_statusMap.contains(QString::fromLatin1(kType));
    btnStatForFilament->setVisible(hasType);
    for (QPushButton *place : btnStat)
        place->hide();
    // The filament type is text and takes no icon place: with temperature, network and type in the
    // map the size is 3 and two places are shown.
    const int shown = qMin(5, m_statusMap.size() - (hasType ? 1 : 0));
    for (int i = 0; i < shown; ++i)
        btnStat[i]->show();

    int p = 0;
    for (auto it = m_statusMap.constBegin(); it != m_statusMap.constEnd(); ++it, ++p) {
        const QString &key = it.key();
        const QString &value = it.value();
        if (key == QLatin1String(kTemp)) {
            if (value == QLatin1String("0"))
                setPlacePicture(p, QStringLiteral(":/img/StatuMoniter/cold.png"));
            else if (value == QLatin1String("1"))
                setPlacePicture(p, QStringLiteral(":/img/StatuMoniter/warm.png"));
            else if (value == QLatin1String("2"))
                setPlacePicture(p, QStringLiteral(":/img/StatuMoniter/hot.png"));
        } else if (key == QLatin1String(kWifi)) {
            if (value == QLatin1String("1"))
                setPlacePicture(p, QStringLiteral(":/img/StatuMoniter/connected_1.png"));
            else if (value == QLatin1String("2"))
                setPlacePicture(p, QStringLiteral(":/img/StatuMoniter/connected_2.png"));
            else if (value == QLatin1String("3"))
                setPlacePicture(p, QStringLiteral(":/img/StatuMoniter/connected_3.png"));
            else if (value == QLatin1String("4"))
                setPlacePicture(p, QStringLiteral(":/img/StatuMoniter/eth0Connected.png"));
        } else if (key == QLatin1String(kCloud)) {
            if (value == QLatin1String("true")) {
                // With both clouds online all three calls run, one after the other, and the last
                // one leaves the combined picture in place.
                if (m_cntPolarCloud)
                    setPlacePicture(p, QStringLiteral(":/img/StatuMoniter/Polar3D.png"));
                if (m_cntSparkCloud)
                    setPlacePicture(p, QStringLiteral(":/img/StatuMoniter/Tolvan.png"));
                if (m_cntPolarCloud && m_cntSparkCloud)
                    setPlacePicture(p, QStringLiteral(":/img/StatuMoniter/sparkSmall.png"));
            }
        } else if (key == QLatin1String(kWarn)) {
            setPlacePicture(p, QStringLiteral(":/img/StatuMoniter/wornning.png"));
        } else if (key == QLatin1String(kLoad)) {
            setPlacePicture(p, QStringLiteral(":/img/StatuMoniter/DownLoad.png"));
        } else if (key == QLatin1String(kType)) {
            // Directly left of the last icon.
            const int last = qBound(0, p - 1, 4);
            // With two icons p is 2 here, so the last icon is place 1 at x 760. The label then
            // starts at 555, is 200 wide and ends at 755, five pixels short of the icon.
            const QRect g = btnStat[last]->geometry();
            btnStatForFilament->setGeometry(g.x() - 205, g.y(), 200, 50);
            fitFilamentLabel(value);
        }
    }
    m_view->update();
}
