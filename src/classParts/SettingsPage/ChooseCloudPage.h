#ifndef CHOOSECLOUDPAGE_H
#define CHOOSECLOUDPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for the cloud choice page: the controller builds, wires and shows
// it, and drives the Polar Cloud dialog and the 3DPrinterOS waiting tip
// through the interface below; the page's own content comes with the rest of
// the settings pages. The state a real page would show is kept, so the
// controller's flows can be followed.
class ChooseCloudPage : public SceneBase
{
    Q_OBJECT
public:
    ChooseCloudPage();
    ~ChooseCloudPage() override;

    QGraphicsScene *scene() const { return m_scene; }

    // Marks Polar Cloud as chosen and presses the Polar dialog's accept by
    // program: the accept flag is set before sig_acceptPolar() goes out.
    void clickAccept();
    // The Polar dialog's connected (true) or not-connected look.
    void connectPolar(bool connected);
    // Set when the user (or clickAccept) started a Polar connection here.
    void setClickAccept(bool on) { m_clickAccept = on; }
    bool isClickAccept() const { return m_clickAccept; }

    // What the page shows, for checks.
    bool isPolarChosen() const { return m_polarChosen; }
    bool isPolarDialogShown() const { return m_polarDialogShown; }
    bool isPolarConnectedLook() const { return m_polarConnected; }
    bool isTokenWaitingShown() const { return m_tokenWaiting; }
    bool areButtonsEnabled() const { return m_buttonsEnabled; }

public slots:
    // Selects Polar Cloud: with a stored e-mail and PIN the Polar dialog
    // names them, else the page asks for them.
    void slot_clickPolar();
    // A 3DPrinterOS registration code arrived: the waiting is over.
    void slot_tokenRetrieved(QString code, QString qrcode);

signals:
    void sig_chooseCloudPageBack();
    void sig_newTokenForPolar();
    void sig_acceptPolar();
    void sig_disablePolar();
    void sig_newTokenForPrinterOs();

private:
    QGraphicsScene *m_scene = nullptr;
    bool m_clickAccept = false;
    bool m_polarChosen = false;
    bool m_polarDialogShown = false;
    bool m_polarConnected = false;
    bool m_tokenWaiting = false;
    bool m_buttonsEnabled = true;
};

#endif
