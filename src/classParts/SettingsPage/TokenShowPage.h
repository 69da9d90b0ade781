#ifndef TOKENSHOWPAGE_H
#define TOKENSHOWPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for the page that shows a 3DPrinterOS registration code: the
// controller builds, wires and shows it and hands it the code with its QR
// picture; the page's own content comes with the rest of the settings pages.
// Its back arrow leads home instead of back while the move-home flag is set.
class TokenShowPage : public SceneBase
{
    Q_OBJECT
public:
    TokenShowPage();
    ~TokenShowPage() override;

    QGraphicsScene *scene() const { return m_scene; }

    void getToken(QString code, QString qrcode);
    void setMoveHome(bool home) { m_moveHome = home; }

    // What the page shows, for checks.
    QString code() const { return m_code; }
    QString qrcode() const { return m_qrcode; }
    bool isMoveHome() const { return m_moveHome; }

signals:
    void sig_goBack();
    void sig_goHome();

private:
    QGraphicsScene *m_scene = nullptr;
    QString m_code;
    QString m_qrcode;
    bool m_moveHome = false;
};

#endif
