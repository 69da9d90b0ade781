// Renders every page and widget of the panel into PNG files:
//
//   gallery OUTDIR
//
// It runs offscreen on a simulated printer of its own (or on QV61_ROOT when
// that is set), in English. OUTDIR/index.html shows all shots. The exit code
// is not 0 when a picture is missing or blank or a shot could not be taken.
#include "Gallery.h"

#include "DeviceLayout.h"
#include "StatusManager/StatusManager.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "device/DeviceRoot.h"
#include "main/ProgramStart.h"

#include <QApplication>
#include <QFont>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// The widgets log every text they are given; the gallery keeps only warnings.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg && !msg.startsWith(QLatin1String("QStandardPaths:")))
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gallery OUTDIR\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    std::unique_ptr<QTemporaryDir> ownRoot;
    if (qEnvironmentVariableIsEmpty("QV61_ROOT")) {
        ownRoot.reset(new QTemporaryDir());
        QString error;
        if (!ownRoot->isValid() || !DeviceLayout(ownRoot->path()).create(DeviceLayout::seededSettings(), &error)) {
            std::fprintf(stderr, "gallery: cannot lay out a device root: %s\n", qPrintable(error));
            return 1;
        }
        qputenv("QV61_ROOT", ownRoot->path().toLocal8Bit());
        DeviceRoot::reload();
    }

    qInstallMessageHandler(quietMessages);
    QApplication app(argc, argv);
    ProgramStart::setApplicationFont();
    g_languageInit();
    g_loadLanguage(ENGLISH);
    Singleton<StatusManager>::instance()->initialize();

    Gallery gallery(QString::fromLocal8Bit(argv[1]));
    shootPictures(gallery);
    shootWidgetKit(gallery);
    shootDialogs(gallery);
    shootKeyboard(gallery);
    shootStatusBar(gallery);
    shootHomePages(gallery);
    shootUpdateTools(gallery);
    shootNetUpdate(gallery);
    shootWidestLanguages(gallery);
    shootSettingsPages(gallery);
    shootPrintPages(gallery);
    shootPrintingPage(gallery);
    shootSettingsService(gallery);
    shootBuildSource(gallery);
    shootPreparePage(gallery);
    shootNetworkPages(gallery);
    shootWifiPages(gallery);
    shootFilamentPages(gallery);
    shootNetworkEntryPages(gallery);
    shootToolPages(gallery);
    shootCloudPages(gallery);
    shootCalibratePages(gallery);
    shootFilamentTypePages(gallery);
    shootLevelPreheatPages(gallery);
    shootUpdateOffers(gallery);
    shootQueuePages(gallery);
    shootAboutCamera(gallery);

    if (!gallery.writeIndex())
        gallery.fail(QStringLiteral("cannot write index.html"));
    for (const QString &f : gallery.failureList())
        std::fprintf(stderr, "gallery: %s\n", qPrintable(f));
    return gallery.failures() ? 1 : 0;
}
