/*
 * Maps the stored UI language to a font family name. The constructor reads the language through a
 * short-lived PickSettingsConf, and the getters all return family(), so a later language change
 * shows only in a new object.
 */
#include "classBase/InitialClasses/SetFontType.h"

#include "classBase/InitialClasses/PickSettingsConf.h"

// Initialized during program load, so the settings file is read before main creates an application
// object.
QString fontNameChoose = SetFontType().getArquitectaMedium();

SetFontType::SetFontType()
{
    PickSettingsConf settings;
    m_languageManager = settings.languageFirmware();
}

QString SetFontType::family() const
{
    switch (m_languageManager) {
    case CHINESE:
        return QStringLiteral("Kerno Sans CHS");
    case RUSSIAN:
    case GREEK:
        // The brand faces have no Cyrillic or Greek letters.
        return QStringLiteral("WenQuanYi Zen Hei");
    default:
        return QStringLiteral("Arquitecta");
    }
}

QString SetFontType::getArquitectaMedium() const
{
    return family();
}

QString SetFontType::getArquitectaBook() const
{
    return family();
}

QString SetFontType::getArquitectaLight() const
{
    return family();
}
