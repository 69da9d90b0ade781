#ifndef SERVICEPAGE_H
#define SERVICEPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>
#include <QStringList>

class ButtonBase;
class QGraphicsScene;
class QLabel;

// Whom the owner calls for help: the help line, the customer-service name and,
// by the country chosen at first start, a telephone number, web address and
// e-mail (North America) or one support web address (elsewhere). Language and
// country are those of the start; the page is built once and never changes.
class ServicePage : public SceneBase
{
    Q_OBJECT
public:
    static constexpr int kLines = 5;

    ServicePage();
    ~ServicePage() override;

    QGraphicsScene *scene() const { return m_scene; }

    // The five lines as built for a country; the last ones may be empty.
    static QStringList serviceLines(CountryManager country);
    // The lines' point size for a UI language.
    static int lineFontSize(LanguageManager language);
    QStringList lines() const;
    QLabel *label(int i) const { return m_label[i]; }
    ButtonBase *icon() const { return m_setIconButton; }

signals:
    void sig_back();
    void sig_home();

public slots:
    void slo_bntBack();
    void slo_bntHome();

private:
    QGraphicsScene *m_scene = nullptr;
    QLabel *m_label[kLines] = {};
    ButtonBase *m_bnt_back = nullptr;
    ButtonBase *m_bnt_backToHome = nullptr;
    ButtonBase *m_setIconButton = nullptr;
    LanguageManager m_languageManager = ENGLISH;
};

#endif
