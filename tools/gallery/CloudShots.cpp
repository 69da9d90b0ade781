// The home-screen keys page (default arrangement and after a step of each
// carousel), the cloud choice page for Canada and for Germany with each of
// its dialogs, the token page with a QR picture made here, the registered
// page in both regions, the Polar account page at both steps and with its
// invalid-PIN notice, and the connection page counting and failed; in English
// and in the language whose captions on these pages run widest.
#include "Gallery.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/PickSNR/Cloud.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classParts/SettingsPage/ChooseCloudPage.h"
#include "classParts/SettingsPage/ConnectPolarPage.h"
#include "classParts/SettingsPage/HotKeysPage.h"
#include "classParts/SettingsPage/PolarMessage.h"
#include "classParts/SettingsPage/PrinterRegisteredPage.h"
#include "classParts/SettingsPage/TokenShowPage.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

namespace {

// Finds the language whose longest caption on the cloud pages is widest. Each language's texts are
// loaded in turn and measured in capitals in one fixed font. The comparison is strict, so of two
// equal widths the earlier language stays: 300, 340, 340 picks the second.
LanguageManager widestCloudLanguage()
{
    QFont font(SetFontType().getArquitectaMedium());
    font.setPointSize(18);
    const QFontMetricsF fm(font);
    LanguageManager widest = ENGLISH;
    qreal best = 0;
    // Walks the enum by value from 0 up to LANGUAGE_END, which is itself left out. Chinese is
    // passed over and so can never be the result.
    for (int l = 0; l < LANGUAGE_END; ++l) {
        if (l == CHINESE)
            continue;
        // Refills the shared table g_TipTextManager, which is why the language has to be set again
        // after the loop.
        g_loadLanguage(LanguageManager(l));
        // Holds the widest single text, not a sum: widths of 210, 480 and 300 count as 480.
        qreal w = 0;
        for (TextQStringTipManage t : {TIP_NEW_TOKEN_RETRIEVED2, TIP_NEW_TOKEN_RETRIEVED3, TIP_PRINTER_REGISTERED,
                                       TIP_PRINTER_REGISTEREDEU, TIP_GETNEWTOKEN_BACKG})
            w = qMax(w, fm.horizontalAdvance(Capitals::of(g_TipTextManager[t])));
        if (w > best) {
            best = w;
            widest = LanguageManager(l);
        }
    }
    // The texts of the language being shot, not of the last one measured.
    setLanguage(ENGLISH);
    return widest;
}

// A QR-like picture, drawn here: the token page shows what the cloud sends.
QString qrBase64()
{
    // 24 by 24 cells of 5 pixels fill the 120 pixels exactly.
    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // A fixed formula, so each run draws the same picture. Cell (1,1) gives 7+13+1=21, remainder
    // 1, and is black. Cell (2,1) gives 29, remainder 4, and lies in a corner but on neither of
    // its lines, so it stays white. The second half of the test adds those lines in the corners,
    // where x or y divides by 6.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            if ((x * 7 + y * 13 + x * y) % 5 < 2 || ((x < 7 || x > 16) && (y < 7 || y > 16) && (x % 6 == 0 || y % 6 == 0)))
                p.fillRect(x * 5, y * 5, 5, 5, Qt::black);
    p.end();
    QByteArray png;
    // The PNG is written to memory through the buffer and handed on as base64 text, the form in
    // which getToken is given it.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

// Puts a country, a region and a made-up Polar account into the stored settings, with both cloud
// switches on. It must run before the pages that are to show them are built.
void cloudSettings(CountryManager country, int region)
{
    PickSettingsConf settings;
    settings.changeCountry(country);
    settings.setRegion(region);
    settings.setUseAllCloud(QStringLiteral("on"));
    settings.setUsePolar(QStringLiteral("on"));
    settings.setPolarEmail(QStringLiteral("maker@example.com"));
    settings.setPolarPin(QStringLiteral("2468"));
    // The region is held in Cloud as well as in the settings; both are set here so that they
    // agree.
    Cloud::setRegion(RegionManager(region));
}

// Shoots every cloud page in one language. The tag ends each file name, so it must differ between
// languages. The keys page and the Polar pages are shot once; the choice, token and registered
// pages once for each place.
void shootOneLanguage(Gallery &gallery, LanguageManager language, const QString &tag)
{
    setLanguage(language);
    {
        HotKeysPage keys;
        keys.pageInit(true);
        gallery.shootScene(QStringLiteral("hotkeys-default-") + tag, keys.scene());
        keys.upLeftArrowClicked();
        keys.downRightArrowClicked();
        gallery.shootScene(QStringLiteral("hotkeys-stepped-") + tag, keys.scene());
    }
    const struct {
        CountryManager country;
        int region;
        const char *name;
    } places[] = {{CANADA, WESTUS, "canada"}, {GERMANY, WESTEU, "germany"}};
    for (const auto &place : places) {
        cloudSettings(place.country, place.region);
        const QString where = QLatin1String(place.name) + QLatin1Char('-') + tag;
        {
            // One page is walked through all its dialogs, so the order counts: the question is
            // answered yes to reach the wait, and the wait is cancelled before Polar is clicked.
            ChooseCloudPage page;
            gallery.shootScene(QStringLiteral("cloud-choice-") + where, page.scene());
            page.slot_clickPrinterOs();
            gallery.shootScene(QStringLiteral("cloud-choice-token-question-") + where, page.scene());
            page.slot_printeros_confirm_yes();
            gallery.shootScene(QStringLiteral("cloud-choice-token-wait-") + where, page.scene());
            page.slot_cancelNewToken();
            page.slot_clickPolar();
            gallery.shootScene(QStringLiteral("cloud-choice-polar-") + where, page.scene());
            page.slot_printeros_disable();
            gallery.shootScene(QStringLiteral("cloud-choice-polar-disable-") + where, page.scene());
        }
        {
            TokenShowPage token;
            token.getToken(QStringLiteral("ab12cd"), qrBase64());
            gallery.shootScene(QStringLiteral("token-") + where, token.scene());
        }
        {
            PrinterRegisteredPage registered;
            registered.setEmail(QStringLiteral("maker@example.com"));
            gallery.shootScene(QStringLiteral("registered-") + where, registered.scene());
        }
    }
    {
        PolarMessage entry;
        entry.gotoPolarMessage();
        gallery.shootScene(QStringLiteral("polar-account-email-") + tag, entry.scene());
        entry.toPin();
        gallery.shootScene(QStringLiteral("polar-account-pin-") + tag, entry.scene());
        // Done with a PIN too short to be one.
        entry.slot_getPolarMessage(QStringLiteral("12"));
        gallery.shootScene(QStringLiteral("polar-account-pin-invalid-") + tag, entry.scene());
    }
    {
        ConnectPolarPage connect;
        connect.startConnect();
        // The timer's slot is called by hand, so the count moves on 45 steps without any waiting.
        for (int i = 0; i < 45; ++i)
            connect.slot_timerout();
        gallery.shootScene(QStringLiteral("polar-connect-counting-") + tag, connect.scene());
        // The failure is reported first, and only then is the timer slot stepped kTicks times,
        // before the failed state is shot.
        connect.slot_connectPolarFailed(g_TextManager[T_EMAIL_PIN_ERROR]);
        for (int i = 0; i < ConnectPolarPage::kTicks; ++i)
            connect.slot_timerout();
        gallery.shootScene(QStringLiteral("polar-connect-failed-") + tag, connect.scene());
    }
}

}  // namespace

void shootCloudPages(Gallery &gallery)
{
    // Measured before any shot, as measuring loads one language after another.
    const LanguageManager widest = widestCloudLanguage();
    shootOneLanguage(gallery, ENGLISH, QStringLiteral("en"));
    // With English the widest there is nothing more to shoot; a second pass would only repeat the
    // first. Otherwise the language's settings name in lower case becomes the tag.
    if (widest != ENGLISH)
        shootOneLanguage(gallery, widest, PickSettingsConf().pointToLanguageQString(widest).toLower());
    setLanguage(ENGLISH);
    // The last place shot was Germany, so country and region are moved back to the United States
    // for whatever runs next.
    cloudSettings(UNITED_STATES, WESTUS);
}
