/*
 * Registers font files with Qt's font database and points the application font at each family that
 * loads.
 */
#include "UpdateFonts.h"

#include "device/DeviceRoot.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace UpdateFonts {

// Call this after the QGuiApplication has been constructed, since the font database and the
// application font depend on it.
void loadArquitecta()
{
    static const char *const faces[] = {
        "/opt/lib/qt/lib/fonts/ArquitectaBook.otf",
        "/opt/lib/qt/lib/fonts/ArquitectaLight.otf",
        "/opt/lib/qt/lib/fonts/ArquitectaMedium.otf",
    };
    for (const char *face : faces) {
        const int id = QFontDatabase::addApplicationFont(DeviceRoot::path(QString::fromLatin1(face)));
        if (id < 0)
            continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            QGuiApplication::setFont(QFont(families.first(), 9));
    }
}

}  // namespace UpdateFonts
