// The network update page: downloading, and its restart tip after a verified
// and after a failed download, in English and in German (the widest captions).
#include "Gallery.h"

#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/NetUpdate/UpdatePage.h"

namespace {

void shootLanguage(Gallery &gallery, LanguageManager language, const QString &suffix)
{
    setLanguage(language);
    {
        UpdatePage page;
        page.setProcessBar(1024 * 40, 1024 * 64);
        gallery.shootScene(QStringLiteral("netupdate-downloading-") + suffix, page.scene());
    }
    {
        UpdatePage page;
        page.setProcessBar(1024 * 64, 1024 * 64);
        page.downloadFinished();
        gallery.shootScene(QStringLiteral("netupdate-success-") + suffix, page.scene());
    }   // the page's end stops its restart timer: nothing is restarted here
    {
        UpdatePage page;
        page.setProcessBar(1024 * 12, 1024 * 64);
        page.downloadFailed();
        gallery.shootScene(QStringLiteral("netupdate-error-") + suffix, page.scene());
    }
}

}  // namespace

void shootNetUpdate(Gallery &gallery)
{
    shootLanguage(gallery, ENGLISH, QStringLiteral("english"));
    shootLanguage(gallery, GERMAN, QStringLiteral("german"));
    setLanguage(ENGLISH);
}
