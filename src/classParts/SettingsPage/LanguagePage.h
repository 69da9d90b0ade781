#ifndef LANGUAGEPAGE_H
#define LANGUAGEPAGE_H

#include "wifi/WifiListPage.h"

// Stand-in for the language list: the controller builds, wires and shows it;
// its rows and what choosing one stores come with the rest of the settings pages.
class LanguagePage : public WifiListPage
{
    Q_OBJECT
public:
    LanguagePage();
    ~LanguagePage() override;
};

#endif
