#include "classParts/ToolPage/AboutPage.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "device/InterfaceAddress.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QTimer>

#include <utility>
#include <vector>

namespace {

const char kLabelStyle[] = "QLabel{color:#5E686D;background:white;border-style:none;border:0px}";
const QColor kTeal(QStringLiteral("#11a19c"));
const char kNetworkTool[] = "/opt/bin/getInternetMessage";

// The lines stand one under the other from just below the status bar. A
// printer with both interfaces shows fourteen: they share the room down to
// the panel's bottom edge, so the last one is not cut there.
constexpr int kFirstLineY = 65;
constexpr int kPanelHeight = 480;
constexpr int kMostLines = 14;
constexpr int kLinePitch = (kPanelHeight - kFirstLineY) / kMostLines;

constexpr int kRefreshDelayMs = 200;
constexpr int kToolWaitMs = 3000;
// An address text this long is no dotted IPv4 address (an IPv6 one came first).
constexpr int kLongestIpv4 = 15;
constexpr int kMostRereads = 19;

StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

// A resolver or router given twice ("8.8.8.8 8.8.8.8") is shown once; two
// different ones are shown as the tool gave them.
QString onceIfRepeated(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() >= 2 && parts[0] == parts[1])
        return parts[0];
    return text;
}

// The value a line publishes: what follows its first colon.
QString publishedValue(const QString &line)
{
    const int colon = line.indexOf(QLatin1Char(':'));
    return colon < 0 ? line : line.mid(colon + 1).trimmed();
}

}  // namespace

AboutPage::AboutPage()
{
    m_sceneName = QStringLiteral("AboutPage");
    const SetFontType fonts;
    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(Qt::white);

    m_bnt_back = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntBack.bmp")), true, 1.5f);
    m_bnt_back->setObjectName(QStringLiteral("m_bnt_back"));
    m_bnt_backToHome = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntHome.bmp")), true, 1.5f);
    m_bnt_backToHome->setObjectName(QStringLiteral("m_bnt_backToHome"));
    for (ButtonBase *b : {m_bnt_back, m_bnt_backToHome}) {
        b->setIncreaseArea(true);
        m_scene->addItem(b);
    }
    const qreal y = 480 - m_bnt_backToHome->height() + 50;
    m_bnt_back->setPos(80, y);
    m_bnt_backToHome->setPos(854 - m_bnt_backToHome->width() - 10, y);
    m_bnt_backToHome->hide();

    const QFont lineFont(fonts.getArquitectaMedium(), 16);
    for (int i = 0; i < kLabelCount; ++i) {
        auto *label = new QLabel();
        label->setObjectName(QStringLiteral("m_label%1").arg(i));
        label->setGeometry(100, kFirstLineY + kLinePitch * i, 600, kLinePitch);
        label->setFont(lineFont);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QLatin1String(kLabelStyle));
        m_scene->addWidget(label);
        m_label[i] = label;
    }

    const bool greek = PickSettingsConf().languageFirmware() == GREEK;
    m_licence = new ButtonBase(Capitals::of(g_TextManager[BNT_LICENCE]));
    m_licence->setObjectName(QStringLiteral("m_licence"));
    m_licence->setFontFamily(fonts.getArquitectaMedium());
    m_licence->setFontSize(greek ? 20 : 25);
    m_licence->flashFont();   // the caption centred in its new size
    m_licence->setButtonRectF(QRectF(-103, -41.6, 206, 83.2));   // after the font, which refits the rectangle
    m_licence->setFontColor(Qt::white);
    m_licence->changeButtonColor(kTeal);
    m_licence->setRectFlameColor(kTeal);
    m_scene->addItem(m_licence);
    m_licence->setPos(720, 430);
    // The lowest lines' white labels reach under both buttons: the buttons
    // stay on top, whole.
    m_bnt_back->setZValue(1);
    m_licence->setZValue(1);

    count = 0;
    setEth0();
    setWifiIp();
    QTimer::singleShot(DeviceRoot::scaledMs(kRefreshDelayMs), this, &AboutPage::infoListInit);

    connect(m_bnt_back, &ButtonBase::released, this, &AboutPage::sig_back);
    connect(m_bnt_backToHome, &ButtonBase::released, this, &AboutPage::sig_home);
    connect(m_licence, &ButtonBase::released, this, &AboutPage::showLicence);
}

AboutPage::~AboutPage()
{
    delete m_scene;
}

QStringList AboutPage::lines() const
{
    QStringList out;
    for (const QLabel *label : m_label)
        out << label->text();
    return out;
}

void AboutPage::flashStatus()
{
    QTimer::singleShot(DeviceRoot::scaledMs(kRefreshDelayMs), this, &AboutPage::infoListInit);
}

void AboutPage::showLicence()
{
    emit sig_clickLicense();
}

void AboutPage::getUid(QString uid)
{
    m_uid = uid;
}

QString AboutPage::getInterfaceForEth0()
{
    return InterfaceAddress::first(QStringLiteral("eth0"));
}

// A Wi-Fi link the settings do not count as in use (a join that has not
// succeeded yet, a disconnect under way) shows no address.
QString AboutPage::getInterfaceForWifi()
{
    if (!PickSettingsConf().isWifiUseful())
        return QString();
    return InterfaceAddress::first(QStringLiteral("wlan0"));
}

// Just after the link comes up the first entry can still be the IPv6
// link-local one: read again, but only so often in the page's life, so a
// link without IPv4 never costs more than a few reads.
void AboutPage::setEth0()
{
    m_eth0Ip = getInterfaceForEth0();
    while (m_eth0Ip.size() > kLongestIpv4) {
        if (count > kMostRereads) {
            m_eth0Ip.clear();
            break;
        }
        ++count;
        m_eth0Ip = getInterfaceForEth0();
    }
}

void AboutPage::setWifiIp()
{
    m_wifiIp = getInterfaceForWifi();
}

void AboutPage::setDisEth0()
{
    m_eth0Ip.clear();
}

void AboutPage::setDisWifiIp()
{
    m_wifiIp.clear();
}

void AboutPage::readNetworkTool(QString *netmask, QString *gateway, QString *dns)
{
    netmask->clear();
    gateway->clear();
    dns->clear();
    qDebug() << "get gateway,dns,netmask start";
    QProcess tool;
    if (!CommandRunner::prepare(tool, QString::fromLatin1(kNetworkTool), {})) {
        qWarning() << "about: the network tool is refused";
        return;
    }
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&tool, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
    QObject::connect(&tool, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            loop.quit();
    });
    tool.start(QIODevice::ReadWrite);
    tool.closeWriteChannel();
    limit.start(DeviceRoot::scaledReplyMs(kToolWaitMs));
    if (tool.state() != QProcess::NotRunning)
        loop.exec();
    if (tool.state() != QProcess::NotRunning) {
        // Too slow: what it has said so far is not taken, and it does not
        // outlive the refresh.
        qWarning() << "about: the network tool gave no answer in time";
        tool.kill();
        tool.waitForFinished(DeviceRoot::scaledReplyMs(kToolWaitMs));
        return;
    }
    const QByteArray output = tool.readAllStandardOutput();
    qDebug() << "gateway,dns,netmask : " << output;
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        qWarning() << "about: the network tool failed, exit" << tool.exitCode();
        return;
    }
    if (parseNetworkTool(output, netmask, gateway, dns))
        qDebug() << "get network gateway dns is success";
}

bool AboutPage::parseNetworkTool(const QByteArray &output, QString *netmask, QString *gateway, QString *dns)
{
    netmask->clear();
    gateway->clear();
    dns->clear();
    const QStringList fields = QString::fromLocal8Bit(output).split(QLatin1Char(','));
    if (fields.size() != 5) {
        qWarning() << "about: the network tool answered" << fields.size() << "fields, not five";
        return false;
    }
    *netmask = fields[1].mid(5).trimmed();
    *gateway = onceIfRepeated(fields[3].mid(8).trimmed());
    *dns = onceIfRepeated(fields[4].mid(4).trimmed());
    return true;
}

// One refresh at a time. The wait for the network tool handles events, so a
// refresh asked for meanwhile (a link that came or went) would otherwise run
// inside it, finish first, and then have the older one's lines written over
// its own: it is run once more when the running one ends instead.
void AboutPage::infoListInit()
{
    if (m_refreshing) {
        m_refreshAgain = true;
        return;
    }
    m_refreshing = true;
    do {
        m_refreshAgain = false;
        refreshOnce();
    } while (m_refreshAgain);
    m_refreshing = false;
}

void AboutPage::refreshOnce()
{
    QSettings conf(PickSettingsConf::settingsFilePath(), QSettings::IniFormat);
    const QString version = conf.value(QStringLiteral("version")).toString();
    const QString hours = conf.value(QStringLiteral("hours")).toString();
    const QString about = conf.value(QStringLiteral("about")).toString();

    std::vector<std::pair<WebconsoleAboutType, QString>> list;
    list.emplace_back(WCAT_PRINTERNAME, Capitals::of(g_TextManager[ABOUT_LINE0]));
    list.emplace_back(WCAT_FIRMWAREVERSION, Capitals::of(g_TextManager[ABOUT_LINE1]) + version);
    list.emplace_back(WCAT_USAGECOUNTER, Capitals::of(g_TextManager[ABOUT_LINE2]) + hours);
    list.emplace_back(WCAT_PRINTERUSESTATUS, Capitals::of(g_TextManager[ABOUT_LINE3]) + about);
    hub()->setStatus(ST_WEB_PRINT_INFO, INDEX_NUM2, version);

    // A line for each of the two interfaces the printer has.
    QString hardware;
    if (InterfaceAddress::hardware(QStringLiteral("eth0"), &hardware))
        list.emplace_back(WCAT_ETHERNETMAC, Capitals::of(g_TextManager[T_ETHMAC]) + hardware);
    if (InterfaceAddress::hardware(QStringLiteral("wlan0"), &hardware))
        list.emplace_back(WCAT_WIFIMAC, Capitals::of(g_TextManager[T_WIFIMAC]) + hardware);

    list.emplace_back(WCAT_ETHERNETIP, Capitals::of(g_TextManager[ABOUT_LINE6]) + m_eth0Ip);
    list.emplace_back(WCAT_WIFIIP, Capitals::of(g_TextManager[ABOUT_LINE7]) + m_wifiIp);
    hub()->setStatus(ST_WEB_PRINT_INFO, INDEX_NUM6, m_eth0Ip);
    hub()->setStatus(ST_WEB_PRINT_INFO, INDEX_NUM7, m_eth0Ip.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    hub()->setStatus(ST_WEB_PRINT_INFO, INDEX_NUM8, m_wifiIp);
    hub()->setStatus(ST_WEB_PRINT_INFO, INDEX_NUM9, m_wifiIp.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));

    PickSettingsConf settings;
    QString netmask, gateway, dns;
    if (m_eth0Ip.isEmpty() && m_wifiIp.isEmpty()) {
        // No link: nothing to tell, whatever is stored for a static address.
    } else if (settings.getStaticEnable() == QLatin1String("on")) {
        netmask = settings.getStaticMask();
        gateway = settings.getStaticGateway();
        dns = settings.getStaticDns();
    } else {
        readNetworkTool(&netmask, &gateway, &dns);
    }
    list.emplace_back(WCAT_NETMASK, g_TextManager[T_NETMASK] + netmask);
    list.emplace_back(WCAT_GATEWAY, g_TextManager[T_GATEWAY] + gateway);
    list.emplace_back(WCAT_DNSSERVER, g_TextManager[T_DNSSERVER] + dns);

    QString token;
    if (settings.getUseAllCloud() == QLatin1String("on")) {
        QSettings tokenFile(DeviceRoot::path(DeviceRoot::programDir() + QStringLiteral("/sparkCloud/tokenNew.txt")),
                            QSettings::IniFormat);
        token = g_TextManager[ABOUT_LINE5] + tokenFile.value(QStringLiteral("registration_code")).toString();
    }
    list.emplace_back(WCAT_TOKEN, token);

    const bool hungarian = settings.languageFirmware() == HUNGARIAN;
    const QString contains = hungarian ? QStringLiteral("TARTALMAZZA: ") : QStringLiteral("CONTAINS: ");
    list.emplace_back(WCAT_CONTAINSFCC, contains + QStringLiteral("FCC QV61WLAN01"));
    list.emplace_back(WCAT_CONTAINSIC, contains + QStringLiteral("IC 1234A-QV61WLAN"));

    for (int k = 0; k < kLabelCount; ++k)
        m_label[k]->setText(k < int(list.size()) ? list[size_t(k)].second : QString());
    for (const auto &line : list)
        hub()->setWebConsoleAboutMessage(line.first, publishedValue(line.second));
    qDebug() << " set about message is successful";
    m_scene->update();
}
