#ifndef COUNTRY_H
#define COUNTRY_H

#include "wifi/WifiListPage.h"

// Stand-in for the country list: the controller builds, wires and shows it;
// its rows and what choosing one stores come with the rest of the settings pages.
class Country : public WifiListPage
{
    Q_OBJECT
public:
    Country();
    ~Country() override;
};

#endif
