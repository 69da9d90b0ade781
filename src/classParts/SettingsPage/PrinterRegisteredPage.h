#ifndef PRINTERREGISTEREDPAGE_H
#define PRINTERREGISTEREDPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for the page that names the 3DPrinterOS account the printer is
// linked to: the controller builds, wires and shows it; the page's own
// content comes with the rest of the settings pages. Its back arrow leads
// home instead of back while the move-home flag is set.
class PrinterRegisteredPage : public SceneBase
{
    Q_OBJECT
public:
    PrinterRegisteredPage();
    ~PrinterRegisteredPage() override;

    QGraphicsScene *scene() const { return m_scene; }

    void setEmail(QString email) { m_email = email; }
    void setMoveHome(bool home) { m_moveHome = home; }

    // What the page shows, for checks.
    QString email() const { return m_email; }
    bool isMoveHome() const { return m_moveHome; }

signals:
    void sig_goBack();
    void sig_goHome();

private:
    QGraphicsScene *m_scene = nullptr;
    QString m_email;
    bool m_moveHome = false;
};

#endif
