#ifndef LANGUAGEPAGE_H
#define LANGUAGEPAGE_H

#include "wifi/WifiListPage.h"

class WarnSticksTip;

// The language list, the second step after the country. A tap stores the
// language and restarts the printer: texts, fonts and the cloud region are
// loaded only at start-up.
class LanguagePage : public WifiListPage
{
    Q_OBJECT
public:
    LanguagePage();
    ~LanguagePage() override;

    QString chosen() const { return m_language; }
    WarnSticksTip *warnTip() const { return m_warnTip; }
    WarnSticksTip *firstTip() const { return m_firstTip; }

public slots:
    void setLanguage(QString name);
    void setFirstBack();
    void slo_firstAccept();

private:
    QString m_language;
    WarnSticksTip *m_warnTip = nullptr;
    WarnSticksTip *m_firstTip = nullptr;
};

// The first-start notice of both lists, hidden in the page's scene.
WarnSticksTip *makeFirstStartTip(QGraphicsScene *scene);

#endif
