// The network list page after a scan: 3, 7 and 20 networks (one list
// scrolled), names a hostile or careless neighbour might choose, and the
// language list built on the same page; in English and in the language
// whose title runs widest. The search page midway and with its "no network
// found" box, and the first-start question, in English and in the language
// whose home-screen captions run widest.
#include "Gallery.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "wifi/HostAskWifiPage.h"
#include "wifi/SearchWifiListPage.h"
#include "wifi/WifiList.h"
#include "wifi/WifiListPage.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QFontMetricsF>

namespace {

// The language whose list title runs widest, in the title's font.
LanguageManager widestLanguage()
{
    QFont font(SetFontType().getArquitectaMedium());
    font.setPointSize(30);
    font.setWeight(QFont::DemiBold);
    const QFontMetricsF fm(font);
    LanguageManager widest = ENGLISH;
    qreal best = 0;
    for (int l = 0; l < LANGUAGE_END; ++l) {
        if (l == CHINESE)
            continue;
        g_loadLanguage(LanguageManager(l));
        const qreal w = fm.horizontalAdvance(Capitals::of(g_TextManager[T_SELECTNETWORK]));
        if (w > best) {
            best = w;
            widest = LanguageManager(l);
        }
    }
    // The texts of the language being shot, not of the last one measured.
    setLanguage(ENGLISH);
    return widest;
}

void shootSearchAndQuestion(Gallery &gallery, const QString &suffix)
{
    {
        SearchWifiListPage page;
        page.startTimerCheck();
        page.stopTimerCheck();
        for (int i = 0; i < 25; ++i)
            page.slo_timerCheck();
        gallery.shootScene("wifisearch-midway" + suffix, page.scene());
        // Nothing was scanned: at the five-second mark the box comes up.
        for (int i = 0; i < 25; ++i)
            page.slo_timerCheck();
        gallery.shootScene("wifisearch-no-network" + suffix, page.scene());
    }
    HostAskWifiPage question;
    gallery.shootScene("wifi-first-start-question" + suffix, question.scene());
}

struct Net {
    const char *name;
    WifiLockFlag lock;
    WifiSignalLevel level;
};

void shootList(Gallery &gallery, const QString &name, const QList<Net> &nets, int downTaps)
{
    QList<WifiInfo *> rows;
    for (const Net &n : nets)
        rows << new WifiInfo(QString::fromUtf8(n.name), n.lock, n.level, nullptr);
    {
        WifiListPage page;
        page.setWifiList(rows);
        for (int i = 0; i < downTaps; ++i)
            page.list()->scrollGoDownStep();
        gallery.shootScene(name, page.scene());
        page.list()->listClean();
    }
    qDeleteAll(rows);
}

void shootAll(Gallery &gallery, const QString &suffix)
{
    const QList<Net> three{{"Home", WifiLock_Yes, WifiLevel_Strong},
                           {"Cafe Guest", WifiLock_None, WifiLevel_Medium},
                           {"Neighbour", WifiLock_Yes, WifiLevel_Point}};
    QList<Net> seven = three;
    seven << Net{"Office-5G", WifiLock_Yes, WifiLevel_Strong} << Net{"Printer Lab", WifiLock_Yes, WifiLevel_Medium}
          << Net{"Library", WifiLock_None, WifiLevel_Point} << Net{"Far Away", WifiLock_Yes, WifiLevel_None};
    static QList<QByteArray> names;
    QList<Net> twenty;
    for (int i = 0; i < 20; ++i) {
        names << QByteArray("Network ") + QByteArray::number(i + 1);
        twenty << Net{names.last().constData(), i % 3 ? WifiLock_Yes : WifiLock_None, WifiSignalLevel(3 - i % 4)};
    }
    const QList<Net> hostile{{"My \"Net\"", WifiLock_Yes, WifiLevel_Strong},
                             {"back\\slash", WifiLock_None, WifiLevel_Medium},
                             {"Caf\xc3\xa9 \xc3\x9c\xc3\xb1\xc3\xaf", WifiLock_Yes, WifiLevel_Medium},
                             {"$(reboot)", WifiLock_Yes, WifiLevel_Point},
                             {"A very long network name here", WifiLock_Yes, WifiLevel_Strong},
                             {"\xe5\xae\xb6\xe7\x9a\x84\xe7\xbd\x91\xe7\xbb\x9c", WifiLock_None, WifiLevel_Point}};
    shootList(gallery, "wifilist-3" + suffix, three, 0);
    shootList(gallery, "wifilist-7" + suffix, seven, 0);
    shootList(gallery, "wifilist-20" + suffix, twenty, 0);
    shootList(gallery, "wifilist-20-scrolled" + suffix, twenty, 7);
    shootList(gallery, "wifilist-names" + suffix, hostile, 0);
}

}  // namespace

void shootWifiPages(Gallery &gallery)
{
    const LanguageManager before = PickSettingsConf().languageFirmware();
    setLanguage(ENGLISH);
    shootAll(gallery, QString());
    const LanguageManager widest = widestLanguage();
    setLanguage(widest);
    shootAll(gallery, "-widest-" + PickSettingsConf().firstStartLanguageFirmware().toLower());
    setLanguage(ENGLISH);
    shootSearchAndQuestion(gallery, QString());
    const LanguageManager widestHome = widestHomeLanguage();
    setLanguage(widestHome);
    shootSearchAndQuestion(gallery, "-widest-" + PickSettingsConf().firstStartLanguageFirmware().toLower());
    setLanguage(before);
}
