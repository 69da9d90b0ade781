#ifndef TOKENSHOWPAGE_H
#define TOKENSHOWPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QImage>
#include <QString>

class ButtonBase;
class QGraphicsScene;
class QGroupBox;
class ZButtonBase;

// Shows a fresh 3DPrinterOS registration token: the token, the link to the
// cloud's add-printer page and the QR picture the cloud sent with it. The QR
// text comes from the network, so a text that does not decode, is no
// picture or is larger than a QR code can sensibly be leaves the picture
// empty; the token and the link are shown all the same. Leaving goes home
// on the first-start path and to the settings menu otherwise.
class TokenShowPage : public SceneBase
{
    Q_OBJECT
public:
    // Bounds on what the cloud may send as a QR picture: the Base64 text and
    // the picture's size in pixels.
    static constexpr int kMaxQrText = 512 * 1024;
    static constexpr int kMaxQrSide = 1024;

    TokenShowPage();
    ~TokenShowPage() override;

    QGraphicsScene *scene() const { return m_scene; }

    void setMoveHome(bool home) { m_moveHome = home; }

    // The picture a Base64 text stands for; a null image for anything that
    // is not a picture within the bounds.
    static QImage decodeQr(const QString &base64);

    // What the page shows, for checks.
    QString code() const { return m_token; }
    QString qrcode() const { return m_qrcode; }
    bool isMoveHome() const { return m_moveHome; }
    QString tokenLine() const;
    QString linkText() const;
    QImage qrImage() const { return m_qrImage; }

public slots:
    void getToken(QString token, QString qrcode);
    void goBack();
    void goHome();

signals:
    void sig_goBack();
    void sig_goHome();

private:
    ButtonBase *makeLine(const QString &name, const QString &text, int size, qreal y);
    ZButtonBase *makeField(const QString &name, const QRectF &rect, int size);

    QGraphicsScene *m_scene = nullptr;
    bool m_moveHome = false;
    QString m_token;
    QString m_qrcode;
    QImage m_qrImage;
    ButtonBase *m_lable = nullptr;
    ButtonBase *m_lable2 = nullptr;
    ButtonBase *m_showToken = nullptr;
    ZButtonBase *m_lable3 = nullptr;
    ZButtonBase *m_tokenurl = nullptr;
    ButtonBase *m_btn_qrcode = nullptr;
    ButtonBase *m_btnClose = nullptr;
    ButtonBase *m_btnBack = nullptr;
    ButtonBase *m_btnHome = nullptr;
    QGroupBox *m_box = nullptr;
    QGroupBox *m_box1 = nullptr;
};

#endif
