#ifndef CHOOSECLOUDPAGE_H
#define CHOOSECLOUDPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;

// Where the user links the printer to a print cloud: the region's
// 3DPrinterOS cloud always, Polar Cloud in the countries it serves. The page
// talks to no cloud itself; every choice leaves as a signal the controller
// turns into a cloud call, and the controller tells the page when a token
// came or Polar Cloud went on or off line. The page buttons stay dead while
// one of its dialogs is up or a token is being fetched, so a second request
// cannot start over the first.
class ChooseCloudPage : public SceneBase
{
    Q_OBJECT
public:
    ChooseCloudPage();
    ~ChooseCloudPage() override;

    QGraphicsScene *scene() const { return m_scene; }

    // Marks Polar Cloud as chosen and presses the Polar dialog's accept by
    // program, even while that button is dead: the accept flag is set before
    // sig_acceptPolar() goes out.
    void clickAccept();
    // The Polar dialog's connected (true) or not-connected look.
    void connectPolar(bool online);
    // Set when the user (or clickAccept) started a request here.
    void setClickAccept(bool on) { m_clickAccept = on; }
    bool isClickAccept() const { return m_clickAccept; }
    void isEnableButton(bool on);

    // What the page shows, for checks.
    bool isPolarChosen() const { return m_clickPolar; }
    bool isPolarDialogShown() const;
    bool isPolarConnectedLook() const { return m_polarOnline; }
    bool isTokenWaitingShown() const;
    bool isTokenQuestionShown() const;
    bool isDisableQuestionShown() const;
    bool areButtonsEnabled() const;
    QString polarDialogText() const;
    WarnSticksTip *tokenQuestion() const { return m_askNewTokenConfirm; }
    WarnSticksTip *tokenWait() const { return m_askNewTokenWait; }
    WarnSticksTip *polarDialog() const { return m_showPolar3DTip; }
    WarnSticksTip *disableQuestion() const { return m_disAcceptPolarWarn; }

public slots:
    void slot_clickPrinterOs();
    void slot_clickPolar();
    void slot_printeros_confirm_yes();
    void slot_printeros_confirm_no();
    void slot_printeros_disable();
    void slot_disAccept_yes();
    void slot_disAccept_no();
    void slot_closeDig();
    void slot_cancelNewToken();
    // A 3DPrinterOS registration code arrived: the waiting is over.
    void slot_tokenRetrieved(QString token, QString qrcode);

signals:
    void sig_chooseCloudPageBack();
    void sig_newTokenForPolar();
    void sig_acceptPolar();
    void sig_disablePolar();
    void sig_newTokenForPrinterOs();

private:
    void addCaption(ButtonBase *button, const QString &caption, int kind);
    WarnSticksTip *makeDialog(TipStyle style, TipIconStyle icon, ButtonTips close, const QString &name);
    void buildDialogs();
    void askTokenAgain();

    QGraphicsScene *m_scene = nullptr;
    LanguageManager m_languageManager = ENGLISH;
    ButtonBase *m_bnt_printerOS = nullptr;
    ButtonBase *m_bnt_polar3D = nullptr;
    ButtonBase *m_bnt_back = nullptr;
    WarnSticksTip *m_askNewTokenConfirm = nullptr;
    WarnSticksTip *m_askNewTokenWait = nullptr;
    WarnSticksTip *m_showPolar3DTip = nullptr;
    WarnSticksTip *m_disAcceptPolarWarn = nullptr;
    bool m_clickPrinterOs = false;
    bool m_clickPolar = false;
    bool m_clickAccept = false;
    bool m_polarOnline = false;
};

#endif
