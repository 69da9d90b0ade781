// The static address entry at each of its four steps and with its
// invalid-address box, the proxy keyboard at each of its five steps (the
// password masked), and the three connection details pages with their
// "are you sure ?" box; in English and in the language whose home-screen
// captions run widest.
#include "Gallery.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "wifi/ConnectedProxyPage.h"
#include "wifi/ConnectedStaticIpPage.h"
#include "wifi/ConnectedWifiPage.h"
#include "wifi/InputStaticIpPage.h"
#include "wifi/ProxyManual.h"

#include <QFontMetricsF>
#include <QMetaObject>

namespace {

// Fills the settings with sample network values, then photographs the static address entry, the
// proxy keyboard and the connection details pages in each chosen language. The values are written
// once, before any page is built. Each shoot function drives a page object through its steps in
// order and takes a picture after each, so a shot shows the state left by the calls before it. Two
// steps are also checked, and a wrong result is reported through gallery.fail while the picture is
// still taken.
void storeValues()
{
    PickSettingsConf s;
    s.setStaticIp(QStringLiteral("192.168.1.20"));
    s.setStaticMask(QStringLiteral("255.255.255.0"));
    s.setStaticGateway(QStringLiteral("192.168.1.1"));
    s.setStaticDns(QStringLiteral("8.8.8.8"));
    s.setProxyServer(QStringLiteral("10.20.30.40"));
    s.setProxyPort(QStringLiteral("3128"));
    s.setProxyUsername(QStringLiteral("printer-lab"));
    // The length matters: shootProxyKeyboard expects exactly seven asterisks, so a value of
    // another length here makes its check fail.
    s.setProxyPassword(QStringLiteral("s3cret!"));
    s.setProxyUrl(QStringLiteral("http://proxy.example.com/pac"));
}

void shootStaticEntry(Gallery &gallery, const QString &suffix)
{
    InputStaticIpPage page;
    page.intoPageInit();
    gallery.shootScene("static-entry-address" + suffix, page.scene());
    page.toSetNetmask();
    gallery.shootScene("static-entry-netmask" + suffix, page.scene());
    page.toSetGateway();
    gallery.shootScene("static-entry-gateway" + suffix, page.scene());
    page.toSetDns();
    gallery.shootScene("static-entry-dns" + suffix, page.scene());
    // Back to the address step, since the DNS step was the last one shown and the bad octet is
    // meant for the address.
    page.toSetIp();
    // An octet over 255 and NEXT: the box.
    page.setMessageValue(QStringLiteral("D"));
    page.setMessageValue(QStringLiteral("D"));
    page.setMessageValue(QStringLiteral("D"));
    // Keys go in one per call, so 300 is sent as 3, 0 and 0.
    for (const char *d : {"3", "0", "0"})
        page.setMessageValue(QString::fromLatin1(d));
    // The slot is called by name and, being in the same thread, has finished when this returns. A
    // renamed slot would still compile; the check below would then report the missing box.
    QMetaObject::invokeMethod(&page, "slot_btnTypeNext");
    if (!page.isWarningShown())
        gallery.fail(QStringLiteral("static entry: no invalid-address box for 300"));
    gallery.shootScene("static-entry-invalid" + suffix, page.scene());
}

void shootProxyKeyboard(Gallery &gallery, const QString &suffix)
{
    ProxyManual page;
    page.getValueForProxy();
    gallery.shootScene("proxy-entry-server" + suffix, page.scene());
    page.toPort();
    gallery.shootScene("proxy-entry-port" + suffix, page.scene());
    page.toUserName();
    gallery.shootScene("proxy-entry-username" + suffix, page.scene());
    page.toPassword();
    // Compares the whole shown text, so a wrong number of asterisks fails just as readable
    // characters do.
    if (page.shownText() != QString(7, QLatin1Char('*')))
        gallery.fail(QStringLiteral("proxy entry: the password shows unmasked"));
    gallery.shootScene("proxy-entry-password" + suffix, page.scene());
    page.toUrl();
    gallery.shootScene("proxy-entry-url" + suffix, page.scene());
}

void shootDetails(Gallery &gallery, const QString &suffix)
{
    {
        ConnectedWifiPage page;
        page.setConnectedMessage(QStringLiteral("Office 5G"), QStringLiteral("correct horse"));
        gallery.shootScene("details-wifi" + suffix, page.scene());
        page.slot_disabel();
        gallery.shootScene("details-wifi-sure" + suffix, page.scene());
    }
    {
        ConnectedProxyPage page;
        page.setConnectedMessage();
        gallery.shootScene("details-proxy" + suffix, page.scene());
        page.slot_disabel();
        gallery.shootScene("details-proxy-sure" + suffix, page.scene());
    }
    {
        ConnectedStaticIpPage page;
        page.setConnectedMessage();
        // The two flags are set as opposites: disable false with accept true for the address in
        // use, and the reverse for the new one. Both are set each time because the same page
        // serves both shots.
        page.changeDisableStatus(false);
        page.changeAcceptStatus(true);
        gallery.shootScene("details-static-in-use" + suffix, page.scene());
        page.changeDisableStatus(true);
        page.changeAcceptStatus(false);
        gallery.shootScene("details-static-new" + suffix, page.scene());
        // The question opens over the form left by the calls above, the one for a new address.
        page.slot_disabel();
        gallery.shootScene("details-static-sure" + suffix, page.scene());
    }
}

}  // namespace

void shootNetworkEntryPages(Gallery &gallery)
{
    storeValues();
    // Found before the loop, where each round sets its own language whatever this search left
    // loaded.
    const LanguageManager widest = widestHomeLanguage();
    for (LanguageManager language : shotLanguages(gallery, QList<LanguageManager>{ENGLISH, widest})) {
        setLanguage(language);
        // English keeps the bare names, such as static-entry-address. The other language adds
        // -widest- and a lower-cased name from the settings, so its shots do not take the English
        // names.
        const QString suffix = language == ENGLISH
            ? QString()
            : QStringLiteral("-widest-%1").arg(PickSettingsConf().firstStartLanguageFirmware().toLower());
        shootStaticEntry(gallery, suffix);
        shootProxyKeyboard(gallery, suffix);
        shootDetails(gallery, suffix);
    }
    setLanguage(ENGLISH);
}
