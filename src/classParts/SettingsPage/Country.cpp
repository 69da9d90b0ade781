#include "classParts/SettingsPage/Country.h"

Country::Country()
{
    setPageName(QStringLiteral("Country"));
}

Country::~Country() = default;
