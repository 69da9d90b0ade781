/*
 * Shows the languages as rows of a Wi-Fi list page and turns a tap into a stored setting and a
 * reboot. The base class's sig_ssid brings the row's text to setLanguage, which shows a waiting
 * notice, stores the key for that text, flushes the disk and starts the reboot. Its sig_home goes
 * to setFirstBack, which may open the first-start notice and block the buttons until
 * slo_firstAccept. Both notices are built on first use and kept until the page is destroyed.
 */
#include "classParts/SettingsPage/LanguagePage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "device/CommandRunner.h"

#include <QDebug>
#include <QGraphicsScene>

#include <unistd.h>

// The caller deletes the returned tip and connects its accept signal. The tip comes hidden but
// already in the scene, so opening it takes one show() on its host.
WarnSticksTip *makeFirstStartTip(QGraphicsScene *scene)
{
    auto *tip = new WarnSticksTip(One_Button, Icon_Tip, Accept);
    tip->backGround()->yValueAdjust(-0.6);
    tip->setButton(g_TextManager[BNT_ACCEPT]);
    tip->setButtonTip(Accept);
    tip->backGround()->setText(g_TipTextManager[TIP_FIRSTSTART], true);
    tip->aButton()->setObjectName(QStringLiteral("m_firstTipAccept"));
    tip->closeDialog()->setObjectName(QStringLiteral("m_firstTipClose"));
    tip->tipHost()->hide();
    scene->addItem(tip->tipHost());
    return tip;
}

LanguagePage::LanguagePage()
{
    setPageName(QStringLiteral("LanguagePage"));
    setLabel(g_TextManager[T_SELECTLANGUAGE] + QStringLiteral(" :"));
    setForOthers();
    const PickSettingsConf settings;
    // setLanguage turns the row's text back into a key, so the strings added here must be ones
    // languageQStringToKey knows.
    for (int i = 0; i < LANGUAGE_END; ++i)
        addLine(settings.pointToLanguageQString(i));
    flashList();
    connect(this, &WifiListPage::sig_ssid, this, &LanguagePage::setLanguage);
    connect(this, &WifiListPage::sig_home, this, &LanguagePage::setFirstBack);
}

LanguagePage::~LanguagePage()
{
    // Runs before the base part of the page is torn down; for a notice that was never built this
    // is a null delete, which does nothing.
    delete m_warnTip;
    delete m_firstTip;
}

void LanguagePage::setLanguage(QString name)
{
    if (name.trimmed().isEmpty())
        return;
    qDebug() << __FILE__ << __FUNCTION__ << "there is language: " << name;

    // In the language in use: the new one is loaded only after the restart.
    QString message = g_TipTextManager[TIP_WATING];
    switch (m_languageManager) {
    case GREEK: message = QStringLiteral("αναμονή..."); break;
    case POLISH: message = QStringLiteral("oczekiwanie..."); break;
    case PORTUGUESE: message = QStringLiteral("a aguardar..."); break;
    case TURKISH: message = QStringLiteral("bekleniyor..."); break;
    default: break;
    }
    if (m_languageManager == GREEK || m_languageManager == POLISH || m_languageManager == PORTUGUESE
        || m_languageManager == TURKISH)
        qDebug() << __FILE__ << __FUNCTION__ << "old language is"
                 << PickSettingsConf().pointToLanguageQString(m_languageManager);
    // One notice, shown again for a second tap while the restart is under way.
    if (!m_warnTip) {
        m_warnTip = new WarnSticksTip(Empty, IconEmpty, Cancel);
        m_warnTip->backGround()->setFontSize(30);
        scene()->addItem(m_warnTip->tipHost());
    }
    m_warnTip->backGround()->setText(message, true);
    m_warnTip->tipHost()->show();

    m_language = name;
    PickSettingsConf settings;
    settings.changeLanguage(settings.languageQStringToKey(name));

    ::usleep(500);
    // The setting was stored above; the sync flushes it to disk before the reboot command is
    // started.
    setButtonsEnable(false);
    ::sync();
    if (!CommandRunner::startDetached(QStringLiteral("reboot"), {}))
        qWarning() << __FILE__ << __FUNCTION__ << "reboot could not be started";
}

void LanguagePage::setFirstBack()
{
    if (PickSettingsConf().getFirstStart() == QLatin1String("0"))
        return;
    setBtnEnable(false);
    // The connection is made in the same branch as the tip, so repeated presses do not stack up
    // several slo_firstAccept calls.
    if (!m_firstTip) {
        m_firstTip = makeFirstStartTip(scene());
        connect(m_firstTip, &WarnSticksTip::sig_accept, this, &LanguagePage::slo_firstAccept);
    }
    m_firstTip->tipHost()->show();
}

void LanguagePage::slo_firstAccept()
{
    setBtnEnable(true);
    if (m_firstTip)
        m_firstTip->tipHost()->hide();
}
