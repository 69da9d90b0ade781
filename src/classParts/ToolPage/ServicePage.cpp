/*
 * Builds a fixed help page of five text rows with an icon and two navigation keys. The constructor
 * does the work once: it reads language and country from the settings, lets serviceLines choose
 * the texts and lineFontSize their size, and puts a label on the scene for each row. After that
 * the page just passes key releases on as sig_back and sig_home, leaving the change of page to
 * whoever listens.
 */
#include "classParts/ToolPage/ServicePage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/CaptionFit.h"
#include "classParts/ToolPage/NoticePageKit.h"

#include <QGraphicsScene>
#include <QLabel>

namespace {

// The maker's support addresses for the countries without a line of their own.
const char *const kSupportWebChina = "www.example.cn/support";
const char *const kSupportWeb = "www.example.com/support";

}  // namespace

ServicePage::ServicePage()
{
    m_sceneName = QStringLiteral("ServicePage");
    PickSettingsConf settings;
    m_languageManager = settings.languageFirmware();
    m_scene = NoticePageKit::makeScene();
    m_setIconButton = NoticePageKit::addIcon(m_scene, m_languageManager == CHINESE ? QPointF(420, 145)
                                                                                   : QPointF(400, 150));
    const QStringList text = serviceLines(settings.countryFirmware());
    const int size = lineFontSize(m_languageManager);
    for (int i = 0; i < kLines; ++i) {
        // Rows start at y 200 and step by 45, so the fifth stands at 380.
        m_label[i] = NoticePageKit::addLine(m_scene, 200 + 45 * i, size, 45);
        m_label[i]->setObjectName(QStringLiteral("m_label%1").arg(i));
        // An address's descenders reach below its row at the page's size.
        CaptionFit::setInto(m_label[i], text.value(i));
    }
    NoticePageKit::addBackAndHome(m_scene, &m_bnt_back, &m_bnt_backToHome);
    connect(m_bnt_back, &ButtonBase::released, this, &ServicePage::slo_bntBack);
    connect(m_bnt_backToHome, &ButtonBase::released, this, &ServicePage::slo_bntHome);
}

ServicePage::~ServicePage()
{
    delete m_scene;
}

QStringList ServicePage::serviceLines(CountryManager country)
{
    // The first two lines are common to every country and each branch adds three more, padded with
    // empty strings, so the list has kLines entries whichever case is taken.
    QStringList lines{g_TextManager[T_SERVICELINE1], g_TextManager[T_SERVICELINE2] + QLatin1Char(':')};
    switch (country) {
    case UNITED_STATES:
    case CANADA:
    case MEXICO:
        lines << g_TextManager[T_SERVICELINE3] << g_TextManager[T_SERVICELINE4] << g_TextManager[T_SERVICELINE5];
        break;
    case CHINA:
        lines << QString::fromLatin1(kSupportWebChina) << QString() << QString();
        break;
    default:
        lines << QString::fromLatin1(kSupportWeb) << QString() << QString();
        break;
    }
    return lines;
}

int ServicePage::lineFontSize(LanguageManager language)
{
    switch (language) {
    case SPANISH_NA: case SPANISH_EU: case GERMAN: case ITALIAN: case DANISH: case NORWEGIAN:
    case SWEDISH: case FINNISH: case DUTCH: case HUNGARIAN:
        return 25;
    case FRENCH_CANADIAN: case FRENCH_EU: case RUSSIAN: case GREEK: case POLISH: case PORTUGUESE: case TURKISH:
        return 20;
    case CHINESE:
        return 22;
    default:
        return 30;
    }
}

// Reads the labels back instead of calling serviceLines again, so the answer is what the page
// holds, from the top row down.
QStringList ServicePage::lines() const
{
    QStringList out;
    for (QLabel *l : m_label)
        out << l->text();
    return out;
}

void ServicePage::slo_bntBack()
{
    emit sig_back();
}

void ServicePage::slo_bntHome()
{
    emit sig_home();
}
