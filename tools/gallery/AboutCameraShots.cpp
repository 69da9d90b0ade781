// The about page (English, and Hungarian for its own regulatory lines) and
// the camera set-up page (English, Latin American Spanish for its smaller
// captions, Russian and Chinese for the widest and the tallest step-key
// captions), the latter with the simulated camera's controls served, so the
// boxes show what the camera holds after start-up.
#include "Gallery.h"

#include "CameraControls.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classParts/ToolPage/AboutPage.h"
#include "classParts/ToolPage/CameraSetPage.h"
#include "device/DeviceRoot.h"

#include <QSettings>

void shootAboutCamera(Gallery &gallery)
{
    {
        QSettings settings(PickSettingsConf::settingsFilePath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("hours"), QStringLiteral("412"));
        settings.setValue(QStringLiteral("about"), QStringLiteral("A7"));
        settings.setValue(QStringLiteral("showCloud"), QStringLiteral("on"));
    }
    writeDeviceFile(DeviceRoot::programDir() + QStringLiteral("/sparkCloud/tokenNew.txt"),
                    "[General]\nregistration_code=QV61-7Y4K\n");
    // The simulated printer on a home network by its cable, and what the
    // device's network tool tells of it.
    writeDeviceFile(QStringLiteral("/sys/class/net/eth0/carrier"), "1\n");
    writeDeviceFile(QStringLiteral("/sim/eth0-address"), "192.0.2.2\n");
    writeDeviceFile(QStringLiteral("/sim/out/getInternetMessage"),
                    "inet addr:192.0.2.2,Mask:255.255.255.0,Bcast:192.0.2.255,Gateway:192.0.2.1,"
                    "DNS:192.0.2.53 192.0.2.53\n");
    const struct { LanguageManager language; const char *tag; } about[] = {{ENGLISH, "en"}, {HUNGARIAN, "hu"}};
    for (const auto &l : about) {
        setLanguage(l.language);
        AboutPage page;
        page.infoListInit();
        gallery.shootScene(QStringLiteral("about-%1").arg(QLatin1String(l.tag)), page.scene());
    }
    // The cable out again: the other pages are shot without a wired link.
    writeDeviceFile(QStringLiteral("/sys/class/net/eth0/carrier"), "0\n");

    CameraControls camera;
    QString error;
    if (!camera.start(DeviceRoot::root(), &error))
        gallery.fail(QStringLiteral("camera: %1").arg(error));
    const struct { LanguageManager language; const char *tag; } cameraPages[] = {
        {ENGLISH, "en"}, {SPANISH_NA, "es-la"}, {RUSSIAN, "ru"}, {CHINESE, "zh"}};
    for (const auto &l : cameraPages) {
        setLanguage(l.language);
        CameraSetPage page;
        page.setPageInit();
        gallery.shootScene(QStringLiteral("camera-%1").arg(QLatin1String(l.tag)), page.scene());
        page.slot_exposure_increase();
        page.slot_saturation_decrease();
        gallery.shootScene(QStringLiteral("camera-stepped-%1").arg(QLatin1String(l.tag)), page.scene());
        page.slot_cameraClose();
    }
    camera.stop();
    setLanguage(ENGLISH);
}
