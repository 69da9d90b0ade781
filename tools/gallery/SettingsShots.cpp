// The settings menu and the pages of its own flows: the menu with and
// without the clouds button, the factory reset in its three states, the
// no-network question, the advanced switches with the g-code question and
// the liability statement, the sound level, the nozzle-gap offset, the
// country and language lists, the language list's first-start tip and the
// waiting notice before the restart.
#include "Gallery.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/SettingsPage/AdvModePage.h"
#include "classParts/SettingsPage/BuzzerControlPage.h"
#include "classParts/SettingsPage/Country.h"
#include "classParts/SettingsPage/LanguagePage.h"
#include "classParts/SettingsPage/SettingPage.h"
#include "classParts/SettingsPage/ZaxisOffsetPage.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QFontMetricsF>

namespace {

void setKeys(LanguageManager language, const QString &showCloud, const QString &justUsePolar)
{
    setLanguage(language);
    PickSettingsConf settings;
    settings.setUseAllCloud(showCloud);
    settings.setUsePolar(justUsePolar);
}

// The language whose menu and switch captions run widest.
LanguageManager widestSettingsLanguage()
{
    QFont font(SetFontType().getArquitectaLight());
    font.setPointSize(16);
    const QFontMetricsF fm(font);
    LanguageManager widest = ENGLISH;
    qreal best = 0;
    for (int l = 0; l < LANGUAGE_END; ++l) {
        if (l == CHINESE)
            continue;
        g_loadLanguage(LanguageManager(l));
        qreal w = 0;
        for (TextQStringManage t : {SET_LANGUAGE, SET_DISPLAY, SET_SOUNDS, SET_ADVANCED, SET_FACTORYRESET, T_CLOUDS,
                                    T_SERVICETOOLS, T_PRIORITIZE, BNT_HELPFUL, T_NOZZLEGAP})
            w = qMax(w, fm.horizontalAdvance(Capitals::of(g_TextManager[t])));
        if (w > best) {
            best = w;
            widest = LanguageManager(l);
        }
    }
    // The texts of the language being shot, not of the last one measured.
    setLanguage(ENGLISH);
    return widest;
}

QString nameOf(LanguageManager language)
{
    return PickSettingsConf().pointToLanguageQString(language).toLower();
}

void shootPages(Gallery &gallery, LanguageManager language)
{
    const QString lang = nameOf(language);
    setKeys(language, QStringLiteral("on"), QStringLiteral("on"));
    {
        SettingPage menu;
        gallery.shootScene(QStringLiteral("settings-menu-") + lang, menu.scene());
    }
    setKeys(language, QStringLiteral("off"), QStringLiteral("off"));
    {
        SettingPage menu;
        gallery.shootScene(QStringLiteral("settings-menu-no-clouds-") + lang, menu.scene());
    }
    {
        AdvModePage advanced;
        advanced.initGcodeAndHelpful();
        gallery.shootScene(QStringLiteral("advanced-") + lang, advanced.scene());
    }
    {
        BuzzerControlPage sound;
        sound.volumeInit();
        gallery.shootScene(QStringLiteral("sound-") + lang, sound.scene());
    }
    {
        ZaxisOffsetPage offset;
        gallery.shootScene(QStringLiteral("zoffset-") + lang, offset.scene());
    }
    {
        Country country;
        gallery.shootScene(QStringLiteral("country-") + lang, country.scene());
    }
    {
        LanguagePage languages;
        gallery.shootScene(QStringLiteral("language-") + lang, languages.scene());
        // On first start the list's home key does not leave it: a tip asks
        // for a language first.
        const bool firstUp = PickSettingsConf().isFirstUp();
        PickSettingsConf().setFirstUp();
        languages.sendSigHome();
        gallery.shootScene(QStringLiteral("language-first-start-") + lang, languages.scene());
        if (!firstUp)
            PickSettingsConf().setNoFirstUp();
    }
}

void shootFlows(Gallery &gallery, LanguageManager language)
{
    const QString lang = nameOf(language);
    setKeys(language, QStringLiteral("on"), QStringLiteral("on"));
    {
        SettingPage menu;
        menu.factoryReset();
        gallery.shootScene(QStringLiteral("factory-reset-question-") + lang, menu.scene());
        menu.confirmFactoryResetYes();
        gallery.shootScene(QStringLiteral("factory-reset-wait-") + lang, menu.scene());
        menu.factoryResetOver();
        gallery.shootScene(QStringLiteral("factory-reset-restart-") + lang, menu.scene());
    }
    {
        SettingPage menu;
        menu.getNetIsConnect(false);
        menu.retrieveToken();
        gallery.shootScene(QStringLiteral("clouds-no-network-") + lang, menu.scene());
    }
    {
        PickSettingsConf().setGcodeSetting(QStringLiteral("off"));
        AdvModePage advanced;
        advanced.initGcodeAndHelpful();
        advanced.slot_clickGcode();
        gallery.shootScene(QStringLiteral("advanced-gcode-question-") + lang, advanced.scene());
        advanced.slot_btnAccept();
        gallery.shootScene(QStringLiteral("advanced-gcode-liability-") + lang, advanced.scene());
        advanced.slot_clickGcode();   // back off for the next shots
    }
    {
        LanguagePage languages;
        languages.setLanguage(PickSettingsConf().pointToLanguageQString(language));
        gallery.shootScene(QStringLiteral("language-waiting-") + lang, languages.scene());
    }
}

}  // namespace

void shootSettingsPages(Gallery &gallery)
{
    const LanguageManager widest = widestSettingsLanguage();
    QList<LanguageManager> languages{ENGLISH, widest, GERMAN, HUNGARIAN, FRENCH_EU, RUSSIAN, GREEK, CHINESE};
    for (int i = languages.size() - 1; i > 0; --i)
        if (languages.indexOf(languages.at(i)) != i)
            languages.removeAt(i);
    for (LanguageManager l : shotLanguages(gallery, languages))
        shootPages(gallery, l);
    for (LanguageManager l : shotLanguages(gallery, QList<LanguageManager>{ENGLISH, widest, GREEK, HUNGARIAN}))
        shootFlows(gallery, l);
    setKeys(ENGLISH, QStringLiteral("on"), QStringLiteral("on"));
}
