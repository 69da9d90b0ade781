#ifndef PRINTERREGISTEREDPAGE_H
#define PRINTERREGISTEREDPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class QGroupBox;

// Names the 3DPrinterOS account the printer was just linked to. The e-mail
// is shown as the cloud sent it (an address is not upper-cased). Leaving goes
// home on the first-start path and to the settings menu otherwise.
class PrinterRegisteredPage : public SceneBase
{
    Q_OBJECT
public:
    PrinterRegisteredPage();
    ~PrinterRegisteredPage() override;

    QGraphicsScene *scene() const { return m_scene; }

    // What the page shows, for checks.
    QString email() const { return m_owner_email; }
    QString emailLine() const;
    QString regionLine() const;
    bool isMoveHome() const { return m_moveHome; }

public slots:
    void setEmail(QString email);
    void setMoveHome(bool home) { m_moveHome = home; }
    void goBack();

signals:
    void sig_goBack();
    void sig_goHome();

private:
    ButtonBase *makeLine(const QString &name, const QString &text, int size, qreal y);

    QGraphicsScene *m_scene = nullptr;
    LanguageManager m_languageManager = ENGLISH;
    bool m_moveHome = false;
    QString m_owner_email;
    ButtonBase *m_lable = nullptr;
    ButtonBase *m_btn_email = nullptr;
    ButtonBase *m_lable2 = nullptr;
    ButtonBase *m_btnAccept = nullptr;
    ButtonBase *m_btnClose = nullptr;
    ButtonBase *m_setIconButton = nullptr;
    ButtonBase *m_btnBack = nullptr;
    ButtonBase *m_btnHome = nullptr;
    QGroupBox *m_box = nullptr;
    QGroupBox *m_box1 = nullptr;
};

#endif
