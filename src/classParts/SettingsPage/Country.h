#ifndef COUNTRY_H
#define COUNTRY_H

#include "wifi/WifiListPage.h"

class WarnSticksTip;

// The country list. A tap stores the country; the region and the cloud
// switches that follow from it are worked out at the next start, which the
// language step after this one always ends with. During the first start the
// list cannot be left: its close signal only reminds the user to choose.
class Country : public WifiListPage
{
    Q_OBJECT
public:
    Country();
    ~Country() override;

    QString chosen() const { return m_country; }
    WarnSticksTip *firstTip() const { return m_firstTip; }

public slots:
    void setCountry(QString name);
    void setFirstBack();
    void slo_firstAccept();

private:
    QString m_country;
    WarnSticksTip *m_firstTip = nullptr;
};

#endif
