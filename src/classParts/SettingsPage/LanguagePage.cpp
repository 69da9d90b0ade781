#include "classParts/SettingsPage/LanguagePage.h"

LanguagePage::LanguagePage()
{
    setPageName(QStringLiteral("LanguagePage"));
}

LanguagePage::~LanguagePage() = default;
