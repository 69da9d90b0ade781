/*
 * Fills a list page with the country names from the settings and saves the one tapped. The base
 * page's signals drive it: a tapped line goes to setCountry(), while back and home both go to
 * setFirstBack(), which locks the buttons and shows a reminder until slo_firstAccept() undoes
 * both.
 */
#include "classParts/SettingsPage/Country.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classParts/SettingsPage/LanguagePage.h"

#include <QDebug>
#include <QGraphicsScene>

Country::Country()
{
    setPageName(QStringLiteral("Country"));
    setLabel(g_TextManager[SET_COUNTRY]);
    setForOthers();
    const PickSettingsConf settings;
    for (int i = 0; i < COUNTRY_END; ++i)
        addLine(settings.pointToCountryQString(i));
    flashList();
    connect(this, &WifiListPage::sig_ssid, this, &Country::setCountry);
    connect(this, &WifiListPage::sig_back, this, &Country::setFirstBack);
    connect(this, &WifiListPage::sig_home, this, &Country::setFirstBack);
    m_firstTip = makeFirstStartTip(scene());
    connect(m_firstTip, &WarnSticksTip::sig_accept, this, &Country::slo_firstAccept);
}

Country::~Country()
{
    delete m_firstTip;
}

void Country::setCountry(QString name)
{
    // A blank name changes neither the remembered choice nor the stored key.
    if (name.trimmed().isEmpty())
        return;
    m_country = name;
    PickSettingsConf settings;
    settings.changeCountry(settings.countryQStringToKey(name));
}

void Country::setFirstBack()
{
    // A stored value other than "0" counts as the first start, an empty one included.
    if (PickSettingsConf().getFirstStart() == QLatin1String("0"))
        return;
    setBtnEnable(false);
    m_firstTip->tipHost()->show();
}

void Country::slo_firstAccept()
{
    setBtnEnable(true);
    m_firstTip->tipHost()->hide();
}
