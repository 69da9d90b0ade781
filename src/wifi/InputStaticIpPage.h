#ifndef INPUTSTATICIPPAGE_H
#define INPUTSTATICIPPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class WarnSticksTip;
class ZButtonBase;

// The page on which a static IPv4 set-up is typed on a numeric pad: address,
// netmask, gateway and name server, four octets each, one value after the
// other. A value is checked when the user moves on (four decimal octets
// 0-255, nothing else) and written to the settings file at once, as typed;
// the page applies nothing itself. After the name server it tells the
// controller that the four stored values are ready. Every visit starts at
// the address, with the stored values filled in.
class InputStaticIpPage : public SceneBase
{
    Q_OBJECT
public:
    InputStaticIpPage();
    ~InputStaticIpPage() override;

    QGraphicsScene *scene() const { return m_scene; }

    // Called by the controller each time before it shows the page.
    void intoPageInit();
    void setMessageValue(QString key);
    static bool ipIsError(const QString &text);

    // For checks: the step (1 address .. 4 name server), the octet under the
    // cursor, the four octet texts, the title and whether the invalid-address
    // box or the blink is on.
    int step() const { return m_type_index; }
    int octetIndex() const { return m_address_index; }
    QStringList octets() const;
    QString title() const;
    QString nextCaption() const;
    bool isWarningShown() const;
    bool isBlinking() const;
    QPushButton *cursorBar() const { return m_focus; }

signals:
    void sig_inputPage_close();
    void sig_useStaticIp();

public slots:
    void toSetIp();
    void toSetNetmask();
    void toSetGateway();
    void toSetDns();

private slots:
    void slot_clickClose();
    void slot_btnTypeNext();
    void slot_btnAddressNext();
    void slot_btnAddressFront();
    void slot_btnDelete();
    void slot_acceptWarn();
    void slot_timerOut();

private:
    void setBackGround();
    void interfaceInit();
    void warnInit();
    void connectInit();
    void enterStep(int step);
    void flushLabel(QLabel *label, const QString &text);
    void restyleOctets();
    void moveFocus();
    QLabel *currentOctet() const;

    QGroupBox *m_box = nullptr;
    QLabel *m_labelTip = nullptr;
    ButtonBase *m_btnClose = nullptr;
    QGroupBox *m_inputBox = nullptr;
    QLabel *m_address1 = nullptr;
    QLabel *m_point1 = nullptr;
    QLabel *m_address2 = nullptr;
    QLabel *m_point2 = nullptr;
    QLabel *m_address3 = nullptr;
    QLabel *m_point3 = nullptr;
    QLabel *m_address4 = nullptr;
    QPushButton *m_focus = nullptr;
    ButtonBase *m_btn_number[10] = {};
    ButtonBase *m_btn_numberNext = nullptr;
    ButtonBase *m_btn_numberFront = nullptr;
    ButtonBase *m_btn_numberDelete = nullptr;
    ZButtonBase *m_btn_numberBtnNext = nullptr;
    QGraphicsScene *m_scene = nullptr;
    int m_address_index = 1;
    int m_type_index = 1;
    WarnSticksTip *m_warnTip = nullptr;
    LanguageManager m_languageManager = ENGLISH;
    QTimer *m_timer = nullptr;
    bool m_focusLine = true;
};

#endif
