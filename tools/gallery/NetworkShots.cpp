// The network menu (English and the language with the widest captions) and
// the waiting dialog of a Wi-Fi connection: counting, timed out, failed.
#include "Gallery.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/PicShow/myAroundBar.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/WarnSticks/WarnSticks.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "wifi/NetWorkPage.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QFontMetricsF>
#include <QPixmap>

namespace {

// The language whose menu captions run widest, measured in the captions' font.
LanguageManager widestLanguage()
{
    // The size and weight are part of the measurement: widths taken in another font could pick
    // another language.
    QFont font(SetFontType().getArquitectaLight());
    font.setPointSize(23);
    font.setWeight(QFont::DemiBold);
    const QFontMetricsF fm(font);
    LanguageManager widest = ENGLISH;
    qreal best = 0;
    for (int l = 0; l < LANGUAGE_END; ++l) {
        // Left out of the contest; shootNetworkPages photographs the Chinese menu separately.
        if (l == CHINESE)
            continue;
        // Must come before the measuring, which reads this language's captions from g_TextManager.
        g_loadLanguage(LanguageManager(l));
        qreal w = 0;
        // A language is scored by its single longest caption, not by the sum: widths of 90, 140
        // and 120 score 140.
        for (TextQStringManage t : {T_WIFI, NETWORK_PROXY, T_STATIC})
            w = qMax(w, fm.horizontalAdvance(Capitals::of(g_TextManager[t])));
        // On a tie the earlier language stays, and English is the answer if nothing measures above
        // zero.
        if (w > best) {
            best = w;
            widest = LanguageManager(l);
        }
    }
    // The texts of the language being shot, not of the last one measured.
    setLanguage(ENGLISH);
    return widest;
}

// The waiting dialog as the controller sets it up for a connection.
void shootWaiting(Gallery &gallery, const QString &name, int elapsed, const QString &result)
{
    WarnSticks dialog;
    WarnSticksTip *box = dialog.warnTip();
    ButtonBase *icon = box ? box->setIconButton() : nullptr;
    if (icon)
        icon->changeButtonPix(QPixmap(QStringLiteral(":/img/WarnningPage/iconWarning.png")));
    dialog.setLabelText(g_TipTextManager[TIP_WAIT_LABEL]);
    dialog.setBackGroundFontSize(30);
    // An empty result means the connection is still being waited for: no icon, and a progress bar
    // set to elapsed. Any other text is an outcome, shown with the icon and without the bar, and
    // elapsed plays no part.
    if (result.isEmpty()) {
        if (icon)
            icon->hide();
        dialog.addWarnTips(QString());
        dialog.showProgress(true);
        dialog.aroundBar()->setValue(elapsed);
    } else {
        if (icon)
            icon->show();
        dialog.showProgress(false);
        dialog.addWarnTips(result);
    }
    gallery.shootScene(name, dialog.scene());
}

}  // namespace

void shootNetworkPages(Gallery &gallery)
{
    setLanguage(ENGLISH);
    {
        // Each page lives in its own block and is built after setLanguage, so its captions are
        // made in the language of its shot.
        NetWorkPage page;
        gallery.shootScene(QStringLiteral("network-menu"), page.scene());
        gallery.shootScenePressed(QStringLiteral("network-menu-wifi-pressed"), page.scene(), page.btnWifi()->pos());
    }
    shootWaiting(gallery, QStringLiteral("wifi-waiting-12s"), 12, QString());
    // The outcome text is looked up here, while English is set, and not inside shootWaiting.
    shootWaiting(gallery, QStringLiteral("wifi-waiting-timed-out"), 31, g_TipTextManager[TIP_CONNECT_TIMEOUT]);
    shootWaiting(gallery, QStringLiteral("wifi-waiting-failed"), 5, g_TipTextManager[TIP_CONNECTED_FAILED]);

    const LanguageManager widest = widestLanguage();
    // Needed because widestLanguage returns with English set, not the language it found.
    setLanguage(widest);
    {
        NetWorkPage page;
        // The word widest in the name keeps this shot apart from the Greek and Russian ones below,
        // even when one of those languages is the widest.
        gallery.shootScene(
            QStringLiteral("network-menu-widest-%1").arg(PickSettingsConf().firstStartLanguageFirmware().toLower()),
            page.scene());
    }
    setLanguage(GREEK);
    {
        NetWorkPage page;
        gallery.shootScene(QStringLiteral("network-menu-greek"), page.scene());
    }
    setLanguage(RUSSIAN);
    {
        NetWorkPage page;
        gallery.shootScene(QStringLiteral("network-menu-russian"), page.scene());
    }
    setLanguage(CHINESE);
    {
        NetWorkPage page;
        gallery.shootScene(QStringLiteral("network-menu-chinese"), page.scene());
    }
    setLanguage(ENGLISH);
}
